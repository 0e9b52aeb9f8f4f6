#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# Installs a build into a prefix of its own and checks what is there (check-installation.sh); then
# registers the same build with the desktop as "-installadmin" does and checks that the desktop gets
# the same MIME type, icons and launcher from both (the launcher's command aside).
# Usage: installed.sh BUILD-FOLDER
set -uo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/../e2e/profile.sh"

prefix=$work/prefix
report=$(cmake --install "$build" --prefix "$prefix" 2>&1) || {
    echo "$report" >&2
    fail "cmake --install ended with an error"
    finish
}
"$here/check-installation.sh" "$prefix" || fail "the installation in $prefix is not complete (above)"

echo "-installadmin registers the same MIME type, icons and launcher as the installation holds"
export XDG_DATA_HOME=$work/user XDG_DATA_DIRS=$work/system:/usr/share QT_QPA_PLATFORM=offscreen
if [ "$(id -u)" -eq 0 ]; then registered=$work/system; else registered=$work/user; fi
"$build/app/tallix" -installadmin || fail "-installadmin ended with $?"
installed=()
while IFS= read -r -d '' file; do
    installed+=("${file#"$prefix/share/"}")
done < <(find "$prefix/share/mime/packages" "$prefix/share/icons" "$prefix/share/applications" -type f -print0)
[ ${#installed[@]} -ge 20 ] || fail "the installation holds only ${#installed[@]} desktop files"
for file in "${installed[@]}"; do
    if [ ! -f "$registered/$file" ]; then
        fail "-installadmin does not write $file"
    elif [ "$file" = applications/tallix.desktop ]; then
        # The registered launcher names the program by its path and says that -installadmin wrote it.
        diff <(grep -v '^Exec=\|^TryExec=' "$prefix/share/$file") \
            <(grep -v '^Exec=\|^TryExec=\|^X-Tallix-Registered=' "$registered/$file") >/dev/null ||
            fail "the launchers differ in more than the command"
        grep -qx "Exec=$build/app/tallix %f" "$registered/$file" || fail "the registered launcher does not run $build/app/tallix"
    else
        cmp -s "$prefix/share/$file" "$registered/$file" || fail "$file differs from what -installadmin writes"
    fi
done
for file in $(cd "$registered" && find mime/packages icons/hicolor applications -type f -name '*.xml' -o -type f -name '*.png' \
    -o -type f -name '*.svg' -o -type f -name '*.desktop'); do
    [ -f "$prefix/share/$file" ] || fail "-installadmin writes $file, which the installation lacks"
done
"$build/app/tallix" -uninstall || fail "-uninstall ended with $?"

finish
