# shellcheck shell=bash
# What building and testing need, as Debian packages. Sourced by run.sh, test.sh and .ci/run.

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev fonts-dejavu-core
)
test_packages=(libgtest-dev libgmock-dev xvfb xdotool openbox)

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) == installed* ]]
}

# Installs those of the given packages that are missing. On a system without apt it only lists them.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This needs your system's counterparts of these Debian packages: $*" >&2
        return
    fi

    local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    # One unreachable package source should not stop the install when the others have what is needed.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# Configures, builds and tests a CMake preset. Further arguments go to the configure step.
build_and_test() {
    local preset=$1
    shift
    cmake --preset "$preset" -DBUILD_TESTING=ON "$@"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}"
}
