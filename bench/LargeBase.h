#pragma once

#include <QString>

// A large, realistic base for benchmarks, built with direct SQL: every kind has the same
// number of sections, every section the same number of dishes, every dish uses a few
// products. Derived columns are left at "0", as in a base whose recalculation is pending.
namespace bench {

struct LargeBaseShape
{
    int kinds = 10;
    int sections = 10;
    int dishes = 120;
    int products = 500;
    int minProductsPerDish = 8;
    int maxProductsPerDish = 15;
};

QString largeBasePassword();
QString kindName(int kind);       // kind 1 .. kinds
QString sectionName(int section); // section 1 .. sections

// Builds the base at `path` (which must not exist). Deterministic for a given shape.
void buildLargeBase(const QString& path, const LargeBaseShape& shape);

// A base of this shape in the temporary folder, built on first use and kept for later runs.
QString cachedLargeBase(const LargeBaseShape& shape);

} // namespace bench
