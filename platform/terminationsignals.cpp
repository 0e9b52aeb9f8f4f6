// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/terminationsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tallix {

namespace {

// The signals handled, in a fixed order; g_previous keeps the earlier action of each at the same
// index, so the destructor can give each signal back its own.
constexpr std::array<int, 3> Handled = {SIGTERM, SIGHUP, SIGINT};

// The pipe's two ends; the write end is the only thing the handler touches.
int g_pipe[2] = {-1, -1};
std::array<struct sigaction, Handled.size()> g_previous{};

extern "C" void onTerminationSignal(int signalNumber)
{
    // write may change errno, and the code the signal interrupted may be about to read it, so the
    // value is put back afterwards.
    const int saved = errno;
    // The handled signal numbers are small, so a single byte carries each one.
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe means the request is already waiting to be read.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // A pipe already open means another object holds the handlers; this one then stays without
    // them and isInstalled() reports false. Non-blocking keeps the handler from waiting on a full
    // pipe and lets readPipe stop when it is empty; close-on-exec keeps the pipe out of child
    // processes.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        struct sigaction action {
        };
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        // Slow system calls interrupted by one of these signals resume instead of failing with
        // EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(Handled[i], &action, &g_previous[i]);
    }
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_installed) {
        return;
    }
    // The earlier handling returns before the pipe closes, so no handler can write to a closed
    // descriptor.
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        ::sigaction(Handled[i], &g_previous[i], nullptr);
    }
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    // Marks the pipe closed, so a later object can open a new one.
    g_pipe[0] = g_pipe[1] = -1;
}

const char *TerminationSignals::nameOf(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    case SIGINT:
        return "SIGINT";
    default:
        return "signal";
    }
}

void TerminationSignals::readPipe()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    // Reads until read returns 0 or fails (EAGAIN once the non-blocking pipe is empty), so several
    // arrivals queued together all come out, one received() per byte in arrival order.
    while ((count = ::read(g_pipe[0], bytes, sizeof(bytes))) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            emit received(bytes[i]);
        }
    }
}

} // namespace tallix
