/*
 * Encodes text to Windows-1251 by hand. ASCII passes through unchanged. Upper-half characters are
 * looked up in a table built once from Qt's decoder, and any other character becomes an HTML
 * numeric character reference.
 */
#include "documents/Encoding.h"

#include <QHash>
#include <QStringDecoder>

namespace documents {

namespace {

// The upper half of the code page as the system's converter decodes it, turned around.
QHash<char32_t, char> upperHalf()
{
    QHash<char32_t, char> bytes;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        // A fresh stateless decoder for each byte keeps one undecodable byte from affecting the
        // next.
        QStringDecoder decoder("windows-1251", QStringConverter::Flag::Stateless);
        const char in = char(byte);
        const QString decoded = decoder.decode(QByteArrayView(&in, 1));
        if (!decoder.hasError() && decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter)
            bytes.insert(decoded[0].unicode(), in);
    }
    return bytes;
}

} // namespace

QByteArray toWindows1251(const QString& text)
{
    // The table is built once, on first use.
    static const QHash<char32_t, char> table = upperHalf();
    QByteArray out;
    out.reserve(text.size());
    // Working on UCS-4 code points means a character outside the BMP yields one reference, not two
    // surrogate halves.
    for (const char32_t ch : text.toUcs4()) {
        if (ch < 0x80) {
            out.append(char(ch));
            continue;
        }
        const auto found = table.constFind(ch);
        if (found != table.constEnd())
            out.append(*found);
        else
            out.append("&#" + QByteArray::number(quint32(ch)) + ';');
    }
    return out;
}

} // namespace documents
