#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: try ./run.sh --help.
set -euo pipefail
# shellcheck source=tools/build.sh
source "$(dirname "$(realpath "$0")")/tools/build.sh"

install_packages >&2
build release solitaire >&2
exec "$root/build/release/solitaire" "$@"
