// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "panes/coloredbutton.h"

#include <QList>
#include <QWidget>

class QScrollBar;

namespace tallix {

class CustomButtonSet;
class PaneHost;

/// One key of the keypad: its caption, command number (100 + its cell), colour class and size.
class CNumPadButton : public ColoredButton
{
    Q_OBJECT
public:
    /// Colour classes: 0 standard, 1 memory, 2 AC, 3 operator, 4 backspace.
    CNumPadButton(const QString &caption, int command, int colourClass, bool wide, bool tall, QWidget *parent);
    int command() const { return m_command; }
    int colourClass() const { return m_colourClass; }
    bool isWide() const { return m_wide; }
    bool isTall() const { return m_tall; }

private:
    int m_command;
    int m_colourClass;
    bool m_wide;
    bool m_tall;
};

/// The keypad: 24 coloured keys in a grid of 28 cells like a desktop calculator's, typing into the
/// active tape through the same path as the keyboard. With custom buttons it is the single-column
/// pane that shows them in rows of two below the keys. A scroll bar appears when the pane is too low.
class CNumPad : public QWidget
{
    Q_OBJECT
public:
    /// The captions that are not plain characters.
    static const QString MultiplyCaption;  // "×"
    static const QString PowerCaption;     // "xⁿ"
    static const QString BackspaceCaption; // "⌫"

    CNumPad(PaneHost *host, bool withCustomButtons, QWidget *parent = nullptr);

    /// The key of a cell (0..27), null for a cell that a wide or tall key covers.
    CNumPadButton *keyAt(int cell) const;
    /// The key with this caption, null when none.
    CNumPadButton *keyWithCaption(const QString &caption) const;
    /// The custom buttons shown below the keys; null for the keypad alone.
    CustomButtonSet *customButtons() const { return m_custom; }

    /// Lays out keys (and custom buttons) for the pane's size; the y below the last key row.
    int layoutKeys();
    /// The key size setting changed.
    void applyKeySize(int keySize);
    /// The colour settings changed.
    void applyColours();
    /// The MR key's tooltip shows the memory; the frame's status bar follows.
    void refreshMemoryDisplay();
    /// The height the keys (and buttons) need: 7 keys and the margins.
    int neededHeight() const;
    /// Runs the key of a command number (100 .. 127).
    void press(int command);
    QSize sizeHint() const override;
    QScrollBar *scrollBar() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void createKeys();
    void updateScrollBar();

    PaneHost *m_host;
    QList<CNumPadButton *> m_cells; // 28 cells, null where a key's neighbour spreads
    CustomButtonSet *m_custom = nullptr;
    QScrollBar *m_scroll;
    QSize m_key;
    int m_fontHeight = 0;
    int m_offset = 0; // pixels, at most 0
};

} // namespace tallix
