#pragma once

#include "store/Base.h"
#include "store/Files.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A work folder with a common base, and ways to look at the bases of its days.
class DayFixture
{
protected:
    store::Base& base() { return m_temp.base(); }
    QString work() const { return m_temp.workFolder(); }
    QString dayBase(const QDate& date) const { return store::basePath(work(), store::dateText(date)); }
    QString dayFolder(const QDate& date) const { return store::dayFolder(work(), store::dateText(date)); }

    // A value kept in the base: the server address row of the settings.
    void setMark(store::Base& base, const QString& mark)
    {
        store::ZapisDan(base, "Setting", "set_1", mark, "3");
    }
    QString markOf(const QString& path)
    {
        store::Base other(QStringLiteral("test-secret"));
        other.pointAt(path);
        return store::SchitDan(other, "set_1", "Setting", "3", 0);
    }

    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    TempBase m_temp;
};
