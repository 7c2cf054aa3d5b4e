/*
 * Builds the table and column names of a base from kind, section and dish names or ids, and is the
 * one gate through which identifiers enter SQL: quoteIdent checks the length and every character
 * before wrapping the name in brackets. The fixed parts of the built names use only characters the
 * gate accepts.
 */
#include "store/Naming.h"

#include "store/Error.h"

namespace store {

namespace {

bool allowedChar(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
        return true;
    // Nothing else passes: quotes, brackets, dots and semicolons are refused, so a name cannot
    // close the bracket and add SQL. Ё and ё lie outside the Cyrillic range below and are refused
    // too.
    if (u == ' ' || u == '-' || u == '_' || u == '^')
        return true;
    // Cyrillic А..я, and the numero sign of the column "№".
    return (u >= 0x0410 && u <= 0x044F) || u == 0x2116;
}

// Two names of 30 characters and the fixed parts make 72; leave room for columns.
constexpr int maxIdentifierLength = 100;

} // namespace

QString quoteIdent(const QString& name)
{
    if (name.isEmpty() || name.size() > maxIdentifierLength)
        throw EngineError(QStringLiteral("Недопустимое имя таблицы или столбца: \"%1\"").arg(name));
    for (QChar c : name) {
        if (!allowedChar(c))
            throw EngineError(QStringLiteral("Недопустимое имя таблицы или столбца: \"%1\"").arg(name));
    }
    // Brackets, not double quotes: SQLite reads an unknown double-quoted name as a string.
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString sectionTable(const QString& kind)
{
    return QStringLiteral("PodRazdel_") + kind;
}

QString dishTable(const QString& kind, const QString& section)
{
    // Kind "obr" and section "Супы" give BS_R_obr^PodR_Супы^; the caret is among the allowed
    // characters, so the name can be quoted.
    return QStringLiteral("BS_R_") + kind + QStringLiteral("^PodR_") + section + QLatin1Char('^');
}

QString weightTable(const QString& kind, const QString& section)
{
    return QStringLiteral("GB_R_") + kind + QStringLiteral("^PodR_") + section + QLatin1Char('^');
}

const QStringList& kindColumnPrefixes()
{
    // The accessors below pick these by index, so this order fixes which family each one returns;
    // checkInvariants also walks the whole list.
    static const QStringList prefixes{
        QStringLiteral("Затребовано_num_"), QStringLiteral("Отпущено_num_"), QStringLiteral("Цена_num_"),
        QStringLiteral("Сумма_num_"),       QStringLiteral("НомерКарт_num_"), QStringLiteral("Наценка_num_")};
    return prefixes;
}

QString requestedColumn(const QString& kindId) { return kindColumnPrefixes()[0] + kindId; }
QString issuedColumn(const QString& kindId) { return kindColumnPrefixes()[1] + kindId; }
QString priceColumn(const QString& kindId) { return kindColumnPrefixes()[2] + kindId; }
QString sumColumn(const QString& kindId) { return kindColumnPrefixes()[3] + kindId; }
QString cardColumn(const QString& kindId) { return kindColumnPrefixes()[4] + kindId; }
QString markupColumn(const QString& kindId) { return kindColumnPrefixes()[5] + kindId; }

// Dish id "7" gives the columns 7_num_1 and 7_num_2.
QString onePortionColumn(const QString& dishId)
{
    return dishId + QStringLiteral("_num_1");
}

QString allPortionsColumn(const QString& dishId)
{
    return dishId + QStringLiteral("_num_2");
}

const QStringList& dishColumns()
{
    static const QStringList columns{
        QStringLiteral("id"),           QStringLiteral("Выбор"),  QStringLiteral("Название"),
        QStringLiteral("Цена 1 п"),     QStringLiteral("Порций"), QStringLiteral("Выход"),
        QStringLiteral("Калорийность"), QStringLiteral("Раздел"), QStringLiteral("Номер блюда"),
        QStringLiteral("Б"),            QStringLiteral("Ж"),      QStringLiteral("У")};
    return columns;
}

} // namespace store
