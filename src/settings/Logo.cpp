#include "settings/Logo.h"

#include "store/Error.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cerrno>

namespace settings {

namespace {

constexpr int logoSide = 50;
constexpr int logoQuality = 90;

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

} // namespace

QString logoPath(const QString& workFolder)
{
    return QDir(workFolder).filePath(QStringLiteral("logo.jpg"));
}

QString chooseLogo(const QString& workFolder, const QString& chosenPath)
{
    const QString target = logoPath(workFolder);
    if (sameFile(chosenPath, target))
        return QStringLiteral("Этот файл уже используется");

    // The content decides, not the name: a picture of another format is refused too.
    QImageReader reader(chosenPath);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.format() == "jpeg" ? reader.read() : QImage();
    if (picture.isNull())
        return QStringLiteral("Файл %1 не удалось прочитать как рисунок JPEG")
            .arg(QDir::toNativeSeparators(chosenPath));

    const QImage logo = picture.scaled(logoSide, logoSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!logo.save(&buffer, "JPEG", logoQuality))
        throw EngineError(QStringLiteral("Не удалось записать рисунок в формате JPEG"));
    // Written under a temporary name and renamed, so a failed write keeps the old logo. The
    // write is unbuffered and checked whole: a short write (full disk) must not be renamed.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(jpeg) != jpeg.size()) {
        // A short write sets no error on the file: the system's last error tells why.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
        file.cancelWriting();
        throw EngineError(QStringLiteral("Не удалось записать файл %1: %2").arg(target, reason));
    }
    if (!file.commit())
        throw EngineError(QStringLiteral("Не удалось записать файл %1: %2").arg(target, file.errorString()));
    return QString();
}

} // namespace settings
