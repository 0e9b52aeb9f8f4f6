#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Tallix developers
#
# The real program registers with the desktop ("-installadmin") in data folders of its own: a .tlx file
# then has the type application/x-tallix, the launcher validates, opening a .tlx file as a file manager
# does hands it to the running Tallix, and "-uninstall" removes it all again. A data folder that cannot
# be written is reported. Usage: desktop.sh TALLIX
set -uo pipefail
tallix=$(realpath "$1")
source "$(dirname "$0")/profile.sh"
# A Tallix the desktop started for the file is not our job: it is killed by its argument.
trap 'kill -9 $(jobs -p) 2>/dev/null; pkill -9 -f "$work/Budget.tlx"; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/user XDG_DATA_DIRS=$work/system:/usr/share XDG_CURRENT_DESKTOP=GNOME
export QT_QPA_PLATFORM=offscreen

# The administrator registers for everybody (the first system data folder), anybody else for themselves.
if [ "$(id -u)" -eq 0 ]; then data=$work/system; else data=$work/user; fi

echo "installadmin registers the type, the launcher and the icons in $data"
"$tallix" -installadmin || fail "-installadmin ended with $?"
for file in mime/packages/tallix.xml applications/tallix.desktop icons/hicolor/48x48/apps/tallix.png \
    icons/hicolor/48x48/mimetypes/application-x-tallix.png; do
    [ -f "$data/$file" ] || fail "$file was not written"
done
grep -qx "Exec=$tallix %f" "$data/applications/tallix.desktop" ||
    grep -qx "Exec=\"$tallix\" %f" "$data/applications/tallix.desktop" || fail "the launcher does not start $tallix"
if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$data/applications/tallix.desktop" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
fi
printf '\xef\xbb\xbf<QRBCalculatorHeader>\nCFGVER=1\n</QRBCalculatorHeader>\n+ 12.50\n+ 7.25\n' >"$work/Budget.tlx"
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
    type=$(xdg-mime query filetype "$work/Budget.tlx")
    [ "$type" = application/x-tallix ] || fail "xdg-mime says $work/Budget.tlx is '$type'"
fi

echo "opening a .tlx file as the file manager does hands it to the running Tallix"
write_settings <<'REG'
"loadDocuments"=dword:00000001
REG
"$tallix" &
first=$!
wait_for "grep -q '\"MainWindowHandle\"=dword:0*[1-9a-f]' '$settings'" 600 || fail "Tallix never listened"
if command -v gio >/dev/null; then
    gio open "$work/Budget.tlx" || fail "gio open failed"
    # gio returns once the launcher has started; the second Tallix hands the file over and ends.
    wait_for "! pgrep -f '$work/Budget.tlx' >/dev/null" 600 || fail "the Tallix started for the file did not end"
else
    # Without gio, the launcher's command line as a file manager would run it.
    "$tallix" "$work/Budget.tlx"
fi
"$tallix" -terminate || fail "-terminate failed"
wait_for "! kill -0 $first 2>/dev/null" 600 || fail "Tallix is still running"
wait "$first" 2>/dev/null
grep -q "\"Document [0-9] in Tab 1\"=\"$work/Budget.tlx\"" "$settings" ||
    fail "the opened file was not open in the running Tallix"

echo "uninstall removes it all"
"$tallix" -uninstall || fail "-uninstall ended with $?"
for file in mime/packages/tallix.xml applications/tallix.desktop icons/hicolor/48x48/apps/tallix.png; do
    [ ! -e "$data/$file" ] || fail "$file is still there"
done
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
    type=$(xdg-mime query filetype "$work/Budget.tlx")
    [ "$type" != application/x-tallix ] || fail "the type is still known after -uninstall"
fi

echo "a data folder that cannot be written is reported"
printf 'a file, not a folder' >"$work/blocked"
message=$(XDG_DATA_HOME=$work/blocked/share XDG_DATA_DIRS=$work/blocked/share "$tallix" -installadmin 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "-installadmin into a blocked folder ended with $status"
case "$message" in
*"$work/blocked/share"*) ;;
*) fail "the reason does not name the folder: $message" ;;
esac

finish
