// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "session/documentmessage.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace tallix {

class CTallixView;

/// The panel that drops down over the top of a tape to say what happened to its file, with the
/// choices as links and a close mark. A click on a choice or the close mark hides it and reports
/// the choice; Esc in the tape hides it too.
class CDocumentMsgPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr QRgb BackgroundColor = 0xFFFFFFEB;
    static constexpr QRgb EdgeColor = 0xFFA0A080;
    static constexpr QRgb CloseMarkColor = 0xFF404040;
    static constexpr QRgb ActionColor = 0xFF0000FF;

    explicit CDocumentMsgPanel(QWidget *parent = nullptr);

    /// The panel of a view, put above its tape on first use.
    static CDocumentMsgPanel *of(CTallixView *view);

    /// Shows a message (replacing the one before) and its choices.
    void showMessage(const DocumentMessage &message);
    /// The message as shown.
    QString text() const { return m_text; }
    /// The choices' captions, in order.
    QStringList actionCaptions() const;
    /// A choice; null for an index out of range.
    MsgPanelAction action(int index) const;
    /// Where the close mark and the choices are drawn (panel coordinates, at the current width).
    QRect closeMarkRect() const;
    QRect actionRect(int index) const;
    /// What a click does: hides the panel and reports the choice (-1 for the close mark).
    void choose(int index);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    /// A choice was clicked (-1: the close mark); the panel is hidden already.
    void actionChosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Layout {
        int width = -1;
        QRect message;
        QList<QRect> actions;
        QRect closeMark;
        int height = 0;
    };
    const Layout &layoutFor(int width) const;
    int itemAt(const QPoint &point) const; // -1 close mark, -2 nothing

    QString m_text;
    std::vector<MsgPanelAction> m_actions;
    QFont m_closeFont;
    QFont m_messageFont;
    QFont m_actionFont;
    mutable Layout m_layout;
};

} // namespace tallix
