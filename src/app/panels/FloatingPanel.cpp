/*
 * A hidden frame that floats centred over its parent. The constructor builds a title bar and a
 * body layout for subclasses to fill, and hides the frame. It also installs itself as an event
 * filter on the parent, so every resize of the parent re-centres it.
 */
#include "app/panels/FloatingPanel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int titleHeight = 25;
}

FloatingPanel::FloatingPanel(const QString& objectName, const QString& title, QSize size, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(objectName);
    setFixedSize(size);
    setAttribute(Qt::WA_StyledBackground);
    // The selector uses the object name, so the white background and border apply to this frame
    // only and are not inherited by its child widgets.
    setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid #717171; }").arg(objectName));

    m_title = new QLabel(title, this);
    m_title->setFixedHeight(titleHeight);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("background: #0061B0; color: white; border: none;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    m_body = new QVBoxLayout;
    layout->addLayout(m_body, 1);

    hide();
    // Without a parent there is nothing to follow, and centreInParent does nothing.
    if (parent)
        parent->installEventFilter(this);
}

void FloatingPanel::popUp()
{
    // Centred before showing, so the panel never appears at a stale position.
    centreInParent();
    raise();
    show();
}

void FloatingPanel::centreInParent()
{
    if (QWidget* parent = parentWidget())
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
}

bool FloatingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centreInParent();
    // Events are never consumed, so the parent still handles its own resize.
    return QFrame::eventFilter(watched, event);
}
