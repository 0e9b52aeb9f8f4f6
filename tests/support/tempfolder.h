// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tallix::test {

/// A fresh folder for each test, removed afterwards, with helpers for the files in it.
class TempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder =
            std::filesystem::temp_directory_path() / ("tallix-files-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(m_folder, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
            }
        }
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(m_folder, ec);
    }
    std::string path(const std::string &name) const { return (m_folder / name).string(); }
    static void writeBytes(const std::string &path, std::string_view bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string readBytes(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    /// The names in the folder (not recursive), sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto &entry : std::filesystem::directory_iterator(m_folder)) {
            out.push_back(entry.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    std::filesystem::path m_folder;
};

/// The user whose rights a test of permissions runs with: the current user, or "nobody" (65534) when
/// the tests run as the administrator, to whom the system grants every permission.
inline uid_t savingUser()
{
    return ::geteuid() == 0 ? 65534 : ::geteuid();
}
inline gid_t savingGroup()
{
    return ::geteuid() == 0 ? 65534 : ::getegid();
}

/// Runs `act` in a child process, with the rights of savingUser() when asked, and returns what it
/// returned (0 to 127), or -1 when the child could not be started or could not change its user.
inline int runInChildProcess(const std::function<int()> &act, bool asSavingUser)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        if (asSavingUser && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(savingGroup(), savingGroup(), savingGroup()) != 0 ||
             ::setresuid(savingUser(), savingUser(), savingUser()) != 0)) {
            ::_exit(255);
        }
        ::_exit(act() & 0x7F);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

/// Runs `act` with the rights of savingUser(): in a child process when the tests run as the
/// administrator, else here.
inline int runAsSavingUser(const std::function<int()> &act)
{
    return ::geteuid() == 0 ? runInChildProcess(act, true) : act();
}

} // namespace tallix::test
