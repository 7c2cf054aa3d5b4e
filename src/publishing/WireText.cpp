#include "publishing/WireText.h"

#include "store/Error.h"

#include <QSet>
#include <QStringDecoder>

namespace publishing {

namespace {

// Every character of the code page, taken from the codec's own table.
QSet<char32_t> windows1251Repertoire()
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        throw EngineError(QStringLiteral("Нет кодировки Windows-1251 для обмена с сервером меню"));
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    const QString all = decoder.decode(bytes);
    QSet<char32_t> repertoire;
    for (char32_t c : all.toUcs4()) {
        if (c != QChar::ReplacementCharacter)
            repertoire.insert(c);
    }
    return repertoire;
}

} // namespace

QString throughWindows1251(const QString& text)
{
    static const QSet<char32_t> repertoire = windows1251Repertoire();
    QString result;
    result.reserve(text.size());
    // toUcs4 turns a lone surrogate into U+FFFD, which becomes "?" like any other stranger.
    for (char32_t c : text.toUcs4()) {
        if (repertoire.contains(c))
            result += QString::fromUcs4(&c, 1);
        else
            result += QLatin1Char('?');
    }
    return result;
}

QByteArray wireLine(const QString& request)
{
    return throughWindows1251(request).toUtf8() + "\r\n";
}

} // namespace publishing
