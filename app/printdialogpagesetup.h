// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tallix {

/// The dialog "Margins, Header and Footer": the four print margins in inches, or in centimetres where
/// the user's locale measures in metric, and the header and footer with their switches. OK stores them
/// in the settings; a margin that is not a number is refused when its field is left.
class CPrintDialogPageSetup : public QDialog
{
    Q_OBJECT
public:
    /// The margins in their order on the page and in the dialog.
    enum Margin { Left, Right, Top, Bottom };

    /// The dialog filled from the settings; `metric` shows centimetres (default: the user's locale).
    explicit CPrintDialogPageSetup(QWidget *parent = nullptr, std::optional<bool> metric = std::nullopt);

    bool metric() const { return m_metric; }
    QLineEdit *marginEdit(Margin margin) const { return m_margins[static_cast<std::size_t>(margin)]; }
    QCheckBox *headerCheck() const { return m_headerCheck; }
    QCheckBox *footerCheck() const { return m_footerCheck; }
    QLineEdit *headerEdit() const { return m_header; }
    QLineEdit *footerEdit() const { return m_footer; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *cancelButton() const { return m_cancel; }

    /// A margin as typed, read as the C library's "%lf" reads it in the user's number format: a leading
    /// number, anything after it ignored. None when no number leads the text or it is negative.
    static std::optional<double> parseMargin(const QString &text);
    /// A value with two decimals in the user's number format.
    static QString formatMargin(double value);

    /// Checks a margin field as leaving it does: rewrites a number with two decimals, or shows "Please
    /// enter a valid number!", writes "0.00" and keeps the focus there. False for a refused entry.
    bool checkMargin(Margin margin);

public slots:
    /// OK: every margin that reads as a number and both templates and switches go to the settings.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QLineEdit *, 4> m_margins{};
    QGroupBox *m_marginGroup = nullptr;
    QCheckBox *m_headerCheck = nullptr;
    QCheckBox *m_footerCheck = nullptr;
    QLineEdit *m_header = nullptr;
    QLineEdit *m_footer = nullptr;
    QPlainTextEdit *m_help = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_metric = false;
    bool m_checking = false;
};

} // namespace tallix
