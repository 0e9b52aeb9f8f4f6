// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
//
// glibc's heap settings for a process that may hold a tape of a million lines: millions of small
// blocks. With the heap in transparent huge pages the kernel maps it in 2 MiB steps instead of 4 KiB
// ones, which makes opening a large tape about a third faster on a virtual machine. glibc reads its
// settings from the environment at start only, so the program starts itself once more with them set,
// from its own file under its own name (so that ps and top show it as it is). Plain POSIX and glibc,
// for the command-line tool and the benchmarks as well as the application.
#pragma once

#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace tallix {

/// The settings every Tallix process runs with: huge pages for the heap.
inline constexpr const char *HugePageHeap = "glibc.malloc.hugetlb=1";

/// Starts this program again with GLIBC_TUNABLES set to `tunables`, unless it is set already (then the
/// one who set it keeps their choice, and this is the program started again). Returns only when the
/// program goes on as it is.
inline void startWithHeapSettings(char **argv, const char *tunables)
{
#ifdef __GLIBC__
    if (std::getenv("GLIBC_TUNABLES") != nullptr) {
        return;
    }
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof self - 1) {
        return;
    }
    self[length] = '\0';
    if (::setenv("GLIBC_TUNABLES", tunables, 1) != 0) {
        return;
    }
    ::execv(self, argv);
    ::unsetenv("GLIBC_TUNABLES"); // not started again: go on as we are
#else
    (void)argv;
    (void)tunables;
#endif
}

/// Once started again: the settings were for this process, not for the programs it starts (a mail
/// client, a browser). Settings someone else chose stay.
inline void keepHeapSettingsToThisProcess(const char *tunables)
{
    const char *set = std::getenv("GLIBC_TUNABLES");
    if (set != nullptr && std::strcmp(set, tunables) == 0) {
        ::unsetenv("GLIBC_TUNABLES");
    }
}

} // namespace tallix
