/*
 * Reads the installation settings from the per-user native settings file and, on first use,
 * generates and stores a database password there. configFolder finds the same file only because it
 * passes identical QSettings arguments, so the two calls must stay alike.
 */
#include "settings/Deployment.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

namespace {

QString randomPassword()
{
    // The alphabet leaves out I, O, l, 0 and 1. Eleven draws come from the system generator, each
    // uniform over the alphabet.
    static const QString alphabet =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString password;
    for (int i = 0; i < 11; ++i)
        password += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return password;
}

} // namespace

Deployment Deployment::load()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("stolovaya"),
                       QStringLiteral("stolovaya"));
    Deployment deployment;
    deployment.password = settings.value(QStringLiteral("database/password")).toString();
    deployment.title = settings.value(QStringLiteral("product/title"),
                                      QStringLiteral("Столовая " STOLOVAYA_VERSION)).toString();
    deployment.url = settings.value(QStringLiteral("product/url"), QStringLiteral("https://example.org/stolovaya"))
                         .toString();
    if (deployment.password.isEmpty()) {
        deployment.password = randomPassword();
        settings.setValue(QStringLiteral("database/password"), deployment.password);
        // Synced before the permissions change, so the file exists on disk with the new password
        // when it is restricted to the owner.
        settings.sync();
        QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return deployment;
}

QString Deployment::configFolder()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("stolovaya"),
                       QStringLiteral("stolovaya"));
    return QFileInfo(settings.fileName()).absolutePath();
}
