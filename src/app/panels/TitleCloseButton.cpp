/*
 * Puts a close button with a drawn white cross at the right end of a floating panel's title label.
 * The button is returned so the caller can connect it.
 */
#include "app/panels/TitleCloseButton.h"

#include "app/panels/FloatingPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

// A white cross: it has to stand out on the blue title bar.
QIcon closeCross()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Half-pixel coordinates keep the 2-pixel round-capped strokes crisp, and they keep the
    // strokes inside the 16×16 pixmap.
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 3.5));
    return QIcon(pixmap);
}

} // namespace

QToolButton* addTitleCloseButton(FloatingPanel* panel, const QString& objectName)
{
    QLabel* title = panel->titleLabel();
    auto* button = new QToolButton(title);
    button->setObjectName(objectName);
    button->setIcon(closeCross());
    button->setIconSize(QSize(16, 16));
    // The fixed 21×21 size leaves a small hover margin around the 16-pixel icon.
    button->setFixedSize(21, 21);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(QStringLiteral("Закрыть"));
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                         "QToolButton:hover { background: #D9342B; }"));
    // The layout is installed on the title label itself. The stretch pushes the button to the
    // right edge, 2 pixels in.
    auto* layout = new QHBoxLayout(title);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->addStretch();
    layout->addWidget(button);
    return button;
}
