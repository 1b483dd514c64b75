#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: try ./run.sh --help.
set -euo pipefail
# shellcheck source=tools/build.sh
source "$(dirname "$(realpath "$0")")/tools/build.sh"

install_packages game >&2
# Two steps run at every build, and say so even when they find nothing to do.
build game solitaire 2>&1 | sed -u '/Re-checking globbed directories\.\.\.$/d; /Building the assets$/d' >&2
exec "$root/build/game/solitaire" "$@"
