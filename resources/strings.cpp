// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "resources/strings.h"

#include "engine/tapeline.h"
#include "resources/languages.h"

#include <QFile>
#include <QTranslator>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace tallix {

namespace {

// A text as the translation tools mark it: the English text and the number it is translated under.
struct Message {
    // The English text in UTF-8. It is also the source key under which a translator looks the text
    // up, so changing it here loses its translation until the translation files are brought up to
    // date.
    const char *source;
    // The entry's id written as decimal digits, handed to the translator as the disambiguation.
    // wellFormed checks at compile time that these digits read back as the id.
    const char *number;
};

// An id paired with its message. The id repeats the message's digits as a number, so lookups
// compare integers rather than strings.
struct Entry {
    unsigned id;
    Message text;
};

// The English interface texts by number. A translation is looked up in the context "Tallix" with the
// English text as its source and the number as its disambiguation: a text used under two numbers may
// be translated twice, and a changed English text needs its translation again. The translation tools
// read this table (and the line errors below) to keep the translation files in step.
constexpr Entry Strings[] = {
    {100, QT_TRANSLATE_NOOP3("Tallix", "Tallix could not start its components.", "100")},
    {101, QT_TRANSLATE_NOOP3("Tallix", "Could not copy text to clipboard.", "101")},
    {102, QT_TRANSLATE_NOOP3("Tallix", "Could not get text from clipboard.", "102")},
    {104, QT_TRANSLATE_NOOP3("Tallix", "Tallix could not start its network components.", "104")},
    {215, QT_TRANSLATE_NOOP3("Tallix", "Blue", "215")},
    {216, QT_TRANSLATE_NOOP3("Tallix", "Black", "216")},
    {217, QT_TRANSLATE_NOOP3("Tallix", "Silver", "217")},
    {219, QT_TRANSLATE_NOOP3("Tallix", "Standard", "219")},
    {306, QT_TRANSLATE_NOOP3("Tallix", "Edit", "306")},
    {326, QT_TRANSLATE_NOOP3("Tallix", "CustomButton", "326")},
    {327, QT_TRANSLATE_NOOP3("Tallix", "Custom Button", "327")},
    {339, QT_TRANSLATE_NOOP3("Tallix", "&Reset Window Layout", "339")},
    {342, QT_TRANSLATE_NOOP3("Tallix", "Tallix Update Available", "342")},
    {1000,
     QT_TRANSLATE_NOOP3(
         "Tallix", "Invalid variable name: Names must not contain special signs and must begin with a normal letter.",
         "1000")},
    {1001, QT_TRANSLATE_NOOP3("Tallix", "A variable with the name »%s« already exists.", "1001")},
    {1003, QT_TRANSLATE_NOOP3("Tallix", "Please enter a valid number!", "1003")},
    {1004, QT_TRANSLATE_NOOP3("Tallix", "Margins (inch)", "1004")},
    {1005, QT_TRANSLATE_NOOP3("Tallix", "Margins (centimeter)", "1005")},
    {1006,
     QT_TRANSLATE_NOOP3(
         "Tallix",
         "Placeholders in the header and the footer:\r\n&l  the text after it is left-aligned\r\n&c  the text "
         "after it is centred\r\n&r  the text after it is right-aligned\r\n&d  the date\r\n&t  the time\r\n&p  the "
         "page number\r\n&n  the number of pages\r\n&f  the file name\r\n&g  the path and file name\r\n&u  the user "
         "name\r\n&h  the computer name\r\n&&  an ampersand (&)",
         "1006")},
    {1007, QT_TRANSLATE_NOOP3("Tallix", "&cPrinted by &u (Computer: &h) on &d &t&rPage &p/&n", "1007")},
    {1008, QT_TRANSLATE_NOOP3("Tallix", "&g", "1008")},
    {1009, QT_TRANSLATE_NOOP3("Tallix", "The document contains errors. Print anyway?", "1009")},
    {1010, QT_TRANSLATE_NOOP3("Tallix", "Text not found.", "1010")},
    {1018,
     QT_TRANSLATE_NOOP3(
         "Tallix",
         "Click to copy the current result to the clipboard.\r\nHint: Press and hold %s to copy the result without "
         "thousands separator.",
         "1018")},
    {1019, QT_TRANSLATE_NOOP3("Tallix", "Font Size: %dpt", "1019")},
    {1020, QT_TRANSLATE_NOOP3("Tallix", "The last button cannot be deleted.", "1020")},
    {1021, QT_TRANSLATE_NOOP3("Tallix", "Delete custom button »%s«?", "1021")},
    {1022, QT_TRANSLATE_NOOP3("Tallix", "Variables can only be inserted below the definition line.", "1022")},
    {1023, QT_TRANSLATE_NOOP3("Tallix", "+TAX", "1023")},
    {1024, QT_TRANSLATE_NOOP3("Tallix", "Add Sales Tax", "1024")},
    {1025, QT_TRANSLATE_NOOP3("Tallix", "+20%", "1025")},
    {1026, QT_TRANSLATE_NOOP3("Tallix", "-TAX", "1026")},
    {1027, QT_TRANSLATE_NOOP3("Tallix", "Subtract Sales Tax", "1027")},
    {1028, QT_TRANSLATE_NOOP3("Tallix", "/1.20", "1028")},
    {1030, QT_TRANSLATE_NOOP3("Tallix", "Could not download update information: %s", "1030")},
    {1044, QT_TRANSLATE_NOOP3("Tallix", "You are using the latest version of Tallix.", "1044")},
    {1045, QT_TRANSLATE_NOOP3("Tallix", "An update is available.", "1045")},
    {1046, QT_TRANSLATE_NOOP3("Tallix", "Show Details", "1046")},
    {1047, QT_TRANSLATE_NOOP3("Tallix", "This setting requires a restart of Tallix. Restart now?", "1047")},
    {1049, QT_TRANSLATE_NOOP3("Tallix", "Downloaded %d KByte...", "1049")},
    {1051, QT_TRANSLATE_NOOP3("Tallix", "Scratchpad", "1051")},
    {1052, QT_TRANSLATE_NOOP3(
               "Tallix",
               "Cannot save the document to »%s«, because the file is already opened in another tab. Please close that "
               "tab first.",
               "1052")},
    {1053, QT_TRANSLATE_NOOP3(
               "Tallix",
               "Click to copy the value (%s) to the clipboard.\r\nHint: Press and hold %s to copy the result without "
               "thousands separator.",
               "1053")},
    {1057, QT_TRANSLATE_NOOP3("Tallix", "Num Pad", "1057")},
    {1058, QT_TRANSLATE_NOOP3("Tallix", "Custom Buttons", "1058")},
    {1059, QT_TRANSLATE_NOOP3("Tallix", "Variables", "1059")},
    {1060, QT_TRANSLATE_NOOP3("Tallix", "Decimals: %d", "1060")},
    {1061, QT_TRANSLATE_NOOP3("Tallix", "Indentation: %d", "1061")},
    {1062, QT_TRANSLATE_NOOP3("Tallix", "%d Characters", "1062")},
    {1063, QT_TRANSLATE_NOOP3("Tallix", "%d Decimals", "1063")},
    {1064, QT_TRANSLATE_NOOP3("Tallix", "File", "1064")},
    {1079, QT_TRANSLATE_NOOP3("Tallix", "Start", "1079")},
    {1080, QT_TRANSLATE_NOOP3("Tallix", "Clipboard", "1080")},
    {1084, QT_TRANSLATE_NOOP3("Tallix", "Edit", "1084")},
    {1088, QT_TRANSLATE_NOOP3("Tallix", "Tab Groups", "1088")},
    {1092, QT_TRANSLATE_NOOP3("Tallix", "Mode", "1092")},
    {1095, QT_TRANSLATE_NOOP3("Tallix", "Find", "1095")},
    {1098, QT_TRANSLATE_NOOP3("Tallix", "Settings", "1098")},
    {1099, QT_TRANSLATE_NOOP3("Tallix", "Format", "1099")},
    {1100, QT_TRANSLATE_NOOP3("Tallix", "Round Nothing", "1100")},
    {1101, QT_TRANSLATE_NOOP3("Tallix", "Round Results", "1101")},
    {1102, QT_TRANSLATE_NOOP3("Tallix", "Round All", "1102")},
    {1103, QT_TRANSLATE_NOOP3("Tallix", "General", "1103")},
    {1104, QT_TRANSLATE_NOOP3("Tallix", "Style", "1104")},
    {1109, QT_TRANSLATE_NOOP3("Tallix", "Language", "1109")},
    {1113, QT_TRANSLATE_NOOP3("Tallix", "Options", "1113")},
    {1117, QT_TRANSLATE_NOOP3("Tallix", "Paper", "1117")},
    {1123, QT_TRANSLATE_NOOP3("Tallix", "Hint: Press F4 to activate the Scratchpad", "1123")},
    {1124, QT_TRANSLATE_NOOP3("Tallix", "This window lists all variables.", "1124")},
    {1125, QT_TRANSLATE_NOOP3("Tallix", "Click here to open the variables tutorial", "1125")},
    {1130, QT_TRANSLATE_NOOP3("Tallix", "Colors", "1130")},
    {1139, QT_TRANSLATE_NOOP3("Tallix", "Reset to default text colors?", "1139")},
    {1141, QT_TRANSLATE_NOOP3("Tallix", "Search", "1141")},
    {1145, QT_TRANSLATE_NOOP3("Tallix", "Could not download update information.", "1145")},
    {1148, QT_TRANSLATE_NOOP3("Tallix", "Conflicted Copy", "1148")},
    {1149, QT_TRANSLATE_NOOP3(
               "Tallix", "»%s« was modified externally. To avoid data loss Tallix changed the name to »%s«.", "1149")},
    {1150, QT_TRANSLATE_NOOP3("Tallix", "Open »%s« in a new tab", "1150")},
    {1151, QT_TRANSLATE_NOOP3("Tallix", "OK, hide this message", "1151")},
    {1152, QT_TRANSLATE_NOOP3("Tallix", "»%s« was deleted externally.", "1152")},
    {1153, QT_TRANSLATE_NOOP3("Tallix", "»%s« was renamed externally to »%s«.", "1153")},
    {1154, QT_TRANSLATE_NOOP3("Tallix", "Documents", "1154")},
    {1161, QT_TRANSLATE_NOOP3("Tallix", "Input Style", "1161")},
    {1166, QT_TRANSLATE_NOOP3("Tallix", "Default folder for documents", "1166")},
    {2000, QT_TRANSLATE_NOOP3("Tallix", "Restart", "2000")},
    {2001, QT_TRANSLATE_NOOP3("Tallix", "Don't Restart", "2001")},
    {2002, QT_TRANSLATE_NOOP3("Tallix", "Cancel", "2002")},
    {2003, QT_TRANSLATE_NOOP3("Tallix", "Save", "2003")},
    {2004, QT_TRANSLATE_NOOP3("Tallix", "Don't Save", "2004")},
    {2009, QT_TRANSLATE_NOOP3("Tallix", "Delete", "2009")},
    {2010, QT_TRANSLATE_NOOP3("Tallix", "Don't Delete", "2010")},
    {2012, QT_TRANSLATE_NOOP3("Tallix", "Print flawed Document", "2012")},
    {2013, QT_TRANSLATE_NOOP3("Tallix", "Don't Print", "2013")},
    {2016, QT_TRANSLATE_NOOP3("Tallix", "Reset", "2016")},
    {2017, QT_TRANSLATE_NOOP3("Tallix", "Don't Reset", "2017")},
    {2601,
     QT_TRANSLATE_NOOP3(
         "Tallix",
         "Could not open one or more Files.\nFollowing Files were moved, renamed or deleted since the last Tallix "
         "session:",
         "2601")},
    {32785, QT_TRANSLATE_NOOP3("Tallix", "Find &Previous", "32785")},
    {32788, QT_TRANSLATE_NOOP3("Tallix", "Find &Next", "32788")},
    {32800, QT_TRANSLATE_NOOP3("Tallix", "Decimals: %d", "32800")},
    {32820, QT_TRANSLATE_NOOP3("Tallix", "Indentation: %d", "32820")},
    {32841, QT_TRANSLATE_NOOP3("Tallix", "Round Nothing", "32841")},
    {32842, QT_TRANSLATE_NOOP3("Tallix", "Round Results", "32842")},
    {32843, QT_TRANSLATE_NOOP3("Tallix", "Round All", "32843")},
    {32904, QT_TRANSLATE_NOOP3("Tallix", "Show Tallix", "32904")},
    {32905, QT_TRANSLATE_NOOP3("Tallix", "Quit", "32905")},
    {32908, QT_TRANSLATE_NOOP3("Tallix", "Copy Result", "32908")},
    {32912, QT_TRANSLATE_NOOP3("Tallix", "Add New Custom Button...", "32912")},
    {32913, QT_TRANSLATE_NOOP3("Tallix", "Delete Button", "32913")},
    {32914, QT_TRANSLATE_NOOP3("Tallix", "Edit Button...", "32914")},
    {32921, QT_TRANSLATE_NOOP3("Tallix", "Minimize the Ribbon", "32921")},
    {32922, QT_TRANSLATE_NOOP3("Tallix", "Always on Top", "32922")},
    {32928, QT_TRANSLATE_NOOP3("Tallix", "1 Tab Group", "32928")},
    {32929, QT_TRANSLATE_NOOP3("Tallix", "2 Tab Groups", "32929")},
    {32930, QT_TRANSLATE_NOOP3("Tallix", "3 Tab Groups", "32930")},
    {32935, QT_TRANSLATE_NOOP3("Tallix", "Reset to Default", "32935")},
    {32940, QT_TRANSLATE_NOOP3("Tallix", "Text", "32940")},
    {32941, QT_TRANSLATE_NOOP3("Tallix", "Positive Numbers", "32941")},
    {32942, QT_TRANSLATE_NOOP3("Tallix", "Negative Numbers", "32942")},
    {32943, QT_TRANSLATE_NOOP3("Tallix", "Comments", "32943")},
    {32944, QT_TRANSLATE_NOOP3("Tallix", "Variables", "32944")},
    {32945, QT_TRANSLATE_NOOP3("Tallix", "Functions", "32945")},
    {32946, QT_TRANSLATE_NOOP3("Tallix", "Symbols", "32946")},
    {32999, QT_TRANSLATE_NOOP3("Tallix", "Ready", "32999")},
    {33000, QT_TRANSLATE_NOOP3("Tallix", "Printing", "33000")},
    {33001, QT_TRANSLATE_NOOP3("Tallix", "Stopped", "33001")},
    {33002, QT_TRANSLATE_NOOP3("Tallix", "Error", "33002")},
    {33003, QT_TRANSLATE_NOOP3("Tallix", "Not available", "33003")},
    {33026, QT_TRANSLATE_NOOP3("Tallix", "Margins, Header and Footer", "33026")},
    {33038, QT_TRANSLATE_NOOP3("Tallix", "&Manual", "33038")},
    {33041, QT_TRANSLATE_NOOP3("Tallix", "Copy Grand Total", "33041")},
    {33042, QT_TRANSLATE_NOOP3("Tallix", "Default folder for documents", "33042")},
    {34000, QT_TRANSLATE_NOOP3("Tallix", "System Default", "34000")},
    {34001, QT_TRANSLATE_NOOP3("Tallix", "English", "34001")},
    {34002, QT_TRANSLATE_NOOP3("Tallix", "Deutsch", "34002")},
    {34003, QT_TRANSLATE_NOOP3("Tallix", "Português", "34003")},
    {34004, QT_TRANSLATE_NOOP3("Tallix", "Español", "34004")},
    {34005, QT_TRANSLATE_NOOP3("Tallix", "русский", "34005")},
    {34006, QT_TRANSLATE_NOOP3("Tallix", "Français", "34006")},
    {34007, QT_TRANSLATE_NOOP3("Tallix", "Italiano", "34007")},
    {35002, QT_TRANSLATE_NOOP3("Tallix", "Run at Startup", "35002")},
    {35003, QT_TRANSLATE_NOOP3("Tallix", "Check for Updates every Week", "35003")},
    {35004, QT_TRANSLATE_NOOP3("Tallix", "Restore Workspace", "35004")},
    {35005, QT_TRANSLATE_NOOP3("Tallix", "Save Changes automatically", "35005")},
    {35006, QT_TRANSLATE_NOOP3("Tallix", "Report missing documents at startup", "35006")},
    {35007, QT_TRANSLATE_NOOP3("Tallix", "Show Company Logo", "35007")},
    {35008, QT_TRANSLATE_NOOP3("Tallix", "Start with empty Scratchpad", "35008")},
    {35009, QT_TRANSLATE_NOOP3("Tallix", "Enable Experimental Features", "35009")},
    {36030, QT_TRANSLATE_NOOP3("Tallix", "Gray", "36030")},
    {36031, QT_TRANSLATE_NOOP3("Tallix", "Yellow", "36031")},
    {36032, QT_TRANSLATE_NOOP3("Tallix", "White", "36032")},
    {36033, QT_TRANSLATE_NOOP3("Tallix", "No Paper Background", "36033")},
    {40001, QT_TRANSLATE_NOOP3("Tallix", "LOCAL", "40001")},
    {40002, QT_TRANSLATE_NOOP3("Tallix", "EXTERNAL", "40002")},
    {40106, QT_TRANSLATE_NOOP3("Tallix", "MR = ", "40106")},
    {40200, QT_TRANSLATE_NOOP3("Tallix", "Standard", "40200")},
    {40201, QT_TRANSLATE_NOOP3("Tallix", "Fixed Decimals", "40201")},
    {40210, QT_TRANSLATE_NOOP3("Tallix", "Desktop Calculator", "40210")},
    {40211, QT_TRANSLATE_NOOP3("Tallix", "Calculator", "40211")},
    {40212, QT_TRANSLATE_NOOP3("Tallix", "Text Editor", "40212")},
    {40301, QT_TRANSLATE_NOOP3("Tallix", "Digit Grouping", "40301")},
    {40302, QT_TRANSLATE_NOOP3("Tallix", "Standard", "40302")},
    {40303, QT_TRANSLATE_NOOP3("Tallix", "Indian", "40303")},
    {40304, QT_TRANSLATE_NOOP3("Tallix", "Digit Grouping", "40304")},
    {40305, QT_TRANSLATE_NOOP3("Tallix", "Indian", "40305")},
    {40306, QT_TRANSLATE_NOOP3("Tallix", "Standard", "40306")},
    {40307, QT_TRANSLATE_NOOP3("Tallix", "Thousandseparator: ", "40307")},
    {40308, QT_TRANSLATE_NOOP3("Tallix", "Thousandseparator: ", "40308")},
    {40309, QT_TRANSLATE_NOOP3(
                "Tallix",
                "Click to copy the grand total to the clipboard.\r\nHint: Press and hold %s to copy the result without "
                "thousands separator.",
                "40309")},
    {40310, QT_TRANSLATE_NOOP3("Tallix", "Grand Total", "40310")},
    {40311, QT_TRANSLATE_NOOP3("Tallix", "Memory Buttons", "40311")},
    {40312, QT_TRANSLATE_NOOP3("Tallix", "AC Button", "40312")},
    {40313, QT_TRANSLATE_NOOP3("Tallix", "Operator Buttons", "40313")},
    {40314, QT_TRANSLATE_NOOP3("Tallix", "Backspace Button", "40314")},
    {40315, QT_TRANSLATE_NOOP3("Tallix", "Standard Buttons", "40315")},
    {40316, QT_TRANSLATE_NOOP3("Tallix", "Custom Buttons", "40316")},
    {40323, QT_TRANSLATE_NOOP3("Tallix", "Reset to Default", "40323")},
    {40324, QT_TRANSLATE_NOOP3("Tallix", "Variable Buttons", "40324")},
    {40350, QT_TRANSLATE_NOOP3("Tallix", "Angular Unit: ", "40350")},
    {40351, QT_TRANSLATE_NOOP3("Tallix", "Degree", "40351")},
    {40352, QT_TRANSLATE_NOOP3("Tallix", "Radian", "40352")},
    {40353, QT_TRANSLATE_NOOP3("Tallix", "Angular Unit: ", "40353")},
    {40354, QT_TRANSLATE_NOOP3("Tallix", "Degree", "40354")},
    {40355, QT_TRANSLATE_NOOP3("Tallix", "Radian", "40355")},
    {40401, QT_TRANSLATE_NOOP3("Tallix", "Send Tallix-document as &email", "40401")},
    {40403, QT_TRANSLATE_NOOP3("Tallix", "Send document and &HTML as email", "40403")},
    {40501, QT_TRANSLATE_NOOP3("Tallix", "ctrl-shift-", "40501")},
    {40502, QT_TRANSLATE_NOOP3("Tallix", "ctrl M", "40502")},
    {40503, QT_TRANSLATE_NOOP3("Tallix", "ctrl +", "40503")},
    {40504, QT_TRANSLATE_NOOP3("Tallix", "ctrl -", "40504")},
    {40505, QT_TRANSLATE_NOOP3("Tallix", "ctrl B", "40505")},
    {40507, QT_TRANSLATE_NOOP3("Tallix", "MR", "40507")},
    {40508, QT_TRANSLATE_NOOP3("Tallix", "M+", "40508")},
    {40509, QT_TRANSLATE_NOOP3("Tallix", "M-", "40509")},
    {40510, QT_TRANSLATE_NOOP3("Tallix", "MC", "40510")},
    {40511, QT_TRANSLATE_NOOP3("Tallix", "clear current line", "40511")},
    {40601, QT_TRANSLATE_NOOP3("Tallix", "yes", "40601")},
    {40602, QT_TRANSLATE_NOOP3("Tallix", "no", "40602")},
    {40705, QT_TRANSLATE_NOOP3("Tallix", "Reset Header and Footer to default", "40705")},
    {40708, QT_TRANSLATE_NOOP3("Tallix", "Shortcut (%s + %s + ):", "40708")},
    {40712, QT_TRANSLATE_NOOP3("Tallix", "Custom Buttons", "40712")},
    {40715, QT_TRANSLATE_NOOP3("Tallix", "Separate Columns", "40715")},
    {40716, QT_TRANSLATE_NOOP3("Tallix", "Single Column", "40716")},
    {41008, QT_TRANSLATE_NOOP3("Tallix", "Keypad", "41008")},
    {41051, QT_TRANSLATE_NOOP3("Tallix", "extra-large keys", "41051")},
    {41052, QT_TRANSLATE_NOOP3("Tallix", "large keys", "41052")},
    {41053, QT_TRANSLATE_NOOP3("Tallix", "medium keys", "41053")},
    {41054, QT_TRANSLATE_NOOP3("Tallix", "small keys", "41054")},
    {41060, QT_TRANSLATE_NOOP3("Tallix", "Size", "41060")},
    {46001, QT_TRANSLATE_NOOP3("Tallix", "Variables &Tutorial", "46001")},
    {46002, QT_TRANSLATE_NOOP3("Tallix", "Other Applications", "46002")},
    {46003, QT_TRANSLATE_NOOP3("Tallix", "Online Version", "46003")},
    {46004, QT_TRANSLATE_NOOP3("Tallix", "Online Help", "46004")},
    {46005, QT_TRANSLATE_NOOP3("Tallix", "velmonte Software", "46005")},
    {46010, QT_TRANSLATE_NOOP3("Tallix", "Export as &CSV", "46010")},
    {46020, QT_TRANSLATE_NOOP3("Tallix", "Restore", "46020")},
    {46021, QT_TRANSLATE_NOOP3("Tallix", "Don't Restore", "46021")},
    {46030, QT_TRANSLATE_NOOP3("Tallix", "Move to Next Tab Group", "46030")},
    {46031, QT_TRANSLATE_NOOP3("Tallix", "Close", "46031")},
    {46032, QT_TRANSLATE_NOOP3("Tallix", "Close Other Tabs", "46032")},
    {46033, QT_TRANSLATE_NOOP3("Tallix", "Copy Full Path", "46033")},
    {46034, QT_TRANSLATE_NOOP3("Tallix", "Open Containing Folder", "46034")},
    {46035, QT_TRANSLATE_NOOP3("Tallix", "Next Tab", "46035")},
    {46036, QT_TRANSLATE_NOOP3("Tallix", "Previous Tab", "46036")},
    {46037, QT_TRANSLATE_NOOP3("Tallix", "Last Used Tab", "46037")},
    {46038, QT_TRANSLATE_NOOP3("Tallix", "Earlier Used Tab", "46038")},
    {46040, QT_TRANSLATE_NOOP3("Tallix",
                               "Another Tallix window is running but does not answer. So that neither window "
                               "overwrites the other's work, this window's scratchpad is saved as »%s«, and the "
                               "settings and the workspace are left to the other window.",
                               "46040")},
    {46041, QT_TRANSLATE_NOOP3("Tallix", "Tallix was asked to open »%s«, but there is no such file.", "46041")},
    {46042,
     QT_TRANSLATE_NOOP3("Tallix", "Tallix was asked to open »%s«, but it is a folder, not a document.", "46042")},
    {46043, QT_TRANSLATE_NOOP3("Tallix", "Tallix was asked to open »%s«, but it is not a regular file.", "46043")},
    {57600, QT_TRANSLATE_NOOP3("Tallix", "&New", "57600")},
    {57601, QT_TRANSLATE_NOOP3("Tallix", "&Open", "57601")},
    {57602, QT_TRANSLATE_NOOP3("Tallix", "&Close", "57602")},
    {57603, QT_TRANSLATE_NOOP3("Tallix", "&Save", "57603")},
    {57604, QT_TRANSLATE_NOOP3("Tallix", "Save &As", "57604")},
    {57607, QT_TRANSLATE_NOOP3("Tallix", "&Print", "57607")},
    {57608, QT_TRANSLATE_NOOP3("Tallix", "&Quick Print", "57608")},
    {57609, QT_TRANSLATE_NOOP3("Tallix", "Print Pre&view", "57609")},
    {57634, QT_TRANSLATE_NOOP3("Tallix", "&Copy", "57634")},
    {57635, QT_TRANSLATE_NOOP3("Tallix", "Cu&t", "57635")},
    {57636, QT_TRANSLATE_NOOP3("Tallix", "&Find", "57636")},
    {57637, QT_TRANSLATE_NOOP3("Tallix", "&Paste", "57637")},
    {57642, QT_TRANSLATE_NOOP3("Tallix", "Select &All", "57642")},
    {57643, QT_TRANSLATE_NOOP3("Tallix", "&Undo", "57643")},
    {57644, QT_TRANSLATE_NOOP3("Tallix", "&Redo", "57644")},
    {57664, QT_TRANSLATE_NOOP3("Tallix", "A&bout", "57664")},
    {57665, QT_TRANSLATE_NOOP3("Tallix", "E&xit", "57665")},
    {58114, QT_TRANSLATE_NOOP3("Tallix", ">", "58114")},
    {58115, QT_TRANSLATE_NOOP3("Tallix", "<", "58115")},
    {58116, QT_TRANSLATE_NOOP3("Tallix", "&Print", "58116")},
};

// The line error messages, numbered from 2100 by their error code. The engine words them; they are
// repeated here for the translation tools, and the tests hold both the same.
constexpr unsigned LineErrorBase = 2100;
// One message per LineError, in the order of its value: entry i has id 2100 + i, so Division by
// zero, 2113, is LineError 13. Strings jumps from 2017 to 2601 around this range, and english()
// hands exactly this range to the engine.
constexpr Entry LineErrors[] = {
    {2100, QT_TRANSLATE_NOOP3("Tallix", "No error", "2100")},
    {2101, QT_TRANSLATE_NOOP3("Tallix", "Syntax error", "2101")},
    {2102, QT_TRANSLATE_NOOP3("Tallix", "Invalid variable name", "2102")},
    {2103, QT_TRANSLATE_NOOP3("Tallix", "Invalid calculation", "2103")},
    {2104, QT_TRANSLATE_NOOP3("Tallix", "Unknown function", "2104")},
    {2105, QT_TRANSLATE_NOOP3("Tallix", "Variable undefined", "2105")},
    {2106, QT_TRANSLATE_NOOP3("Tallix", "Value of variable is undefined", "2106")},
    {2107, QT_TRANSLATE_NOOP3("Tallix", "Variable name is already in use", "2107")},
    {2108, QT_TRANSLATE_NOOP3("Tallix", "Invalid variable definition", "2108")},
    {2109, QT_TRANSLATE_NOOP3("Tallix", "Percent used without a value", "2109")},
    {2110, QT_TRANSLATE_NOOP3("Tallix",
                              "Percent operations can only be used with a single value. The percentage symbol can "
                              "only follow a number",
                              "2110")},
    {2111, QT_TRANSLATE_NOOP3("Tallix", "Too many operators", "2111")},
    {2112, QT_TRANSLATE_NOOP3("Tallix", "Calculations must begin with + or - operator", "2112")},
    {2113, QT_TRANSLATE_NOOP3("Tallix", "Division by zero", "2113")},
    {2114, QT_TRANSLATE_NOOP3("Tallix",
                              "This kind of variable definition can only be used in sum lines. In all other lines "
                              "variable names must be on the left side of the equals sign.",
                              "2114")},
    {2115, QT_TRANSLATE_NOOP3("Tallix",
                              "Insert an intermediate result after the percent value to fix this problem.\nReason: "
                              "The operator that follows a percent value may not have a higher precendence than the "
                              "percent value operator.",
                              "2115")},
    {2116, QT_TRANSLATE_NOOP3("Tallix",
                              "This line is too long to calculate (more than 4,194,304 numbers, operators, words and "
                              "spaces). It is kept as text; split it into several lines to calculate it.",
                              "2116")},
};

// The number a text is translated under, read from its digits.
constexpr unsigned numberOf(const char *digits)
{
    // The digits are read left to right: "2113" gives 2, 21, 211, 2113. An empty string gives 0,
    // which matches no id in either table.
    unsigned n = 0;
    for (; *digits != 0; ++digits) {
        n = n * 10 + static_cast<unsigned>(*digits - '0');
    }
    return n;
}

// Each entry is translated under its own number, and the numbers rise, so that they can be searched.
template <std::size_t N> constexpr bool wellFormed(const Entry (&table)[N])
{
    // Each entry's digits must read as its own id, and each id must be strictly greater than the
    // one before it. Strictly rising rules out two entries with one id, which the binary search in
    // find needs. The same English text under two ids, such as Edit at 306 and 1084, is allowed.
    for (std::size_t i = 0; i < N; ++i) {
        if (numberOf(table[i].text.number) != table[i].id || (i > 0 && table[i - 1].id >= table[i].id)) {
            return false;
        }
    }
    return true;
}

// This is evaluated at compile time, so a mistyped number or an entry out of order stops the build
// instead of leaving a text unfindable at run time.
static_assert(wellFormed(Strings), "the string table names each text's number twice, in rising order");
// Besides the order, the line errors must start at 2100 and count exactly LineError::LineTooLong +
// 1 entries. A new LineError without a message here, or one message too many, fails the build.
static_assert(wellFormed(LineErrors) && LineErrors[0].id == LineErrorBase &&
                  std::size(LineErrors) == static_cast<std::size_t>(LineError::LineTooLong) + 1,
              "every line error has its message");

// An id is looked up by binary search, first in Strings and then in LineErrors; the two tables
// share no ids, so the result does not depend on that order. For 1085, lower_bound stops at 1088
// in Strings and at the end of LineErrors, and the result is null.
const Entry *find(unsigned id)
{
    // A generic lambda, so the one search works on both arrays, although their sizes and so their
    // types differ. lower_bound gives the first entry whose id is not less than the one asked for;
    // only an exact match is returned.
    const auto lookIn = [id](const auto &table) -> const Entry * {
        const auto *end = std::end(table);
        const auto *it =
            std::lower_bound(std::begin(table), end, id, [](const Entry &e, unsigned n) { return e.id < n; });
        return it != end && it->id == id ? it : nullptr;
    };
    const Entry *entry = lookIn(Strings);
    return entry ? entry : lookIn(LineErrors);
}

QString english(unsigned id, const Entry &entry)
{
    // The ids 2100 to 2116 take their English from the engine rather than from the table, so the
    // interface and the command-line tool say the same. The table's text for them serves only as
    // the translation key.
    if (id >= LineErrorBase && id < LineErrorBase + std::size(LineErrors)) {
        // The engine's own wording, which tallix-cli shows too.
        const std::u16string_view text = lineErrorMessage(static_cast<LineError>(id - LineErrorBase));
        // The view need not end in a null character, so its length is passed explicitly.
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Every other text is the table's source read as UTF-8, which keeps characters such as » and
    // the Cyrillic language name intact.
    return QString::fromUtf8(entry.text.source);
}

} // namespace

QString resourceString(unsigned id)
{
    const Entry *entry = find(id);
    if (!entry) {
        return QStringLiteral("??? %1 ???").arg(id);
    }
    // With no translation loaded, interfaceTranslator() is null and the English text is used
    // directly.
    if (const QTranslator *t = interfaceTranslator()) {
        // The lookup uses the context "Tallix", the English source and the number as
        // disambiguation, the same triple the table marks for the translation tools. A text such
        // as Round All is thus translated separately under 1102 and under 32843.
        const QString translated = t->translate("Tallix", entry->text.source, entry->text.number);
        // QTranslator gives an empty string when it has no translation for the triple, so an
        // untranslated text falls back to English instead of vanishing.
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    // This is reached with no translator, with no translation for the text, or for an untranslated
    // line error; english() then chooses between the table and the engine.
    return english(id, *entry);
}

QList<StringTableEntry> stringTable()
{
    QList<StringTableEntry> table;
    // Both tables are copied into one list of their combined size.
    table.reserve(static_cast<qsizetype>(std::size(Strings) + std::size(LineErrors)));
    for (const Entry &e : Strings) {
        // Every entry, line errors included, is listed with the table's own English text, not the
        // engine's wording that english() returns.
        table.append({e.id, QString::fromUtf8(e.text.source)});
    }
    for (const Entry &e : LineErrors) {
        table.append({e.id, QString::fromUtf8(e.text.source)});
    }
    // Sorting by id places the line errors, 2100 to 2116, between 2017 and 2601. Since the ids are
    // unique, the unstable sort still gives one order.
    std::sort(table.begin(), table.end(),
              [](const StringTableEntry &a, const StringTableEntry &b) { return a.id < b.id; });
    return table;
}

QString textResource(unsigned id)
{
    QString base;
    // Only two ids name text resources, 343 the welcome text and 344 the tutorial; any other id
    // gives an empty string.
    if (id == 343) {
        base = QStringLiteral(":/texts/welcome");
    } else if (id == 344) {
        base = QStringLiteral(":/texts/tutorial");
    } else {
        return {};
    }
    // The text in the interface language, the English one where there is none.
    const QString code = languageCode(interfaceLanguage());
    QFile file(base + QStringLiteral(".txt"));
    if (!code.isEmpty()) {
        // The translated file sits beside the English one, with an underscore and the code added,
        // as welcome_fr.txt for language 12.
        QFile translated(base + u'_' + code + QStringLiteral(".txt"));
        if (translated.exists()) {
            // Only the file name changes; the open below then reads the translated text instead of
            // the English one.
            file.setFileName(translated.fileName());
        }
    }
    // A resource that cannot be opened gives an empty string, the same as an unknown id.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark at the start decodes to U+FEFF and is dropped, so it does not show as the
    // first character.
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    // Line ends are first reduced to \n and then all widened to \r\n, so a file mixing both gets
    // uniform \r\n without doubling: "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc". A lone
    // \r stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The text ends with its last line, not with an empty one.
    while (text.endsWith(QStringLiteral("\r\n"))) {
        text.chop(2);
    }
    return text;
}

// Fills printf-style placeholders from args in order. %s, %d and %u each take the next argument as
// it stands, whatever the letter, and %% gives a single %. "Font Size: %dpt" with {"12"} gives
// "Font Size: 12pt". Any other letter after %, and a % at the very end, are copied unchanged.
QString substitute(const QString &format, const QStringList &args)
{
    QString out;
    // The format's length serves as a first estimate of the result's length.
    out.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Checking i + 1 first keeps a trailing % from reading past the end; it is then copied
        // like any other character.
        if (c == u'%' && i + 1 < format.size()) {
            const QChar k = format[i + 1];
            if (k == u'%') {
                // Two percent signs give one, and the second is skipped so it cannot start a
                // placeholder: "100%%s" gives "100%s".
                out += u'%';
                ++i;
                continue;
            }
            if (k == u's' || k == u'd' || k == u'u') {
                // A placeholder without an argument gives nothing: "»%s« was renamed externally to
                // »%s«." with one argument ends in "»«.". Arguments beyond the placeholders are
                // ignored.
                if (next < args.size()) {
                    out += args[next];
                }
                // next counts placeholders, not arguments used, so each placeholder keeps its own
                // position in args even after a missing one.
                ++next;
                ++i;
                continue;
            }
        }
        // Ordinary characters, and a % followed by anything but s, d, u or %, are copied as they
        // are.
        out += c;
    }
    return out;
}

} // namespace tallix
