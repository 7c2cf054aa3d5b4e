#include "app/canteen/DishBaseArea.h"

#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace {
constexpr int dishListWidth = 435;
}

DishBaseArea::DishBaseArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rct_Basa_blud"));

    auto* dishes = new QWidget(this);
    dishes->setFixedWidth(dishListWidth);
    SGBludSpis = new QTableView(dishes);
    SGBludSpis->setObjectName(QStringLiteral("SGBludSpis"));
    auto* dishLayout = new QVBoxLayout(dishes);
    dishLayout->setContentsMargins(0, 0, 0, 0);
    dishLayout->addWidget(SGBludSpis);

    Rct_Gram = new QWidget(this);
    Rct_Gram->setObjectName(QStringLiteral("Rct_Gram"));
    SGGramBlud = new QTableView(Rct_Gram);
    SGGramBlud->setObjectName(QStringLiteral("SGGramBlud"));
    auto* weightLayout = new QVBoxLayout(Rct_Gram);
    weightLayout->setContentsMargins(0, 0, 0, 0);
    weightLayout->addWidget(SGGramBlud);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(dishes);
    layout->addWidget(Rct_Gram, 1);
}
