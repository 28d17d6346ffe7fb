#!/usr/bin/env bash
# Builds Kestrail (Release) and starts it on the bundled example survey.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kestrail
example=examples/example.kvq
args=()
[ -f "$example" ] && args=("$PWD/$example")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Kestrail on a virtual X display (xvfb-run)."
    exec xvfb-run -a build/release/app/kestrail "${args[@]}"
fi
exec build/release/app/kestrail "${args[@]}"
