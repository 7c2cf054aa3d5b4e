#pragma once

#include "documents/CalcCard.h"
#include "documents/CardProducts.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace store {
class Base;
}

// Writing calculation cards for the dishes of the current section.
namespace documents {

// What the cards of the current kind, section and day share.
struct CardSetting
{
    QString workFolder;
    QString date;
    QString kind;
    QString section;
    qint64 kindId = 0; // selects the kind's signatures
    QString organisation;
    QString okud;
    CardPrecision precision;
    // The clock time "hh:mm:ss" of the moment a card is made; part of its number.
    std::function<QString()> time;
};

// Calc: writes the dish's card into the card folder, replacing an older card of the same
// file name, and returns its path. A folder or file that cannot be written throws
// EngineError naming it; an older card is then left whole.
QString Calc(store::Base& base, const CardSetting& setting, const CardDish& dish,
             const QList<CardProductRow>& products);

// MenuItem23Click for the selected dish (none when no row is selected): writes its card
// and returns the message to show.
QString cardForSelectedDish(store::Base& base, const CardSetting& setting, const std::optional<CardDish>& dish,
                            const QList<CardProductRow>& products);

// MenuItem24Click (only the dishes whose "Выбор" is "1") and MenuItem25Click (all dishes):
// writes the cards of the dishes with a price and portions, going on past a card that
// cannot be written, and returns the message to show, empty when there is none.
QString cardsForDishes(store::Base& base, const CardSetting& setting, const QList<CardDish>& dishes,
                       bool onlyMarked, const QList<CardProductRow>& products);

} // namespace documents
