// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace tallix::test {

/// Runs Python statements in another process, in `folder` (os and shutil imported), as another
/// program would change files: every step of one call happens within microseconds. Waits for it to
/// end without running the event loop, so that its changes wait in the kernel until the test lets
/// the window's thread run.
inline void otherProcess(const QString &folder, const QString &statements)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("python3"),
                  {QStringLiteral("-S"), QStringLiteral("-c"), QStringLiteral("import os, shutil\n") + statements});
    ASSERT_TRUE(process.waitForFinished(60000)) << statements.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << statements.toStdString() << "\n"
                                     << process.readAllStandardError().toStdString();
}

/// A Python string literal of a text.
inline QString py(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\'', QStringLiteral("\\'"))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'\'' + quoted + u'\'';
}

} // namespace tallix::test
