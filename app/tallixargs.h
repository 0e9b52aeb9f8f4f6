// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>
#include <QStringList>

namespace tallix {

/// The command line: options begin with "-" or "/" and are compared in lower case; any other
/// argument is the file to open (the last one wins).
class CTallixArgs
{
public:
    CTallixArgs() = default;
    /// Parses the arguments after the program name.
    explicit CTallixArgs(const QStringList &arguments);

    /// One argument, as the platform hands them over one by one.
    void parseParam(const QString &parameter, bool isFlag, bool isLast);

    QString fileName; // the document to open; empty when none
    bool tray = false;
    bool trayOff = false;
    bool terminate = false;
    bool installAdmin = false;
    bool installUser = false;
    bool uninstall = false;
    bool minidump = false;
    bool logging = false;
    bool reset = false;
    bool deskcalc = false;
    bool help = false;    // "help", "-help", "h" or "?": print the options and end
    bool version = false; // "version" or "-version": print the version and end
    /// Options that are not Tallix's own (kept for the log).
    QStringList unknownOptions;

    /// The word (without its "-" or "/") is one of the options above.
    static bool isOption(const QString &name);

    /// The process ends without a window: install, uninstall and terminate requests.
    bool runWithoutUI() const { return installAdmin || installUser || uninstall || terminate; }
    /// The process only answers on standard output and needs neither a display nor the settings.
    bool answerOnly() const { return help || version; }

    /// What "tallix --help" prints: the usage line and every option, one a line, in the interface
    /// language loaded (main loads the locale's for it).
    static QString helpText();
};

} // namespace tallix
