// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include "session/config.h"
#include "session/msgbox.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

/// A string as a failed check shows it: its text, not its code units. Every test file of the program
/// sees this one, so that the printer of a string is the same in each.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tallix::test {

/// The temporary home folder of the test run.
QString homeFolder();

/// Lets the window run until the condition holds, for at most `ms` milliseconds; true when it held.
/// A GoogleTest test waits with this: Qt Test's QTRY_ macros report only to Qt Test, so that a
/// GoogleTest test passes through their failures.
inline bool eventually(const std::function<bool()> &condition, int ms = 30000)
{
    return QTest::qWaitFor(condition, ms);
}

/// Lets the window run until `actual()` equals `expected`, for at most `ms` milliseconds; a failure
/// names the value seen last.
template <typename Actual, typename Expected>
::testing::AssertionResult eventuallyEquals(const Actual &actual, const Expected &expected, int ms = 30000)
{
    if (eventually([&] { return actual() == expected; }, ms)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "still " << ::testing::PrintToString(actual()) << " instead of "
                                         << ::testing::PrintToString(expected);
}

/// Writes bytes to a file, creating its folder.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

/// A settings object over a store of its own in a fresh folder, made the application's settings
/// while it lives; message boxes are answered by a script and recorded.
class ProfileFixture
{
public:
    ProfileFixture()
    {
        folder = std::make_unique<QTemporaryDir>(homeFolder() + QStringLiteral("/profile-XXXXXX"));
        config = std::make_unique<CConfig>();
        config->load(false, false, folder->path());
        config->documentsFolder = folder->filePath(QStringLiteral("docs"));
        config->ensureDocumentsFolder();
        setConfig(config.get());
        CMsgBox::setResponder([this](const CMsgBox::Shown &shown) {
            boxes.push_back(shown);
            if (!answers.empty()) {
                const int answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            }
            return static_cast<int>(CMsgBox::IdOk);
        });
    }
    ~ProfileFixture()
    {
        CMsgBox::setResponder({});
        setConfig(nullptr);
    }
    ProfileFixture(const ProfileFixture &) = delete;
    ProfileFixture &operator=(const ProfileFixture &) = delete;

    QString path(const QString &name) const { return folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CConfig> config;
    std::vector<CMsgBox::Shown> boxes;
    std::vector<int> answers; // the buttons the next message boxes return
};

} // namespace tallix::test
