// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/filedialogs.h"
#include "resources/texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

namespace tallix {

namespace {

// The filter of the file dialogs, in the interface language.
QString fileFilter()
{
    return Texts::tr("Tallix documents (*.tlx);;Text files (*.txt);;Numwise documents (*.nwd);;All files (*)");
}

} // namespace

FileDialogs standardFileDialogs()
{
    FileDialogs dialogs;
    dialogs.open = [](const QString &folder) {
        return QFileDialog::getOpenFileNames(QApplication::activeWindow(), Texts::tr("Open"), folder, fileFilter());
    };
    dialogs.saveAs = [](const QString &folder, const QString &proposed) {
        const QString start = proposed.isEmpty() ? folder : proposed;
        QString selected;
        QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), Texts::tr("Save As"), start,
                                                    fileFilter(), &selected);
        // A name typed without extension becomes a Tallix document.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty() && selected.contains(QLatin1String("(*.tlx)"))) {
            path += QStringLiteral(".tlx");
        }
        return path;
    };
    dialogs.busyNotice = [](const QString &text) -> std::unique_ptr<QObject> {
        auto progress = std::make_unique<QProgressDialog>(text, QString(), 0, 0, QApplication::activeWindow());
        progress->setWindowTitle(QStringLiteral("Tallix"));
        progress->setCancelButton(nullptr);
        progress->setMinimumDuration(0);
        // Shown only when reading takes a while.
        QTimer::singleShot(300, progress.get(), &QWidget::show);
        return progress;
    };
    return dialogs;
}

} // namespace tallix
