#pragma once

#include <QString>

// Small pieces of markup shared by the documents.
namespace documents::html {

// A value typed by the user, safe inside markup and attribute values.
inline QString esc(const QString& value)
{
    return value.toHtmlEscaped();
}

// A table cell around markup; `attributes` starts with a space when given.
inline QString td(const QString& content, const QString& attributes = QString())
{
    return QStringLiteral("<td") + attributes + QLatin1Char('>') + content + QStringLiteral("</td>");
}

inline QString span(int columns, int rows = 1)
{
    QString attributes;
    if (columns > 1)
        attributes += QStringLiteral(" colspan=\"%1\"").arg(columns);
    if (rows > 1)
        attributes += QStringLiteral(" rowspan=\"%1\"").arg(rows);
    return attributes;
}

inline QString div(const char* id, const QString& content)
{
    return QStringLiteral("<div id=\"%1\">").arg(QLatin1String(id)) + content + QStringLiteral("</div>");
}

inline const QString& br2()
{
    static const QString text = QStringLiteral("<br><br>");
    return text;
}

} // namespace documents::html
