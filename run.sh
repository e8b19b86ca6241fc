#!/bin/sh
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -eu
root=$(dirname "$0")
(
    cd "$root"
    . scripts/setup.sh
    install_missing_packages
    build --target tallytail assets
)
exec "$root/build/tallytail" "$@"
