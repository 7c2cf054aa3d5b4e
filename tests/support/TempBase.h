#pragma once

#include "store/Base.h"

#include <QTemporaryDir>
#include <memory>

// A work folder in a temporary directory with a new, empty common base opened in it.
class TempBase
{
public:
    TempBase();
    QString workFolder() const { return m_dir.path(); }
    QString path() const { return m_path; }
    store::Base& base() { return *m_base; }

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<store::Base> m_base;
};

// A QCoreApplication for tests that need one (created once per process).
void ensureCoreApplication();
