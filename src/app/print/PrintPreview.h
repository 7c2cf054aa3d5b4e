#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QWidget>

class PrintWindow;
class QAction;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedWidget;

// The print preview window: shows a document rendered by the hidden print window, pages
// through it, zooms, switches the orientation (which renders it again), prints it on a
// printer chosen in the system's dialog and saves the PDF.
class PrintPreview : public QWidget
{
    Q_OBJECT
public:
    PrintPreview(PrintWindow* form, QWidget* parent = nullptr);

    // Shows the window and prepares the document file there, replacing whatever it showed.
    void showDocument(const QString& path, const QString& title);
    // The PDF on show; empty while a document is being prepared or after a failure.
    const QByteArray& pdf() const { return m_pdf; }
    QPdfDocument* document() const { return m_document; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation);
    // The text shown instead of the pages (preparation or failure); empty when pages show.
    QString message() const;
    void printDocument();
    void savePdf();
    // Writes the PDF on show to that file; returns the failure message, empty on success.
    QString savePdfTo(const QString& fileName) const;

signals:
    // The document is shown, or its failure message is.
    void ready();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Fitted to the width, the zoom shown changes with the window.
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildToolBar();
    void showMessage(const QString& text);
    void showPdf(const QByteArray& pdf);
    void showFailure(const QString& text);
    void updateControls();
    void goToPage(int page);
    qreal currentZoom() const;
    void zoomBy(qreal factor);

    PrintWindow* m_form;
    QString m_path;
    QString m_title;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QByteArray m_pdf;
    QBuffer m_buffer;
    QPdfDocument* m_document;
    QStackedWidget* m_body;
    QLabel* m_message;
    QPdfView* m_view;
    QLabel* m_pageLabel;
    QLabel* m_zoomLabel;
    QAction* m_print;
    QAction* m_save;
    QAction* m_previous;
    QAction* m_next;
    QAction* m_zoomOut;
    QAction* m_zoomIn;
    QAction* m_fitWidth;
    QAction* m_portrait;
    QAction* m_landscape;
};
