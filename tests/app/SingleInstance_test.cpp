/*
 * Tests SingleInstance, which decides per folder whether the calling process is the first holder.
 * Each test gets a fresh folder from QTemporaryDir. fork gives a second process that either asks
 * while the parent holds the lock or holds it while the parent asks. The tests show the lock is
 * taken while an object lives, freed when it is destroyed or its process is killed, and refused to
 * a second object even within the same process.
 */
#include "app/SingleInstance.h"

#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Whether a fresh process would be the first instance in that folder.
bool firstInAnotherProcess(const QString& folder)
{
    // The child builds its own SingleInstance and reports through its exit code: 0 for first, 1
    // otherwise. _exit leaves without running the exit handlers or flushing the stdio buffers
    // copied from the parent, so test state is not flushed twice.
    const pid_t child = fork();
    if (child == 0) {
        const SingleInstance instance(folder);
        _exit(instance.isFirst() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended by a signal or any code other than 0 counts as not first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SingleInstance, OnlyTheFirstHolderRuns)
{
    QTemporaryDir dir;
    {
        const SingleInstance first(dir.path());
        EXPECT_TRUE(first.isFirst());
        // A second object in the holding process is also refused.
        EXPECT_FALSE(SingleInstance(dir.path()).isFirst());
        EXPECT_FALSE(firstInAnotherProcess(dir.path()));
    }
    // Once the first object is destroyed, the folder is free both for another process and for this
    // one.
    EXPECT_TRUE(firstInAnotherProcess(dir.path()));
    EXPECT_TRUE(SingleInstance(dir.path()).isFirst());
}

TEST(SingleInstance, TheLockDiesWithAKilledHolder)
{
    QTemporaryDir dir;
    // The pipe lets the parent wait until the child has taken the lock; read blocks until the
    // child's byte arrives.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const SingleInstance instance(dir.path());
        const char byte = instance.isFirst() ? '1' : '0';
        (void)!write(ready[1], &byte, 1);
        // pause keeps the child and its lock alive until the SIGKILL below.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_EQ(byte, '1');
    EXPECT_FALSE(SingleInstance(dir.path()).isFirst());
    // SIGKILL runs no destructor in the child. After waitpid reaps it, the lock is still free
    // again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(SingleInstance(dir.path()).isFirst());
    close(ready[0]);
    close(ready[1]);
}

TEST(SingleInstance, AnUnusableFolderDoesNotKeepTheProgramFromStarting)
{
    // A folder that cannot be used still reports first, so the program starts.
    EXPECT_TRUE(SingleInstance("/proc/no-such-folder").isFirst());
}

} // namespace
