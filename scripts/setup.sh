# shellcheck shell=sh disable=SC2046,SC2086,SC1091  # package lists are split into words on purpose
# Sourced by run.sh and test.sh, from the project's root.

needed_packages() { sed -e 's/#.*//' -e '/^[[:space:]]*$/d' scripts/packages.txt; }

is_debian_12() { (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]) 2>/dev/null; }

missing_packages() {
    for package in $(needed_packages); do
        dpkg-query --show --showformat='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || echo "$package"
    done
}

install_missing_packages() {
    if ! is_debian_12; then
        # Once a build has been configured, the user has evidently seen to it.
        [ -f build/build.ninja ] ||
            echo "This is not Debian 12. Please install your system's equivalents of:" $(needed_packages) >&2
        return 0
    fi
    missing=$(missing_packages)
    [ -n "$missing" ] || return 0
    as_root=
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Run this once as root, or install sudo, to install:" $missing >&2
            return 1
        fi
        as_root=sudo
    fi
    echo "Installing" $missing >&2
    $as_root apt-get update
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends $missing
}

# Any arguments go to `cmake --build`.
build() {
    [ -f build/build.ninja ] || cmake --preset release
    cmake --build --preset release "$@"
}
