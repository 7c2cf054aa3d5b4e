#pragma once

// Shared by the window tests: one QApplication per test program, with the configuration
// and runtime folders in temporary places, and a work folder holding a common base.

#include "app/CommonBase.h"
#include "menu/Kinds.h"
#include "menu/Sections.h"
#include "settings/Deployment.h"
#include "store/Base.h"
#include "store/Files.h"
#include "store/Statement.h"
#include "store/TableOps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    static QTemporaryDir config;
    static QTemporaryDir runtime;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "app-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A base as a session leaves it after a kind or section change and the recalculation that
// follows: the change marks the base for recalculation, the recalculation clears the mark.
inline void settleStructure(store::Base& base)
{
    store::ZapisDan(base, QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("0"), QStringLiteral("1"));
}

inline Deployment testDeployment()
{
    return Deployment{QStringLiteral("test-secret"), QStringLiteral("Столовая (тест)"),
                      QStringLiteral("https://example.org/stolovaya")};
}

// A temporary work folder with an empty common base.
class WorkFolder
{
public:
    WorkFolder()
    {
        ensureApplication();
        createCommonBaseIfMissing(path(), testDeployment().password);
    }

    QString path() const { return m_dir.path(); }
    QString commonBase() const { return store::basePath(path()); }
    QString dayBase(const QDate& date) const { return store::basePath(path(), store::dateText(date)); }

    // Makes the day base of a date as a copy of the common base.
    void makeDayBase(const QDate& date) const
    {
        QDir(path()).mkpath(QStringLiteral("base/") + store::dateText(date));
        QFile::copy(commonBase(), dayBase(date));
    }

    void addKinds(const QStringList& names, const QString& basePath = QString()) const
    {
        store::Base base(testDeployment().password);
        base.pointAt(basePath.isEmpty() ? commonBase() : basePath);
        for (const QString& name : names)
            menu::addKind(base, name);
        settleStructure(base);
    }

    void addSection(const QString& kind, const QString& section, const QString& basePath = QString()) const
    {
        store::Base base(testDeployment().password);
        base.pointAt(basePath.isEmpty() ? commonBase() : basePath);
        menu::addSection(base, store::ShitId(base, QStringLiteral("Razdel"), QStringLiteral("Вид меню"), kind).toLongLong(),
                         section);
        settleStructure(base);
    }

    void setSetting(int row, const QString& column, const QString& value,
                    const QString& basePath = QString()) const
    {
        store::Base base(testDeployment().password);
        base.pointAt(basePath.isEmpty() ? commonBase() : basePath);
        store::ZapisDan(base, QStringLiteral("Setting"), column, value, QString::number(row));
    }

    QString setting(int row, const QString& column, const QString& basePath = QString()) const
    {
        store::Base base(testDeployment().password);
        base.pointAt(basePath.isEmpty() ? commonBase() : basePath);
        return store::SchitDan(base, column, QStringLiteral("Setting"), QString::number(row), 0);
    }

private:
    QTemporaryDir m_dir;
};
