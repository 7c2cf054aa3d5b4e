/*
 * Lowers a product's one-portion weight in a dish so that its n-fold, written with three decimals,
 * equals the whole part of the current total. adjustToWholeUnits checks the portions and the
 * stored weights, derives the target text and passes it to findWholeUnitWeight. Only a found
 * weight is stored; both weights and the recalculations are written in one transaction.
 */
#include "calc/WholeUnits.h"

#include "calc/DishCalc.h"
#include "numbers/NumberText.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

#include <cmath>

namespace calc {

namespace {

// Step of the first pass. Each overshoot divides it by ten, so the four passes step by 0,00001
// down to 0,00000001, and the fourth overshoot ends the scan.
constexpr double firstStep = 0.00001;
constexpr int maxOvershoots = 4;

// A product can only read as the target at three decimals when it lies within half a
// thousandth of it; the text comparison runs only near there, keeping a step cheap.
constexpr double targetWindow = 0.002;

QString threeDecimals(double value)
{
    return numbers::VivodDan(numbers::formatNumber(value), 3, 0);
}

} // namespace

WholeUnitSearch findWholeUnitWeight(double w1, long long n, const QString& target, long long stepBudget)
{
    const double portions = double(n);
    const double targetValue = numbers::numberValue(target);
    const auto matches = [&](double w) {
        const double product = portions * w;
        return std::fabs(product - targetValue) < targetWindow && threeDecimals(product) == target;
    };
    // c is the current total, and passing it counts as an overshoot, so the weight found never
    // gives more. For w1 0,29 and 100 portions, w climbs from w0 = 0 by 0,00001 towards 0,29.
    const double c = w1 * portions;
    const double w0 = std::trunc(w1);
    double w = w0;
    double h = firstStep;
    int overshoots = 0;
    WholeUnitSearch search;
    // Each overshoot restarts from w0, so every finer pass rescans the whole range, and all passes
    // share the step budget.
    while (!matches(w) && overshoots < maxOvershoots && search.steps < stepBudget) {
        w += h;
        ++search.steps;
        if (portions * w > c) {
            w = w0;
            h /= 10;
            ++overshoots;
        }
    }
    // Tested again because the loop also ends on overshoots or on the budget.
    search.found = matches(w);
    search.onePortion = w;
    return search;
}

WholeUnitOutcome adjustToWholeUnits(store::Base& base, const QString& r, const QString& pr, const QString& id_bl,
                                    const QString& id_prod, const QString& portionsText)
{
    WholeUnitOutcome outcome;
    const QString portions = numbers::VivodDan(numbers::chislo(portionsText), 0, 0);
    bool whole = false;
    const long long n = portions.toLongLong(&whole);
    if (!whole)
        throw EngineError(QStringLiteral("\"%1\" не является целым числом порций").arg(portions));
    if (n == 0) {
        outcome.message = QStringLiteral("Не указано количество порций");
        return outcome;
    }

    const QString weights = store::weightTable(r, pr);
    const QString onePortionColumn = store::onePortionColumn(id_bl);
    const QString allPortionsColumn = store::allPortionsColumn(id_bl);
    const double w1 = numbers::numberValue(store::SchitDan(base, onePortionColumn, weights, id_prod, 1));
    const QString wN = store::SchitDan(base, allPortionsColumn, weights, id_prod, 1);
    if (w1 == 0) {
        outcome.message = QStringLiteral("Не указан примерная граммовка");
        return outcome;
    }

    // Whole part of the stored form of the product, so 0,29 × 100 gives 29 and not 28.
    const QString target = numbers::formatNumber(std::trunc(numbers::numberValue(numbers::formatNumber(w1 * double(n))))) + QStringLiteral(",000");
    // A total below one, such as 0,005 × 100 = 0,5, has a zero whole part and is refused.
    if (target == QLatin1String("0,000")) {
        outcome.message = QStringLiteral("Вы хотите получить НОЛЬ целых?\nЯ не буду это делать");
        return outcome;
    }
    // The stored total already reads as its whole part with three decimals, so no search is run.
    if (numbers::VivodDan(wN, 3, 0) == target) {
        outcome.message = QStringLiteral("Количество продуктов и так целое число");
        return outcome;
    }

    const WholeUnitSearch search = findWholeUnitWeight(w1, n, target);
    if (!search.found) {
        outcome.message = QStringLiteral("Не удалось подобрать");
        return outcome;
    }

    outcome.onePortion = numbers::formatNumber(search.onePortion);
    outcome.allPortions = target;
    store::Transaction transaction(base);
    store::ZapisDan(base, weights, onePortionColumn, outcome.onePortion, id_prod);
    store::ZapisDan(base, weights, allPortionsColumn, outcome.allPortions, id_prod);
    RaschetCenBlud(base, r, pr, id_bl);
    const QString chosen = store::SchitDan(base, QStringLiteral("Выбор"), store::dishTable(r, pr), id_bl, 0);
    if (chosen == QLatin1String("1"))
        RaschetGramSumObs(base, r, pr);
    transaction.commit();
    return outcome;
}

} // namespace calc
