#pragma once

#include <QString>

// Settings of an installation, outside every base: the database password, the product
// title with version and the program's web address. File: stolovaya/stolovaya.conf in the
// user's configuration folder, with system-wide defaults under XDG_CONFIG_DIRS.
struct Deployment
{
    QString password;
    QString title;
    QString url;

    // Reads the settings; on first use makes and stores a random password (file mode 0600).
    static Deployment load();
    // The folder that holds stolovaya.conf (and the server password key).
    static QString configFolder();
};
