// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QFile>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace tallix {

/// The core's UTF-16 text as a QString (one copy).
inline QString toQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

/// The core's UTF-16 text seen by Qt without a copy; valid while the text lives.
inline QStringView toQStringView(std::u16string_view text)
{
    return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

/// Qt's UTF-16 text seen by the core without a copy; valid while the text lives.
inline std::u16string_view toU16View(QStringView text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

/// A QString as the core's UTF-16 text.
inline std::u16string toU16(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size()));
}

/// A file name as the core's paths are kept (the file system's encoding).
inline std::string toFilePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

inline QString fromFilePath(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace tallix
