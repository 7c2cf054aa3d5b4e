#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

// A panel that floats centred over its parent window, above the working areas: white with a
// grey border and a blue title bar. Hidden until popUp(); it keeps centred when the parent
// is resized. The message panels use it, and so may the other floating panels.
class FloatingPanel : public QFrame
{
    Q_OBJECT
public:
    FloatingPanel(const QString& objectName, const QString& title, QSize size, QWidget* parent);

    // Centres the panel, brings it in front of everything and shows it.
    void popUp();
    void centreInParent();

    QLabel* titleLabel() const { return m_title; }
    // The area under the title bar.
    QVBoxLayout* body() const { return m_body; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_title;
    QVBoxLayout* m_body;
};
