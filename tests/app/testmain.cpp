// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The application tests run against a profile of their own: a temporary home, data, configuration
// and runtime folder, never the user's, and without a display.
#include "tests/app/apptestutil.h"
#include "tests/support/testprofile.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace tallix::test {

QString homeFolder()
{
    return QString::fromStdString(testProfileHome());
}

} // namespace tallix::test

int main(int argc, char **argv)
{
    tallix::test::prepareTestProfile(tallix::test::TestDisplay::Offscreen);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
