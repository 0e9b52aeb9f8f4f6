// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "platform/powerevents.h"

#include <QDBusConnection>

namespace tallix {

PowerEvents::PowerEvents(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (bus.isConnected()) {
        // The string-based SLOT needs prepareForSleep declared as a slot; m_watching stays false
        // when the bus is unreachable or the match cannot be added.
        m_watching = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                 QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                 this, SLOT(prepareForSleep(bool)));
    }
}

void PowerEvents::prepareForSleep(bool sleeping)
{
    // logind sends true just before sleeping and false after waking.
    if (sleeping) {
        emit suspending();
    } else {
        emit resumed();
    }
}

} // namespace tallix
