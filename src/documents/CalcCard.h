#pragma once

#include "settings/Signatures.h"

#include <QList>
#include <QString>

// The calculation card in the unified form OP-1: the products of one dish with their norm,
// price and cost, the cost of the raw set, the sale price and the yield.
namespace documents {

// The cells of the dish's row in the dish list, as shown.
struct CardDish
{
    QString id;
    QString choice; // "Выбор"
    QString name;
    QString price;    // "Цена 1 п"
    QString portions; // "Порций"
    QString recipeNumber;
};

// A product as the card reads it: name from the product grid, the rest from the base.
struct CardProduct
{
    QString name;
    QString code;   // "№" of its requisition row, a number text
    QString price;  // "Цена с наценкой", a number text
    QString weight; // the dish's weight of one portion, a number text
};

// What every card of a kind and day shares.
struct CardHeading
{
    QString organisation;
    QString okud; // "ОКУД (калькуляция)" as typed
    settings::SignatureTexts signatures;
    QString date;
    QString time; // "hh:mm:ss"
};

struct CardPrecision
{
    int money = 2;
    int onePortion = 3;
    int portions = 3;
};

// The whole card document, in the card frame with CR LF line breaks. Products with a zero
// price or weight are left out of the card and of its totals.
QString cardText(const CardDish& dish, const QList<CardProduct>& products, const CardHeading& heading,
                 const CardPrecision& precision);

} // namespace documents
