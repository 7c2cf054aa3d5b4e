/*
 * Sets the Russian locale as the default and installs Qt's own qtbase Russian translation. It
 * looks first beside the program, then in Qt's translation folder.
 */
#include "app/RussianLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installRussian(QCoreApplication& app)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    const QStringList folders{
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/stolovaya/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    // The translator is parented to app so that an installed one lives as long as the application.
    // When no folder has the file, it is deleted and the function returns false.
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return app.installTranslator(translator);
    }
    delete translator;
    return false;
}
