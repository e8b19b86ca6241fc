#!/bin/sh
# Installs what is missing, builds everything and runs all tests; needs no display and no sound card.
# Arguments go to ctest: ./test.sh -R Storage
set -eu
cd "$(dirname "$0")"
. scripts/setup.sh
install_missing_packages
build --target all
exec ctest --preset release --no-tests=error --parallel "$(nproc)" "$@"
