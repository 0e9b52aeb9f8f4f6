// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "panes/custombuttons.h"

#include "panes/panehost.h"
#include "panes/screenmetrics.h"
#include "platform/settingsstore.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "session/config.h"
#include "session/msgbox.h"
#include "view/keymapping.h"
#include "view/tallixview.h"
#include "view/viewpalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

namespace tallix {

namespace {

// Function key codes run from this value upward, so F1 is 112, F5 is 116 and F12 is 123; the
// dialog stores these codes as the shortcut list's data.
constexpr int FirstFunctionKey = 112; // F1 as the shortcut codes count it

// Formats Shift+A in the platform's own notation and keeps the text before the first '+', so a
// sequence shown as "Shift+A" yields "Shift". When no '+' appears, indexOf gives -1 and left(-1)
// returns the whole string.
QString shiftKeyName()
{
    const QString combination = QKeySequence(Qt::SHIFT | Qt::Key_A).toString(QKeySequence::NativeText);
    return combination.left(combination.indexOf(u'+'));
}

} // namespace

// On high-density screens the height follows the keypad's key height for the same setting.
// Otherwise three setting values map to fixed heights of 75, 55 and 25 pixels, and every other
// value, unknown ones included, gets 40.
int customButtonHeight(int keySize)
{
    if (isHighDensityScreen()) {
        return keypadKeySize(keySize).height();
    }
    switch (keySize) {
    case 41051:
        return 75;
    case 41052:
        return 55;
    case 41054:
        return 25;
    default:
        return 40;
    }
}

CCustomButton::CCustomButton(int index, QWidget *parent) : ColoredButton(parent), m_index(index)
{
    // Every custom button carries the drop-down strip, which is how its edit, delete and add menu
    // is reached.
    setDropDown(true);
}

// The dialog.

CustomButtonDialog::CustomButtonDialog(int index, QWidget *parent)
    : QDialog(parent), m_index(index), m_caption(new QLineEdit(this)), m_hint(new QLineEdit(this)),
      m_text(new QLineEdit(this)), m_enter(new QCheckBox(Texts::tr("Append ENTER keystroke"), this)),
      m_shortcut(new QComboBox(this))
{
    setWindowTitle(resourceString(327));
    CConfig &c = config();
    // A new button's dialog is opened with the current count as its index, so it starts with empty
    // fields and Enter checked.
    const bool existing = index < c.customButtonCount();
    m_caption->setText(existing ? c.customButtonCaption(index) : QString());
    m_hint->setText(existing ? c.customButtonHint(index) : QString());
    m_text->setText(existing ? c.customButtonText(index) : QString());
    m_text->setMaxLength(MaxTextLength);
    m_enter->setChecked(existing ? c.customButtonEnter(index) : true);
    // The first entry is empty and carries code 0, meaning no shortcut; the loop adds F1 to F12 as
    // codes 112 to 123.
    m_shortcut->addItem(QString(), 0);
    for (int f = 1; f <= 12; ++f) {
        m_shortcut->addItem(QStringLiteral("F%1").arg(f), FirstFunctionKey + f - 1);
    }
    // Thirteen rows show the empty entry and all twelve keys at once, without scrolling.
    m_shortcut->setMaxVisibleItems(13);
    const int current = existing ? c.shortcutOfButton(index) : 0;
    // findData returns -1 for a stored code that is not in the list, and max turns that into the
    // empty entry, so such a button shows no shortcut.
    m_shortcut->setCurrentIndex(std::max(0, m_shortcut->findData(current)));

    auto *form = new QFormLayout;
    form->addRow(Texts::tr("Caption:"), m_caption);
    form->addRow(Texts::tr("Hint:"), m_hint);
    form->addRow(Texts::tr("Text:"), m_text);
    form->addRow(QString(), m_enter);
    form->addRow(substitute(resourceString(40708), {ctrlKeyName(), shiftKeyName()}), m_shortcut);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CustomButtonDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CustomButtonDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    m_caption->setFocus();
    // Centred on the mouse, where the button's menu was.
    adjustSize();
    // rect() holds the final size only after the adjustSize call above, so the dialog's centre
    // lands on the cursor.
    move(QCursor::pos() - rect().center());
}

bool CustomButtonDialog::store()
{
    // The caption is checked in trimmed form, while the text is checked untrimmed, so a text of
    // only spaces passes. Each failure shows a warning, moves focus to the field, and leaves the
    // settings untouched.
    const QString caption = m_caption->text().trimmed();
    if (caption.isEmpty()) {
        CMsgBox::show(Texts::tr("Please give the button a caption."), CMsgBox::Icon::Warning);
        m_caption->setFocus();
        return false;
    }
    if (m_text->text().isEmpty()) {
        CMsgBox::show(Texts::tr("Please enter the text the button types."), CMsgBox::Icon::Warning);
        m_text->setFocus();
        return false;
    }
    CConfig &c = config();
    // For a new button the index becomes the current count, so it is always appended at the end.
    // The count is raised before the setters below, so they write to a slot that is within range.
    if (m_index >= c.customButtonCount()) {
        m_index = c.customButtonCount();
        c.setCustomButtonCount(m_index + 1);
    }
    c.setCustomButtonCaption(m_index, caption);
    c.setCustomButtonHint(m_index, m_hint->text());
    c.setCustomButtonText(m_index, m_text->text());
    c.setCustomButtonEnter(m_index, m_enter->isChecked());
    // currentIndex is negative only when the list is empty; code 0 then means no shortcut.
    const int code = m_shortcut->currentIndex() < 0 ? 0 : m_shortcut->currentData().toInt();
    // The button's old key is removed before the chosen code is written, so a change of key does
    // not leave the old one behind.
    c.clearCustomButtonShortcut(m_index);
    c.setCustomButtonShortcut(m_index, code);
    // The settings are written out at once rather than left pending.
    c.store().sync();
    return true;
}

void CustomButtonDialog::accept()
{
    // When store() fails, the dialog stays open with its warning, so the user can correct the
    // field.
    if (store()) {
        QDialog::accept();
    }
}

// The buttons.

CustomButtonSet::CustomButtonSet(PaneHost *host, QWidget *parentWidget)
    : QObject(parentWidget), m_host(host), m_parent(parentWidget), m_font(buttonFont(20))
{}

// The face colour comes from effectivePaneColor, which gets the configured colour, the built-in
// default and whether the desktop is dark; applyColours repeats the same call for existing
// buttons.
CCustomButton *CustomButtonSet::makeButton(int index)
{
    auto *button = new CCustomButton(index, m_parent);
    const CConfig &c = config();
    button->setText(c.customButtonCaption(index));
    button->setToolTip(c.customButtonHint(index));
    button->setFaceColor(
        effectivePaneColor(c.npCustomButtonColor, ConfigValues().npCustomButtonColor, desktopIsDark()));
    button->setFont(m_font);
    // The lambda reads button->index() at click time rather than capturing the index, so a button
    // renumbered by deleteButton still runs its new slot.
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        runButton(button->index());
        focusTape();
    });
    connect(button, &ColoredButton::dropDownClicked, this, [this, button] { showMenu(button); });
    button->show();
    return button;
}

void CustomButtonSet::createButtons()
{
    // Any earlier buttons are deleted first, so calling this again rebuilds the set instead of
    // adding duplicates.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    CConfig &c = config();
    if (c.customButtonCount() <= 0) {
        c.ensureDefaultCustomButtons();
    }
    const int count = c.customButtonCount();
    for (int i = 0; i < count; ++i) {
        m_buttons.append(makeButton(i));
    }
    // The signal lets the pane lay out the fresh buttons.
    emit buttonsChanged();
}

void CustomButtonSet::focusTape()
{
    // Without a host or a target view, focus is left where it is.
    if (CTallixView *view = m_host ? m_host->paneTargetView() : nullptr) {
        view->setFocus(Qt::OtherFocusReason);
    }
}

void CustomButtonSet::runButton(int index)
{
    CTallixView *view = m_host ? m_host->paneTargetView() : nullptr;
    // An index outside the configured buttons does nothing, and neither does a missing view.
    if (!view || index < 0 || index >= config().customButtonCount()) {
        return;
    }
    view->sendKeys(config().customButtonStoredText(index));
    if (config().customButtonEnter(index)) {
        view->sendKey(QChar(u'\n'));
    }
}

bool CustomButtonSet::runShortcut(int code)
{
    // The index is also checked against the widget list, so a shortcut that points at a slot
    // without a button returns false.
    const int index = config().buttonOfShortcut(code);
    if (index < 0 || index >= m_buttons.size()) {
        return false;
    }
    runButton(index);
    return true;
}

// Only the caption and tooltip are refreshed; colour and font are left as they are.
void CustomButtonSet::refreshButton(int index)
{
    if (index < 0 || index >= m_buttons.size()) {
        return;
    }
    m_buttons[index]->setText(config().customButtonCaption(index));
    m_buttons[index]->setToolTip(config().customButtonHint(index));
}

void CustomButtonSet::deleteButton(int index)
{
    CConfig &c = config();
    const int count = c.customButtonCount();
    if (index < 0 || index >= count || index >= m_buttons.size()) {
        return;
    }
    // The deleted button's shortcut is cleared first, so its key no longer runs anything.
    c.clearCustomButtonShortcut(index);
    // takeAt shifts the list at once, so m_buttons[j - 1] in the loop below is the widget that was
    // at j. deleteLater defers the deletion because the removal can start from the button's own
    // drop-down signal.
    CCustomButton *gone = m_buttons.takeAt(index);
    gone->hide();
    gone->deleteLater();
    // Every later button moves up one place with everything it has.
    for (int j = index + 1; j < count; ++j) {
        c.setCustomButtonCaption(j - 1, c.customButtonCaption(j));
        c.setCustomButtonHint(j - 1, c.customButtonHint(j));
        c.setCustomButtonStoredText(j - 1, c.customButtonStoredText(j));
        c.setCustomButtonEnter(j - 1, c.customButtonEnter(j));
        // The code is read before both slots are cleared, then given to the new slot only when one
        // was set.
        const int code = c.shortcutOfButton(j);
        c.clearCustomButtonShortcut(j - 1);
        c.clearCustomButtonShortcut(j);
        if (code != 0) {
            c.setCustomButtonShortcut(j - 1, code);
        }
        if (j - 1 < m_buttons.size()) {
            m_buttons[j - 1]->setIndex(j - 1);
        }
    }
    c.setCustomButtonCount(count - 1);
    emit buttonsChanged();
}

// The dialog gets the current count as its index, so store() appends. After acceptance, the new
// slot is count - 1.
bool CustomButtonSet::addButton()
{
    const int index = config().customButtonCount();
    // The dialog is parented to the top-level window, so it is modal over the whole window.
    CustomButtonDialog dialog(index, m_parent ? m_parent->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    m_buttons.append(makeButton(config().customButtonCount() - 1));
    emit buttonsChanged();
    return true;
}

bool CustomButtonSet::editButton(int index)
{
    CustomButtonDialog dialog(index, m_parent ? m_parent->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The caption and tooltip are refreshed only when the dialog was accepted.
    refreshButton(index);
    return true;
}

void CustomButtonSet::askDeleteButton(int index)
{
    // With one button or none left, only an information message is shown, so the set never becomes
    // empty through this path.
    if (config().customButtonCount() <= 1) {
        CMsgBox::show(1020, {}, CMsgBox::Icon::Information);
        return;
    }
    // The question includes the button's caption; deletion happens only on a Yes answer.
    if (CMsgBox::show(1021, {config().customButtonCaption(index)}, CMsgBox::Icon::Question, CMsgBox::Buttons::YesNo,
                      {2009, 2010}) == CMsgBox::IdYes) {
        deleteButton(index);
    }
}

void CustomButtonSet::showMenu(CCustomButton *button)
{
    QMenu menu(m_parent);
    QAction *edit = menu.addAction(resourceString(32914));
    QAction *remove = menu.addAction(resourceString(32913));
    menu.addSeparator();
    QAction *add = menu.addAction(resourceString(32912));
    // The index is read before the modal menu runs, and the chosen command then acts on that slot.
    const int index = button->index();
    // The menu opens at the button's lower-left corner. exec returns null when the menu is
    // dismissed, and then only the focus is returned.
    QAction *chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
    if (chosen == edit) {
        editButton(index);
    } else if (chosen == remove) {
        askDeleteButton(index);
    } else if (chosen == add) {
        addButton();
    }
    focusTape();
}

void CustomButtonSet::applyColours()
{
    // Every button gets one face colour, computed once for the whole set.
    const QColor face =
        effectivePaneColor(config().npCustomButtonColor, ConfigValues().npCustomButtonColor, desktopIsDark());
    for (CCustomButton *button : std::as_const(m_buttons)) {
        button->setFaceColor(face);
    }
}

void CustomButtonSet::setButtonFont(const QFont &font)
{
    // layoutButtons calls this on every layout, and the early return skips re-setting the same
    // font on each button.
    if (m_font == font) {
        return;
    }
    m_font = font;
    for (CCustomButton *button : std::as_const(m_buttons)) {
        button->setFont(font);
    }
}

// The separate pane.

CCustomButtonsDockWindow::CCustomButtonsDockWindow(PaneHost *host, QWidget *parent)
    : QWidget(parent), m_set(new CustomButtonSet(host, this))
{
    // The object name gives the pane a name that style sheets can select.
    setObjectName(QStringLiteral("customButtons"));
    // The look may give the panes a ground of their own.
    setAttribute(Qt::WA_StyledBackground, true);
    // Resetting the stored width forces a layout even when the width has not changed.
    connect(m_set, &CustomButtonSet::buttonsChanged, this, [this] {
        m_lastWidth = -1;
        layoutButtons();
    });
    // The buttons are created after the connection above, so the first buttonsChanged already lays
    // them out.
    m_set->createButtons();
}

void CCustomButtonsDockWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only width changes trigger a layout; height changes, including those caused by
    // setMinimumHeight, do not.
    if (width() != m_lastWidth) {
        layoutButtons();
    }
}

void CCustomButtonsDockWindow::layoutButtons()
{
    m_lastWidth = width();
    // Example: a 160-pixel-wide pane gives w = 71, so column 0 starts at x 3 and column 1 at x 76.
    // With h = 40, button 3 sits at (76, 45).
    const int w = std::max(20, (width() - 18) / 2);
    const int h = customButtonHeight(config().onScreenKeySize);
    // The caption font's pixel height is half the button height, and never below 1.
    m_set->setButtonFont(buttonFont(std::max(1, h / 2)));
    int row = 0;
    for (CCustomButton *button : m_set->buttons()) {
        const int column = button->index() % 2;
        row = button->index() / 2;
        button->setGeometry(3 + column * (w + 2), 3 + row * (h + 2), w, h);
    }
    // row holds the last button's row, so 5 buttons of height 40 end on row 2 and need 6 + 3 × 42
    // = 132 pixels.
    setMinimumHeight(6 + (row + 1) * (h + 2));
}

} // namespace tallix
