#pragma once

#include <QLabel>
#include <QUrl>

// The logo at the right of the tab bar: a click opens the program's web page.
class LogoLabel : public QLabel
{
    Q_OBJECT
public:
    LogoLabel(const QUrl& url, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QUrl m_url;
};
