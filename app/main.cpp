// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/crashnotice.h"
#include "app/tallixapp.h"
#include "platform/localefacts.h"
#include "resources/languages.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // The window does not start itself again with the heap in huge pages, as the command-line tool
    // does: loading Qt's libraries a second time costs a sixth of the start, and the window's work on
    // large tapes is no faster with huge pages on a machine short of memory. GLIBC_TUNABLES set by the
    // user is honoured by glibc as it stands.
    // Registering with the desktop or asking the first instance to end needs no window, and works
    // where there is no display (an installer, a terminal on a server).
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const tallix::CTallixArgs parsed(arguments);
    // Help and version answer on standard output, without a display, settings or a running instance.
    if (parsed.answerOnly()) {
        // The help speaks the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as command-line
        // tools do: the settings, which may name another language, are not read for it.
        QCoreApplication core(argc, argv);
        if (parsed.help) {
            tallix::loadInterfaceLanguage(tallix::userLocale().uiLanguage);
        }
        const QString text =
            parsed.help ? tallix::CTallixArgs::helpText() : QStringLiteral("Tallix " TALLIX_VERSION "\n");
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (parsed.runWithoutUI() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // A process that crashed starts this program once more to tell the user where its report is.
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--crash-notice") == 0) {
        return tallix::runCrashNotice(QString::fromLocal8Bit(argv[2]),
                                      argc == 4 ? QString::fromLatin1(argv[3]) : QString());
    }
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
