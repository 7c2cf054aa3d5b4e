/*
 * Lists the sections that have priced dishes. For each section in list order it reads the total of
 * "Цена 1 п" from its dish table. A section is kept, with its chosen dishes and that total, only
 * when the total is not zero.
 */
#include "documents/MenuSections.h"

#include "documents/DayDocuments.h"
#include "documents/TableValues.h"
#include "numbers/NumberText.h"
#include "store/Naming.h"

namespace documents {

QList<MenuSection> menuSections(store::Base& base, const DayDocuments& day)
{
    QList<MenuSection> sections;
    for (const QString& name : day.sections) {
        const QString total =
            readTotal(base, store::dishTable(day.kind, name), QStringLiteral("Цена 1 п"), 1, day.tochDeng);
        // The total is checked as a number, so zero in any written form drops the section.
        if (numbers::numberValue(total) == 0)
            continue;
        sections.append(MenuSection{name, chosenDishes(base, day.kind, name), total});
    }
    return sections;
}

} // namespace documents
