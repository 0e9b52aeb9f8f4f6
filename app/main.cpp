// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tallixapp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallix"));
    QApplication::setOrganizationName(QStringLiteral("velmonte Software GmbH"));
    QApplication::setApplicationVersion(QStringLiteral(TALLIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tallix"));
    // Closing the last window does not end the program by itself: the main window ends it in order.
    QApplication::setQuitOnLastWindowClosed(false);

    tallix::CTallixApp app;
    if (!app.initInstance(QApplication::arguments().mid(1))) {
        return app.exitCode();
    }
    QApplication::exec();
    return app.exitInstance();
}
