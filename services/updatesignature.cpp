// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "services/updatesignature.h"

#include <QMutex>

#include <sodium.h>

#ifndef TALLIX_UPDATE_PUBLIC_KEY
#define TALLIX_UPDATE_PUBLIC_KEY "0000000000000000000000000000000000000000000000000000000000000000"
#endif

namespace tallix {

static_assert(InstallerSignature::PublicKeyBytes == crypto_sign_PUBLICKEYBYTES);
static_assert(InstallerSignature::SignatureBytes == crypto_sign_BYTES);

namespace {

QMutex g_keyLock;
QByteArray g_overrideKey;

bool sodiumReady()
{
    static const bool ready = ::sodium_init() >= 0;
    return ready;
}

} // namespace

struct InstallerSignature::State {
    crypto_sign_state sign{};
};

QByteArray InstallerSignature::trustedPublicKey()
{
    {
        QMutexLocker lock(&g_keyLock);
        if (!g_overrideKey.isEmpty()) {
            return g_overrideKey;
        }
    }
    const QByteArray key = QByteArray::fromHex(TALLIX_UPDATE_PUBLIC_KEY);
    // The placeholder of builds without a key of their own accepts nothing.
    if (key.size() != PublicKeyBytes || key.count('\0') == key.size()) {
        return {};
    }
    return key;
}

void InstallerSignature::setTrustedPublicKey(const QByteArray &key)
{
    QMutexLocker lock(&g_keyLock);
    g_overrideKey = key;
}

InstallerSignature::InstallerSignature() : m_state(std::make_unique<State>())
{
    if (sodiumReady()) {
        ::crypto_sign_init(&m_state->sign);
    }
}

InstallerSignature::~InstallerSignature()
{
    ::sodium_memzero(&m_state->sign, sizeof m_state->sign);
}

bool InstallerSignature::setSignature(const QByteArray &file)
{
    if (file.size() == SignatureBytes) {
        m_signature = file;
        return true;
    }
    const QByteArray text = file.trimmed();
    if (text.size() > 200) {
        return false;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != SignatureBytes) {
        return false;
    }
    m_signature = decoded.decoded;
    return true;
}

void InstallerSignature::addData(QByteArrayView bytes)
{
    if (sodiumReady() && !bytes.isEmpty()) {
        ::crypto_sign_update(&m_state->sign, reinterpret_cast<const unsigned char *>(bytes.data()),
                             static_cast<unsigned long long>(bytes.size()));
    }
}

bool InstallerSignature::verify()
{
    const QByteArray key = trustedPublicKey();
    if (!sodiumReady() || key.size() != PublicKeyBytes || m_signature.size() != SignatureBytes) {
        return false;
    }
    QByteArray signature = m_signature; // the call wants a writable buffer
    return ::crypto_sign_final_verify(&m_state->sign, reinterpret_cast<unsigned char *>(signature.data()),
                                      reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

} // namespace tallix
