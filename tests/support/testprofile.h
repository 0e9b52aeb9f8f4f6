// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The profile every test program of the window layer runs in: a home of its own with its XDG
// folders, Tallix's settings folder and a temporary folder, so that no test reads or writes the user's
// profile or the system's temporary folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

namespace tallix::test {

/// Which display a test program uses.
enum class TestDisplay {
    Offscreen,             // the offscreen platform, whatever the environment says
    OffscreenUnlessChosen, // the offscreen platform unless QT_QPA_PLATFORM names another
    Desktop,               // the display the program was started on (a window to try by hand)
};

/// The home folder of the test program's profile; empty before prepareTestProfile.
inline std::string &testProfileHome()
{
    static std::string home;
    return home;
}

/// Makes a fresh folder under the system's temporary folder (removed when the program ends) and points
/// HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, TALLIX_CONFIG_DIR and TMPDIR into it, and,
/// for the offscreen platform, XDG_RUNTIME_DIR too (a display server lives in the real one). Inside:
/// .config, .local/share, .cache, run (for the owner alone), config (the settings), tmp and Documents.
/// Call it once, before the application object exists; later calls return the same folder.
inline const std::string &prepareTestProfile(TestDisplay display = TestDisplay::Offscreen)
{
    std::string &home = testProfileHome();
    if (!home.empty()) {
        return home;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "tallix-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    home = pattern;
    for (const char *sub : {".config", ".local/share", ".cache", "run", "config", "tmp", "Documents"}) {
        std::filesystem::create_directories(home + "/" + sub);
    }
    std::filesystem::permissions(home + "/run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    ::setenv("TALLIX_CONFIG_DIR", (home + "/config").c_str(), 1);
    ::setenv("TMPDIR", (home + "/tmp").c_str(), 1);
    if (display != TestDisplay::Desktop) {
        ::setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", display == TestDisplay::Offscreen ? 1 : 0);
    }
    // Removed by the process that made it, not by a child forked from it that ends.
    static const pid_t owner = ::getpid();
    std::atexit([] {
        if (::getpid() == owner) {
            std::error_code ignored;
            std::filesystem::remove_all(testProfileHome(), ignored);
        }
    });
    return home;
}

/// Sets an environment variable (or removes it, for nullopt) while it lives, then restores the value
/// it had.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const std::optional<std::string> &value) : m_name(name)
    {
        if (const char *old = std::getenv(name)) {
            m_old = old;
        }
        set(value);
    }
    ~ScopedEnvironment() { set(m_old); }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    void set(const std::optional<std::string> &value)
    {
        if (value) {
            ::setenv(m_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }

    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace tallix::test
