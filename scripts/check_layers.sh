#!/usr/bin/env bash
# Fails when a folder of src/ includes one above it, or SDL is used outside its own folder.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform shell texts Uni_core Logic save_load Game app)
status=0
complain_of() { if grep -rnE "$@"; then status=1; fi; }

for ((i = 0; i < ${#layers[@]} - 1; ++i)); do
    above=$(IFS='|' && echo "${layers[*]:i+1}")
    complain_of "#include \"($above)/" "${layers[i]}"
done
complain_of '#include "Uni_core/' Logic save_load
complain_of '#include <SDL' . --exclude-dir=sdl
exit $status
