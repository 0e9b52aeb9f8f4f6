// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QObject>

namespace tallix {

/// Suspend and resume as the desktop's session manager (logind) reports them. Without a session
/// manager on the system bus nothing is reported.
class PowerEvents : public QObject
{
    Q_OBJECT
public:
    explicit PowerEvents(QObject *parent = nullptr);
    /// The system bus was reached and the signal is watched.
    bool isWatching() const { return m_watching; }

signals:
    /// The computer is about to sleep.
    void suspending();
    /// The computer woke up again.
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);

private:
    bool m_watching = false;
};

} // namespace tallix
