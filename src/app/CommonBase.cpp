/*
 * Creates the common base under the work folder's "base" folder only when no file exists at
 * basePath; an existing base is left as it is.
 */
#include "app/CommonBase.h"

#include "store/BaseCreation.h"
#include "store/Error.h"
#include "store/Files.h"

#include <QDir>
#include <QFileInfo>

void createCommonBaseIfMissing(const QString& workFolder, const QString& password)
{
    const QString path = store::basePath(workFolder);
    if (QFileInfo::exists(path))
        return;
    // mkpath also succeeds when the folder already exists.
    if (!QDir(workFolder).mkpath(QStringLiteral("base")))
        throw EngineError(QStringLiteral("Не удалось создать папку %1").arg(QFileInfo(path).absolutePath()));
    store::createBase(path, password);
}
