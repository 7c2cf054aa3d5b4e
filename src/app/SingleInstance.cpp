/*
 * Takes an exclusive, non-blocking flock on a lock file in the given folder and keeps the
 * descriptor open until destruction. isFirst becomes false only when another holder refuses the
 * lock.
 */
#include "app/SingleInstance.h"

#include "settings/Deployment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

SingleInstance::SingleInstance(const QString& lockFolder)
{
    QDir().mkpath(lockFolder);
    const QByteArray path =
        QFile::encodeName(QDir(lockFolder).filePath(QStringLiteral("Verbanta_Menu.lock")));
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    int rc;
    do {
        rc = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Only EWOULDBLOCK, meaning the lock is held elsewhere, marks a second instance. Any other
        // failure lets this one run.
        m_first = errno != EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SingleInstance::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return Deployment::configFolder();
}
