#pragma once

#include <QString>

// Keeps the program to one running instance per user: an exclusive flock(2) on a lock
// file, which the kernel releases when the holding process ends, however it ends.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& lockFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another process holds the lock. When the lock file cannot be made at all,
    // the program runs rather than refusing to start.
    bool isFirst() const { return m_first; }

    // The user's runtime folder, or the configuration folder where there is none.
    static QString defaultFolder();

private:
    int m_fd = -1;
    bool m_first = true;
};
