// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "resources/strings.h"

#include "engine/tapeline.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <memory>

namespace tallix {

namespace {

struct Entry {
    unsigned id;
    const char16_t *text;
};

// The English interface texts by number.
constexpr Entry Strings[] = {
    {100, u"Tallix could not start its components."},
    {101, u"Could not copy text to clipboard."},
    {102, u"Could not get text from clipboard."},
    {104, u"Tallix could not start its network components."},
    {215, u"Blue"},
    {216, u"Black"},
    {217, u"Silver"},
    {219, u"Standard"},
    {306, u"Edit"},
    {326, u"CustomButton"},
    {327, u"Custom Button"},
    {339, u"&Reset Window Layout"},
    {342, u"Tallix Update Available"},
    {1000, u"Invalid variable name: Names must not contain special signs and must begin with a normal letter."},
    {1001, u"A variable with the name »%s« already exists."},
    {1003, u"Please enter a valid number!"},
    {1004, u"Margins (inch)"},
    {1005, u"Margins (centimeter)"},
    {1006, u"Placeholders in the header and the footer:\r\n&l  the text after it is left-aligned\r\n&c  the text "
           u"after it is centred\r\n&r  the text after it is right-aligned\r\n&d  the date\r\n&t  the time\r\n&p  the "
           u"page number\r\n&n  the number of pages\r\n&f  the file name\r\n&g  the path and file name\r\n&u  the user "
           u"name\r\n&h  the computer name\r\n&&  an ampersand (&)"},
    {1007, u"&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n"},
    {1008, u"&g"},
    {1009, u"The document contains errors. Print anyway?"},
    {1010, u"Text not found."},
    {1018, u"Click to copy the current result to the clipboard.\r\nHint: Press and hold %s to copy the result without "
           u"thousands separator."},
    {1019, u"Font Size: %dpt"},
    {1020, u"The last button cannot be deleted."},
    {1021, u"Delete custom button »%s«?"},
    {1022, u"Variables can only be inserted below the definition line."},
    {1023, u"+TAX"},
    {1024, u"Add Sales Tax"},
    {1025, u"+20%"},
    {1026, u"-TAX"},
    {1027, u"Subtract Sales Tax"},
    {1028, u"/1.20"},
    {1030, u"Could not download update information: %s"},
    {1044, u"You are using the latest version of Tallix."},
    {1045, u"An update is available."},
    {1046, u"Show Details"},
    {1047, u"This setting requires a restart of Tallix. Restart now?"},
    {1049, u"Downloaded %d KByte..."},
    {1051, u"Scratchpad"},
    {1052, u"Cannot save the document to »%s«, because the file is already opened in another tab. Please close that "
           u"tab first."},
    {1053, u"Click to copy the value (%s) to the clipboard.\r\nHint: Press and hold %s to copy the result without "
           u"thousands separator."},
    {1057, u"Num Pad"},
    {1058, u"Custom Buttons"},
    {1059, u"Variables"},
    {1060, u"Decimals: %d"},
    {1061, u"Indentation: %d"},
    {1062, u"%d Characters"},
    {1063, u"%d Decimals"},
    {1064, u"File"},
    {1079, u"Start"},
    {1080, u"Clipboard"},
    {1084, u"Edit"},
    {1088, u"Tab Groups"},
    {1092, u"Mode"},
    {1095, u"Find"},
    {1098, u"Settings"},
    {1099, u"Format"},
    {1100, u"Round Nothing"},
    {1101, u"Round Results"},
    {1102, u"Round All"},
    {1103, u"General"},
    {1104, u"Style"},
    {1109, u"Language"},
    {1113, u"Options"},
    {1117, u"Paper"},
    {1123, u"Hint: Press F4 to activate the Scratchpad"},
    {1124, u"This window lists all variables."},
    {1125, u"Click here to open the variables tutorial"},
    {1130, u"Colors"},
    {1139, u"Reset to default text colors?"},
    {1141, u"Search"},
    {1145, u"Could not download update information."},
    {1148, u"Conflicted Copy"},
    {1149, u"»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«."},
    {1150, u"Open »%s« in a new tab"},
    {1151, u"OK, hide this message"},
    {1152, u"»%s« was deleted externally."},
    {1153, u"»%s« was renamed externally to »%s«."},
    {1154, u"Documents"},
    {1161, u"Input Style"},
    {1166, u"Default folder for documents"},
    {2000, u"Restart"},
    {2001, u"Don't Restart"},
    {2002, u"Cancel"},
    {2003, u"Save"},
    {2004, u"Don't Save"},
    {2009, u"Delete"},
    {2010, u"Don't Delete"},
    {2012, u"Print flawed Document"},
    {2013, u"Don't Print"},
    {2016, u"Reset"},
    {2017, u"Don't Reset"},
    {2601, u"Could not open one or more Files.\nFollowing Files were moved, renamed or deleted since the last Tallix "
           u"session:"},
    {32785, u"Find &Previous"},
    {32788, u"Find &Next"},
    {32800, u"Decimals: %d"},
    {32820, u"Indentation: %d"},
    {32841, u"Round Nothing"},
    {32842, u"Round Results"},
    {32843, u"Round All"},
    {32904, u"Show Tallix"},
    {32905, u"Quit"},
    {32908, u"Copy Result"},
    {32912, u"Add New Custom Button..."},
    {32913, u"Delete Button"},
    {32914, u"Edit Button..."},
    {32921, u"Minimize the Ribbon"},
    {32922, u"Always on Top"},
    {32928, u"1 Tab Group"},
    {32929, u"2 Tab Groups"},
    {32930, u"3 Tab Groups"},
    {32935, u"Reset to Default"},
    {32940, u"Text"},
    {32941, u"Positive Numbers"},
    {32942, u"Negative Numbers"},
    {32943, u"Comments"},
    {32944, u"Variables"},
    {32945, u"Functions"},
    {32946, u"Symbols"},
    {32999, u"Ready"},
    {33000, u"Printing"},
    {33001, u"Stopped"},
    {33002, u"Error"},
    {33003, u"Not available"},
    {33026, u"Margins, Header and Footer"},
    {33038, u"&Manual"},
    {33041, u"Copy Grand Total"},
    {33042, u"Default folder for documents"},
    {34000, u"System Default"},
    {34001, u"English"},
    {34002, u"Deutsch"},
    {34003, u"Português"},
    {34004, u"Español"},
    {34005, u"русский"},
    {34006, u"Français"},
    {34007, u"Italiano"},
    {35002, u"Run at Startup"},
    {35003, u"Check for Updates every Week"},
    {35004, u"Restore Workspace"},
    {35005, u"Save Changes automatically"},
    {35006, u"Report missing documents at startup"},
    {35007, u"Show Company Logo"},
    {35008, u"Start with empty Scratchpad"},
    {35009, u"Enable Experimental Features"},
    {36030, u"Gray"},
    {36031, u"Yellow"},
    {36032, u"White"},
    {36033, u"No Paper Background"},
    {40001, u"LOCAL"},
    {40002, u"EXTERNAL"},
    {40106, u"MR = "},
    {40200, u"Standard"},
    {40201, u"Fixed Decimals"},
    {40210, u"Desktop Calculator"},
    {40211, u"Calculator"},
    {40212, u"Text Editor"},
    {40301, u"Digit Grouping"},
    {40302, u"Standard"},
    {40303, u"Indian"},
    {40304, u"Digit Grouping"},
    {40305, u"Indian"},
    {40306, u"Standard"},
    {40307, u"Thousandseparator: "},
    {40308, u"Thousandseparator: "},
    {40309, u"Click to copy the grand total to the clipboard.\r\nHint: Press and hold %s to copy the result without "
            u"thousands separator."},
    {40310, u"Grand Total"},
    {40311, u"Memory Buttons"},
    {40312, u"AC Button"},
    {40313, u"Operator Buttons"},
    {40314, u"Backspace Button"},
    {40315, u"Standard Buttons"},
    {40316, u"Custom Buttons"},
    {40323, u"Reset to Default"},
    {40324, u"Variable Buttons"},
    {40350, u"Angular Unit: "},
    {40351, u"Degree"},
    {40352, u"Radian"},
    {40353, u"Angular Unit: "},
    {40354, u"Degree"},
    {40355, u"Radian"},
    {40401, u"Send Tallix-document as &email"},
    {40403, u"Send document and &HTML as email"},
    {40501, u"ctrl-shift-"},
    {40502, u"ctrl M"},
    {40503, u"ctrl +"},
    {40504, u"ctrl -"},
    {40505, u"ctrl B"},
    {40507, u"MR"},
    {40508, u"M+"},
    {40509, u"M-"},
    {40510, u"MC"},
    {40511, u"clear current line"},
    {40601, u"yes"},
    {40602, u"no"},
    {40705, u"Reset Header and Footer to default"},
    {40708, u"Shortcut (%s + %s + ):"},
    {40712, u"Custom Buttons"},
    {40715, u"Separate Columns"},
    {40716, u"Single Column"},
    {41008, u"Keypad"},
    {41051, u"extra-large keys"},
    {41052, u"large keys"},
    {41053, u"medium keys"},
    {41054, u"small keys"},
    {41060, u"Size"},
    {46001, u"Variables &Tutorial"},
    {46002, u"Other Applications"},
    {46003, u"Online Version"},
    {46004, u"Online Help"},
    {46005, u"velmonte Software"},
    {46010, u"Export as &CSV"},
    {46020, u"Restore"},
    {46021, u"Don't Restore"},
    {46030, u"Move to Next Tab Group"},
    {46031, u"Close"},
    {46032, u"Close Other Tabs"},
    {46033, u"Copy Full Path"},
    {46034, u"Open Containing Folder"},
    {46035, u"Next Tab"},
    {46036, u"Previous Tab"},
    {46037, u"Last Used Tab"},
    {46038, u"Earlier Used Tab"},
    {46040, u"Another Tallix window is running but does not answer. So that neither window overwrites the other's "
            u"work, this window's scratchpad is saved as »%s«, and the settings and the workspace are left to the "
            u"other window."},
    {46041, u"Tallix was asked to open »%s«, but there is no such file."},
    {46042, u"Tallix was asked to open »%s«, but it is a folder, not a document."},
    {46043, u"Tallix was asked to open »%s«, but it is not a regular file."},
    {57600, u"&New"},
    {57601, u"&Open"},
    {57602, u"&Close"},
    {57603, u"&Save"},
    {57604, u"Save &As"},
    {57607, u"&Print"},
    {57608, u"&Quick Print"},
    {57609, u"Print Pre&view"},
    {57634, u"&Copy"},
    {57635, u"Cu&t"},
    {57636, u"&Find"},
    {57637, u"&Paste"},
    {57642, u"Select &All"},
    {57643, u"&Undo"},
    {57644, u"&Redo"},
    {57664, u"A&bout"},
    {57665, u"E&xit"},
    {58114, u">"},
    {58115, u"<"},
    {58116, u"&Print"},
};

// Line error messages are numbered from here by their error code.
constexpr unsigned LineErrorBase = 2100;
constexpr unsigned LineErrorLast = 2115;

std::unique_ptr<QTranslator> &translator()
{
    static std::unique_ptr<QTranslator> t;
    return t;
}

QString english(unsigned id)
{
    if (id >= LineErrorBase && id <= LineErrorLast) {
        const std::u16string_view text = lineErrorMessage(static_cast<LineError>(id - LineErrorBase));
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }
    const auto *end = std::end(Strings);
    const auto *it =
        std::lower_bound(std::begin(Strings), end, id, [](const Entry &e, unsigned n) { return e.id < n; });
    if (it == end || it->id != id) {
        return {};
    }
    return QString::fromUtf16(it->text);
}

} // namespace

QString resourceString(unsigned id)
{
    const QString text = english(id);
    if (text.isEmpty()) {
        return QStringLiteral("??? %1 ???").arg(id);
    }
    if (const auto &t = translator()) {
        const QString translated = t->translate("Tallix", text.toUtf8().constData());
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return text;
}

bool loadInterfaceLanguage(int language)
{
    // Primary language ids as the settings store them.
    static const std::array<std::pair<int, const char *>, 6> names = {
        {{7, "de"}, {12, "fr"}, {16, "it"}, {10, "es"}, {22, "pt"}, {25, "ru"}}};
    const auto it = std::find_if(names.begin(), names.end(), [&](const auto &n) { return n.first == language; });
    if (it == names.end()) {
        translator().reset();
        return false;
    }
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral(":/translations/tallix_%1.qm").arg(QLatin1String(it->second)))) {
        translator().reset();
        return false;
    }
    translator() = std::move(t);
    return true;
}

QString textResource(unsigned id)
{
    QString name;
    if (id == 343) {
        name = QStringLiteral(":/texts/welcome.txt");
    } else if (id == 344) {
        name = QStringLiteral(":/texts/tutorial.txt");
    } else {
        return {};
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The text ends with its last line, not with an empty one.
    while (text.endsWith(QStringLiteral("\r\n"))) {
        text.chop(2);
    }
    return text;
}

} // namespace tallix

namespace tallix {

QString substitute(const QString &format, const QStringList &args)
{
    QString out;
    out.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'%' && i + 1 < format.size()) {
            const QChar k = format[i + 1];
            if (k == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (k == u's' || k == u'd' || k == u'u') {
                if (next < args.size()) {
                    out += args[next];
                }
                ++next;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace tallix
