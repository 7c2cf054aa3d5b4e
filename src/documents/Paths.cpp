#include "documents/Paths.h"

#include "store/Files.h"

#include <QDir>

namespace documents {

namespace {

// The longest file name the file systems here accept, in bytes.
constexpr qsizetype nameMaxBytes = 255;
const QString cardSuffix = QStringLiteral(".html");

} // namespace

QString menuFolder(const QString& workFolder, const QString& date, const QString& kind)
{
    return QDir(store::dayFolder(workFolder, date)).filePath(QStringLiteral("menu/") + kind);
}

QString spreadsheetFolder(const QString& workFolder, const QString& date)
{
    return QDir(store::dayFolder(workFolder, date)).filePath(QStringLiteral("excel"));
}

QString spreadsheetPath(const QString& workFolder, const QString& date, const QString& kind)
{
    return QDir(spreadsheetFolder(workFolder, date)).filePath(date + QLatin1Char('_') + kind + QStringLiteral(".xlsx"));
}

QString cardFolder(const QString& workFolder, const QString& date, const QString& kind, const QString& section)
{
    return QDir(store::dayFolder(workFolder, date)).filePath(QStringLiteral("calc/%1/%2").arg(kind, section));
}

QString cardFileName(const QString& dishName)
{
    static const QString removed = QStringLiteral("<>:«/\\|?*\"") + QChar(u'\0');
    QString stem;
    for (const QChar ch : dishName)
        if (!removed.contains(ch))
            stem += ch;
    // A dish name may have 255 characters, more bytes than a file name may hold: the
    // name is cut at a whole character so that it still ends in ".html".
    const qsizetype room = nameMaxBytes - cardSuffix.toUtf8().size();
    while (stem.toUtf8().size() > room)
        stem.chop(stem.back().isLowSurrogate() ? 2 : 1);
    return stem + cardSuffix;
}

} // namespace documents
