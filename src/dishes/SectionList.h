#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace store {
class Base;
}

// The kinds and sections of a base in the order every cascade walks them: kinds in the
// order of `Razdel`, then each kind's sections in the order of its section table.
namespace dishes {

struct SectionRef
{
    QString kind;
    QString section;
};

QStringList kindNames(store::Base& base);
QStringList sectionsOfKind(store::Base& base, const QString& kind);
QList<SectionRef> allSections(store::Base& base);

} // namespace dishes
