#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: try ./test.sh -R cards.
set -euo pipefail
# shellcheck source=tools/build.sh
source "$(dirname "$(realpath "$0")")/tools/build.sh"

install_packages game tests
build release
run_tests release "$@"
