/*
 * Builds the preview's toolbar and keeps its actions in step with what the window shows. Each
 * action calls a PrintPreview method. updateControls runs on page and zoom changes in the view, on
 * resize and after each state change in the preview. It enables the document actions only while a
 * PDF is on show and refreshes the page, zoom and orientation indicators.
 */
#include "app/print/PrintPreview.h"

#include <QActionGroup>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QToolBar>

QWidget* PrintPreview::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PrintPreviewToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    m_print = bar->addAction(QStringLiteral("Печать…"), this, &PrintPreview::printDocument);
    m_print->setShortcut(QKeySequence::Print);
    m_save = bar->addAction(QStringLiteral("Сохранить PDF…"), this, &PrintPreview::savePdf);
    m_save->setShortcut(QKeySequence::Save);
    bar->addSeparator();

    // Previous and next step from the navigator's current page, and goToPage ignores a step past
    // either end.
    m_previous = bar->addAction(QStringLiteral("◀"), this,
                                [this] { goToPage(m_view->pageNavigator()->currentPage() - 1); });
    m_previous->setToolTip(QStringLiteral("Предыдущая страница"));
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setMinimumWidth(120);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_pageLabel);
    m_next = bar->addAction(QStringLiteral("▶"), this,
                            [this] { goToPage(m_view->pageNavigator()->currentPage() + 1); });
    m_next->setToolTip(QStringLiteral("Следующая страница"));
    bar->addSeparator();

    // Zooming out divides by the same 1.25 that zooming in multiplies by, so 100% goes to 80% and
    // back to 100%.
    m_zoomOut = bar->addAction(QStringLiteral("−"), this, [this] { zoomBy(1 / 1.25); });
    m_zoomOut->setToolTip(QStringLiteral("Уменьшить"));
    m_zoomOut->setShortcut(QKeySequence::ZoomOut);
    m_zoomLabel = new QLabel(bar);
    m_zoomLabel->setMinimumWidth(80);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_zoomLabel);
    m_zoomIn = bar->addAction(QStringLiteral("+"), this, [this] { zoomBy(1.25); });
    m_zoomIn->setToolTip(QStringLiteral("Увеличить"));
    m_zoomIn->setShortcut(QKeySequence::ZoomIn);
    // Returning to fit-to-width makes currentZoom compute the factor from the viewport width
    // again.
    m_fitWidth = bar->addAction(QStringLiteral("По ширине"), this, [this] {
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        updateControls();
    });
    bar->addSeparator();

    // The group makes the two orientations exclusive, while updateControls sets which one is
    // checked from m_orientation.
    auto* orientations = new QActionGroup(this);
    m_portrait = bar->addAction(QStringLiteral("Книжная"), this,
                                [this] { setOrientation(QPageLayout::Portrait); });
    m_landscape = bar->addAction(QStringLiteral("Альбомная"), this,
                                 [this] { setOrientation(QPageLayout::Landscape); });
    for (QAction* action : {m_portrait, m_landscape}) {
        action->setCheckable(true);
        orientations->addAction(action);
    }

    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &PrintPreview::updateControls);
    connect(m_view, &QPdfView::zoomFactorChanged, this, &PrintPreview::updateControls);
    return bar;
}

void PrintPreview::updateControls()
{
    const bool shown = !m_pdf.isEmpty();
    // With no PDF on show, the page count and current page are taken as 0, and the navigator is
    // not queried.
    const int pages = shown ? m_document->pageCount() : 0;
    const int page = shown ? m_view->pageNavigator()->currentPage() : 0;
    for (QAction* action : {m_print, m_save, m_zoomOut, m_zoomIn, m_fitWidth})
        action->setEnabled(shown);
    m_previous->setEnabled(shown && page > 0);
    // For example, on index 2 of 3 pages, 3 < 3 is false, so next is disabled.
    m_next->setEnabled(shown && page + 1 < pages);
    m_pageLabel->setText(shown ? QStringLiteral("Страница %1 из %2").arg(page + 1).arg(pages) : QString());
    // The factor is shown as a rounded percentage: 0.987 becomes "99 %".
    m_zoomLabel->setText(shown ? QStringLiteral("%1 %").arg(qRound(currentZoom() * 100)) : QString());
    m_portrait->setChecked(m_orientation == QPageLayout::Portrait);
    m_landscape->setChecked(m_orientation == QPageLayout::Landscape);
}
