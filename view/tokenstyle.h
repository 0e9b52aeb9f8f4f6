// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QColor>

#include <cstdint>

namespace tallix {

class Tape;
class TapeLine;
struct ConfigValues;

/// The seven text colours a user can choose for the tape.
struct TapeColors {
    QColor text;
    QColor positiveNumber;
    QColor negativeNumber;
    QColor comment;
    QColor variable;
    QColor function;
    QColor symbols;

    /// The colours of the settings.
    static TapeColors fromConfig(const ConfigValues &config);
};

/// Which of the tape's fonts a token is drawn in.
enum class TapeFont : std::int8_t { Normal, Bold };

/// How one token is drawn.
struct TokenStyle {
    TapeFont font = TapeFont::Normal;
    QColor color;
    friend bool operator==(const TokenStyle &, const TokenStyle &) = default;
};

/// Font and colour of every kind of token, from the seven text colours; the screen and the printer
/// draw with the same table.
class TokenStyleTable
{
public:
    /// A reference to a variable the tape does not know.
    static constexpr QRgb UndefinedReferenceColor = 0xFF8B0000;

    void setColors(const TapeColors &colors) { m_colors = colors; }
    /// The colour of references to unknown variables (dark tapes have their own).
    void setUndefinedReferenceColor(const QColor &color) { m_undefined = color; }
    const TapeColors &colors() const { return m_colors; }

    /// The style of token `token` of `line`: resultLine says the line receives a calculation's result,
    /// earlierText that a token before this one on the line is text (kind 15).
    TokenStyle style(const Tape &tape, const TapeLine &line, std::int32_t token, bool resultLine,
                     bool earlierText) const;

private:
    TapeColors m_colors;
    QColor m_undefined = QColor::fromRgb(UndefinedReferenceColor);
};

} // namespace tallix
