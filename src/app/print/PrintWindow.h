#pragma once

#include <QPageLayout>
#include <QWidget>
#include <optional>

class QTimer;
class QWebEnginePage;
class QWebEngineView;

// The hidden print window Form with its browser WebBrowser. The browser lays a document
// file out and renders it to an A4 vector PDF. It works one step at a time: a request made
// while it loads or renders waits for that step to end and then replaces the older request,
// whose result is never reported.
class PrintWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PrintWindow(QWidget* parent = nullptr);
    ~PrintWindow() override;

    // Starts the browser's own processes now, so the first document does not wait for them.
    void warmUp();
    // Loads the document file afresh and renders it in that orientation.
    void open(const QString& path, QPageLayout::Orientation orientation);
    // Renders the document of the last open() again in that orientation.
    void render(QPageLayout::Orientation orientation);
    // Drops the request under way: neither pdfReady nor failed follows for it.
    void cancel();

    // The page layout every document is rendered with.
    static QPageLayout pageLayout(QPageLayout::Orientation orientation);

    QWebEngineView* WebBrowser;

signals:
    void pdfReady(const QByteArray& pdf);
    void failed(const QString& message);

private:
    struct Request
    {
        quint64 id = 0;
        QString path;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
    };
    enum class Step { Idle, Loading, Printing };

    void WebBrowserDocumentComplete(bool ok);
    // Gives the browser a fresh page; the old one, with whatever it still had under way, goes.
    void newPage();
    void advance();
    void load();
    void printToPdf();
    void printed(quint64 token, quint64 requestId, const QByteArray& pdf);
    void stepTimedOut();
    void endStep();
    void fail(const QString& message);

    std::optional<Request> m_wanted; // the request whose result is still awaited
    QString m_path;                  // the document of the last open()
    QString m_loadedPath;            // the document the browser holds, empty when none
    QString m_loadingPath;
    Step m_step = Step::Idle;
    quint64 m_nextId = 0;
    quint64 m_stepToken = 0; // tells a late answer of an abandoned step from the current one
    QTimer* m_stepTimer;
    QWebEnginePage* m_page = nullptr; // owned by WebBrowser
};
