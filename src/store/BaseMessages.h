#pragma once

#include "store/BaseCheck.h"

#include <QString>

// The user's words for what is wrong with a base file: what happened, to which file, and
// what to do. The engine's own text follows on a detail line when there is one.
namespace store {

QString baseProblemText(BaseCondition condition, const QString& path, const QString& detail = QString());

// The same for a failed statement, from the engine's result code and text. A refused write
// is told as `readOnlyCondition` (a base held by another program is opened for reading).
QString engineErrorText(int resultCode, const QString& path, const QString& detail,
                        BaseCondition readOnlyCondition = BaseCondition::readOnly);

// Told once when a base opens for reading only.
QString readOnlyNotice(BaseCondition condition, const QString& path);

} // namespace store
