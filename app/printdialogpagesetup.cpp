// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "app/printdialogpagesetup.h"

#include "platform/localefacts.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "session/config.h"
#include "session/msgbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tallix {

namespace {

// Margins are kept in the settings in inches; in metric mode they are multiplied by this on
// display and divided by it on OK, so a stored 1.0 shows as 2.54 and a typed 5 is stored as about
// 1.97.
constexpr double CentimetresPerInch = 2.54;

// Returns a reference into the shared settings, so one lookup serves both the constructor's read
// and accept()'s write. Bottom, and any value outside the four, falls through to the bottom
// margin.
double &setting(CPrintDialogPageSetup::Margin margin)
{
    ConfigValues &c = config();
    switch (margin) {
    case CPrintDialogPageSetup::Left:
        return c.marginLeft;
    case CPrintDialogPageSetup::Right:
        return c.marginRight;
    case CPrintDialogPageSetup::Top:
        return c.marginTop;
    case CPrintDialogPageSetup::Bottom:
        break;
    }
    return c.marginBottom;
}

} // namespace

CPrintDialogPageSetup::CPrintDialogPageSetup(QWidget *parent, std::optional<bool> metric)
    : QDialog(parent), m_metric(metric.value_or(userLocale().metric))
{
    setObjectName(QStringLiteral("printDialogPageSetup"));
    setWindowTitle(resourceString(33026));
    auto *layout = new QVBoxLayout(this);

    // The group's title comes from one of two resource strings, picked by the unit in use.
    m_marginGroup = new QGroupBox(resourceString(m_metric ? 1005 : 1004), this);
    auto *grid = new QGridLayout(m_marginGroup);
    const std::array<const char *, 4> labels = {
        QT_TRANSLATE_NOOP("Tallix", "Left:"), QT_TRANSLATE_NOOP("Tallix", "Right:"),
        QT_TRANSLATE_NOOP("Tallix", "Top:"), QT_TRANSLATE_NOOP("Tallix", "Bottom:")};
    const double factor = m_metric ? CentimetresPerInch : 1.0;
    for (std::size_t i = 0; i < m_margins.size(); ++i) {
        auto *edit = new QLineEdit(m_marginGroup);
        // The object name drops the label's trailing colon, so "Left:" names its field
        // "marginLeft".
        edit->setObjectName(QStringLiteral("margin%1").arg(QLatin1String(labels[i]).chopped(1)));
        // The stored inches are converted to the shown unit before formatting.
        edit->setText(formatMargin(setting(static_cast<Margin>(i)) * factor));
        // The dialog watches each margin field's focus-out in eventFilter to check what was typed.
        edit->installEventFilter(this);
        m_margins[i] = edit;
        auto *label = new QLabel(Texts::tr(labels[i]), m_marginGroup);
        label->setBuddy(edit);
        // Two margins per row, each taking a label column and a field column: Left is at (0,0),
        // Right at (0,2), Top at (1,0) and Bottom at (1,2).
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
    }
    layout->addWidget(m_marginGroup);

    auto *texts = new QGridLayout;
    m_headerCheck = new QCheckBox(Texts::tr("Header:"), this);
    m_header = new QLineEdit(config().header, this);
    m_header->setObjectName(QStringLiteral("headerTemplate"));
    m_footerCheck = new QCheckBox(Texts::tr("Footer:"), this);
    m_footer = new QLineEdit(config().footer, this);
    m_footer->setObjectName(QStringLiteral("footerTemplate"));
    texts->addWidget(m_headerCheck, 0, 0);
    texts->addWidget(m_header, 0, 1);
    texts->addWidget(m_footerCheck, 1, 0);
    texts->addWidget(m_footer, 1, 1);
    layout->addLayout(texts);
    connect(m_headerCheck, &QCheckBox::toggled, m_header, &QLineEdit::setEnabled);
    connect(m_footerCheck, &QCheckBox::toggled, m_footer, &QLineEdit::setEnabled);
    // The toggled signal fires only on a change, so an unchecked setting would leave the field
    // enabled without the explicit setEnabled calls below.
    m_headerCheck->setChecked(config().printHeader);
    m_footerCheck->setChecked(config().printFooter);
    m_header->setEnabled(config().printHeader);
    m_footer->setEnabled(config().printFooter);

    // The list of placeholders: it can be read and selected but not changed.
    m_help = new QPlainTextEdit(resourceString(1006), this);
    m_help->setObjectName(QStringLiteral("placeholderHelp"));
    m_help->setReadOnly(true);
    m_help->setMinimumHeight(150);
    layout->addWidget(m_help, 1);

    m_reset = new QPushButton(resourceString(40705), this);
    m_reset->setObjectName(QStringLiteral("resetHeaderFooter"));
    // Not auto-default, so Enter in a field still presses OK instead of resetting the templates.
    m_reset->setAutoDefault(false);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        // An empty default template in the settings falls back to a built-in resource string.
        m_header->setText(config().defaultHeader.isEmpty() ? resourceString(1007) : config().defaultHeader);
        m_footer->setText(config().defaultFooter.isEmpty() ? resourceString(1008) : config().defaultFooter);
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(m_reset, QDialogButtonBox::ResetRole);
    // The Cancel button is kept so eventFilter can tell when focus leaves a margin for it.
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPrintDialogPageSetup::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPrintDialogPageSetup::reject);
    layout->addWidget(buttons);
    resize(520, 440);
}

std::optional<double> CPrintDialogPageSetup::parseMargin(const QString &text)
{
    const QChar separator(userLocale().decimalSeparator);
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) {
        ++i;
    }
    QString number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        number += text[i++];
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            number += c;
            digits = true;
        } else if (!point && (c == separator || c == u'.')) {
            number += u'.';
            point = true;
        } else {
            break;
        }
    }
    bool ok = false;
    // Without a digit, ok stays false and the text is refused.
    const double value = digits ? number.toDouble(&ok) : 0.0;
    if (!ok || value < 0.0) {
        return std::nullopt;
    }
    return value;
}

// Always two decimals, the '.' that QString::number writes being swapped for the user's separator:
// 2.5 becomes "2,50" where the separator is a comma.
QString CPrintDialogPageSetup::formatMargin(double value)
{
    QString text = QString::number(value, 'f', 2);
    text.replace(u'.', QChar(userLocale().decimalSeparator));
    return text;
}

bool CPrintDialogPageSetup::checkMargin(Margin margin)
{
    // A good entry is rewritten in the standard form, so "3" becomes "3.00" in the user's format.
    QLineEdit *edit = marginEdit(margin);
    if (const std::optional<double> value = parseMargin(edit->text())) {
        edit->setText(formatMargin(*value));
        return true;
    }
    // The warning box and the refocusing below move focus themselves; m_checking keeps those
    // focus-outs from queueing further checks while this one runs.
    m_checking = true;
    CMsgBox::show(1003, {}, CMsgBox::Icon::Warning);
    // The refused text is replaced by zero and left selected, so typing replaces it.
    edit->setText(formatMargin(0.0));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    m_checking = false;
    return false;
}

bool CPrintDialogPageSetup::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus-outs of the four margin fields matter; the loop finds which one, and any other
    // watched object falls through to QDialog.
    if (event->type() == QEvent::FocusOut && !m_checking) {
        for (std::size_t i = 0; i < m_margins.size(); ++i) {
            if (watched != m_margins[i]) {
                continue;
            }
            // Leaving for Cancel skips the check: the dialog is being abandoned. So does a focus that
            // leaves the dialog's window (another window came up).
            QWidget *next = QApplication::focusWidget();
            // A null next focus still goes on to the check.
            if (next == m_cancel || (next && next->window() != this)) {
                break;
            }
            const auto margin = static_cast<Margin>(i);
            // The check is queued rather than run inside the focus change, so the warning box does
            // not open while focus is still moving; a dialog closed in the meantime skips it.
            QTimer::singleShot(0, this, [this, margin] {
                if (isVisible()) {
                    checkMargin(margin);
                }
            });
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CPrintDialogPageSetup::accept()
{
    // Fields that do not read as numbers are skipped, so their settings keep their earlier values;
    // header, footer and both switches are always stored.
    const double factor = m_metric ? CentimetresPerInch : 1.0;
    for (std::size_t i = 0; i < m_margins.size(); ++i) {
        if (const std::optional<double> value = parseMargin(m_margins[i]->text())) {
            setting(static_cast<Margin>(i)) = *value / factor;
        }
    }
    ConfigValues &c = config();
    c.header = m_header->text();
    c.footer = m_footer->text();
    c.printHeader = m_headerCheck->isChecked();
    c.printFooter = m_footerCheck->isChecked();
    // The base accept closes the dialog with the Accepted result only after the settings are
    // written.
    QDialog::accept();
}

} // namespace tallix
