/*
 * Shows a document prepared by a PrintWindow in its own window, and lets the user page through it,
 * zoom, print it or save it. showDocument and setOrientation first put a waiting message in front
 * and ask the form to open or render the document. The form answers through pdfReady or failed:
 * showPdf loads the bytes into the PDF document through an in-memory buffer, while showFailure
 * shows the text, and both emit ready. m_pdf is set only once a loaded document has pages, so
 * printing, saving and the toolbar all key off it being non-empty. Closing the window cancels the
 * form's work.
 */
#include "app/print/PrintPreview.h"

#include "app/print/PdfPrinting.h"
#include "app/print/PrintWindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStackedWidget>
#include <QVBoxLayout>

// Qt::Window makes this a top-level window even when it has a parent. The message label is added
// to the stack first, so it is the page shown until a PDF arrives.
PrintPreview::PrintPreview(PrintWindow* form, QWidget* parent)
    : QWidget(parent, Qt::Window), m_form(form), m_document(new QPdfDocument(this)),
      m_body(new QStackedWidget(this)), m_message(new QLabel(m_body)), m_view(new QPdfView(m_body))
{
    setObjectName(QStringLiteral("PrintPreview"));
    resize(900, 700);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setMargin(40);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_body->addWidget(m_message);
    m_body->addWidget(m_view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildToolBar());
    layout->addWidget(m_body, 1);

    connect(m_form, &PrintWindow::pdfReady, this, &PrintPreview::showPdf);
    connect(m_form, &PrintWindow::failed, this, &PrintPreview::showFailure);
    // updateControls uses the actions that buildToolBar created above, so this call must come
    // after the layout is built.
    updateControls();
}

void PrintPreview::showDocument(const QString& path, const QString& title)
{
    m_path = path;
    m_title = title;
    setWindowTitle(QStringLiteral("Предварительный просмотр: %1").arg(title));
    showMessage(QStringLiteral("Документ «%1» готовится к печати…").arg(title));
    m_form->open(path, m_orientation);
    show();
    raise();
    activateWindow();
}

void PrintPreview::setOrientation(QPageLayout::Orientation orientation)
{
    m_orientation = orientation;
    updateControls();
    // Before any document has been shown, a new orientation is only recorded, and the next
    // showDocument passes it on.
    if (m_path.isEmpty())
        return;
    showMessage(QStringLiteral("Документ «%1» готовится к печати…").arg(m_title));
    m_form->render(orientation);
}

QString PrintPreview::message() const
{
    return m_body->currentWidget() == m_message ? m_message->text() : QString();
}

void PrintPreview::closeEvent(QCloseEvent* event)
{
    m_form->cancel();
    event->accept();
}

void PrintPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateControls();
}

void PrintPreview::showMessage(const QString& text)
{
    // The view is detached before the document closes, and both the buffer and m_pdf are cleared.
    // Every message state therefore has no PDF, and updateControls disables the document actions.
    m_view->setDocument(nullptr);
    m_document->close();
    m_buffer.close();
    m_pdf.clear();
    m_message->setText(text);
    m_body->setCurrentWidget(m_message);
    updateControls();
}

void PrintPreview::showPdf(const QByteArray& pdf)
{
    // This resets the previous document and closes the buffer, which must be closed before it
    // takes new data and is reopened.
    showMessage(QString());
    m_buffer.setData(pdf);
    m_buffer.open(QIODevice::ReadOnly);
    m_document->load(&m_buffer);
    // A load that is not Ready, or that yields zero pages, shows a failure message and leaves
    // m_pdf empty.
    if (m_document->status() != QPdfDocument::Status::Ready || m_document->pageCount() == 0) {
        showFailure(QStringLiteral("Не удалось показать документ «%1»: подготовленный файл "
                                   "печати повреждён. Попробуйте ещё раз.")
                        .arg(m_title));
        return;
    }
    // m_pdf is set only now. The buffer stays open because it is the document's device.
    m_pdf = pdf;
    m_view->setDocument(m_document);
    m_body->setCurrentWidget(m_view);
    updateControls();
    emit ready();
}

void PrintPreview::showFailure(const QString& text)
{
    showMessage(text);
    emit ready();
}

void PrintPreview::printDocument()
{
    if (m_pdf.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PrintWindow::pageLayout(m_orientation));
    printer.setDocName(m_title);
    QPrintDialog dialog(&printer, this);
    // The dialog counts pages from 1.
    dialog.setMinMax(1, m_document->pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Text needs no more; a file printer's 1200 dpi would only make the output slow and huge.
    if (printer.resolution() > 600)
        printer.setResolution(600);
    int from = 0;
    int to = m_document->pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange) {
        // Page numbers are converted to 0-based and clamped. For a 5-page document, a request for
        // 3–9 gives from=2 and to=qBound(2,8,4)=4, so pages 3–5 print. A from page of 0 clamps to
        // 0.
        from = qBound(0, printer.fromPage() - 1, to);
        to = qBound(from, printer.toPage() - 1, to);
    }
    if (!printPdf(*m_document, printer, from, to))
        QMessageBox::warning(this, QStringLiteral("Печать"),
                             QStringLiteral("Не удалось начать печать на принтере «%1». Проверьте "
                                            "принтер и попробуйте ещё раз.")
                                 .arg(printer.printerName()));
}

void PrintPreview::savePdf()
{
    if (m_pdf.isEmpty())
        return;
    // The suggested name is the title with .pdf, placed in the folder of the source document.
    const QString suggested = QFileInfo(m_path).absolutePath() + u'/' + m_title + QStringLiteral(".pdf");
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить PDF"), suggested,
                                                    QStringLiteral("Документ PDF (*.pdf)"));
    if (fileName.isEmpty())
        return;
    // The check ignores case, so a name already ending in ".PDF" gets no second extension.
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");
    const QString failure = savePdfTo(fileName);
    if (!failure.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Сохранить PDF"), failure);
}

QString PrintPreview::savePdfTo(const QString& fileName) const
{
    // Written beside the target and renamed over it, so a failure never leaves half a file.
    QSaveFile file(fileName);
    // The && chain stops at the first failing step, and errorString then describes that step.
    // Without commit(), the QSaveFile discards what it wrote.
    if (file.open(QIODevice::WriteOnly) && file.write(m_pdf) == m_pdf.size() && file.commit())
        return QString();
    return QStringLiteral("Не удалось сохранить файл %1: %2. Выберите другую папку или имя файла.")
        .arg(fileName, file.errorString());
}

void PrintPreview::goToPage(int page)
{
    // Requests outside the document are ignored, so previous on the first page or next on the last
    // does nothing.
    if (page < 0 || page >= m_document->pageCount())
        return;
    m_view->pageNavigator()->jump(page, QPointF(), m_view->zoomFactor());
}

qreal PrintPreview::currentZoom() const
{
    if (m_view->zoomMode() != QPdfView::ZoomMode::FitToWidth || m_document->pageCount() == 0)
        return m_view->zoomFactor();
    // The view does not report the factor it fits the width with; it is worked out the same way.
    const QMargins margins = m_view->documentMargins();
    // Points are converted to pixels as width / 72 × logical dpi: a 595-point page at 96 dpi is
    // about 793.7 px. A viewport of 800 px with margins totalling 12 then gives 788 / 793.7 ≈
    // 0.99.
    const qreal pageWidth = m_document->pagePointSize(0).width() / 72.0 * logicalDpiX();
    return (m_view->viewport()->width() - margins.left() - margins.right()) / pageWidth;
}

void PrintPreview::zoomBy(qreal factor)
{
    // The zoom is clamped to 25–400%. Switching to Custom stops the view from refitting the width
    // on resize; a fitted 0.99 zoomed in becomes about 1.24.
    const qreal zoom = qBound(0.25, currentZoom() * factor, 4.0);
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(zoom);
    updateControls();
}
