#!/usr/bin/env bash
# Builds Kestrail with AddressSanitizer and UBSan and runs the whole test suite, with
# leak detection on (tests/lsan.supp names what system libraries keep until exit).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
