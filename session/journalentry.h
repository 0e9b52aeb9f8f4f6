// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/tapesettings.h"

#include <QString>

namespace tallix {

/// What the journal keeps of one document besides its text.
struct JournalEntry {
    QString id;
    QString path;  // the document's file; empty for the tutorial
    QString title; // as the tab showed it
    bool scratchpad = false;
    bool tutorial = false;
    int group = 0;    // the tab group it stood in
    int position = 0; // its place in the group
    int caretLine = 0;
    int caretOffset = 0;
    TapeSettings settings;
    QString textFile; // the file holding the text
    qint64 textBytes = 0;
    quint32 checksum = 0;
    bool endedInOrder = false; // its program ended in order and kept it for the next start
};

} // namespace tallix
