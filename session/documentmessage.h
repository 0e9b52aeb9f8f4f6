// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tallix {

/// A choice offered in the message panel: a caption from the string table; choosing it closes the
/// panel.
class CDocumentMsgPanelBaseAction
{
public:
    CDocumentMsgPanelBaseAction(unsigned captionId, QStringList args = {});
    virtual ~CDocumentMsgPanelBaseAction() = default;
    /// The caption, filled with its arguments.
    QString caption() const;
    /// The file that choosing it opens in a new tab; empty when it only closes the panel.
    virtual QString fileToOpen() const { return {}; }

private:
    unsigned m_captionId;
    QStringList m_args;
};

/// A choice that also opens a file (the version of a document that another program saved).
class CDocumentMsgPanelExternalChangeAction final : public CDocumentMsgPanelBaseAction
{
public:
    CDocumentMsgPanelExternalChangeAction(unsigned captionId, QStringList args, QString path);
    QString fileToOpen() const override { return m_path; }

private:
    QString m_path;
};

using MsgPanelAction = std::shared_ptr<const CDocumentMsgPanelBaseAction>;

/// What a document has to say in its panel: a text of the string table with its arguments and the
/// choices.
struct DocumentMessage {
    unsigned textId = 0;
    QStringList args;
    std::vector<MsgPanelAction> actions;
};

} // namespace tallix
