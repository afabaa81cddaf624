#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/scripts/setup.sh"

install_packages "${game_packages[@]}"
if [[ ! -f $root/build/build.ninja ]]; then
    cmake -S "$root" --preset release -DBUILD_TESTING=OFF >&2
fi
cmake --build "$root/build" --target glimmerdeep >&2
exec "$root/build/glimmerdeep" "$@"
