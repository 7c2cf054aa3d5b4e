#pragma once

#include <QString>

namespace dishes {

// A dish or product id as the decimal text that names its columns; EngineError when the
// text is not an id, so no other text ever reaches a column name.
QString checkedId(const QString& id);

} // namespace dishes
