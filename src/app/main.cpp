#include "app/CommonBase.h"
#include "app/SingleInstance.h"
#include "app/TForm1.h"
#include "settings/Deployment.h"
#include "store/Error.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    // A second start ends here, before any window exists.
    const SingleInstance instance(SingleInstance::defaultFolder());
    if (!instance.isFirst())
        return 0;

    QApplication app(argc, argv);
    const Deployment deployment = Deployment::load();
    const QString workFolder = QDir::currentPath();
    QString creationError;
    try {
        createCommonBaseIfMissing(workFolder, deployment.password);
    } catch (const EngineError& error) {
        creationError = error.text();
    }

    TForm1 form(deployment, workFolder);
    if (!creationError.isEmpty())
        form.panels().Rct_SoobPokaz(creationError);
    form.show();
    return app.exec();
}
