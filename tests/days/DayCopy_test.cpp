/*
 * Checks what checkCopy answers before copying a day and what copyDay writes: only the day's
 * data.bcs is copied, an existing target keeps its other documents, and a refused copy changes no
 * file. The source day carries one mark and the common base another, so each result shows which
 * base it came from.
 */
#include "days/DayCopy.h"
#include "days/DayCreation.h"
#include "days/DayFixture.h"
#include "store/Error.h"

#include <gtest/gtest.h>

using namespace days;

namespace {

class DayCopy : public ::testing::Test, protected DayFixture
{
protected:
    void SetUp() override
    {
        setMark(base(), QStringLiteral("исходная"));
        createDay(base(), work(), from);
        setMark(base(), QStringLiteral("общая"));
    }
    const QDate from{2024, 9, 2};
    const QDate to{2024, 9, 9};
    const QDate none{2024, 8, 30};
};

TEST_F(DayCopy, ChecksComeInTheirOrder)
{
    // A missing source is refused first, even when the target is the same missing day; a source
    // equal to its target comes next; a valid pair gets neither a refusal nor a question.
    struct Case
    {
        QDate source, target;
        QString refusal, question;
    } cases[] = {
        {none, to, "Меню на 30.08.2024 не существует", ""},
        {none, none, "Меню на 30.08.2024 не существует", ""},
        {from, from, "Нельзя копировать меню само в себя", ""},
        {from, to, "", ""},
    };
    for (const Case& c : cases) {
        const CopyCheck check = checkCopy(work(), c.source, c.target);
        EXPECT_EQ(check.refusal, c.refusal) << c.source.toString().toStdString();
        EXPECT_EQ(check.question, c.question) << c.source.toString().toStdString();
    }
    // Once the target exists the copy is no longer refused but asks whether to replace it.
    createDay(base(), work(), to);
    EXPECT_EQ(
        checkCopy(work(), from, to).question,
        QStringLiteral("Меню на 09.09.2024 уже существует.\nУдалить существующее и скопировать новое?"));
    EXPECT_EQ(checkCopy(work(), from, to).refusal, QString());
}

TEST_F(DayCopy, CopiesOnlyTheDayBase)
{
    // A menu document in the source folder stays behind; the target folder gets only the base.
    write(dayFolder(from) + "/menu/Обед/Меню.html", "<html></html>");
    EXPECT_EQ(copyDay(base(), work(), from, to), QStringLiteral("Готово"));
    EXPECT_EQ(bytes(dayBase(to)), bytes(dayBase(from)));
    EXPECT_EQ(markOf(dayBase(to)), QStringLiteral("исходная"));
    EXPECT_EQ(entries(dayFolder(to)), QStringList{"data.bcs"});
}

TEST_F(DayCopy, ReplacesAnExistingDayBaseKeepingItsDocuments)
{
    createDay(base(), work(), to);
    write(dayFolder(to) + "/excel/09.09.2024_Обед.xlsx", "x");
    copyDay(base(), work(), from, to);
    EXPECT_EQ(markOf(dayBase(to)), QStringLiteral("исходная"));
    EXPECT_EQ(entries(dayFolder(to)), (QStringList{"data.bcs", "excel"}));
}

TEST_F(DayCopy, RefusedCopiesChangeNothing)
{
    EXPECT_THROW(copyDay(base(), work(), from, from), EngineError);
    EXPECT_THROW(copyDay(base(), work(), none, to), EngineError);
    EXPECT_FALSE(QFileInfo::exists(dayFolder(to)));
    EXPECT_EQ(markOf(dayBase(from)), QStringLiteral("исходная"));
}

} // namespace
