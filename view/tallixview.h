// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "document/keycontroller.h"

#include <QAbstractScrollArea>
#include <QString>

#include <memory>

namespace tallix {

class CTallixDoc;
class ViewServices;

/// The tape of one document in a scrollable window: draws the visible lines token by token in the
/// colours of their kinds, places the caret, and hands keys, mouse and drops to the document's key
/// handling. It holds no tape data of its own.
class CTallixView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    CTallixView(CTallixDoc *document, ViewServices *services = nullptr, QWidget *parent = nullptr);
    ~CTallixView() override;

    CTallixDoc *document() const { return m_document; }
    KeyController &keys() { return *m_keys; }

    /// Runs a command of the view (copy, paste, undo, modes, ...); ctrlHeld copies values without
    /// thousands separators.
    void command(ViewCommand command, bool ctrlHeld = false);
    /// Whether a command of the view can run now, and whether it shows a check mark.
    bool isCommandEnabled(ViewCommand command) const;
    bool isCommandChecked(ViewCommand command) const;

    /// Searches from the caret (case ignored), wrapping around, and selects the match.
    bool findNext(const QString &text);
    bool findPrevious(const QString &text);

    /// Types a button's text as keys, and one button character.
    void sendKeys(const QString &text);
    void sendKey(QChar c);

    /// Moves the caret to the line defining a variable, at an offset, and scrolls it into view.
    void goToDefinition(const QString &variable, int offset);

    /// Takes the tape font (face, tenths of a point) and the colours and paper of the settings again.
    void setTapeFont(const QString &face, int tenthsOfPoint);
    void applySettings();

private:
    CTallixDoc *m_document;
    ViewServices *m_services;
    std::unique_ptr<KeyController> m_keys;
};

} // namespace tallix
