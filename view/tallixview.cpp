// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "view/tallixview.h"

#include "app/tallixdoc.h"
#include "platform/textconvert.h"

namespace tallix {

CTallixView::CTallixView(CTallixDoc *document, ViewServices *services, QWidget *parent)
    : QAbstractScrollArea(parent), m_document(document), m_services(services),
      m_keys(std::make_unique<KeyController>(document->core()))
{
    setFocusPolicy(Qt::StrongFocus);
}

CTallixView::~CTallixView() = default;

void CTallixView::command(ViewCommand command, bool ctrlHeld)
{
    m_keys->command(command, ctrlHeld);
}

bool CTallixView::isCommandEnabled(ViewCommand) const
{
    return true;
}

bool CTallixView::isCommandChecked(ViewCommand) const
{
    return false;
}

bool CTallixView::findNext(const QString &text)
{
    return m_keys->findNext(toU16(text));
}

bool CTallixView::findPrevious(const QString &text)
{
    return m_keys->findPrevious(toU16(text));
}

void CTallixView::sendKeys(const QString &text)
{
    m_keys->sendKeys(toU16(text));
}

void CTallixView::sendKey(QChar c)
{
    m_keys->sendKey(c.unicode());
}

void CTallixView::goToDefinition(const QString &, int) {}

void CTallixView::setTapeFont(const QString &, int) {}

void CTallixView::applySettings()
{
    viewport()->update();
}

} // namespace tallix
