// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// What a user would see cut or covered in a window: a text narrower than it needs (a label, a button,
// a tab), a control that covers another or sticks out of the part that holds it.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStringList>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

namespace tallix::test {

/// A widget as a failure message names it.
inline QString describe(const QWidget *w)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        text = button->text();
    } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
        text = label->text();
    }
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), text, w->objectName());
}

/// A label as it is shown: without its mnemonic marks.
inline QString shownText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

/// Whether a widget's content is drawn inside a scrolled area (the tape, a list): it may be cut there
/// on purpose.
inline bool insideScrolledArea(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p); area && area->viewport()->isAncestorOf(w)) {
            return true;
        }
        if (p->isWindow()) {
            break;
        }
    }
    return false;
}

/// The shown widgets of a window and of the drop-downs it has open, the window itself first.
inline QList<QWidget *> shownWidgets(QWidget *window)
{
    QList<QWidget *> shown;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Parked outside its window (a pane behind another's tab), a widget is not seen at all.
        const QRect place(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        if (w->isVisible() && !insideScrolledArea(w) && place.intersects(w->window()->rect())) {
            shown.append(w);
        }
    }
    return shown;
}

/// Every shown text of the window that is narrower than it needs: a cut or elided label.
inline QStringList cutTexts(QWidget *window)
{
    QStringList problems;
    for (QWidget *w : shownWidgets(window)) {
        if (qobject_cast<QTabBar *>(w->parentWidget())) {
            continue; // a tab bar's scroll arrows
        }
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const int icon = tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width() + 4;
                const int needed = tabs->fontMetrics().horizontalAdvance(shownText(tabs->tabText(i))) + icon;
                if (tabs->tabRect(i).width() < needed + 4) {
                    problems.append(QStringLiteral("tab \"%1\" is %2 px wide, its text needs %3")
                                        .arg(tabs->tabText(i))
                                        .arg(tabs->tabRect(i).width())
                                        .arg(needed));
                }
            }
            continue;
        }
        bool showsText = false;
        if (auto *tool = qobject_cast<QToolButton *>(w)) {
            showsText = tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            showsText = !button->text().isEmpty();
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            showsText = !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull();
        }
        if (showsText && w->width() < w->sizeHint().width()) {
            problems.append(QStringLiteral("%1 is %2 px wide but needs %3")
                                .arg(describe(w))
                                .arg(w->width())
                                .arg(w->sizeHint().width()));
        }
    }
    return problems;
}

/// The controls a user reads or clicks.
inline bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTabBar *>(w) || qobject_cast<const QSlider *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w);
}

/// Shown controls that cover one another or stick out of the part that holds them.
inline QStringList overlaps(QWidget *window)
{
    QStringList problems;
    QList<QWidget *> controls;
    for (QWidget *w : shownWidgets(window)) {
        if (isControl(w) && !qobject_cast<QTabBar *>(w->parentWidget()) && w->width() > 0 && w->height() > 0) {
            controls.append(w);
        }
    }
    auto placeOf = [](const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
    for (QWidget *w : controls) {
        // Inside every part that holds it, up to its window.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            const QRect inParent(w->mapTo(p, QPoint(0, 0)), w->size());
            if (!p->rect().contains(inParent)) {
                problems.append(QStringLiteral("%1 sticks out of %2").arg(describe(w), describe(p)));
                break;
            }
            if (p->isWindow()) {
                break;
            }
        }
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i];
            QWidget *b = controls[j];
            if (a->window() != b->window() || a->isAncestorOf(b) || b->isAncestorOf(a)) {
                continue;
            }
            if (placeOf(a).intersects(placeOf(b))) {
                problems.append(QStringLiteral("%1 and %2 overlap").arg(describe(a), describe(b)));
            }
        }
    }
    return problems;
}

} // namespace tallix::test
