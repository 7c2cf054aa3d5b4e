/*
 * A tab made of a frame filled with its state colour and a flat, transparent push button covering
 * it; the button's clicks are re-emitted as the tab's clicked signal. setActive sets both the
 * frame's Window palette colour and the caption colour. isActive reads the state back from that
 * fill colour, so the palette is the only record of whether the tab is active.
 */
#include "app/tabs/TabButton.h"

#include <QHBoxLayout>
#include <QPushButton>

TabButton::TabButton(const QString& rectName, const QString& buttonName, const QString& caption, int width,
                     QWidget* parent)
    : QFrame(parent)
{
    setObjectName(rectName);
    setFixedSize(width, 25);
    // Auto fill paints the Window palette colour, the colour setActive changes.
    setAutoFillBackground(true);

    m_button = new QPushButton(caption, this);
    m_button->setObjectName(buttonName);
    m_button->setFlat(true);
    m_button->setCursor(Qt::PointingHandCursor);
    // Expanding size lets the button cover the whole frame, so a click anywhere on the tab reaches
    // it.
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &TabButton::clicked);

    // Every tab starts inactive.
    setActive(false);
}

void TabButton::setActive(bool active)
{
    QPalette fill = palette();
    fill.setColor(QPalette::Window, active ? activeColour() : inactiveColour());
    setPalette(fill);
    // The transparent background lets the frame's fill show through; each call replaces the whole
    // style sheet, with a white caption when active and a black one otherwise.
    m_button->setStyleSheet(
        QStringLiteral("QPushButton { border: none; padding: 0px; background: transparent; color: %1; }")
            .arg(active ? QStringLiteral("white") : QStringLiteral("black")));
}

QColor TabButton::fillColour() const
{
    return palette().color(QPalette::Window);
}
