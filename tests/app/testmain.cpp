// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The application tests run against a profile of their own: a temporary home, data, configuration
// and runtime folder, never the user's, and without a display.
#include "tests/app/apptestutil.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString g_home;

} // namespace

namespace tallix::test {

QString homeFolder()
{
    return g_home;
}

} // namespace tallix::test

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tallix-app-tests-XXXXXX"));
    home.setAutoRemove(true);
    g_home = home.path();
    const QByteArray h = QFile::encodeName(g_home);
    ::setenv("HOME", h.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (h + "/.config").constData(), 1);
    ::setenv("XDG_DATA_HOME", (h + "/.local/share").constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", (h + "/run").constData(), 1);
    ::setenv("TALLIX_CONFIG_DIR", (h + "/config").constData(), 1);
    ::setenv("TMPDIR", (h + "/tmp").constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QDir().mkpath(g_home + QStringLiteral("/run"));
    QFile::setPermissions(g_home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(g_home + QStringLiteral("/tmp"));
    QDir().mkpath(g_home + QStringLiteral("/Documents"));

    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
