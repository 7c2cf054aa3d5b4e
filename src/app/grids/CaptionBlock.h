#pragma once

#include <QList>
#include <QString>
#include <utility>

#include <QFont>

class QLabel;
class QWidget;

// The caption blocks laid over the grids in place of header rows: framed cells whose
// widths follow the columns beneath, so their lines meet the grid lines.

// The font of the captions, made from the widget's own.
QFont captionFont(QFont font);

// One framed cell with a centred, wrapping caption.
QLabel* captionCell(const QString& text, int width, int height, QWidget* parent);

// A cell split into an upper caption over a row of lower captions (text, width); the
// block is as wide as the lower cells together.
QWidget* splitCaption(const QString& upper, const QList<std::pair<QString, int>>& lower, int height,
                      QWidget* parent);

// A row of caption cells starting at the grid's left edge; `cells` are added left to right.
QWidget* captionRow(const QList<QWidget*>& cells, int height, QWidget* parent);
