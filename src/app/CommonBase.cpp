#include "app/CommonBase.h"

#include "store/Base.h"
#include "store/Error.h"
#include "store/Files.h"
#include "store/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void createCommonBaseIfMissing(const QString& workFolder, const QString& password)
{
    const QString path = store::basePath(workFolder);
    if (QFileInfo::exists(path))
        return;
    if (!QDir(workFolder).mkpath(QStringLiteral("base")))
        throw EngineError(QStringLiteral("Не удалось создать папку %1").arg(QFileInfo(path).absolutePath()));
    try {
        store::Base base(password);
        base.createFile(path);
        store::createSchema(base);
    } catch (const EngineError&) {
        QFile::remove(path);
        throw;
    }
}
