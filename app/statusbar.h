// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QStatusBar>

class QLabel;
class QSlider;

namespace tallix {

class CTallixDoc;

/// The status bar: the result at the caret, the memory, the grand total (each result pane copies its
/// value when clicked, without thousands separators while Ctrl is held), the tape's font size and a
/// slider for it.
class CTallixStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit CTallixStatusBar(QWidget *parent = nullptr);

    /// Shows the values of this document (null: none is open).
    void showDocument(CTallixDoc *document);
    /// The result text at the caret; replaced only when it changed.
    void setResult(const QString &text);
    void setGrandTotal(const QString &text);
    /// The memory value in the number settings of the active document.
    void refreshMemory(CTallixDoc *document);
    /// The font size in tenths of a point (8 to 24 points on the slider).
    void setFontSize(int tenths);

    QString resultText() const;
    QString memoryText() const;
    QString grandTotalText() const;
    QString fontSizeText() const;
    /// The panes themselves (clicks go there).
    QWidget *resultPane() const;
    QWidget *grandTotalPane() const;
    /// The status bar fits any window: panes without room step aside.
    QSize minimumSizeHint() const override;

signals:
    /// A click on the result or grand total pane (32908, 33041); with Ctrl held the value is copied
    /// without thousands separators.
    void copyRequested(int command, bool withoutSeparators);
    /// The slider moved to a new size in tenths of a point.
    void fontSizeChosen(int tenths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// Without room for all, the panes least needed step aside: the font size slider and its label,
    /// then the memory, then the grand total. None is cut.
    void fitPanes();

    QLabel *m_result;
    QLabel *m_memory;
    QLabel *m_grandTotal;
    QLabel *m_fontSize;
    QSlider *m_slider;
};

} // namespace tallix
