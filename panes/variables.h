// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "engine/tapesettings.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <cstdint>

namespace tallix {

class CTallixDoc;
class PaneHost;
class TapeCalculator;

/// One variable as the pane shows it.
struct VariableEntry {
    int definitionLine = -1;
    QString name;
    QString valueText;
    int shortcutSlot = 0; // 1..10, 0 none

    friend bool operator==(const VariableEntry &, const VariableEntry &) = default;
};

/// The list of variables: one tile per variable, in the order of their definition lines, with name,
/// value and shortcut. A click on a tile's text types the name; a click on its pencil goes to the
/// definition. Only the visible tiles are painted.
class CVariableListBox : public QAbstractScrollArea
{
    Q_OBJECT
public:
    CVariableListBox(PaneHost *host, QWidget *parent = nullptr);

    /// Shows these entries; false (and nothing repainted) when they are the ones shown.
    bool setEntries(QVector<VariableEntry> entries);
    /// Shows these entries in place of the ones from `from` on, keeping those before; false (and
    /// nothing repainted) when they are the ones shown.
    bool replaceEntriesFrom(qsizetype from, QVector<VariableEntry> tail);
    /// Shows another shortcut on one tile.
    void setShortcutSlot(qsizetype item, int slot);
    const QVector<VariableEntry> &entries() const { return m_entries; }
    void setDocument(CTallixDoc *document) { m_document = document; }
    int itemHeight() const;
    int pencilAreaWidth() const;
    /// The item at a point of the viewport, -1 for none.
    int itemAt(const QPoint &pos) const;
    /// How often the list was painted (tests see that unchanged data paints nothing).
    int paintCount() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void updateScrollRange();
    // After the entries were replaced: a hovered tile that is gone is forgotten, a press ends.
    void entriesReplaced();
    void measure() const;
    void activate(int item, bool pencil);

    PaneHost *m_host;
    QPointer<CTallixDoc> m_document;
    QVector<VariableEntry> m_entries;
    QFont m_nameFont;
    QFont m_valueFont;
    QFont m_shortcutFont;
    mutable int m_nameHeight = 0;
    mutable int m_valueHeight = 0;
    mutable int m_shortcutWidth = 0;
    QString m_shortcutPrefix;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_paints = 0;
};

/// The variables pane: the list of the active document's variables, or when it has none an
/// explanation with a link to the variables tutorial. It collapses itself for documents without
/// variables and comes back with the first one.
class CVariableListDockWindow : public QWidget
{
    Q_OBJECT
public:
    CVariableListDockWindow(PaneHost *host, QWidget *parent = nullptr);

    /// A document became active (null: none is).
    void onDocumentActivated(CTallixDoc *document);
    /// The shown document changed (documentChanged false) or another one is shown (true).
    void refreshVariables(bool documentChanged);
    void applyColours();
    CVariableListBox *list() const { return m_list; }
    CTallixDoc *document() const { return m_document; }
    /// The entries of a document, in the order of their definition lines.
    static QVector<VariableEntry> entriesOf(const CTallixDoc &document);
    /// The entries of the variables defined from line `first` on, in the order of their definition lines.
    static QVector<VariableEntry> entriesFrom(const TapeCalculator &tape, std::int32_t first);
    QSize sizeHint() const override { return {160, 50}; }
    /// Where the tutorial link was drawn (empty while the list shows).
    QRect linkRect() const { return m_linkRect; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// Brings the list up to date with the shown document: only the tiles of variables defined at or
    /// below the first line changed since the last time are made again, unless the format changed.
    void updateEntries(bool documentChanged);

    PaneHost *m_host;
    CVariableListBox *m_list;
    QPointer<CTallixDoc> m_document;
    QRect m_linkRect;
    // The tape as the list last read it: its generation, settings and count of whole layouts. Tiles of
    // lines above the first line changed since then keep their text.
    bool m_read = false;
    std::uint64_t m_generation = 0;
    std::uint64_t m_layoutPasses = 0;
    TapeSettings m_settings;

    // What the list showed for each document shown before, and the tape as it read it then: switching
    // back to a document brings its tiles back and makes only those of changed lines again.
    struct KeptList {
        QPointer<CTallixDoc> document;
        QVector<VariableEntry> entries;
        std::uint64_t generation = 0;
        std::uint64_t layoutPasses = 0;
        TapeSettings settings;
    };
    /// Keeps what the list shows for the shown document, and forgets documents that are gone.
    void keepList();
    /// Shows what was kept for the shown document; false when nothing was.
    bool restoreList();
    QHash<const CTallixDoc *, KeptList> m_kept;
};

} // namespace tallix
