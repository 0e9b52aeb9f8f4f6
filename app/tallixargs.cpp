// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tallixargs.h"

namespace tallix {

CTallixArgs::CTallixArgs(const QStringList &arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // On this system an absolute path also begins with '/': such an argument is an option only when
        // it names one of ours, otherwise it is the file to open.
        const bool isFlag = argument.startsWith(u'-') || (argument.startsWith(u'/') && isOption(argument.mid(1)));
        parseParam(isFlag ? argument.mid(1) : argument, isFlag, i + 1 == arguments.size());
    }
}

bool CTallixArgs::isOption(const QString &name)
{
    CTallixArgs probe;
    probe.parseParam(name, true, true);
    return probe.unknownOptions.isEmpty();
}

void CTallixArgs::parseParam(const QString &parameter, bool isFlag, bool /*isLast*/)
{
    if (!isFlag) {
        fileName = parameter;
        return;
    }
    const QString option = parameter.toLower();
    struct Option {
        const char *name;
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
    };
    for (const Option &o : options) {
        if (option == QLatin1String(o.name)) {
            this->*o.flag = true;
            return;
        }
    }
    unknownOptions.append(parameter);
}

} // namespace tallix
