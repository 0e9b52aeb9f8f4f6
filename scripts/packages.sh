# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Installs the Debian packages the build needs, and only those that are missing.
# Sourced by scripts/run, scripts/test, scripts/package, scripts/fuzz and the benchmark scripts.

# libcli11-dev and nlohmann-json3-dev: the options and the JSON output of tallix-cli.
# libsodium-dev: the signatures of downloaded updates. qt6-wayland: the window as a native Wayland client.
# qt6-tools-dev and qt6-l10n-tools: lupdate and lrelease with their CMake functions, which keep the
# translation files and build them; qt6-translations-l10n: Qt's own texts in the interface languages.
TALLIX_PACKAGES=(cmake ninja-build g++ pkg-config libdfp-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
    nlohmann-json3-dev qt6-base-dev qt6-svg-dev qt6-wayland qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libsodium-dev fonts-liberation2 fonts-dejavu-core xdg-utils)
# The end-to-end tests drive the real window under a virtual X server and take screenshots; printed
# pages are read back from PDF with pdftotext (poppler-utils); the desktop registration is checked with
# desktop-file-validate (desktop-file-utils), update-mime-database (shared-mime-info) and gio
# (libglib2.0-bin), which xdg-mime asks for a file's type.
# An installation is checked with appstreamcli (appstream), xmllint (libxml2-utils), man and lexgrog
# (man-db), bash-completion's own functions and dpkg-parsechangelog (dpkg-dev).
# The Wayland test runs the window in a headless Weston (weston, which brings weston-debug and
# weston-screenshooter).
TALLIX_TEST_PACKAGES=(xvfb xauth xdotool imagemagick x11-utils poppler-utils desktop-file-utils shared-mime-info
    libglib2.0-bin appstream libxml2-utils man-db bash-completion dpkg-dev weston)
# scripts/package: CPack's Debian packages need dpkg-shlibdeps (dpkg-dev); lintian checks the package.
TALLIX_PACKAGE_PACKAGES=(dpkg-dev lintian)
# bench/compare-bc.sh compares with bc.
TALLIX_BENCH_PACKAGES=(bc)
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes, and llvm-symbolizer for readable
# stack traces in findings.
TALLIX_FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm)

# Installs those of the named packages that are not installed yet.
tallix_install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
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

tallix_install_packages() {
    tallix_install_missing "${TALLIX_PACKAGES[@]}"
}

tallix_install_test_packages() {
    tallix_install_missing "${TALLIX_PACKAGES[@]}" "${TALLIX_TEST_PACKAGES[@]}"
}

tallix_install_fuzz_packages() {
    tallix_install_missing "${TALLIX_PACKAGES[@]}" "${TALLIX_FUZZ_PACKAGES[@]}"
}

tallix_install_package_packages() {
    tallix_install_missing "${TALLIX_PACKAGES[@]}" "${TALLIX_TEST_PACKAGES[@]}" "${TALLIX_PACKAGE_PACKAGES[@]}"
}

tallix_install_bench_packages() {
    tallix_install_missing "${TALLIX_PACKAGES[@]}" "${TALLIX_BENCH_PACKAGES[@]}"
}
