// SPDX-FileCopyrightText: 2026 The Zelbo's Telephone Directory authors
// SPDX-License-Identifier: MIT
#include "originseal.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace engine {

namespace {

constexpr qsizetype secretBytes = 32;

QByteArray randomSecret() {
    QByteArray secret(secretBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    return secret;
}

// The secret of the file, when it is one that only this user may read.
QByteArray readSecret(const QString& path) {
    QFile file(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!file.open(QIODevice::ReadOnly) || (file.permissions() & others))
        return {};
    const QByteArray secret = file.read(secretBytes + 1);
    return secret.size() == secretBytes ? secret : QByteArray();
}

// Written whole under another name and moved into place only if no secret is there yet, so
// that two engines starting at once agree on the one that is.
QByteArray madeSecret(const QString& path) {
    const QByteArray secret = randomSecret();
    const QString draft = path + QStringLiteral(".%1").arg(QRandomGenerator::system()->generate());
    QFile file(draft);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    const bool written = file.write(secret) == secretBytes && file.flush();
    file.close();
    if (!written || !QFile::rename(draft, path)) {
        QFile::remove(draft);
        return readSecret(path);
    }
    return secret;
}

QByteArray loadSecret() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return randomSecret();
    const QString folder = data + QStringLiteral("/zelbo-directory");
    const QString path = folder + QStringLiteral("/engine-secret");
    QByteArray secret = readSecret(path);
    // One that others could read, or that is no secret of this engine's, is replaced; read
    // again first, since another engine starting beside this one may have just put its own in
    // place (whole, by a rename) after the first reading found none.
    if (secret.isEmpty() && QFile::exists(path))
        secret = readSecret(path);
    if (secret.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    if (secret.isEmpty() && QDir().mkpath(folder))
        secret = madeSecret(path);
    return secret.isEmpty() ? randomSecret() : secret;
}

const QByteArray& userSecret() {
    static const QByteArray secret = loadSecret();
    return secret;
}

} // namespace

// BLAKE2b under HMAC: as sound as SHA-256 here, and six times as fast over the stored pieces
// (15 against 86 ms for the 12 MB of a million entries' order and letters).
OriginSeal::OriginSeal(QByteArrayView purpose)
    : m_mac(std::make_unique<QMessageAuthenticationCode>(QCryptographicHash::Blake2b_256,
                                                         userSecret())) {
    add(purpose);
}

OriginSeal& OriginSeal::add(QByteArrayView bytes) {
    // Each part's length first, so that no two lists of parts run together alike.
    add(qint64(bytes.size()));
    m_mac->addData(bytes.data(), bytes.size());
    return *this;
}

OriginSeal& OriginSeal::add(qint64 number) {
    const QByteArray text = QByteArray::number(number) + '\n';
    m_mac->addData(text);
    return *this;
}

QByteArray OriginSeal::text() {
    return m_mac->result().toHex();
}

bool OriginSeal::matches(const QByteArray& stored) {
    const QByteArray expected = text();
    if (stored.size() != expected.size())
        return false;
    char differs = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        differs |= char(expected[i] ^ stored[i]);
    return differs == 0;
}

} // namespace engine
