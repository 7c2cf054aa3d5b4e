#pragma once

#include <QList>
#include <QString>

// The contents of the demo work folder: a plausible school canteen.
namespace demo {

struct Product
{
    QString name;
    QString unit;
    QString price; // roubles per unit
};

struct Ingredient
{
    QString product;
    QString onePortion; // kilograms, litres or pieces per portion
};

struct Dish
{
    QString name;
    QString portions;
    QString yield;
    QString calories;
    QString proteins, fats, carbohydrates;
    QString recipe;
    bool chosen;
    QList<Ingredient> ingredients;
};

struct Section
{
    QString name;
    QList<Dish> dishes;
};

struct Kind
{
    QString name;
    QList<Section> sections;
};

const QList<Product>& products();
const QList<Kind>& kinds();
// pol_1 .. pol_14 of every kind.
const QStringList& signatures();
QString organisation();

} // namespace demo
