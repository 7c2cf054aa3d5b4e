/*
 * Checks kind and section names against the naming rule and returns the message for the first rule
 * the name breaks. allowedChar, nameLength and the message helpers are combined by addRefusal and
 * renameRefusal, which check the same rules in a different order.
 */
#include "menu/NameRule.h"

#include <QStringView>

namespace menu {

namespace {

bool allowedChar(char32_t c)
{
    // Ranges are by code point: U+0410 to U+044F covers А to я, so Ё, ё and every other letter
    // fall outside and are refused.
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')
           || (c >= U'\u0410' && c <= U'\u044F') || c == U' ' || c == U'-';
}

QString lengthMessage(NameOf what)
{
    return what == NameOf::Kind ? QStringLiteral("Длина имени раздела не может бльше 30 символов")
                                : QStringLiteral("Длина имени подраздела не может бльше 30 символов");
}

QString charactersMessage(NameOf what)
{
    return what == NameOf::Kind
               ? QStringLiteral("Имя раздела может содержать только буквы, цифры, знак пробела и тере")
               : QStringLiteral("Имя подраздела может содержать только буквы, цифры, знак пробела и тере");
}

QString emptyMessage()
{
    return QStringLiteral("Название не может быть пустым");
}

} // namespace

int ZapretSimv(const QString& s)
{
    // toUcs4 turns a lone surrogate into U+FFFD, which is refused like any other stranger.
    for (char32_t c : s.toUcs4()) {
        if (!allowedChar(c))
            return 1;
    }
    return 0;
}

int nameLength(const QString& name)
{
    return int(name.toUcs4().size());
}

bool nameTaken(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

QString takenMessage()
{
    return QStringLiteral("Такое название уже есть");
}

QString addRefusal(const QString& name, NameOf what)
{
    // A 31-character name holding "!" is refused here for its length, while renameRefusal reports
    // its characters.
    if (nameLength(name) > maxNameLength)
        return lengthMessage(what);
    if (ZapretSimv(name))
        return charactersMessage(what);
    // Emptiness comes last because an empty name passes both earlier checks: its length is 0 and
    // ZapretSimv returns 0 for it.
    if (name.isEmpty())
        return emptyMessage();
    return QString();
}

QString renameRefusal(const QString& name, NameOf what)
{
    if (ZapretSimv(name))
        return charactersMessage(what);
    if (nameLength(name) > maxNameLength)
        return lengthMessage(what);
    // An empty name would leave table names without their kind or section part.
    if (name.isEmpty())
        return emptyMessage();
    return QString();
}

} // namespace menu
