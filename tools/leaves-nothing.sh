#!/usr/bin/env bash
# leaves-nothing.sh COMMAND...: runs the command with an empty /tmp and an empty home of its own, and fails if it
# leaves anything in either but the display server's socket directory. The checkout stays where it is, also when it
# lies below one of them. The mounts need root; what it mounts is gone when it ends.
set -euo pipefail

if ((EUID != 0)); then
    echo "leaves-nothing.sh: not root, so what the command leaves is not checked" >&2
    exec "$@"
fi
if [[ ! -d $HOME || $HOME == / ]]; then
    echo "leaves-nothing.sh: the home \"$HOME\" is not a directory of its own" >&2
    exit 1
fi
# Outside both, so that the checkout can still be reached once empty ones lie over its place.
kept=$(mktemp -d -p /run)
trap 'rmdir "$kept"' EXIT

unshare --mount --propagation private bash -euo pipefail -c '
    kept=$1 checkout=$2
    shift 2
    mount --bind "$checkout" "$kept"
    mount -t tmpfs tmpfs /tmp
    mount -t tmpfs tmpfs "$HOME"
    mkdir -p "$checkout"
    mount --bind "$kept" "$checkout"
    cd "$checkout"
    "$@"

    left=()
    while IFS= read -r -d "" path; do
        # The folders down to the checkout were made here.
        [[ $checkout/ == "$path"/* ]] || left+=("$path")
    done < <(find /tmp "$HOME" -mindepth 1 -maxdepth 1 -not -path /tmp/.X11-unix -print0)
    if ((${#left[@]})); then
        printf "It left these behind:\n" >&2
        printf "%s\n" "${left[@]}" >&2
        exit 1
    fi
' leaves-nothing "$kept" "$PWD" "$@"
