#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Points the user's configuration folder (deployment settings, password key) at a
// temporary folder for the whole test process. The first use of the settings fixes the
// folder, so this runs before any test touches them.
inline QString useTemporaryConfigFolder()
{
    static QTemporaryDir folder;
    static const bool pointed = qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    Q_UNUSED(pointed);
    return folder.path();
}
