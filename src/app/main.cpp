/*
 * Starts the application. A second instance exits at once. The web engine is prepared before
 * QApplication exists, and Russian translations and the icon are installed. The work folder is
 * taken from --workdir or chosen otherwise, created, remembered and made the current directory.
 * Only then are the deployment settings loaded and the main window TForm1 shown.
 */
#include "app/RussianLocale.h"
#include "app/SingleInstance.h"
#include "app/TForm1.h"
#include "app/print/WebEngineSetup.h"
#include "settings/Deployment.h"
#include "settings/WorkFolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

namespace {

QString askedWorkFolder(const QApplication& app)
{
    // QCommandLineParser::process handles --help itself and ends the program; a --workdir that is
    // not given yields an empty string.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Столовая: меню и документы школьной столовой"));
    parser.addHelpOption();
    const QCommandLineOption workdir(QStringLiteral("workdir"),
                                     QStringLiteral("Рабочая папка (в ней папка base и документы)."),
                                     QStringLiteral("папка"));
    parser.addOption(workdir);
    parser.process(app);
    return parser.value(workdir);
}

} // namespace

int main(int argc, char* argv[])
{
    // A second start ends here, before any window exists.
    const SingleInstance instance(SingleInstance::defaultFolder());
    if (!instance.isFirst())
        return 0;

    // Runs before QApplication is constructed.
    prepareWebEngine();
    QApplication app(argc, argv);
    installRussian(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/stolovaya.png")));
    QApplication::setDesktopFileName(QStringLiteral("stolovaya"));

    const QString chosen = workfolder::choose(askedWorkFolder(app), QDir::currentPath());
    const QString workFolder = workfolder::prepare(chosen);
    // An empty result from prepare means the folder could not be set up, so the program names the
    // folder it tried and exits with 1.
    if (workFolder.isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Столовая"),
                              QStringLiteral("Не удалось создать рабочую папку «%1». Укажите другую "
                                             "папку: stolovaya --workdir ПАПКА").arg(chosen));
        return 1;
    }
    workfolder::remember(workFolder);
    // Becoming the current directory lets the relative paths used later resolve inside the work
    // folder.
    QDir::setCurrent(workFolder);

    const Deployment deployment = Deployment::load();
    TForm1 form(deployment, workFolder);
    form.show();
    return app.exec();
}
