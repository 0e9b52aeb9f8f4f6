// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace tallix {

/// Checks that a downloaded installer was signed by the makers of this program: an Ed25519
/// signature (libsodium's multi-part form, Ed25519ph over the whole file) made with the secret key
/// whose public key is compiled into the program. The file's bytes are fed in as they arrive.
class InstallerSignature
{
public:
    /// Public key and signature sizes in bytes.
    static constexpr int PublicKeyBytes = 32;
    static constexpr int SignatureBytes = 64;

    /// The public key updates are checked against: the one of the build settings, or the one set by
    /// setTrustedPublicKey. Empty when the build carries none (the placeholder of all zeros): then no
    /// installer is ever accepted.
    static QByteArray trustedPublicKey();
    /// Replaces the compiled-in key for the rest of the process (tests sign with a key of their own).
    static void setTrustedPublicKey(const QByteArray &key);

    InstallerSignature();
    ~InstallerSignature();
    InstallerSignature(const InstallerSignature &) = delete;
    InstallerSignature &operator=(const InstallerSignature &) = delete;

    /// Takes the signature file: the 64 bytes themselves, or their Base64 text; false when it is
    /// neither.
    bool setSignature(const QByteArray &file);
    /// Feeds the next bytes of the installer.
    void addData(QByteArrayView bytes);
    /// All bytes were fed: true only when a signature was set, a key is known and the signature
    /// belongs to exactly these bytes and that key.
    bool verify();

private:
    struct State;
    std::unique_ptr<State> m_state;
    QByteArray m_signature;
};

} // namespace tallix
