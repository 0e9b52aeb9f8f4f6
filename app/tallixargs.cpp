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
        {"help", &CTallixArgs::help},
        {"-help", &CTallixArgs::help},
        {"h", &CTallixArgs::help},
        {"?", &CTallixArgs::help},
        {"version", &CTallixArgs::version},
        {"-version", &CTallixArgs::version},
    };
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
    // clang-format off
    return QStringLiteral(
        "Usage: tallix [OPTION]... [FILE]\n"
        "An adding machine whose paper tape is an editable text document.\n"
        "FILE is opened in a tab; when Tallix already runs, it is handed to the running window.\n"
        "\n"
        "Options begin with '-' or '/' and may be written in any case:\n"
        "  -tray, -tray=1   show the icon in the notification area\n"
        "  -tray=0          do not show the icon in the notification area\n"
        "  -terminate       close the running Tallix\n"
        "  -deskcalc        offer the desktop calculator mode\n"
        "  -reset           forget the window layout and the workspace\n"
        "  -logging         write TallixLog.txt in the temporary folder\n"
        "  -minidump        write a crash report in the temporary folder when Tallix crashes\n"
        "  -installadmin    register the file type, the launcher and the icons with the desktop\n"
        "                   (for everybody when run as root), then end\n"
        "  -uninstall       remove that registration, then end\n"
        "  -installuser     end at once\n"
        "  -help, -h, /?    print this help and end\n"
        "  -version         print the version and end\n"
        "\n"
        "Environment: TALLIX_CONFIG_DIR names the folder of settings.reg instead of\n"
        "~/.config/velmonte Software GmbH.\n");
    // clang-format on
}

} // namespace tallix
