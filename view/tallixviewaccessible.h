// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

#include <cstdint>
#include <vector>

namespace tallix {

class CTallixView;

/// What a screen reader learns of a tape window: an editable text of many lines whose characters,
/// caret and selection are those of the tape, its name the document's title, and as description the
/// result and the error of the caret's line. Offsets count UTF-16 units across the whole tape, one
/// for each line break.
class TallixViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TallixViewAccessible(CTallixView *view);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    /// The offset where a line starts, and the line and column of an offset.
    int lineStart(std::int32_t line) const;
    void position(int offset, std::int32_t &line, std::int32_t &column) const;

private:
    CTallixView *view() const;
    void refreshLineStarts() const;

    mutable std::vector<int> m_lineStarts; // where each line begins, plus the end
    mutable std::uint64_t m_generation = ~std::uint64_t{0};
};

/// Makes tape windows known to screen readers (installed once at start).
void installTapeAccessibility();

} // namespace tallix
