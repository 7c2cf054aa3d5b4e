#pragma once

#include <QString>

namespace store {
class Base;
}

// Derived columns of one section: `r` is the kind name and `pr` the section name, which
// name the section's dish table and weight table. Results are stored unrounded in the
// normalised number text; nothing here refreshes a grid: the window reloads what it shows.
// Each procedure is one transaction; called inside a caller's transaction it nests.
namespace calc {

// "Цена с наценкой" := p + p × m / 100 in every weight-table row that has a requisition
// row, p and m being the price and mark-up of kind number `id_r`. Other rows keep theirs.
void RaschetCenSNac(store::Base& base, const QString& r, const QString& pr, const QString& id_r);

// Price of one portion: for dish `id_bl` (every dish, in table order, when empty)
// "Доп" := "Цена с наценкой" × W1 in every weight row and "Цена 1 п" := the sum of "Доп".
// A dish id that is not in the dish table changes nothing.
void RaschetCenBlud(store::Base& base, const QString& r, const QString& pr, const QString& id_bl = QString());

// Weight for the number of portions: WN := W1 × "Порций" for dish `id_bl` (every dish when
// empty), in the row of product `id` (every product when empty).
void RaschetKolGram(store::Base& base, const QString& r, const QString& pr, const QString& id_bl = QString(),
                    const QString& id = QString());

// "Кол-во продуктов" := the sum of WN over the chosen dishes (0 when none is chosen), then
// "Сумма" := "Кол-во продуктов" × "Цена с наценкой", in every weight row.
void RaschetGramSumObs(store::Base& base, const QString& r, const QString& pr);

// "Сумма" := "Кол-во продуктов" × "Цена с наценкой" in every weight row.
void RaschetSumObs_v_Gram(store::Base& base, const QString& r, const QString& pr);

// After a price or mark-up of kind number `id_r` changed: RaschetCenSNac followed by
// RaschetSumObs_v_Gram for every section of kind `r`, as one transaction.
void recalculateKindPrices(store::Base& base, const QString& r, const QString& id_r);

// The total of column `sltb` of table `tbl` (with blud_itogo = 1 only rows whose "Выбор"
// is "1"), rounded to `toch_deng` decimals, in the normalised form; "0" when no row counts.
QString Itogo(store::Base& base, const QString& tbl, const QString& sltb, int blud_itogo, int toch_deng);

} // namespace calc
