#!/usr/bin/env bash
# Builds Kestrail (Release) and starts it on the bundled field example: nine shot records
# with their picks, topography and a model (examples/field-example-02).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kestrail
example=examples/field-example-02/field-example-02.kvq
args=()
[ -f "$example" ] && args=("$PWD/$example")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: Kestrail runs on a virtual X display (xvfb-run) where nobody can see it; end it with Ctrl+C."
    exec xvfb-run -a build/release/app/kestrail "${args[@]}"
fi
exec build/release/app/kestrail "${args[@]}"
