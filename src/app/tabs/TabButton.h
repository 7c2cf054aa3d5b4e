#pragma once

#include <QColor>
#include <QFrame>

class QPushButton;

// One tab: a rectangle (e.g. Rct_Tab_1) filled with the tab's colour and a flat button
// (e.g. SpeedB1) over it. The fill colour is the state: active tabs are #0061B0 with a white
// caption, inactive ones #E0E0E0 with a black caption.
class TabButton : public QFrame
{
    Q_OBJECT
public:
    TabButton(const QString& rectName, const QString& buttonName, const QString& caption, int width,
              QWidget* parent);

    static QColor activeColour() { return QColor(0x00, 0x61, 0xB0); }
    static QColor inactiveColour() { return QColor(0xE0, 0xE0, 0xE0); }

    void setActive(bool active);
    bool isActive() const { return fillColour() == activeColour(); }
    QColor fillColour() const;
    QPushButton* button() const { return m_button; }

signals:
    void clicked();

private:
    QPushButton* m_button;
};
