/*
 * Builds test fixtures: a temporary work folder holding a base subfolder, where a new common base
 * is created, opened with a fixed secret and given the schema.
 */
#include "support/TempBase.h"

#include "store/Files.h"
#include "store/Schema.h"

#include <QCoreApplication>
#include <QDir>

TempBase::TempBase()
{
    // The base subfolder is made before createFile writes the file at basePath, as the demo tool
    // also does.
    QDir(m_dir.path()).mkpath(QStringLiteral("base"));
    m_path = store::basePath(m_dir.path());
    m_base = std::make_unique<store::Base>(QStringLiteral("test-secret"));
    m_base->createFile(m_path);
    store::createSchema(*m_base);
}

void ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    // Static storage because QCoreApplication keeps argc and argv for its whole lifetime.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}
