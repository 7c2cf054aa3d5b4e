#pragma once

class QCoreApplication;

// Russian for every date, number and standard dialog, whatever the system locale is: the
// default locale becomes Russian and Qt's own Russian translations are loaded, first from the
// program's installed share folder, then from Qt's translations folder.
// Returns whether the translations were found.
bool installRussian(QCoreApplication& app);
