// Makes a demo work folder: a common base filled through the program's own operations.
// Usage: stolovaya-demo DIR
#include "DemoBase.h"
#include "settings/Deployment.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Files.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

// Exit code 2 means wrong usage, 1 means the base could not be built, and 0 means success with the
// base path printed.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: stolovaya-demo DIR\n");
        return 2;
    }
    // An absolute path, so the printed base path is usable from any directory.
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString path = store::basePath(folder);
    try {
        if (!QDir().mkpath(QDir(folder).filePath("base")))
            throw EngineError("Не удалось создать папку " + folder);
        // Opened with the deployment password so the program itself can later open the demo base.
        store::Base base(Deployment::load().password);
        base.createFile(path);
        store::createSchema(base);
        demo::fillDemoBase(base);
        base.close();
    } catch (const EngineError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // Removes the partly written base file so no broken base is left behind.
        QFile::remove(path);
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
