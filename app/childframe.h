// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QIcon>
#include <QWidget>

namespace tallix {

class CTallixDoc;
class CTallixView;
class ViewServices;

/// The window of one document in a tab: its tape view, with the tab's title, icon and tooltip.
class CChildFrame : public QWidget
{
    Q_OBJECT
public:
    CChildFrame(CTallixDoc *document, ViewServices *services, QWidget *parent = nullptr);

    CTallixDoc *document() const { return m_document; }
    CTallixView *view() const { return m_view; }

    /// The document is the scratchpad, whose tab never closes.
    bool isScratchpad() const;
    /// The document's title with "*" while it has unsaved changes.
    QString tabTitle() const;
    /// Scratchpad, calculator document or text document.
    QIcon tabIcon() const;
    /// The scratchpad's F4 hint, or the full path of a file that exists.
    QString tabToolTip() const;

signals:
    /// Title, icon or tooltip changed.
    void tabChanged(CChildFrame *frame);

private:
    CTallixDoc *m_document;
    CTallixView *m_view;
};

} // namespace tallix
