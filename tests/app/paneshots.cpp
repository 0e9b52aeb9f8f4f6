// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// tallix-pane-shots FILE FOLDER: starts the program as `tallix FILE` does and writes a picture of each
// tool pane (keypad, custom buttons, variables, document list) to FOLDER as pane-*.png. Run as a test
// it checks that every pane draws something other than its background.
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/tallixapp.h"
#include "panes/documentlist.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {

using namespace tallix;

// A picture with fewer than three colours is a pane that drew only its background.
bool looksDrawn(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 3; y += 3) {
        for (int x = 0; x < image.width() && colours.size() < 3; x += 3) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size() >= 3;
}

// Waits until the pane is shown and has drawn more than its background: a loaded machine may take a
// while to lay the window out.
bool drawn(QDockWidget *pane)
{
    return QTest::qWaitFor([pane] { return pane && pane->isVisible() && looksDrawn(pane->grab().toImage()); }, 60000);
}

bool shoot(QDockWidget *pane, const QString &folder, const char *name)
{
    if (!drawn(pane) && (!pane || !pane->isVisible())) {
        std::fprintf(stderr, "%s: the pane is not shown\n", name);
        return false;
    }
    const QImage image = pane->grab().toImage();
    const QString path = QDir(folder).filePath(QStringLiteral("pane-%1.png").arg(QLatin1String(name)));
    if (!image.save(path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", name, qPrintable(path));
        return false;
    }
    if (!looksDrawn(image)) {
        std::fprintf(stderr, "%s: the pane drew nothing\n", name);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallix"));
    QApplication::setOrganizationName(QStringLiteral("velmonte Software GmbH"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: tallix-pane-shots FILE FOLDER\n");
        return 2;
    }
    const QString folder = arguments[2];
    QDir().mkpath(folder);

    CTallixApp app;
    if (!app.initInstance({arguments[1]})) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    CMainFrame *frame = app.mainFrame();
    if (!QTest::qWaitForWindowExposed(frame, 60000)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    // The keypad in its usual single column, with the custom buttons below its keys.
    bool ok = shoot(frame->keypadPane(), folder, "keypad");
    ok = shoot(frame->variablesPane(), folder, "variables") && ok;
    frame->commands().run(Cmd::SeparateColumns);
    ok = shoot(frame->customButtonsPane(), folder, "custom-buttons") && ok;
    // The document list shares its place with the variables.
    QSignalSpy refreshed(frame->documentList(), &CDocumentListBox::refreshed);
    frame->documentsPane()->raise();
    frame->documentList()->rescan();
    refreshed.wait(30000);
    ok = shoot(frame->documentsPane(), folder, "documents") && ok;

    frame->close();
    QApplication::processEvents();
    app.exitInstance();
    return ok ? 0 : 1;
}
