/*
 * Turns dish rows into card files. Calc builds the heading from the settings and the kind's
 * signatures, reads the products, renders the card text and writes it under the card folder,
 * throwing EngineError on a folder or file failure. cardForSelectedDish and cardsForDishes check
 * each dish's price and portions first. They catch the errors and turn them, and any skips, into
 * the message to show.
 */
#include "documents/Cards.h"

#include "documents/DocumentFile.h"
#include "documents/Paths.h"
#include "numbers/NumberText.h"
#include "store/Error.h"

namespace documents {

namespace {

const QString written = QStringLiteral("Калькуляционная карточка сфорирована");

// A price or portion count is compared as a number after chislo has read the cell, not as text.
bool isZero(const QString& cell)
{
    return numbers::numberValue(numbers::chislo(cell)) == 0;
}

} // namespace

QString Calc(store::Base& base, const CardSetting& setting, const CardDish& dish,
             const QList<CardProductRow>& products)
{
    // setting.time() is called once per Calc, so each card in a batch gets the clock time of its
    // own moment.
    const CardHeading heading{setting.organisation, setting.okud, settings::readSignatures(base, setting.kindId),
                              setting.date, setting.time()};
    const QString text = cardText(dish, readCardProducts(base, setting.kind, setting.section, dish.id, products),
                                  heading, setting.precision);
    // makeFolder throws when the folder cannot be made, so writeDocument is then never reached.
    const QString folder = cardFolder(setting.workFolder, setting.date, setting.kind, setting.section);
    makeFolder(folder);
    const QString path = folder + u'/' + cardFileName(dish.name);
    writeDocument(path, text);
    return path;
}

QString cardForSelectedDish(store::Base& base, const CardSetting& setting, const std::optional<CardDish>& dish,
                            const QList<CardProductRow>& products)
{
    if (!dish)
        return QStringLiteral("Вы не выбрали блюдо");
    if (isZero(dish->price))
        return QStringLiteral("У выбранного блюда отсутствует цена за 1п");
    if (isZero(dish->portions))
        return QStringLiteral("У выбранного блюда не указано количество порций");
    try {
        // The returned path is not needed here; only a thrown error changes the message.
        Calc(base, setting, *dish, products);
    } catch (const EngineError& error) {
        return error.text();
    }
    return written;
}

QString cardsForDishes(store::Base& base, const CardSetting& setting, const QList<CardDish>& dishes,
                       bool onlyMarked, const QList<CardProductRow>& products)
{
    bool skipped = false;
    QStringList failures;
    for (const CardDish& dish : dishes) {
        // With onlyMarked, only a "Выбор" cell of exactly "1" selects a dish; any other text skips
        // it without setting skipped.
        if (onlyMarked && dish.choice != QStringLiteral("1"))
            continue;
        // A dish lacking a price or portions is not written; one shared note reports all such
        // dishes.
        if (isZero(dish.price) || isZero(dish.portions)) {
            skipped = true;
            continue;
        }
        try {
            Calc(base, setting, dish, products);
        } catch (const EngineError& error) {
            failures.append(error.text());
        }
    }
    // A folder that cannot be made fails every card the same way: it is said once.
    failures.removeDuplicates();
    QStringList message;
    // With nothing skipped and nothing failed the result is empty. For example, two dishes written
    // and one without a price give the written text plus this note. Failure texts follow, each on
    // its own CR LF line.
    if (skipped)
        message.append(written + QStringLiteral("\r\nТе блюда, у которых отсутствует цена за 1п или не указано "
                                                "количество порций, не были расчитаны"));
    message += failures;
    return message.join(QStringLiteral("\r\n"));
}

} // namespace documents
