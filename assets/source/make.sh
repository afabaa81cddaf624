#!/usr/bin/env bash
# Remakes the game's pictures and sounds, installing the tools first if they are missing.
# Usage: make.sh [FILTER]   FILTER is "sounds", "pictures", or a pattern for picture or sheet names.
set -euo pipefail
cd "$(dirname "$0")"

packages=(python3 python3-numpy python3-pil librsvg2-bin optipng lame)
python=/usr/bin/python3  # The interpreter that sees the distribution's packages.
filter=${1:-}

install_tools() {
    local package missing=() sudo=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

install_tools
case $filter in
    "") "$python" -m pictures; "$python" sounds/make_sounds.py ;;
    sounds) "$python" sounds/make_sounds.py ;;
    pictures) "$python" -m pictures ;;
    *) "$python" -m pictures "$filter" ;;
esac
