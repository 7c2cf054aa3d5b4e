/*
 * Converts the server password between clear text and its stored "enc1:" form with a libsodium
 * secretbox, and reads or writes set_1 row 6 in that form. Storing may create the key, but reading
 * only uses an existing one. Any failure while reading gives an empty password.
 */
#include "settings/ServerPassword.h"

#include "settings/SecretKey.h"
#include "settings/SettingRows.h"
#include "store/Error.h"
#include "store/TableOps.h"

#include <optional>
#include <sodium.h>

namespace settings {

namespace {

const QLatin1String prefix("enc1:");

// Row 6 is read and written here directly: the row functions route it through this file.
const QString passwordRow = QString::number(set1::serverPassword);

} // namespace

QString protectPassword(const QString& password)
{
    // An empty password never creates the key file.
    if (password.isEmpty())
        return QString();
    const SecretKey key = SecretKey::loadOrCreate();
    const QByteArray message = password.toUtf8();
    // The layout is the nonce, then the MAC and ciphertext that crypto_secretbox_easy writes
    // together. Example: a 3-byte password makes 24 + 16 + 3 = 43 bytes, which become 60 base64
    // characters after the prefix.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
                      Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()), message.size(), nonce,
                          key.bytes());
    return prefix + QString::fromLatin1(sealed.toBase64());
}

QString revealPassword(const QString& stored)
{
    if (!stored.startsWith(prefix))
        return stored;
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        stored.mid(prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& sealed = decoded.decoded;
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Invalid base64, or fewer bytes than nonce and MAC, reads as empty without touching the key
    // file.
    if (!decoded || sealed.size() < overhead)
        return QString();
    const std::optional<SecretKey> key = SecretKey::loadExisting();
    if (!key)
        return QString();
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray message(sealed.size() - overhead, Qt::Uninitialized);
    // The length passed covers MAC and ciphertext. A wrong key or altered bytes fail the MAC check
    // and give an empty password.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key->bytes()) != 0)
        return QString();
    const QString password = QString::fromUtf8(message);
    sodium_memzero(message.data(), message.size());
    return password;
}

QString serverPassword(store::Base& base)
{
    return revealPassword(
        store::SchitDan(base, QStringLiteral("set_1"), QStringLiteral("Setting"), passwordRow, 0));
}

void setServerPassword(store::Base& base, const QString& password)
{
    store::ZapisDan(base, QStringLiteral("Setting"), QStringLiteral("set_1"), protectPassword(password),
                    passwordRow);
}

} // namespace settings
