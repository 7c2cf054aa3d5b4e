/*
 * Lowercases the search text once and each name in turn, then tests containment, giving one flag
 * per name.
 */
#include "dishes/DishSearch.h"

namespace dishes {

QList<bool> FiltrBlud(const QStringList& names, const QString& text)
{
    QList<bool> marks;
    marks.reserve(names.size());
    const QString wanted = text.toLower();
    for (const QString& name : names)
        marks << (!wanted.isEmpty() && name.toLower().contains(wanted));
    return marks;
}

} // namespace dishes
