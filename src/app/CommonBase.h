#pragma once

#include <QString>

// Makes the folder "base" and an empty common base in it when the work folder has none.
// Throws EngineError when it cannot; no half-made base file is left behind.
void createCommonBaseIfMissing(const QString& workFolder, const QString& password);
