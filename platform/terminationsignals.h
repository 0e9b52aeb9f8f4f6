// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tallix {

/// The requests to end that arrive as signals: SIGTERM (the session manager, systemd, kill), SIGHUP
/// (the terminal went away) and SIGINT (Ctrl+C). The signal handler only writes the signal's number
/// into a pipe; the window thread reads it through a socket notifier and reports it as `received`,
/// so that the program ends in order from its event loop. One object per process; while it lives the
/// three signals no longer end the process by themselves.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    /// Gives the three signals back their earlier handling.
    ~TerminationSignals() override;
    /// The handlers are in place.
    bool isInstalled() const { return m_installed; }
    /// The name of a signal this object handles ("SIGTERM").
    static const char *nameOf(int signalNumber);

signals:
    /// One of the signals arrived (once per arrival).
    void received(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};

} // namespace tallix
