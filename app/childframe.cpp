// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/childframe.h"

#include "session/tallixdoc.h"
#include "resources/icons.h"
#include "resources/strings.h"
#include "view/tallixview.h"

#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>

namespace tallix {

CChildFrame::CChildFrame(CTallixDoc *document, ViewServices *services, QWidget *parent)
    : QWidget(parent), m_document(document), m_view(new CTallixView(document, services, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    connect(document, &CTallixDoc::titleChanged, this, [this] { emit tabChanged(this); });
    // The icon follows the mode, which any edit may have switched.
    connect(document, &CTallixDoc::viewUpdate, this, [this](int) { emit tabChanged(this); });
}

bool CChildFrame::isScratchpad() const
{
    return m_document->isScratchpad();
}

QString CChildFrame::tabTitle() const
{
    // A tab reads "&" as a mnemonic mark: the name's own "&" is doubled to show as it is.
    return m_document->displayTitle().replace(u'&', QStringLiteral("&&"));
}

QIcon CChildFrame::tabIcon() const
{
    if (m_document->isScratchpad()) {
        return tallixIcon(IconId::Scratchpad);
    }
    return m_document->tape().settings().textMode == TextMode::Calculator ? tallixIcon(IconId::CalculatorDocument)
                                                                          : tallixIcon(IconId::TextDocument);
}

QString CChildFrame::tabToolTip() const
{
    if (m_document->isScratchpad()) {
        return resourceString(1123);
    }
    const QString path = m_document->pathName();
    return !path.isEmpty() && QFileInfo::exists(path) ? QDir::toNativeSeparators(path) : QString();
}

} // namespace tallix
