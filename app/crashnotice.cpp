// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/crashnotice.h"

#include "services/crashreport.h"

#include <QMessageBox>

namespace tallix {

int runCrashNotice(const QString &reportPath, const QString &languageCode)
{
    // The language is loaded first, so the notice text is built in it.
    loadCrashNoticeLanguage(languageCode);
    completeCrashReport(reportPath);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tallix"), crashNoticeText(reportPath), QMessageBox::Ok);
    box.exec();
    // The report appears in the file manager only after the box is closed; the exit code is always
    // 0.
    showCrashReportFile(reportPath);
    return 0;
}

} // namespace tallix
