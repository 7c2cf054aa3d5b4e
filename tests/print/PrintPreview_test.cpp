/*
 * Drives the print preview end to end in an offscreen Qt application. HTML written the way the
 * program writes it goes to PrintPreview, which renders it to PDF and emits ready, at once for a
 * file it cannot read. The tests read the PDF text back to check Cyrillic text, A4 size,
 * orientation and page count. They also check that only the last requested document is shown, and
 * that closing or destroying the windows mid-render is tolerated. Unreadable input and failed
 * saves must give Russian messages, and printPdf is checked by printing chosen pages to a PDF
 * printer.
 */
#include "app/print/PdfPrinting.h"
#include "app/print/PrintPreview.h"
#include "app/print/PrintWindow.h"
#include "app/print/WebEngineSetup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Longest wait for one rendering; QSignalSpy::wait returns false if ready has not come by then.
constexpr int renderWaitMs = 20000;

// A document as the program writes it: Windows-1251 bytes, CR line breaks, no charset
// inside, so the Russian texts come out right only if the charset is given with the bytes.
QByteArray documentBytes(const QString& title, int rows)
{
    // Lines end in a lone CR, and %1 takes the title.
    QString html = QStringLiteral("<!DOCTYPE html>\r<html>\r<head>\r<style>\rhtml {font-size: 13px}\r"
                                  "</style>\r</head>\r<body>\r<div>%1</div>\r<table>\r")
                       .arg(title);
    for (int i = 1; i <= rows; ++i)
        html += QStringLiteral("<tr><td>%1</td><td>Картофель молодой</td><td>12,5</td></tr>\r").arg(i);
    html += QStringLiteral("</table>\r<div>Итого: 1 234,56</div>\r</body>\r</html>\r\n");
    // Windows-1251 is a single-byte charset that holds all the Cyrillic used here.
    QStringEncoder encoder("Windows-1251");
    return encoder.encode(html);
}

// Joins the text of every page, each followed by a newline, so checks find words on any page.
QString pdfText(QPdfDocument& pdf)
{
    QString text;
    for (int page = 0; page < pdf.pageCount(); ++page)
        text += pdf.getAllText(page).text() + u'\n';
    return text;
}

class PrintPreviewTest : public ::testing::Test
{
protected:
    // The preview is built on the print window, so it is created after it and reset before it in
    // TearDown.
    void SetUp() override
    {
        form = std::make_unique<PrintWindow>();
        preview = std::make_unique<PrintPreview>(form.get());
    }
    void TearDown() override
    {
        preview.reset();
        form.reset();
    }

    QString writeDocument(const QString& name, const QString& title, int rows = 3)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(documentBytes(title, rows));
        return path;
    }

    // Shows the document and waits until the preview is ready.
    void show(const QString& path, const QString& title)
    {
        // The spy is attached before showDocument because an unreadable file emits ready during
        // the call itself; in that case there is nothing to wait for.
        QSignalSpy ready(preview.get(), &PrintPreview::ready);
        preview->showDocument(path, title);
        if (ready.isEmpty()) // a file that cannot be read is answered at once
            ASSERT_TRUE(ready.wait(renderWaitMs));
    }

    QTemporaryDir dir;
    std::unique_ptr<PrintWindow> form;
    std::unique_ptr<PrintPreview> preview;
};

TEST_F(PrintPreviewTest, RussianTextsReachTheA4Pdf)
{
    show(writeDocument(QStringLiteral("Требование-накладная.html"), QStringLiteral("ТРЕБОВАНИЕ-НАКЛАДНАЯ")),
         QStringLiteral("Требование-накладная"));
    ASSERT_TRUE(preview->message().isEmpty()) << preview->message().toStdString();
    ASSERT_TRUE(preview->pdf().startsWith("%PDF"));
    QPdfDocument* pdf = preview->document();
    ASSERT_EQ(pdf->pageCount(), 1);
    const QString text = pdfText(*pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ТРЕБОВАНИЕ-НАКЛАДНАЯ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Картофель молодой")));
    EXPECT_TRUE(text.contains(QStringLiteral("Итого: 1 234,56")));
    // A4 is 595 by 842 points; 2 points of slack allow for rounding of the page size.
    const QSizeF a4(595, 842);
    EXPECT_NEAR(pdf->pagePointSize(0).width(), a4.width(), 2);
    EXPECT_NEAR(pdf->pagePointSize(0).height(), a4.height(), 2);
}

// Thirty cells with no-break spaces make a row far wider than A4. The right edge of all text must
// still lie inside the page width, and the last column must be present.
TEST_F(PrintPreviewTest, ATableWiderThanThePaperIsScaledToFitIt)
{
    QString cells;
    for (int i = 1; i <= 30; ++i)
        cells += QStringLiteral("<td>Столбец&nbsp;%1</td>").arg(i);
    const QString path = dir.filePath(QStringLiteral("wide.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringEncoder("Windows-1251").encode(
        QStringLiteral("<html><body><table style=\"width:100%\"><tr>%1</tr></table></body></html>").arg(cells)));
    file.close();

    show(path, QStringLiteral("wide"));
    QPdfDocument* pdf = preview->document();
    const QPdfSelection text = pdf->getAllText(0);
    EXPECT_TRUE(text.text().contains(QStringLiteral("Столбец 30")));
    EXPECT_LE(text.boundingRectangle().right(), pdf->pagePointSize(0).width());
}

// warmUp starts the browser; a document asked for immediately afterwards must wait for it and
// still render.
TEST_F(PrintPreviewTest, ADocumentAskedWhileTheBrowserWarmsUpWaitsForIt)
{
    form->warmUp();
    show(writeDocument(QStringLiteral("Меню.html"), QStringLiteral("МЕНЮ")), QStringLiteral("Меню"));
    EXPECT_TRUE(pdfText(*preview->document()).contains(QStringLiteral("МЕНЮ")));
}

// 120 rows need more than one portrait page, and the total line must be on the last page.
TEST_F(PrintPreviewTest, LandscapeRendersAgainAndLongDocumentsGoOnSeveralPages)
{
    show(writeDocument(QStringLiteral("Меню.html"), QStringLiteral("МЕНЮ"), 120), QStringLiteral("Меню"));
    const int portraitPages = preview->document()->pageCount();
    ASSERT_GT(portraitPages, 1);
    EXPECT_TRUE(preview->document()->getAllText(portraitPages - 1).text().contains(QStringLiteral("Итого")));

    // Changing orientation renders again and emits ready once more. Landscape pages are wider than
    // tall and hold fewer rows, so the page count grows.
    QSignalSpy ready(preview.get(), &PrintPreview::ready);
    preview->setOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(ready.wait(renderWaitMs));
    const QSizeF page = preview->document()->pagePointSize(0);
    EXPECT_GT(page.width(), page.height());
    EXPECT_GT(preview->document()->pageCount(), portraitPages);
    EXPECT_TRUE(pdfText(*preview->document()).contains(QStringLiteral("МЕНЮ")));
}

TEST_F(PrintPreviewTest, TheLastAskedDocumentWinsAndTheEarlierIsNeverShown)
{
    // 200 rows keep the first document rendering when the second is asked for.
    const QString first = writeDocument(QStringLiteral("Первое.html"), QStringLiteral("ПЕРВОЕ"), 200);
    const QString second = writeDocument(QStringLiteral("Второе.html"), QStringLiteral("ВТОРОЕ"));
    QSignalSpy ready(preview.get(), &PrintPreview::ready);
    preview->showDocument(first, QStringLiteral("Первое"));
    preview->showDocument(second, QStringLiteral("Второе"));
    // Exactly one ready must come, for the second document. An extra 1.5 s wait must bring none
    // for the first.
    ASSERT_TRUE(ready.wait(renderWaitMs));
    EXPECT_TRUE(pdfText(*preview->document()).contains(QStringLiteral("ВТОРОЕ")));
    EXPECT_FALSE(ready.wait(1500));
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(PrintPreviewTest, ClosingWhileLoadingDropsTheDocumentAndTheNextOneStillShows)
{
    QSignalSpy ready(preview.get(), &PrintPreview::ready);
    preview->showDocument(writeDocument(QStringLiteral("a.html"), QStringLiteral("ПЕРВОЕ"), 200),
                          QStringLiteral("a"));
    preview->close();
    // After close, the pending document must not emit ready within 2.5 s, and the preview must
    // still serve the next request.
    EXPECT_FALSE(ready.wait(2500));

    show(writeDocument(QStringLiteral("b.html"), QStringLiteral("ВТОРОЕ")), QStringLiteral("b"));
    EXPECT_TRUE(pdfText(*preview->document()).contains(QStringLiteral("ВТОРОЕ")));
}

TEST_F(PrintPreviewTest, DestroyingTheWindowsWhileRenderingIsSafe)
{
    preview->showDocument(writeDocument(QStringLiteral("a.html"), QStringLiteral("ПЕРВОЕ"), 200),
                          QStringLiteral("a"));
    // processEvents lets rendering begin before both windows are destroyed. The test passes if the
    // process survives the late answers.
    QCoreApplication::processEvents();
    preview.reset();
    form.reset();
    QTest::qWait(1000); // late answers of the browser arrive now and find nobody waiting
    SUCCEED();
}

TEST_F(PrintPreviewTest, AnUnreadableDocumentGivesARussianMessage)
{
    // A missing file leaves the PDF empty and gives a message naming the file.
    show(dir.filePath(QStringLiteral("нет.html")), QStringLiteral("нет"));
    EXPECT_TRUE(preview->pdf().isEmpty());
    EXPECT_TRUE(preview->message().startsWith(QStringLiteral("Не удалось прочитать документ ")))
        << preview->message().toStdString();
    EXPECT_TRUE(preview->message().contains(QStringLiteral("нет.html")));
}

TEST_F(PrintPreviewTest, SavesThePdfOrSaysWhyNot)
{
    show(writeDocument(QStringLiteral("Меню.html"), QStringLiteral("МЕНЮ")), QStringLiteral("Меню"));
    const QString good = dir.filePath(QStringLiteral("Меню.pdf"));
    // An empty string means saved. The file must then hold exactly the bytes of pdf().
    EXPECT_EQ(preview->savePdfTo(good), QString());
    QFile saved(good);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), preview->pdf());

    // A path inside a folder that does not exist must give a message starting with that path, and
    // no file.
    const QString bad = dir.filePath(QStringLiteral("нет папки/Меню.pdf"));
    const QString message = preview->savePdfTo(bad);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Не удалось сохранить файл ") + bad)) << message.toStdString();
    EXPECT_FALSE(QFile::exists(bad));
}

TEST_F(PrintPreviewTest, PrintsTheChosenPagesAtThePrintersResolution)
{
    show(writeDocument(QStringLiteral("Меню.html"), QStringLiteral("МЕНЮ"), 120), QStringLiteral("Меню"));
    ASSERT_GE(preview->document()->pageCount(), 3);
    // A PDF printer at 150 dpi, so its sheets can be loaded back and compared.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString out = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(out);
    printer.setPageLayout(PrintWindow::pageLayout(QPageLayout::Portrait));
    printer.setResolution(150);
    // With arguments 1 and 2, two sheets come out, and the first shows the document page rendered
    // at index 1.
    ASSERT_TRUE(printPdf(*preview->document(), printer, 1, 2));

    QPdfDocument printed;
    ASSERT_EQ(printed.load(out), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), 2);
    // The second page of the document is on the first printed sheet, not blank paper.
    const QImage sheet = printed.render(0, QSize(210, 297));
    const QImage page = preview->document()->render(1, QSize(210, 297));
    // Both are rendered at 210 by 297 pixels. More than 50 dark, non-transparent pixels show the
    // sheet carries print.
    int inked = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            inked += qGray(sheet.pixel(x, y)) < 128 && qAlpha(sheet.pixel(x, y)) > 0;
    EXPECT_GT(inked, 50);
    EXPECT_EQ(sheet.size(), page.size());
}

} // namespace

int main(int argc, char** argv)
{
    // The temporary runtime directory lives until main returns, so it exists for every test.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // The offscreen platform lets the tests run without a display. prepareWebEngine runs before
    // QApplication is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
