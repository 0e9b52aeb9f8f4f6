// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// Writes the desktop files of an installed Tallix into FOLDER, laid out as share/ is: the launcher, the
// MIME type and the icons, drawn and worded by the same code as what "tallix -installadmin" registers.
// The launcher of an installation starts "tallix" from the PATH. Run by the build.
#include "platform/desktopregistration.h"
#include "resources/icons.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: tallix-desktop-files FOLDER\n", stderr);
        return 2;
    }
    // Pictures are drawn off screen: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    tallix::DesktopRegistration files(QString::fromLocal8Bit(argv[1]));
    if (!files.writeFiles(QStringLiteral("tallix"), tallix::desktopIcons(tallix::IconId::Application),
                          tallix::desktopIcons(tallix::IconId::CalculatorDocument), false)) {
        std::fprintf(stderr, "%s\n", files.lastError().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
