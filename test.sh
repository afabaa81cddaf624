#!/usr/bin/env bash
# Installs what is missing, builds the game, its tools and the tests, and runs the tests.
# Options go to CMake's configure step, for example -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages "${game_packages[@]}" "${test_packages[@]}"
build_and_test release "$@"
