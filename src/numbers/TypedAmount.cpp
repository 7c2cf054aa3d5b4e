/*
 * Checks typed amounts and mark-ups against their limits, reading points as commas. A text that
 * does not read as a number gets no refusal. For example, "1.000,5" becomes "1,000,5", which fails
 * to read and so passes.
 */
#include "numbers/TypedAmount.h"

#include "numbers/NumberText.h"

namespace numbers {

namespace {

// Points are typed as often as commas; both mean the decimal separator.
bool typedValue(const QString& typed, double* value)
{
    QString text = typed;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return parseNumberText(text, value);
}

QString tooLarge()
{
    return QStringLiteral("Слишком большое число. Введите число меньше 1 000 000 000.");
}

} // namespace

QString amountRefusal(const QString& typed)
{
    double value = 0;
    if (!typedValue(typed, &value))
        return QString();
    if (value < 0)
        return QStringLiteral("Число не может быть отрицательным. Введите число от 0 до 999 999 999.");
    // The limit is exclusive: 999 999 999,99 passes and 1 000 000 000 is refused.
    if (value >= amountLimit)
        return tooLarge();
    return QString();
}

QString markupRefusal(const QString& typed)
{
    double value = 0;
    if (!typedValue(typed, &value))
        return QString();
    if (value < -100)
        return QStringLiteral("Наценка не может быть меньше -100 %. Введите число от -100 до 999 999 999.");
    if (value >= amountLimit)
        return tooLarge();
    return QString();
}

} // namespace numbers
