#pragma once

#include <QString>

// The logo picture "logo.jpg" of the work folder, printed in the menu document.
namespace settings {

QString logoPath(const QString& workFolder);

// Makes the chosen JPEG picture the logo: stretched as a whole to 50 × 50 pixels and
// written as "logo.jpg". Returns "" when done, or the refusal to show; "logo.jpg" is left
// as it was on a refusal and on any failure. A failed write throws EngineError.
QString chooseLogo(const QString& workFolder, const QString& chosenPath);

} // namespace settings
