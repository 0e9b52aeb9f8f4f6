// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/backstage.h"

#include "resources/commandicons.h"
#include "resources/texts.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallix {

namespace {

// Builds the full-window menu behind the application button: a fixed-width column of entries on
// the left and a stack of scrolled pages on the right. Commands and page entries join m_entries in
// the order they are added and sit above the column's closing stretch. Each addition reruns
// refreshMnemonics, so entries carry distinct letters that keyPressEvent matches. Page entries
// share a button group whose ids are the stack indices, and a page given as a maker is built by
// page() when it is first shown or asked for. open covers the parent and takes focus; close hides
// the menu and emits closed once per opening.
QToolButton *entryButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("backstageEntry"));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(34);
    return button;
}

// A page of the backstage in a scrolled area: a window narrower than the page scrolls it instead of
// cutting the entries beside it.
QScrollArea *scrolledPage(QWidget *parent, QWidget *page)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("backstagePage"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The viewport paints nothing itself, so the backstage's styled background shows behind the
    // page.
    area->viewport()->setAutoFillBackground(false);
    if (page) {
        area->setWidget(page);
    }
    return area;
}

} // namespace

Backstage::Backstage(QWidget *parent)
    : QWidget(parent), m_commands(new QVBoxLayout), m_pages(new QStackedWidget(this)),
      m_pageButtons(new QButtonGroup(this)), m_recent(new QListWidget(this))
{
    setObjectName(QStringLiteral("backstage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *left = new QWidget(this);
    left->setObjectName(QStringLiteral("backstageCommands"));
    left->setAttribute(Qt::WA_StyledBackground, true);
    // The column is as wide as its longest entry: no label is cut.
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    left->setMinimumWidth(200);
    m_commands->setContentsMargins(8, 12, 8, 12);
    m_commands->setSpacing(2);
    left->setLayout(m_commands);
    layout->addWidget(left);
    m_pages->setObjectName(QStringLiteral("backstagePages"));
    layout->addWidget(m_pages, 1);
    m_pageButtons->setExclusive(true);
    auto *back = new QToolButton(this);
    back->setObjectName(QStringLiteral("backstageBack"));
    back->setText(QStringLiteral("\u2190"));
    back->setToolTip(Texts::tr("Back to the tape (Esc)"));
    back->setAutoRaise(true);
    back->setFixedSize(36, 36);
    connect(back, &QToolButton::clicked, this, &Backstage::close);
    m_commands->addWidget(back);
    m_commands->addSpacing(8);
    // The stretch stays the layout's last item: addCommand, addSeparator and addPage all insert at
    // count() - 1, so entries pile up under the back button in the order they are added and the
    // free space stays at the bottom.
    m_commands->addStretch(1);

    // The recent documents.
    auto *recent = new QWidget(this);
    auto *recentLayout = new QVBoxLayout(recent);
    recentLayout->setContentsMargins(24, 16, 24, 16);
    auto *heading = new QLabel(Texts::tr("Recent Documents"), recent);
    heading->setObjectName(QStringLiteral("backstageHeading"));
    recentLayout->addWidget(heading);
    m_recent->setParent(recent);
    m_recent->setObjectName(QStringLiteral("backstageRecent"));
    m_recent->setIconSize(QSize(32, 32));
    m_recent->setFrameShape(QFrame::NoFrame);
    m_recent->setSpacing(2);
    recentLayout->addWidget(m_recent, 1);
    // The path is read before close(), and close emits closed before recentFileChosen goes out, so
    // a listener finds the menu already hidden when it opens the file.
    connect(m_recent, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString path = item->data(Qt::UserRole).toString();
        close();
        emit recentFileChosen(path);
    });
    // A single click re-emits itemActivated, so one click opens a document just as activating the
    // item does.
    connect(m_recent, &QListWidget::itemClicked, m_recent, &QListWidget::itemActivated);
    // Added in the constructor, the recent page is stack index 0 and its entry is the first in
    // m_entries, ahead of any command.
    m_recentPage = addPage(Texts::tr("Recent"), commandIcon(IconRecent), recent);
    hide();
}

void Backstage::addCommand(QAction *action)
{
    // The entry shows the command's action but runs it itself, after the menu has closed: a command
    // that opens a page of this menu (Quick Print without a printer) keeps it open, and the same
    // action run from elsewhere (the quick-access bar, a key) leaves the menu alone.
    QToolButton *button = entryButton(this);
    button->setIcon(action->icon());
    button->setToolTip(action->toolTip());
    button->setEnabled(action->isEnabled());
    button->setVisible(action->isVisible());
    button->setProperty("label", action->text());
    // Follows later changes of enabled state, tooltip and label; a new label reruns the letter
    // sharing for all entries, since one changed letter can move the letters of others.
    connect(action, &QAction::changed, button, [this, button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
        if (button->property("label").toString() != action->text()) {
            button->setProperty("label", action->text());
            refreshMnemonics();
        }
    });
    // The page closes before the command runs: a command may open the page again (on another entry).
    connect(button, &QToolButton::clicked, this, [this, action] {
        close();
        action->trigger();
    });
    m_entries.append(button);
    m_commands->insertWidget(m_commands->count() - 1, button);
    refreshMnemonics();
}

void Backstage::refreshMnemonics()
{
    // Every entry gets a letter: its own when no entry before it took that letter, else the first free
    // letter of its label.
    QSet<QChar> used;
    QList<QString> labels;
    for (QToolButton *entry : std::as_const(m_entries)) {
        const QString label = entry->property("label").toString();
        const QChar letter = mnemonicOf(label);
        // First pass: own letters are claimed in entry order before any letter is given out, so an
        // entry left without one can never take a letter that a later entry marks itself. An empty
        // string in labels marks an entry still to be given a letter.
        if (!letter.isNull() && !used.contains(letter)) {
            used.insert(letter);
            labels.append(label);
        } else {
            labels.append(QString());
        }
    }
    // Second pass, for example with "&Save" then "&Save As": the second entry's S is taken, so its
    // plain text "Save As" gets its first free letter and becomes "S&ave As", with A now used. An
    // entry with no free letter ends up with no mark.
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        QString label = labels[i];
        if (label.isEmpty()) {
            bool marked = false;
            for (const QChar c : withoutMnemonic(m_entries[i]->property("label").toString())) {
                if (!marked && c.isLetterOrNumber() && !used.contains(c.toUpper())) {
                    used.insert(c.toUpper());
                    label += u'&';
                    marked = true;
                }
                label += c == u'&' ? QStringLiteral("&&") : QString(c);
            }
        }
        if (m_entries[i]->text() != label) {
            m_entries[i]->setText(label);
        }
    }
}

QChar Backstage::mnemonicOf(const QString &label)
{
    // Reads left to right: "&&" is a literal ampersand and is stepped over, and the first &
    // followed by another character gives that character in upper case. For example, "Save &&
    // &Close" gives C, and a lone & at the end marks nothing.
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label[i] == u'&') {
            if (label[i + 1] != u'&') {
                return label[i + 1].toUpper();
            }
            ++i;
        }
    }
    return {};
}

QString Backstage::withoutMnemonic(QString label)
{
    // "&&" is parked as a control character while the single marks are removed, then restored as
    // one literal &, so "Fish && &Chips" becomes "Fish & Chips".
    label.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    label.remove(u'&');
    label.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return label;
}

QList<QToolButton *> Backstage::entries() const
{
    return m_entries;
}

void Backstage::addSeparator()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("backstageSeparator"));
    // Placed before the stretch like any entry, but kept out of m_entries, so it takes no letter.
    m_commands->insertWidget(m_commands->count() - 1, line);
}

int Backstage::addPage(const QString &title, const QIcon &icon, QWidget *page)
{
    QToolButton *button = entryButton(this);
    button->setText(title);
    button->setIcon(icon);
    button->setCheckable(true);
    button->setProperty("label", title);
    m_entries.append(button);
    const int index = m_pages->addWidget(scrolledPage(m_pages, page));
    m_pageButtons->addButton(button, index);
    connect(button, &QToolButton::clicked, this, [this, index] { showPage(index); });
    m_commands->insertWidget(m_commands->count() - 1, button);
    refreshMnemonics();
    return index;
}

int Backstage::addPage(const QString &title, const QIcon &icon, std::function<QWidget *()> make)
{
    const int index = addPage(title, icon, static_cast<QWidget *>(nullptr));
    m_pagesToMake.insert(index, std::move(make));
    return index;
}

QWidget *Backstage::page(int index)
{
    auto *area = qobject_cast<QScrollArea *>(m_pages->widget(index));
    if (!area) {
        return nullptr;
    }
    // The maker is moved out and erased before it runs, so a call to page() made while it is
    // building finds nothing pending, and the maker never runs twice.
    if (const auto pending = m_pagesToMake.find(index); pending != m_pagesToMake.end()) {
        const std::function<QWidget *()> make = std::move(*pending);
        m_pagesToMake.erase(pending);
        area->setWidget(make());
    }
    return area->widget();
}

void Backstage::setPageWidget(int index, QWidget *page)
{
    auto *area = qobject_cast<QScrollArea *>(m_pages->widget(index));
    if (!area) {
        return;
    }
    if (QWidget *old = area->takeWidget()) {
        old->deleteLater();
    }
    area->setWidget(page);
}

void Backstage::showPage(int index)
{
    // Called for its side effect: a page still to be made is built before the stack shows it.
    page(index);
    m_pages->setCurrentIndex(index);
    if (QAbstractButton *button = m_pageButtons->button(index)) {
        button->setChecked(true);
    }
}

int Backstage::currentPage() const
{
    return m_pages->currentIndex();
}

void Backstage::setRecentFiles(const QStringList &paths)
{
    m_recent->clear();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        auto *item = new QListWidgetItem(commandIcon(40211),
                                         info.fileName() + u'\n' + QDir::toNativeSeparators(info.absolutePath()));
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
        m_recent->addItem(item);
    }
}

void Backstage::open()
{
    if (QWidget *p = parentWidget()) {
        setGeometry(p->rect());
    }
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void Backstage::close()
{
    // The visibility test makes repeated calls harmless: closed goes out once for each opening.
    if (isVisible()) {
        hide();
        emit closed();
    }
}

void Backstage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // An entry's letter, with or without Alt, chooses it; a letter that two entries share moves
    // between them.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    const QString text = event->text();
    QChar letter = text.isEmpty() ? QChar() : text.front().toUpper();
    // When the event carries no text, the letter comes from the key code; for example, Qt::Key_D
    // gives D.
    if (letter.isNull() && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
        letter = QChar(u'A' + (event->key() - Qt::Key_A));
    }
    if (mods == Qt::NoModifier && !letter.isNull() && letter.isLetterOrNumber()) {
        QList<QToolButton *> matches;
        for (QToolButton *entry : std::as_const(m_entries)) {
            if (entry->isVisible() && entry->isEnabled() && mnemonicOf(entry->text()) == letter) {
                matches.append(entry);
            }
        }
        if (matches.size() == 1) {
            matches.front()->click();
            return;
        }
        if (matches.size() > 1) {
            const qsizetype current = matches.indexOf(qobject_cast<QToolButton *>(focusWidget()));
            // Moves focus rather than clicking. With no match focused, indexOf gives -1 and focus
            // goes to index 0, the first match; from the last of three matches, (2 + 1) % 3
            // returns to the first.
            matches[(current + 1) % matches.size()]->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Backstage::paintEvent(QPaintEvent *event)
{
    // Drawing PE_Widget with this widget's option is what lets a style sheet background paint this
    // plain QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace tallix
