// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace tallix {

/// What went wrong with the settings file, as facts: the window layer words it in the interface
/// language, the store's lastError() in English for the log.
struct SettingsProblem {
    enum class Kind {
        None,
        Damaged,      ///< no settings file at all: moved aside, the store starts empty
        Unreadable,   ///< could not be read (readError says why): moved aside, the store starts empty
        DamagedLines, ///< some lines could not be read: left out, the file copied aside
        Unwritable,   ///< only that the file cannot be written
    };
    struct Line {
        qsizetype number = 0; ///< counted from 1
        QString text;         ///< the line as found, at most 120 characters
    };
    Kind kind = Kind::None;
    QString path;             ///< the settings file
    int readError = 0;        ///< Unreadable: the system's error number (errno), 0 when unknown
    QString readReason;       ///< Unreadable: the system's words for it
    QString copy;             ///< where the file was moved or copied aside; empty when that was not done
    bool asideFailed = false; ///< moving the file aside was tried and failed
    int asideError = 0;       ///< then the system's error number, 0 when unknown
    QString asideReason;      ///< and its words
    QList<Line> lines;        ///< DamagedLines: the lines left out
    bool unwritable = false;  ///< the file cannot be written either (always with Kind::Unwritable)
};

/// The user's settings as typed values under key paths ("Software\\velmonte Software GmbH\\..."),
/// each value a 32-bit number, a 64-bit number or a string, as the registry keeps them. A value of
/// another type than the one asked for reads as absent. The values live in one text file
/// ("settings.reg" in the configuration folder) that is written atomically under a lock file, so two
/// processes can share it and a crash never leaves half a file. A file that cannot be read as settings
/// is moved aside (never overwritten) and the store starts empty; a file with some lines that cannot be
/// read keeps every other value and is copied aside.
class SettingsStore
{
public:
    /// Opens the store in a folder; the default is configurationFolder().
    explicit SettingsStore(const QString &folder = configurationFolder());
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    /// The folder of the settings: $TALLIX_CONFIG_DIR when set, else the user's configuration folder
    /// followed by "velmonte Software GmbH".
    static QString configurationFolder();
    QString filePath() const { return m_path; }
    /// When the file found at opening was damaged: where it was moved to (a file that is no settings
    /// file at all) or copied to (a file with damaged lines); empty otherwise.
    QString damagedFileCopy() const { return m_damagedCopy; }
    /// The lines of the file found at opening that could not be read ("line N: text"); the values of
    /// every other line are kept.
    QStringList damagedLines() const { return m_damagedLines; }
    /// The file can be written (checked at opening; a failed sync() says so too).
    bool isWritable() const { return m_writable; }
    /// Why the file could not be read or written last, in English for the log; empty when all went well.
    QString lastError() const { return m_lastError; }
    /// The same as facts, for a message in the interface language; Kind::None when all went well.
    const SettingsProblem &problem() const { return m_problem; }

    bool keyExists(const QString &key) const;
    std::optional<std::uint32_t> dword(const QString &key, const QString &name) const;
    std::optional<std::uint64_t> qword(const QString &key, const QString &name) const;
    /// A string value of at most maxLength characters; longer ones read as absent.
    std::optional<QString> string(const QString &key, const QString &name, qsizetype maxLength = 8191) const;
    /// The names of the values directly under a key.
    QStringList valueNames(const QString &key) const;

    // Writes go to the file at the next sync() (or when the store is destroyed).
    void setDword(const QString &key, const QString &name, std::uint32_t value);
    void setQword(const QString &key, const QString &name, std::uint64_t value);
    void setString(const QString &key, const QString &name, const QString &value);
    void removeValue(const QString &key, const QString &name);
    /// Removes a key with its values and subkeys.
    void removeKey(const QString &key);

    /// Writes pending changes and reads what other processes wrote; false when the file could not be
    /// written (lastError() says why).
    bool sync();

private:
    QString fullName(const QString &key, const QString &name) const;

    QString m_path;
    QString m_damagedCopy;
    QStringList m_damagedLines;
    bool m_writable = true;
    mutable QString m_lastError;
    SettingsProblem m_problem;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tallix
