// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QList>
#include <QString>

namespace tallix {

class CTallixDoc;
class CTallixView;

/// What the tool panes need of the main window: the active tape, and a few of its jobs.
class PaneHost
{
public:
    virtual ~PaneHost() = default;
    /// The active tape view, null when no document is open.
    virtual CTallixView *paneTargetView() const = 0;
    virtual QList<CTallixDoc *> openDocuments() const = 0;
    /// The memory register changed (status bar and keypad show it).
    virtual void memoryChanged() = 0;
    /// Opens a file as File Open does (an open document comes forward).
    virtual void openDocumentFile(const QString &path) = 0;
    virtual void openTutorial() = 0;
    /// Collapses the variables pane or brings it back; record writes the setting.
    virtual void setVariablesPaneCollapsed(bool collapsed, bool record) = 0;
    /// The user keeps the variables pane collapsed.
    virtual bool variablesPaneKeptCollapsed() const = 0;
    virtual bool variablesPaneCollapsed() const = 0;
};

} // namespace tallix
