// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/tapefile.h"
#include "engine/tapesettings.h"
#include "platform/filestamp.h"

#include <QString>

namespace tallix {

/// What the journal keeps of one document besides its text.
struct JournalEntry {
    QString id;    // a UUID, which also names the entry's files
    QString path;  // the document's file, absolute and normalised; empty for the tutorial
    QString title; // as the tab showed it
    bool scratchpad = false;
    bool tutorial = false;
    int group = 0;    // the tab group it stood in
    int position = 0; // its place in the group
    int caretLine = 0;
    int caretOffset = 0;
    TapeSettings settings;
    // The document's file as the document last read or wrote it: a file that differs when the
    // document comes back was changed by someone else meanwhile.
    bool onDisk = false;
    FileStamp fileStamp;
    // The form the file is written in: kind, encoding and line separator.
    FileKind kind = FileKind::Native;
    TextEncoding encoding = TextEncoding::Utf8WithMark;
    QString lineSeparator = QStringLiteral("\n");
    QString textFile; // the file holding the text
    qint64 textBytes = 0;
    quint32 checksum = 0;
    QString metaFile; // the file the entry was read from (not written)
    bool endedInOrder = false; // its program ended in order and kept it for the next start
};

/// A journal entry found after a crash that is not acted on: its file and why.
struct RejectedJournalEntry {
    QString metaFile;
    QString reason;
};

} // namespace tallix
