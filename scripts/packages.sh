# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Installs the Debian packages the build needs, and only those that are missing.
# Sourced by scripts/run, scripts/test and the benchmark scripts.

TALLIX_PACKAGES=(cmake ninja-build g++ pkg-config libdfp-dev libgtest-dev libgmock-dev libbenchmark-dev)
# bench/compare-bc.sh compares with bc.
TALLIX_BENCH_PACKAGES=(bc)

# Installs the given packages, or the build's when none are given.
tallix_install_packages() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${TALLIX_PACKAGES[@]}")
    local missing=()
    local pkg
    for pkg in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
