// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tallixargs.h"

#include "resources/texts.h"

namespace tallix {

// Each argument is classified and handed to parseParam in turn, so a later file name replaces an
// earlier one and an option given twice just sets its flag again.
CTallixArgs::CTallixArgs(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // On this system an absolute path also begins with '/': such an argument is an option only when
        // it names one of ours, otherwise it is the file to open.
        const bool isFlag = argument.startsWith(u'-') || (argument.startsWith(u'/') && isOption(argument.mid(1)));
        // The leading '-' or '/' is cut off before matching, so "--help" arrives as "-help" and
        // "/?" as "?", both in the table; "/tmp/a.tlx" asks isOption("tmp/a.tlx"), which fails, so
        // the whole string, slash included, becomes fileName.
        parseParam(isFlag ? argument.mid(1) : argument, isFlag, i + 1 == arguments.size());
    }
}

bool CTallixArgs::isOption(const QString &name)
{
    // A throwaway default object is used: with isFlag set, parseParam either raises a flag or
    // appends to unknownOptions, so an empty list means the name matched in any case, e.g. "/TRAY"
    // counts while "/home" does not.
    CTallixArgs probe;
    probe.parseParam(name, true, true);
    return probe.unknownOptions.isEmpty();
}

void CTallixArgs::parseParam(const QString &parameter, bool isFlag, bool /*isLast*/)
{
    if (!isFlag) {
        // Every non-option argument overwrites fileName, so when two files are given only the last
        // is kept.
        fileName = parameter;
        return;
    }
    // Matching uses the lower-cased copy, while an unmatched option is kept in unknownOptions as
    // it was written.
    const QString option = parameter.toLower();
    struct Option {
        const char *name;
        // Pointer to the bool member a match sets, so one loop serves the whole table.
        bool CTallixArgs::*flag;
    };
    static constexpr Option options[] = {
        {"minidump", &CTallixArgs::minidump},
        {"terminate", &CTallixArgs::terminate},
        {"installadmin", &CTallixArgs::installAdmin},
        {"installuser", &CTallixArgs::installUser},
        {"uninstall", &CTallixArgs::uninstall},
        {"logging", &CTallixArgs::logging},
        {"reset", &CTallixArgs::reset},
        {"deskcalc", &CTallixArgs::deskcalc},
        {"tray", &CTallixArgs::tray},
        {"tray=1", &CTallixArgs::tray},
        {"tray=0", &CTallixArgs::trayOff},
        {"help", &CTallixArgs::help},
        {"-help", &CTallixArgs::help},
        {"h", &CTallixArgs::help},
        {"?", &CTallixArgs::help},
        {"version", &CTallixArgs::version},
        {"-version", &CTallixArgs::version},
    };
    // The first equal name wins: "tray" and "tray=1" both set tray, "tray=0" sets the separate
    // trayOff, and nothing here clears a flag that an earlier argument set.
    for (const Option &o : options) {
        if (option == QLatin1String(o.name)) {
            this->*o.flag = true;
            return;
        }
    }
    unknownOptions.append(parameter);
}

QString CTallixArgs::helpText()
{
    // Each option's words start in one column, however long their translation; a line they break
    // into goes on in the same column.
    constexpr int Column = 19;
    auto option = [](const char *names, const QString &words) {
        QString indented = words;
        // Each line break inside a translated description is followed by 19 spaces, as in the
        // two-line -installadmin text.
        indented.replace(u'\n', u'\n' + QString(Column, u' '));
        // The negative field width left-aligns the names padded to Column - 2 = 17 characters
        // after two spaces: "-tray, -tray=1" (14 characters) gets three spaces, so its words start
        // at position 19; a longer name is not cut and pushes its words right.
        return QStringLiteral("  %1").arg(QLatin1String(names), -(Column - 2)) + indented + u'\n';
    };
    return Texts::tr("Usage: tallix [OPTION]... [FILE]") + u'\n' +
           Texts::tr("An adding machine whose paper tape is an editable text document.") + u'\n' +
           Texts::tr("FILE is opened in a tab; when Tallix already runs, it is handed to the running window.") +
           QStringLiteral("\n\n") + Texts::tr("Options begin with '-' or '/' and may be written in any case:") + u'\n' +
           option("-tray, -tray=1", Texts::tr("show the icon in the notification area")) +
           option("-tray=0", Texts::tr("do not show the icon in the notification area")) +
           option("-terminate", Texts::tr("close the running Tallix")) +
           option("-deskcalc", Texts::tr("offer the desktop calculator mode")) +
           option("-reset", Texts::tr("forget the window layout and the workspace")) +
           option("-logging", Texts::tr("write TallixLog.txt in the temporary folder")) +
           option("-minidump", Texts::tr("write a crash report in the temporary folder when Tallix crashes")) +
           option("-installadmin", Texts::tr("register the file type, the launcher and the icons with the desktop\n"
                                             "(for everybody when run as root), then end")) +
           option("-uninstall", Texts::tr("remove that registration, then end")) +
           option("-installuser", Texts::tr("end at once")) +
           option("-help, -h, /?", Texts::tr("print this help and end")) +
           option("-version", Texts::tr("print the version and end")) + u'\n' +
           Texts::tr("Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of\n"
                     "~/.config/velmonte Software GmbH.") +
           u'\n';
}

} // namespace tallix
