/*
 * Makes folders and writes document files, turning every failure into an EngineError that names
 * the path with native separators. writeDocument encodes the text to Windows-1251, appends CR LF
 * and writes through QSaveFile, so the old file is replaced only when commit succeeds.
 */
#include "documents/DocumentFile.h"

#include "documents/Encoding.h"
#include "store/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace documents {

void makeFolder(const QString& path)
{
    // isDir is checked as well, so the call returns only when a folder stands at the path.
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir())
        throw EngineError(QStringLiteral("Не удалось создать папку %1").arg(QDir::toNativeSeparators(path)));
}

void writeDocument(const QString& path, const QString& text)
{
    const QByteArray bytes = toWindows1251(text) + "\r\n";
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows at once and is never renamed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()) {
        // An open or write failure may leave the file's own error unset; the system errno text is
        // used then.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        // Cancelling discards the temporary file, so the older file at the path stays untouched.
        file.cancelWriting();
        throw EngineError(
            QStringLiteral("Не удалось записать файл %1: %2").arg(QDir::toNativeSeparators(path), reason));
    }
    if (!file.commit())
        throw EngineError(QStringLiteral("Не удалось записать файл %1: %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace documents
