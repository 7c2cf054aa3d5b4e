/*
 * Tests for choosing, remembering and preparing the work folder. The fixture clears any remembered
 * folder and provides three temporary folders: one holding a base subfolder, one without it, and
 * one to remember. choose is tried against each. The order checked is: a folder asked for, then
 * the current folder if it has base, then a remembered folder that still exists, then the current
 * folder.
 */
#include "TempConfig.h"
#include "settings/Deployment.h"
#include "settings/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WorkFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        useTemporaryConfigFolder();
        workfolder::remember(QString());
        QDir(withBase.path()).mkdir(QStringLiteral("base"));
    }
    QTemporaryDir withBase, withoutBase, rememberedFolder;
};

TEST_F(WorkFolderTest, AskedThenCurrentWithBaseThenRememberedThenCurrent)
{
    // A folder asked for wins even when the current folder has a base, and it need not exist.
    EXPECT_EQ(workfolder::choose(QStringLiteral("/asked"), withBase.path()), "/asked");
    EXPECT_EQ(workfolder::choose({}, withoutBase.path()), withoutBase.path());

    workfolder::remember(rememberedFolder.path());
    EXPECT_EQ(workfolder::choose({}, withBase.path()), withBase.path());
    EXPECT_EQ(workfolder::choose({}, withoutBase.path()), rememberedFolder.path());

    // A remembered folder that has gone away is not used.
    workfolder::remember(rememberedFolder.path() + QStringLiteral("/gone"));
    EXPECT_EQ(workfolder::choose({}, withoutBase.path()), withoutBase.path());
    // With the home folder as current and nothing better to use, choose gives the Столовая folder
    // under home rather than home itself.
    EXPECT_EQ(workfolder::choose({}, QDir::homePath()), QDir::home().filePath("Столовая"));
}

TEST_F(WorkFolderTest, RememberingKeepsTheSettingsFilePrivate)
{
    Deployment::load();
    workfolder::remember(withBase.path());
    const QString file = Deployment::configFolder() + QStringLiteral("/stolovaya.conf");
    // 0x0077 masks the group and other permission bits, and none of them may be set on the
    // settings file after remember writes it.
    EXPECT_EQ(QFile::permissions(file) & 0x0077, QFileDevice::Permissions());
    EXPECT_EQ(workfolder::remembered(), withBase.path());
}

TEST_F(WorkFolderTest, PrepareMakesMissingFoldersAndRefusesImpossibleOnes)
{
    const QString nested = withoutBase.path() + QStringLiteral("/a/b");
    EXPECT_EQ(workfolder::prepare(nested), nested);
    EXPECT_TRUE(QDir(nested).exists());

    QFile blocker(withoutBase.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // No folder can be made under an ordinary file, so prepare returns an empty path instead of
    // throwing.
    EXPECT_TRUE(workfolder::prepare(blocker.fileName() + QStringLiteral("/sub")).isEmpty());
}

} // namespace
