#pragma once

#include <QString>

// The folder the program works in (it holds base/ and the document folders). A desktop
// launcher cannot set the current directory, so the last folder used is remembered in the
// deployment settings (key work/folder).
namespace workfolder {

// The folder to work in: the one asked for on the command line; else the current directory
// when it already holds a base/ folder; else the remembered one; else the current directory,
// or the folder "Столовая" in the home folder when that is the current one.
QString choose(const QString& asked, const QString& current);

// Makes the folder if needed; returns its absolute path, or an empty text if it cannot be made.
QString prepare(const QString& folder);

QString remembered();
void remember(const QString& folder);

} // namespace workfolder
