# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Installs the Debian packages the build needs, and only those that are missing.
# Sourced by scripts/run and scripts/test.

TALLIX_PACKAGES=(cmake ninja-build g++ pkg-config libdfp-dev libgtest-dev libgmock-dev libbenchmark-dev)

tallix_install_packages() {
    local missing=()
    local pkg
    for pkg in "${TALLIX_PACKAGES[@]}"; do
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
