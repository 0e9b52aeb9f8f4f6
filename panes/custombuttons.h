// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "panes/coloredbutton.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tallix {

class PaneHost;

/// One custom button: a coloured face that types its text, and a drop-down part with its menu.
class CCustomButton : public ColoredButton
{
    Q_OBJECT
public:
    CCustomButton(int index, QWidget *parent = nullptr);
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    int m_index;
};

/// The dialog that edits one custom button: caption, hint, text, Enter and shortcut.
class CustomButtonDialog : public QDialog
{
    Q_OBJECT
public:
    /// Fills the fields from the settings of button `index` (the count for a new button).
    CustomButtonDialog(int index, QWidget *parent = nullptr);
    /// The longest text a button may type.
    static constexpr int MaxTextLength = 4096;

    QLineEdit *captionEdit() const { return m_caption; }
    QLineEdit *hintEdit() const { return m_hint; }
    QLineEdit *textEdit() const { return m_text; }
    QCheckBox *enterBox() const { return m_enter; }
    QComboBox *shortcutList() const { return m_shortcut; }
    /// Checks the fields and stores them (a new button raises the count first); false, with a message,
    /// when a field cannot be used.
    bool store();

protected:
    void accept() override;

private:
    int m_index;
    QLineEdit *m_caption;
    QLineEdit *m_hint;
    QLineEdit *m_text;
    QCheckBox *m_enter;
    QComboBox *m_shortcut;
};

/// The custom buttons of a pane, wherever they are shown: created from the settings, run into the
/// active tape, added, edited and deleted through their menus, recoloured. The pane lays them out.
class CustomButtonSet : public QObject
{
    Q_OBJECT
public:
    CustomButtonSet(PaneHost *host, QWidget *parentWidget);

    /// Creates the buttons of the settings (the two default buttons when there are none).
    void createButtons();
    const QList<CCustomButton *> &buttons() const { return m_buttons; }
    /// Types button `index` into the active tape: its text, then Enter when it asks for one.
    void runButton(int index);
    /// Ctrl+Shift with a function key: runs the button that holds the shortcut; false when none does.
    bool runShortcut(int code);
    void refreshButton(int index);
    /// Deletes a button; later buttons move up with their settings and shortcuts.
    void deleteButton(int index);
    /// The button menu's commands.
    bool addButton();
    bool editButton(int index);
    /// Asks first; the last button is never deleted.
    void askDeleteButton(int index);
    void applyColours();
    void setButtonFont(const QFont &font);

signals:
    /// Buttons came or went: the pane lays them out again.
    void buttonsChanged();

private:
    CCustomButton *makeButton(int index);
    void showMenu(CCustomButton *button);
    void focusTape();

    PaneHost *m_host;
    QWidget *m_parent;
    QList<CCustomButton *> m_buttons;
    QFont m_font;
};

/// The separate custom-buttons pane: the buttons in rows of two.
class CCustomButtonsDockWindow : public QWidget
{
    Q_OBJECT
public:
    CCustomButtonsDockWindow(PaneHost *host, QWidget *parent = nullptr);
    CustomButtonSet &buttons() { return *m_set; }
    /// Lays the buttons out for the pane's width and the key size.
    void layoutButtons();
    QSize sizeHint() const override { return {160, 100}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomButtonSet *m_set;
    int m_lastWidth = -1;
};

/// The height of a custom button for a key size setting.
int customButtonHeight(int keySize);

} // namespace tallix
