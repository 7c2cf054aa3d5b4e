/*
 * A fixed 150 by 25 label showing the logo picture. Releasing the left button inside it opens its
 * URL through the desktop services.
 */
#include "app/tabs/LogoLabel.h"

#include "app/pictures/ActionPictures.h"

#include <QDesktopServices>
#include <QMouseEvent>

LogoLabel::LogoLabel(const QUrl& url, QWidget* parent) : QLabel(parent), m_url(url)
{
    setObjectName(QStringLiteral("ImageLogo"));
    setFixedSize(150, 25);
    setPixmap(logoPicture(size()));
    setCursor(Qt::PointingHandCursor);
    setToolTip(url.toString());
}

void LogoLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the label, so pressing and dragging out cancels, and an invalid
    // URL opens nothing. The base handler runs in every case.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_url.isValid())
        QDesktopServices::openUrl(m_url);
    QLabel::mouseReleaseEvent(event);
}
