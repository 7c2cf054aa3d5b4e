#include "app/print/PdfPrinting.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPrinter>

namespace {

// Pages are drawn in bands, so a page at a high printer resolution never needs one huge image.
constexpr int bandHeight = 512;

void printPage(QPdfDocument& document, int page, QPainter& painter, const QRect& target)
{
    QPdfDocumentRenderOptions options;
    options.setScaledSize(target.size());
    for (int y = 0; y < target.height(); y += bandHeight) {
        const QRect band(0, y, target.width(), qMin(bandHeight, target.height() - y));
        options.setScaledClipRect(band);
        // Opaque on white paper: bands with see-through edges would show seams between them.
        QImage image(band.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).drawImage(0, 0, document.render(page, band.size(), options));
        painter.drawImage(target.topLeft() + band.topLeft(), image);
    }
}

} // namespace

bool printPdf(QPdfDocument& document, QPrinter& printer, int fromPage, int toPage)
{
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSize paper = printer.paperRect(QPrinter::DevicePixel).toRect().size();
    for (int page = fromPage; page <= toPage; ++page) {
        if (page != fromPage)
            printer.newPage();
        // Same paper as the document's gives 1:1; other paper keeps the page's proportions.
        const QSize size = document.pagePointSize(page).scaled(paper, Qt::KeepAspectRatio).toSize();
        printPage(document, page, painter, QRect(QPoint(0, 0), size));
    }
    return painter.end();
}
