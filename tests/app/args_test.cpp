// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/tallixargs.h"
#include "tests/app/apptestutil.h"

#include <gtest/gtest.h>

namespace tallix {
namespace {

// One command line and what CTallixArgs should make of it; name labels the case in failure output
// and becomes the test's name below.
struct ArgsCase {
    const char *name;
    QStringList arguments;
    QString fileName;
    bool tray;
    bool trayOff;
    bool terminate;
    bool reset;
    bool logging;
    bool deskcalc;
};

// Each ArgsCase in the table below runs ParsesOptionsAndTheFile once.
class ArgsTest : public ::testing::TestWithParam<ArgsCase>
{
};

// Compares seven parsed fields with the case, so a case fails on any of them, not only on the file
// name.
TEST_P(ArgsTest, ParsesOptionsAndTheFile)
{
    const ArgsCase &c = GetParam();
    const CTallixArgs args(c.arguments);
    EXPECT_EQ(args.fileName, c.fileName);
    EXPECT_EQ(args.tray, c.tray);
    EXPECT_EQ(args.trayOff, c.trayOff);
    EXPECT_EQ(args.terminate, c.terminate);
    EXPECT_EQ(args.reset, c.reset);
    EXPECT_EQ(args.logging, c.logging);
    EXPECT_EQ(args.deskcalc, c.deskcalc);
}

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

// The cases cover option names matched regardless of case (-TRAY=0 sets trayOff), '/' accepted
// like '-', an absolute path taken as the file, and an unknown option ignored rather than taken as
// a file.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ArgsTest,
    ::testing::Values(
        ArgsCase{"nothing", {}, {}, false, false, false, false, false, false},
        ArgsCase{"file", {S("budget.tlx")}, S("budget.tlx"), false, false, false, false, false, false},
        ArgsCase{"capitals", {S("-TRAY=0")}, {}, false, true, false, false, false, false},
        ArgsCase{"slash", {S("/Logging"), S("/reset")}, {}, false, false, false, true, true, false},
        ArgsCase{"both tray options", {S("-tray=0"), S("-tray")}, {}, true, true, false, false, false, false},
        ArgsCase{"absolute path",
                 {S("/home/ann/a.tlx"), S("-deskcalc")},
                 S("/home/ann/a.tlx"),
                 false,
                 false,
                 false,
                 false,
                 false,
                 true},
        ArgsCase{"root file named like no option",
                 {S("/tallies.tlx")},
                 S("/tallies.tlx"),
                 false,
                 false,
                 false,
                 false,
                 false,
                 false},
        ArgsCase{"terminate", {S("-terminate")}, {}, false, false, true, false, false, false},
        ArgsCase{"unknown option is no file", {S("-verbose")}, {}, false, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<ArgsCase> &param) {
        // Test names may hold only letters, digits and '_', so every other character becomes '_',
        // e.g. "both tray options" gives both_tray_options; the cast keeps isalnum from getting a
        // negative char.
        std::string name = param.param.name;
        for (char &ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

// With both tray options given, both flags are set and the program still runs with its window;
// -uninstall alone makes runWithoutUI true.
TEST(Args, TrayOnWinsOverTrayOff)
{
    const CTallixArgs args(QStringList{QStringLiteral("-tray"), QStringLiteral("-tray=0")});
    EXPECT_TRUE(args.tray && args.trayOff);
    EXPECT_FALSE(args.runWithoutUI());
    EXPECT_TRUE(CTallixArgs(QStringList{QStringLiteral("-uninstall")}).runWithoutUI());
}

} // namespace
} // namespace tallix
