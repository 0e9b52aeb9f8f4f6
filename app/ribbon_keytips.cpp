// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The ribbon's key tips: a letter over each control, one level at a time (the top row, a page, a
// collapsed group's drop-down).
#include "app/ribbon.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace tallix {

namespace {

// A label without its mnemonic marks.
QString plain(QString text)
{
    // Text after a tab, such as a shortcut shown beside a menu label, is cut off first, so
    // "Open\tCtrl+O" becomes "Open".
    const qsizetype tab = text.indexOf(u'\t');
    if (tab >= 0) {
        text.truncate(tab);
    }
    // A doubled ampersand stands for a literal one, so it is parked as a control character while
    // the single marks are removed and then restored: "Save && &Close" becomes "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace

// The tip labels are children of the target's window, not of the ribbon, so each is deleted here
// or it would stay shown on that window.
void Ribbon::clearKeyTips()
{
    for (const Tip &tip : std::as_const(m_tips)) {
        delete tip.label.data();
    }
    m_tips.clear();
    m_tipLevel = TipLevel::None;
    m_tipPanel = nullptr;
    // Removing the application-wide filter lets keys reach the focused widget again; the check
    // guards against there being no application object.
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

void Ribbon::showKeyTips(bool on)
{
    // Showing always starts again at the top row, whatever level was shown before.
    clearKeyTips();
    if (on) {
        showTips(TipLevel::Top);
    }
}

QList<Ribbon::KeyTip> Ribbon::keyTips() const
{
    QList<KeyTip> list;
    for (const Tip &tip : m_tips) {
        list.append({tip.letter, tip.target.data(), tip.tab});
    }
    return list;
}

void Ribbon::showTips(TipLevel level, RibbonPanel *panel)
{
    // Each level replaces the one before. An early return below, when there is no current page,
    // leaves no tips shown at all.
    clearKeyTips();
    QList<Tip> tips;
    // Targets are gathered without letters; placeTips gives them letters and shows the labels.
    auto add = [&](QWidget *widget) {
        if (widget && widget->isVisible()) {
            tips.append({QChar(), widget, -1, nullptr});
        }
    };
    if (level == TipLevel::Top) {
        add(m_appButton);
        // The quick-access buttons are numbered.
        int number = 1;
        for (QToolButton *button : std::as_const(m_quickButtons)) {
            // Only visible buttons are numbered, and numbering stops at 9, so a tenth visible
            // quick-access button gets no tip at all.
            if (button->isVisible() && number <= 9) {
                tips.append({QChar(u'0' + number++), button, -1, nullptr});
            }
        }
        add(m_titleOverflow);
        // A tab has no widget of its own, so its tip is the tab bar plus the tab's index, whether
        // the tab is visible or not.
        for (int i = 0; i < m_tabs->count(); ++i) {
            tips.append({QChar(), m_tabs, i, nullptr});
        }
        for (QToolButton *button : std::as_const(m_rowButtons)) {
            // A button that is also a quick-access button keeps only its digit.
            if (!m_quickButtons.contains(button)) {
                add(button);
            }
        }
    } else if (level == TipLevel::Page) {
        RibbonCategory *page = category(currentCategory());
        if (!page) {
            return;
        }
        // Panels waiting behind the page's "»" button are reached through that button, so they are
        // left out here.
        const QList<RibbonPanel *> waiting = page->overflowPanels();
        for (RibbonPanel *p : page->panels()) {
            if (waiting.contains(p) || !p->isVisible()) {
                continue;
            }
            // A collapsed panel offers only its drop-down button; its controls get tips at the
            // Panel level once it is opened.
            if (p->size() == RibbonPanel::Size::Collapsed) {
                add(p->collapsedButton());
            } else {
                for (QWidget *control : p->controls()) {
                    add(control);
                }
            }
        }
        add(page->overflowButton());
    } else if (level == TipLevel::Panel && panel) {
        for (QWidget *control : panel->controls()) {
            add(control);
        }
    }
    // The level and panel are kept so that Escape knows which drop-down to close and which level
    // to go back to.
    m_tipLevel = level;
    m_tipPanel = panel;
    placeTips(tips);
}

void Ribbon::placeTips(QList<Tip> tips)
{
    // Letters fixed in advance (the quick-access digits) are reserved before any other tip is
    // given one.
    QSet<QChar> used;
    for (const Tip &tip : std::as_const(tips)) {
        if (!tip.letter.isNull()) {
            used.insert(tip.letter);
        }
    }
    auto label = [this](const Tip &tip) -> QString {
        if (tip.tab >= 0) {
            return m_tabs->tabText(tip.tab);
        }
        if (const auto *button = qobject_cast<const QToolButton *>(tip.target.data())) {
            return plain(button->defaultAction() ? button->defaultAction()->text() : button->text());
        }
        if (const auto *edit = qobject_cast<const QLineEdit *>(tip.target.data())) {
            return edit->placeholderText();
        }
        return {};
    };
    // A tab takes the letter stored for its category. A button uses its action's "keyTip" property
    // and any other control its own. Only the first character counts, upper-cased.
    auto preferred = [this](const Tip &tip) -> QChar {
        QString letter;
        if (tip.tab >= 0) {
            return m_categoryTips.value(tip.tab);
        }
        if (const auto *button = qobject_cast<const QToolButton *>(tip.target.data());
            button && button->defaultAction()) {
            letter = button->defaultAction()->property("keyTip").toString();
        } else if (tip.target) {
            letter = tip.target->property("keyTip").toString();
        }
        return letter.isEmpty() ? QChar() : letter.front().toUpper();
    };
    // The tips the commands ask for come first; the others take a letter of their label that is
    // still free, or else any free letter.
    for (Tip &tip : tips) {
        const QChar wanted = preferred(tip);
        // When two tips want the same letter, the first one in the list gets it and the later one
        // falls through to its label.
        if (tip.letter.isNull() && !wanted.isNull() && !used.contains(wanted)) {
            tip.letter = wanted;
            used.insert(wanted);
        }
    }
    for (Tip &tip : tips) {
        if (!tip.letter.isNull()) {
            continue;
        }
        // The first free letter or digit of the label is taken: with "S" already used, "Save" gets
        // "A".
        for (QChar c : label(tip)) {
            c = c.toUpper();
            if (c.isLetterOrNumber() && !used.contains(c)) {
                tip.letter = c;
                break;
            }
        }
        // If every letter from A to Z is taken, the tip stays without a letter and gets no label.
        for (char16_t c = u'A'; tip.letter.isNull() && c <= u'Z'; ++c) {
            if (!used.contains(QChar(c))) {
                tip.letter = QChar(c);
            }
        }
        if (!tip.letter.isNull()) {
            used.insert(tip.letter);
        }
    }
    for (Tip &tip : tips) {
        // Targets destroyed since they were gathered show up here as null pointers and are
        // skipped.
        if (tip.letter.isNull() || !tip.target) {
            continue;
        }
        QWidget *target = tip.target;
        QWidget *window = target->window();
        // The label is parented to the target's window so it can float above any part of the
        // ribbon, including a drop-down window.
        auto *text = new QLabel(QString(tip.letter), window);
        text->setObjectName(QStringLiteral("ribbonKeyTip"));
        text->setAlignment(Qt::AlignCenter);
        text->adjustSize();
        // The label is at least 16 pixels wide and exactly 16 high, which is why the offsets of 8
        // below centre it.
        text->resize(std::max(text->width(), 16), 16);
        QPoint at;
        if (tip.tab >= 0) {
            const QRect tab = m_tabs->tabRect(tip.tab);
            // A tab's tip is centred on the tab and straddles its bottom edge; other controls get
            // it centred, 12 pixels above their bottom, so 4 pixels hang below.
            at = m_tabs->mapTo(window, QPoint(tab.center().x() - 8, tab.bottom() - 8));
        } else {
            at = target->mapTo(window, QPoint(target->width() / 2 - 8, target->height() - 12));
        }
        text->move(at);
        text->show();
        text->raise();
        tip.label = text;
    }
    m_tips = tips;
    // The filter is installed application-wide so typed keys reach the ribbon whichever widget has
    // focus, and only when some tip was placed.
    if (!m_tips.isEmpty() && qApp) {
        qApp->installEventFilter(this);
    }
}

bool Ribbon::keyTipPressed(QChar letter)
{
    // Letters are stored upper-case, so the key is upper-cased before it is compared.
    const QChar wanted = letter.toUpper();
    Tip chosen;
    for (const Tip &tip : std::as_const(m_tips)) {
        if (tip.letter == wanted) {
            chosen = tip;
        }
    }
    // A key that matches no tip ends key-tip mode and reports that nothing ran.
    if (!chosen.target) {
        clearKeyTips();
        return false;
    }
    // A tab brings its category forward, shows its page and goes down to the Page level instead of
    // ending.
    if (chosen.tab >= 0) {
        setCurrentCategory(chosen.tab);
        showPagePopup();
        showTips(TipLevel::Page);
        return true;
    }
    QWidget *target = chosen.target;
    RibbonCategory *page = category(currentCategory());
    if (page) {
        for (RibbonPanel *panel : page->panels()) {
            // A collapsed panel's button opens the panel's drop-down and goes down to the Panel
            // level.
            if (target == panel->collapsedButton()) {
                panel->showPopup();
                showTips(TipLevel::Panel, panel);
                return true;
            }
        }
    }
    // Key-tip mode ends before the control acts.
    clearKeyTips();
    if (auto *edit = qobject_cast<QLineEdit *>(target)) {
        edit->setFocus(Qt::ShortcutFocusReason);
        edit->selectAll();
        return true;
    }
    if (auto *button = qobject_cast<QToolButton *>(target)) {
        if (button->menu() || (button->defaultAction() && button->defaultAction()->menu())) {
            // Once the key's event is done: the menu runs a loop of its own while it is open.
            QMetaObject::invokeMethod(button, &QToolButton::showMenu, Qt::QueuedConnection);
        } else {
            button->click();
        }
        return true;
    }
    // A target that is neither a line edit nor a tool button is not run, and false is returned.
    return false;
}

bool Ribbon::eventFilter(QObject *watched, QEvent *event)
{
    // While any tip is shown, every key press is consumed here, so it never reaches the focused
    // widget.
    if (event->type() == QEvent::KeyPress && !m_tips.isEmpty()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt) {
            return false; // the window shows and hides the tips with Alt
        }
        if (key->key() == Qt::Key_Escape) {
            // One level back: from a drop-down to its page, from a page to the top row.
            switch (m_tipLevel) {
            case TipLevel::Panel:
                if (m_tipPanel) {
                    m_tipPanel->hidePopup();
                }
                showTips(TipLevel::Page);
                break;
            case TipLevel::Page:
                // Leaving the page level also closes the page shown over the window.
                m_pagePopup->hide();
                showTips(TipLevel::Top);
                break;
            default:
                clearKeyTips();
                break;
            }
            return true;
        }
        const QString text = key->text();
        // Keys without text, and text that matches nothing, end key-tip mode; only the first
        // character of the text is tried.
        if (text.isEmpty() || !keyTipPressed(text.front())) {
            clearKeyTips();
        }
        return true;
    }
    // Other events, and all events once the tips are gone, pass through unchanged.
    return QWidget::eventFilter(watched, event);
}

} // namespace tallix
