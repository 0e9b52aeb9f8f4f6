// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "session/filechangewatch.h"

namespace tallix {

namespace {

FileChangeWatch *g_watch = nullptr;

} // namespace

FileChangeWatch *fileChangeWatch()
{
    return g_watch;
}

void setFileChangeWatch(FileChangeWatch *watch)
{
    g_watch = watch;
}

} // namespace tallix
