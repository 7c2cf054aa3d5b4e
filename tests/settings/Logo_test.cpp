/*
 * Checks chooseLogo, which takes the work folder and a picture path and returns an empty string on
 * success or a message. An accepted JPEG is stored as logo.jpg in the work folder, resized to 50
 * by 50. Refused pictures leave the stored bytes untouched. A failed write throws EngineError, and
 * the old file stays the only one there. The fixture keeps source pictures in a separate temporary
 * folder.
 */
#include "settings/Logo.h"
#include "store/Error.h"
#include "support/FileSizeLimit.h"
#include "support/TempBase.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace settings;

namespace {

class Logo : public ::testing::Test
{
protected:
    void SetUp() override { ensureCoreApplication(); }
    QString work() const { return m_work.path(); }
    QString outside(const QString& name) const { return m_pictures.filePath(name); }
    // Uses EXPECT, since gtest's ASSERT cannot be used in a function returning a value.
    QString picture(const QString& name, int width, int height, const char* format)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = outside(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QByteArray logoBytes() const
    {
        QFile file(logoPath(work()));
        // A missing logo reads as empty bytes, so a deleted logo would fail the comparison with
        // the earlier bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Hidden files are listed too, so leftovers from an interrupted write would show.
    QStringList workFiles() const { return QDir(work()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_work;
    QTemporaryDir m_pictures;
};

TEST_F(Logo, PictureIsStretchedToFiftyByFifty)
{
    // A 640 by 480 picture comes out exactly 50 by 50, so the aspect ratio is not kept.
    EXPECT_EQ(chooseLogo(work(), picture("photo.jpeg", 640, 480, "JPEG")), QString());
    QImageReader reader(logoPath(work()));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.read().size(), QSize(50, 50));

    // A later choice replaces it.
    EXPECT_EQ(chooseLogo(work(), picture("tall.jpg", 20, 300, "JPEG")), QString());
    EXPECT_EQ(QImage(logoPath(work())).size(), QSize(50, 50));
    // Sources named .jpeg and .jpg both end up under the one fixed name.
    EXPECT_EQ(workFiles(), QStringList{"logo.jpg"});
}

TEST_F(Logo, RefusalsLeaveTheLogoAsItWas)
{
    ASSERT_EQ(chooseLogo(work(), picture("first.jpg", 100, 100, "JPEG")), QString());
    const QByteArray before = logoBytes();

    QFile text(outside("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    struct Case
    {
        QString path;
        QString message;
    } cases[] = {
        {picture("drawing.jpg", 64, 64, "PNG"),
         "Файл " + outside("drawing.jpg") + " не удалось прочитать как рисунок JPEG"},
        {outside("notes.jpg"), "Файл " + outside("notes.jpg") + " не удалось прочитать как рисунок JPEG"},
        {outside("missing.jpg"), "Файл " + outside("missing.jpg") + " не удалось прочитать как рисунок JPEG"},
        {logoPath(work()), "Этот файл уже используется"},
        {work() + "/./logo.jpg", "Этот файл уже используется"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseLogo(work(), c.path), c.message) << c.path.toStdString();
        EXPECT_EQ(logoBytes(), before) << c.path.toStdString();
    }
    EXPECT_EQ(workFiles(), QStringList{"logo.jpg"});
}

TEST_F(Logo, FailedWriteKeepsTheOldLogo)
{
    ASSERT_EQ(chooseLogo(work(), picture("first.jpg", 100, 100, "JPEG")), QString());
    const QByteArray before = logoBytes();
    const QString next = picture("next.jpg", 640, 480, "JPEG");
    {
        // While this limit is in force, writing the new logo fails and chooseLogo throws instead
        // of returning a message.
        FileSizeLimit full(64);
        EXPECT_THROW(chooseLogo(work(), next), EngineError);
    }
    EXPECT_EQ(logoBytes(), before);
    EXPECT_EQ(workFiles(), QStringList{"logo.jpg"});
}

} // namespace
