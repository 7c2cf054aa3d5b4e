#include "days/BaseFileCopy.h"

#include "store/Base.h"
#include "store/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <sqlcipher/sqlite3.h>

namespace days {

namespace {

constexpr qint64 chunkSize = 1 << 20;

const QStringList& logSuffixes()
{
    static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-journal"),
                                      QStringLiteral("-shm")};
    return suffixes;
}

// Committed work the base file alone does not hold yet: a write-ahead log or a journal.
bool hasPendingLog(const QString& path)
{
    return QFileInfo(path + QStringLiteral("-wal")).size() > 0 ||
           QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

void requireNoOperation(store::Base& connection)
{
    if (!sqlite3_get_autocommit(connection.handle()))
        throw EngineError(QStringLiteral("Нельзя копировать базу, пока не закончена работа с ней"));
}

// Brings the source file up to date: the connection's own base is checkpointed; another
// base with a log left behind (the program stopped while it was open) is attached for a
// moment, which recovers its log, and checkpointed.
void settleSource(store::Base& connection, const QString& source)
{
    if (samePath(connection.path(), source)) {
        if (connection.isOpen() || hasPendingLog(source)) {
            requireNoOperation(connection);
            connection.checkpoint();
        }
    } else if (hasPendingLog(source)) {
        requireNoOperation(connection);
        {
            store::Statement attach =
                connection.prepare(QStringLiteral("ATTACH DATABASE ? AS \"copySource\""));
            attach.bind(1, source);
            attach.run();
        }
        try {
            connection.exec(QStringLiteral("SELECT count(*) FROM \"copySource\".sqlite_master"));
            connection.exec(QStringLiteral("PRAGMA \"copySource\".wal_checkpoint(TRUNCATE)"));
        } catch (const EngineError&) {
            connection.exec(QStringLiteral("DETACH DATABASE \"copySource\""));
            throw;
        }
        connection.exec(QStringLiteral("DETACH DATABASE \"copySource\""));
    }
    if (hasPendingLog(source))
        throw EngineError(
            QStringLiteral("Не удалось записать последние изменения в файл базы %1; копирование отменено")
                .arg(source));
}

// A short write sets no error on the file: the system's last error tells why.
QString writeError(const QSaveFile& out)
{
    return out.error() != QFileDevice::NoError ? out.errorString() : qt_error_string(errno);
}

[[noreturn]] void copyFailed(const QString& source, const QString& target, const QString& reason)
{
    throw EngineError(QStringLiteral("Не удалось скопировать базу %1 в %2: %3").arg(source, target, reason));
}

} // namespace

bool samePath(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

void copyBaseFile(store::Base& connection, const QString& source, const QString& target)
{
    if (samePath(connection.path(), target))
        throw EngineError(QStringLiteral("База %1 открыта и не может быть заменена").arg(target));
    settleSource(connection, source);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        copyFailed(source, target, in.errorString());
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        throw EngineError(QStringLiteral("Не удалось создать папку %1").arg(folder));

    // Until commit() the copy lives under a temporary name, removed again on any failure.
    // Writes are unbuffered and each is checked whole: QSaveFile would rename a copy cut
    // short by a full disk as if it were complete.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        copyFailed(source, target, out.errorString());
    const auto abandon = [&](const QString& reason) {
        out.cancelWriting();
        copyFailed(source, target, reason);
    };
    for (QByteArray chunk = in.read(chunkSize); !chunk.isEmpty(); chunk = in.read(chunkSize)) {
        if (out.write(chunk) != chunk.size())
            abandon(writeError(out));
    }
    if (in.error() != QFileDevice::NoError)
        abandon(in.errorString());
    // A log left beside a replaced base would be replayed onto the new copy.
    for (const QString& suffix : logSuffixes()) {
        QFile log(target + suffix);
        if (log.exists() && !log.remove())
            abandon(log.errorString());
    }
    if (!out.commit())
        copyFailed(source, target, out.errorString());
}

} // namespace days
