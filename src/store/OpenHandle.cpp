/*
 * Opens an SQLCipher base in one of three access modes and proves the key before handing out the
 * handle. A caller gets either a working connection or an error code with its text.
 */
#include "store/OpenHandle.h"

#include <QFileInfo>
#include <QUrl>
#include <sqlcipher/sqlite3.h>

namespace store {

int openKeyed(const QString& path, const QString& password, Access access, sqlite3** db, QString* message)
{
    *db = nullptr;
    QByteArray name = path.toUtf8();
    int flags = SQLITE_OPEN_READWRITE;
    // The read-only modes go through a file URI, because mode and immutable are URI parameters, so
    // the path is encoded as a URL.
    if (access != Access::readWrite) {
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(access == Access::immutable ? QStringLiteral("mode=ro&immutable=1") : QStringLiteral("mode=ro"));
        name = url.toEncoded();
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(name.constData(), &handle, flags, nullptr);
    // 4 KiB pages: whole-table recalculations read and write a quarter of the pages. Set as
    // the default before keying, so bases attached to this connection use it too.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, "PRAGMA cipher_default_page_size = 4096", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        const QByteArray key = password.toUtf8();
        rc = sqlite3_key(handle, key.constData(), key.size());
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // sqlite3_open_v2 can return a handle even when it fails, so its message is preferred when
    // there is one; closing a null handle does nothing.
    if (rc != SQLITE_OK) {
        if (message)
            *message = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc));
        sqlite3_close_v2(handle);
        return rc;
    }
    *db = handle;
    return SQLITE_OK;
}

bool writablePlace(const QString& path)
{
    const QFileInfo file(path);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

} // namespace store
