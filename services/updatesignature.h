// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tallix {

/// Proves that a downloaded installer comes from the makers of this program: an Ed25519 detached
/// signature of the whole file (as libsodium's crypto_sign_detached or "openssl pkeyutl -sign -rawin"
/// make it) checked against the public key compiled into the program.
class InstallerSignature
{
public:
    /// Public key and signature sizes in bytes.
    static constexpr int PublicKeyBytes = 32;
    static constexpr int SignatureBytes = 64;

    /// The public key updates are checked against: the one of the build settings, or the one set by
    /// setTrustedPublicKey. Empty when the build carries none: then no installer is ever accepted.
    static QByteArray trustedPublicKey();
    /// Replaces the compiled-in key for the rest of the process (tests sign with a key of their own).
    static void setTrustedPublicKey(const QByteArray &key);

    /// The signature in a signature file: its 64 bytes, or their Base64 text; empty when it is neither.
    static QByteArray parseSignature(const QByteArray &file);
    /// True only when a key is known and `signature` is its signature of exactly these bytes.
    static bool verify(QByteArrayView bytes, const QByteArray &signature);
    /// The same for a file's bytes; the file is mapped, not read into memory. False when it cannot be
    /// read.
    static bool verifyFile(const QString &path, const QByteArray &signature);
};

} // namespace tallix
