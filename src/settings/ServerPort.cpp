/*
 * Judges a typed port and stores it exactly as typed when accepted; the client's number comes from
 * the normalised form.
 */
#include "settings/ServerPort.h"

#include "numbers/NumberText.h"
#include "settings/SettingRows.h"

#include <QRegularExpression>

namespace settings {

PortCheck checkPort(const QString& text)
{
    QString typed = text;
    // Dots become commas before parsing, so both separators reach the parser in one form.
    typed.replace(QLatin1Char('.'), QLatin1Char(','));
    double value = 0;
    if (!numbers::parseNumberText(typed, &value))
        return {};
    const QString normalised = numbers::formatNumber(value);
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,5}$"));
    // A normalised text with a sign, a fraction or more than five digits fails the pattern; the
    // bound then excludes 65536 to 99999.
    if (wholeNumber.match(normalised).hasMatch() && normalised.toInt() <= 65535)
        return {QString(), normalised.toInt()};
    return {QStringLiteral("Порт сервера должен быть целым числом от 0 до 65535"), 0};
}

PortCheck storePort(store::Base& base, const QString& text)
{
    const PortCheck check = checkPort(text);
    if (check.refusal.isEmpty())
        writeSetting(base, set1::serverPort, text);
    return check;
}

} // namespace settings
