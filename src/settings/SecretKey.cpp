/*
 * Loads the 32-byte key file beside the deployment settings, or creates it when absent, using
 * libsodium for random bytes and wiping. loadOrCreate tries loadExisting first and refuses to
 * replace a file that exists but is unusable. Otherwise it writes a new key through a temporary
 * file linked into place. A move leaves the source zeroed.
 */
#include "settings/SecretKey.h"

#include "settings/Deployment.h"
#include "store/Error.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <sodium.h>
#include <unistd.h>

namespace settings {

namespace {

void ensureSodium()
{
    // sodium_init returns a negative value only on failure, and it may be called again after a
    // success.
    if (sodium_init() < 0)
        throw EngineError(QStringLiteral("Не удалось подготовить библиотеку шифрования"));
}

} // namespace

SecretKey::~SecretKey()
{
    sodium_memzero(m_bytes.data(), m_bytes.size());
}

SecretKey::SecretKey(SecretKey&& other) noexcept : m_bytes(other.m_bytes)
{
    sodium_memzero(other.m_bytes.data(), other.m_bytes.size());
}

QString SecretKey::filePath()
{
    return QDir(Deployment::configFolder()).filePath(QStringLiteral("secret.key"));
}

std::optional<SecretKey> SecretKey::loadExisting()
{
    ensureSodium();
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than a key is read, so a longer file shows as the wrong size; only exactly 32
    // bytes make a key.
    QByteArray content = file.read(qint64(sizeof m_bytes) + 1);
    std::optional<SecretKey> key;
    if (content.size() == qsizetype(sizeof m_bytes)) {
        key.emplace(SecretKey());
        std::copy(content.cbegin(), content.cend(), key->m_bytes.begin());
    }
    sodium_memzero(content.data(), content.size());
    return key;
}

SecretKey SecretKey::loadOrCreate()
{
    if (std::optional<SecretKey> key = loadExisting())
        return std::move(*key);
    const QString path = filePath();
    // A file that exists but gives no key is not overwritten, since a new key would leave
    // passwords stored under the old one undecryptable.
    if (QFile::exists(path))
        throw EngineError(
            QStringLiteral("Файл ключа %1 повреждён: удалите его и введите пароль сервера заново").arg(path));
    const QString folder = Deployment::configFolder();
    if (!QDir().mkpath(folder))
        throw EngineError(QStringLiteral("Не удалось создать папку %1").arg(folder));

    // Written whole under a temporary name (mode 0600) and then linked to its name, so no
    // reader ever sees a short key and a key made meanwhile is never replaced.
    SecretKey key;
    randombytes_buf(key.m_bytes.data(), key.m_bytes.size());
    QByteArray temporary = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw EngineError(
            QStringLiteral("Не удалось записать файл ключа %1: %2").arg(path, qt_error_string()));
    const bool written = ::write(fd, key.m_bytes.data(), key.m_bytes.size()) == ssize_t(key.m_bytes.size()) &&
                         ::fsync(fd) == 0;
    // errno is captured here, before close and unlink can change it.
    const QString writeError = qt_error_string();
    ::close(fd);
    // link fails when the name already exists, so a key another process made meanwhile is kept,
    // and loadExisting below returns that key.
    const bool linked = written && ::link(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    const QString linkError = qt_error_string();
    ::unlink(temporary.constData());
    if (linked)
        return key;
    if (std::optional<SecretKey> made = loadExisting())
        return std::move(*made);
    throw EngineError(
        QStringLiteral("Не удалось записать файл ключа %1: %2").arg(path, written ? linkError : writeError));
}

} // namespace settings
