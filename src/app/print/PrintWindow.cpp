#include "app/print/PrintWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// The browser cannot take inline content above this size; larger files are loaded by name,
// where the charset written in the document names the encoding.
constexpr qsizetype inlineLimit = 2 * 1024 * 1024 - 64 * 1024;
// A step the browser has not finished by then is given up, so the preview never waits forever.
constexpr int stepTimeoutMs = 30000;

// Browsers print a table wider than the paper cut off at the paper's edge. The document is
// scaled down until its widest part fits the printable width of the page.
QString fitToWidthScript(const QPageLayout& layout)
{
    const double cssPixels = layout.paintRect(QPageLayout::Point).width() * 96 / 72;
    return QStringLiteral("(function (width) {"
                          "  var root = document.documentElement, body = document.body;"
                          "  if (!body) return;"
                          "  body.style.zoom = '';"
                          "  root.style.width = width + 'px';"
                          "  var needed = 0;"
                          "  for (var e of body.querySelectorAll('*'))"
                          "    needed = Math.max(needed, e.getBoundingClientRect().right);"
                          "  needed += parseFloat(getComputedStyle(body).marginRight) || 0;"
                          "  root.style.width = '';"
                          "  if (needed > width) body.style.zoom = width / needed;"
                          "})(%1)")
        .arg(int(cssPixels));
}

} // namespace

PrintWindow::PrintWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_stepTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("Form"));
    resize(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    WebBrowser = new QWebEngineView(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setVisible(false);
    WebBrowser->setGeometry(rect());
    newPage();
    WebBrowser->setVisible(true);

    m_stepTimer->setSingleShot(true);
    m_stepTimer->setInterval(stepTimeoutMs);
    connect(m_stepTimer, &QTimer::timeout, this, &PrintWindow::stepTimedOut);
}

PrintWindow::~PrintWindow()
{
    // The page answers its pending render requests as it goes; nobody waits for them now.
    m_wanted.reset();
    delete WebBrowser;
}

QPageLayout PrintWindow::pageLayout(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

void PrintWindow::newPage()
{
    QWebEnginePage* old = m_page;
    auto* page = new QWebEnginePage(WebBrowser);
    // Silent: scripts of a document can neither open windows nor show error pages.
    page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(page, &QWebEnginePage::loadFinished, this, &PrintWindow::WebBrowserDocumentComplete);
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        m_loadedPath.clear();
        if (m_step == Step::Idle)
            return;
        endStep();
        fail(QStringLiteral("Модуль просмотра документов неожиданно завершил работу. "
                            "Попробуйте открыть документ ещё раз."));
    });
    WebBrowser->setPage(page);
    m_page = page;
    if (old) {
        old->disconnect(this);
        old->deleteLater();
    }
}

void PrintWindow::warmUp()
{
    if (m_step != Step::Idle || !m_loadedPath.isEmpty())
        return;
    m_step = Step::Loading;
    m_loadingPath.clear();
    ++m_stepToken;
    m_stepTimer->start();
    m_page->setContent(QByteArray(), QStringLiteral("text/html;charset=windows-1251"),
                                   QUrl(QStringLiteral("file:///")));
}

void PrintWindow::open(const QString& path, QPageLayout::Orientation orientation)
{
    m_path = path;
    m_loadedPath.clear(); // the file may have been written again since it was loaded
    m_wanted = Request{++m_nextId, path, orientation};
    advance();
}

void PrintWindow::render(QPageLayout::Orientation orientation)
{
    m_wanted = Request{++m_nextId, m_path, orientation};
    advance();
}

void PrintWindow::cancel()
{
    m_wanted.reset();
}

void PrintWindow::advance()
{
    if (m_step != Step::Idle || !m_wanted)
        return;
    if (m_loadedPath == m_wanted->path)
        printToPdf();
    else
        load();
}

void PrintWindow::load()
{
    const QString path = m_wanted->path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("Не удалось прочитать документ %1: %2").arg(path, file.errorString()));
        return;
    }
    m_step = Step::Loading;
    m_loadingPath = path;
    ++m_stepToken;
    m_stepTimer->start();
    const QUrl url = QUrl::fromLocalFile(path);
    if (file.size() > inlineLimit) {
        m_page->load(url);
        return;
    }
    // The documents carry no byte-order mark and are in Windows-1251; the charset is given
    // with the bytes because the browser's default encoding is not used for inline content.
    m_page->setContent(file.readAll(), QStringLiteral("text/html;charset=windows-1251"), url);
}

void PrintWindow::WebBrowserDocumentComplete(bool ok)
{
    if (m_step != Step::Loading)
        return;
    endStep();
    m_loadedPath = ok ? m_loadingPath : QString();
    if (!ok && m_wanted && m_wanted->path == m_loadingPath && !m_loadingPath.isEmpty()) {
        fail(QStringLiteral("Не удалось загрузить документ %1 для печати. Сформируйте меню заново и "
                            "попробуйте ещё раз.")
                 .arg(m_loadingPath));
        return;
    }
    advance();
}

void PrintWindow::printToPdf()
{
    m_step = Step::Printing;
    const quint64 token = ++m_stepToken;
    const quint64 requestId = m_wanted->id;
    const QPageLayout layout = pageLayout(m_wanted->orientation);
    m_stepTimer->start();
    QPointer<PrintWindow> self(this);
    m_page->runJavaScript(fitToWidthScript(layout), [self, token, requestId, layout](const QVariant&) {
        if (!self || self->m_stepToken != token)
            return;
        self->m_page->printToPdf(
            [self, token, requestId](const QByteArray& pdf) {
                if (self)
                    self->printed(token, requestId, pdf);
            },
            layout);
    });
}

void PrintWindow::printed(quint64 token, quint64 requestId, const QByteArray& pdf)
{
    if (m_stepToken != token)
        return;
    endStep();
    if (m_wanted && m_wanted->id == requestId) {
        if (pdf.isEmpty()) {
            fail(QStringLiteral("Не удалось подготовить документ к печати. Попробуйте ещё раз."));
            return;
        }
        m_wanted.reset();
        QPointer<PrintWindow> self(this);
        emit pdfReady(pdf);
        if (!self)
            return;
    }
    advance();
}

void PrintWindow::stepTimedOut()
{
    if (m_step == Step::Idle)
        return;
    m_loadedPath.clear();
    newPage();
    endStep();
    fail(QStringLiteral("Документ не удалось подготовить к печати за отведённое время. "
                        "Попробуйте ещё раз."));
}

void PrintWindow::endStep()
{
    m_step = Step::Idle;
    ++m_stepToken;
    m_stepTimer->stop();
}

void PrintWindow::fail(const QString& message)
{
    if (!m_wanted)
        return;
    m_wanted.reset();
    emit failed(message);
}
