// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/documentmessage.h"

#include "resources/strings.h"

namespace tallix {

CDocumentMsgPanelBaseAction::CDocumentMsgPanelBaseAction(unsigned captionId, QStringList args)
    : m_captionId(captionId), m_args(std::move(args))
{}

QString CDocumentMsgPanelBaseAction::caption() const
{
    // The string is looked up and filled with the arguments on every call, not kept from
    // construction.
    return substitute(resourceString(m_captionId), m_args);
}

// The path is kept for fileToOpen, and the caption is built as in the base class.
CDocumentMsgPanelExternalChangeAction::CDocumentMsgPanelExternalChangeAction(unsigned captionId, QStringList args,
                                                                             QString path)
    : CDocumentMsgPanelBaseAction(captionId, std::move(args)), m_path(std::move(path))
{}

} // namespace tallix
