#pragma once

#include "calc/Recalculation.h"

#include <QString>

namespace store {
class Base;
}

// Choosing dishes for the day ("Выбор" "1" or "0") with the totals that follow the choice.
namespace dishes {

// Chooses or unchooses one dish, then recomputes the section's product totals.
void Mas_chbx_Change(store::Base& base, const QString& kind, const QString& section, const QString& dishId,
                     bool chosen);

// Chooses or unchooses every dish of the section, then recomputes its product totals.
// A section without dishes is left as it is.
void ViborBlud(store::Base& base, const QString& kind, const QString& section, bool chosen);

// "Отменить выбор блюд": unchooses every dish of every section of the kind, then
// recalculates the kind's totals and its requested quantities; `progress` gets the texts
// of the wait panel.
void unchooseKindDishes(store::Base& base, const QString& kind,
                        const calc::RecalculationProgress& progress = {});

} // namespace dishes
