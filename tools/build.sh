# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. They source it; it does not change their working directory.

root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

# missing_packages <group>...: those of the groups in packages.txt that are not installed.
missing_packages() {
    local installed group="" package command
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    sed 's/#.*//' "$root/packages.txt" | while read -r package command; do
        if [[ $package =~ ^\[(.+)\]$ ]]; then
            group=${BASH_REMATCH[1]}
        elif [[ -n $package && " $* " == *" $group "* ]] && ! grep -qxF "installed $package" <<<"$installed" &&
            ! command -v "$command" >/dev/null; then
            echo "$package"
        fi
    done
}

# install_packages <group>...: installs what is missing of those groups of packages.txt.
install_packages() {
    local group
    for group in "$@"; do
        if ! grep -qxF "[$group]" "$root/packages.txt"; then
            echo "packages.txt has no group [$group]" >&2
            exit 1
        fi
    done
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on in the hope that what packages.txt lists is installed." >&2
        return
    fi
    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. Install them as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing ${missing[*]}" >&2
    # One unreachable source must not stop us: if it matters, the installation says so.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# build <preset> [target]
build() (
    cd "$root" || exit
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
)

# run_tests <preset> [ctest's options]
run_tests() (
    cd "$root" || exit
    ctest --parallel "$(nproc)" --preset "$@"
)
