#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dishes {

// Which dish names hold the search text, letter case ignored (Cyrillic too); one flag per
// name, in order. An empty search text marks nothing.
QList<bool> FiltrBlud(const QStringList& names, const QString& text);

} // namespace dishes
