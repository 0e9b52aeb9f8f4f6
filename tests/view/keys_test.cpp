// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "viewfixture.h"
class Dummy : public QObject
{
    Q_OBJECT
};
TALLIX_VIEW_TEST_MAIN(Dummy)
#include "keys_test.moc"
