#pragma once

#include <QString>

// Writing document files and their folders. Failures throw EngineError with a Russian
// text naming the file or folder.
namespace documents {

// Creates the folder with every missing parent; an existing folder is no error.
void makeFolder(const QString& path);

// Writes the text in Windows-1251 followed by one CR LF. The bytes go to a temporary file
// in the same folder that then replaces the old file, so a failed write leaves the older
// file whole.
void writeDocument(const QString& path, const QString& text);

} // namespace documents
