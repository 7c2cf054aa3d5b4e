#pragma once

#include <QByteArray>
#include <QString>

// Documents are stored in Windows-1251, the code page their readers expect.
namespace documents {

// The text in Windows-1251; a character the code page lacks becomes a numeric character
// reference ("&#453;"), so nothing is lost in an HTML document.
QByteArray toWindows1251(const QString& text);

} // namespace documents
