#!/usr/bin/env bash
# Installs what Kestrail needs to build, run and test on Debian 12; safe to re-run.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config
          qt6-base-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev
          xvfb xauth)
if [ "${1:-}" = "--tests" ]; then
    # Independent readers and viewers the tests cross-check our files with.
    packages+=(python3 python3-segyio python3-ezdxf libwmf-bin fonts-urw-base35 poppler-utils)
fi

if [ "${1:-}" = "--bench" ]; then
    # What the benchmarks (release preset) compare the program with.
    packages+=(libsegyio-dev libfftw3-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
