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

# What is mounted here must not reach the mount namespace outside. Where / is a mount point, the whole tree is made
# private at once. In a root entered with chroot it is none, and only the mounts that can be seen from here are made
# private; the one that holds this root cannot be, so what is mounted on it is unmounted again at the end, in case it
# is shared with the world outside.
if mountpoint --quiet /; then
    propagation=private
else
    propagation=unchanged
fi

unshare --mount --propagation "$propagation" bash -euo pipefail -c '
    kept=$1 checkout=$2 propagation=$3
    shift 3
    if [[ $propagation == unchanged ]]; then
        findmnt --raw --noheadings --output TARGET | while IFS= read -r target; do
            printf -v target "%b" "$target"
            mount --make-private "$target"
        done
        unmount() { umount --lazy "$checkout" "$HOME" /tmp "$kept" 2>/dev/null || true; }
        trap unmount EXIT
    fi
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
' leaves-nothing "$kept" "$PWD" "$propagation" "$@"
