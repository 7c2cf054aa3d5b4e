/*
 * Stores edits to a dish's fields and to a product's one-portion weight, then runs the
 * recalculations that depend on them in the same transaction. Both setters refuse bad input and
 * build the stored text before opening the transaction. The dish's choice flag in column 1 decides
 * whether the section totals are recomputed too.
 */
#include "dishes/DishAttributes.h"

#include "calc/DishCalc.h"
#include "numbers/NumberText.h"
#include "numbers/TypedAmount.h"
#include "dishes/DishId.h"
#include "dishes/DishList.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace dishes {

namespace {

constexpr int portionsColumn = 4;
constexpr int choiceColumn = 1;

// Portions go through chislo and then VivodDan with 0. Columns 5, 7 and 8 store an empty entry as
// one space, and columns 6 and 9 to 11 go through chislo. Any other column throws.
QString storedForm(int column, const QString& typed)
{
    switch (column) {
    case portionsColumn:
        return numbers::VivodDan(numbers::chislo(typed), 0, 0);
    case 5: // "Выход"
    case 7: // "Раздел"
    case 8: // "Номер блюда"
        return typed.isEmpty() ? QStringLiteral(" ") : typed;
    case 6:  // "Калорийность"
    case 9:  // "Б"
    case 10: // "Ж"
    case 11: // "У"
        return numbers::chislo(typed);
    default:
        throw EngineError(QStringLiteral("Столбец %1 блюда не редактируется").arg(column));
    }
}

bool isChosen(store::Base& base, const QString& kind, const QString& section, const QString& dishId)
{
    return store::SchitDan(base, store::dishColumns()[choiceColumn], store::dishTable(kind, section), dishId,
                           0) == QLatin1String("1");
}

} // namespace

// Only the portions column is checked here; other columns pass, and unsupported ones are refused
// by storedForm.
QString dishAttributeRefusal(int column, const QString& typed)
{
    return column == portionsColumn ? numbers::amountRefusal(typed) : QString();
}

QString setDishAttribute(store::Base& base, const QString& kind, const QString& section,
                         const QString& dishId, int column, const QString& typed)
{
    if (const QString refusal = dishAttributeRefusal(column, typed); !refusal.isEmpty())
        throw EngineError(refusal);
    const QString value = storedForm(column, typed);
    const QString id = checkedId(dishId);
    store::Transaction transaction(base);
    const std::optional<store::DishRow> dish = readDish(base, kind, section, id);
    // When there is no such dish, nothing is written and an empty text is returned. The row read
    // here also supplies the choice flag used below.
    if (!dish)
        return QString();
    store::ZapisDan(base, store::dishTable(kind, section), store::dishColumns()[column], value, id);
    if (column == portionsColumn) {
        calc::RaschetKolGram(base, kind, section, id);
        if ((*dish)[choiceColumn] == QLatin1String("1"))
            calc::RaschetGramSumObs(base, kind, section);
    }
    transaction.commit();
    return value;
}

QString setOnePortionWeight(store::Base& base, const QString& kind, const QString& section,
                            const QString& dishId, const QString& productId, const QString& typed)
{
    const QString id = checkedId(dishId);
    const QString product = checkedId(productId);
    if (const QString refusal = numbers::amountRefusal(typed); !refusal.isEmpty())
        throw EngineError(refusal);
    const QString value = numbers::chislo(typed);
    store::Transaction transaction(base);
    // The weight is written first, so the recalculations that follow work from the new value.
    store::ZapisDan(base, store::weightTable(kind, section), store::onePortionColumn(id), value, product);
    calc::RaschetKolGram(base, kind, section, id, product);
    calc::RaschetCenBlud(base, kind, section, id);
    if (isChosen(base, kind, section, id))
        calc::RaschetGramSumObs(base, kind, section);
    transaction.commit();
    return value;
}

} // namespace dishes
