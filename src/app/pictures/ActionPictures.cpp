/*
 * Draws the program's icons in code onto transparent, antialiased pixmaps. actionPicture takes a
 * 50×50 pixmap and lets drawPicture choose a composition by number. Each composition is built from
 * shared helpers such as the page, badge, cloud and cross, which all assume that 50-unit square.
 * Numbers outside 0–8 leave the picture empty and transparent. logoPicture scales a two-ring plate
 * to the requested height and writes the name to its right.
 */
#include "app/pictures/ActionPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor blue(0x00, 0x61, 0xB0);
const QColor outline(0x55, 0x55, 0x55);
const QColor green(0x2E, 0x9E, 0x44);
const QColor red(0xC6, 0x28, 0x28);
constexpr int side = 50;

// A sheet of paper with a folded corner and a few text lines.
void drawPage(QPainter& p, const QRectF& r, bool lines = true)
{
    // The fold is 30% of the width. For a page of width 28 it is 8.4, so the clipped corner runs
    // from (right−8.4, top) to (right, top+8.4).
    const qreal fold = r.width() * 0.3;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(outline, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // These two strokes draw the inner edges of the folded corner.
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
    if (!lines)
        return;
    p.setPen(QPen(QColor(0x9A, 0xB8, 0xD8), 2));
    // Text lines start 5 units below the fold and repeat every 6 units, stopping 4 units above the
    // bottom. For the rect (8,4,28,38), the fold is 8.4 and lines fall at y 17.4, 23.4, 29.4 and
    // 35.4; the next, 41.4, is not below 38.
    for (qreal y = r.top() + fold + 5; y < r.bottom() - 4; y += 6)
        p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
}

void drawBadge(QPainter& p, const QPointF& centre, const QColor& colour)
{
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(colour);
    // The badge is a radius-10 disc in the given colour with a white ring, so it stands out over a
    // page.
    p.drawEllipse(centre, 10, 10);
}

void drawPlus(QPainter& p, const QPointF& c)
{
    drawBadge(p, c, green);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
    p.drawLine(c + QPointF(0, -5), c + QPointF(0, 5));
}

void drawCross(QPainter& p, const QPointF& c, qreal half, const QColor& colour, qreal width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
}

void drawCloud(QPainter& p)
{
    QPainterPath cloud;
    // The cloud is the union of three circles and a rectangle. simplified() merges them into one
    // outline, so the overlaps inside the cloud are not stroked.
    cloud.addEllipse(QRectF(6, 20, 18, 18));
    cloud.addEllipse(QRectF(14, 10, 22, 22));
    cloud.addEllipse(QRectF(27, 18, 18, 18));
    cloud.addRect(QRectF(15, 28, 21, 10));
    p.setPen(QPen(blue, 1.5));
    p.setBrush(QColor(0xD6, 0xE8, 0xF8));
    p.drawPath(cloud.simplified());
}

void drawArrowUp(QPainter& p, const QPointF& tip, const QColor& colour)
{
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft runs 18 units down from the tip, and two 7-unit barbs form the head.
    p.drawLine(tip, tip + QPointF(0, 18));
    p.drawLine(tip, tip + QPointF(-7, 7));
    p.drawLine(tip, tip + QPointF(7, 7));
}

void drawPrinter(QPainter& p)
{
    // The back sheet is drawn first without lines, then the printer body. The front sheet with
    // lines is drawn last, so it lies over the body's lower edge.
    drawPage(p, QRectF(14, 5, 22, 16), false);
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0x8C, 0x9B, 0xAB));
    p.drawRoundedRect(QRectF(5, 19, 40, 18), 4, 4);
    p.setBrush(green);
    p.drawEllipse(QPointF(38, 25), 2, 2);
    drawPage(p, QRectF(13, 31, 24, 15), true);
}

void drawPencil(QPainter& p)
{
    p.save();
    // The pencil is drawn in its own rotated coordinates inside save/restore, so the transform
    // does not leak into later drawing. Its body spans −20 to 6, its tip reaches 14 and its red
    // end spans −24 to −20.
    p.translate(33, 30);
    p.rotate(45);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(QColor(0xF2, 0xB1, 0x34));
    p.drawRect(QRectF(-4, -20, 8, 26));
    p.setBrush(QColor(0xF5, 0xDE, 0xB3));
    QPolygonF tip{QPointF(-4, 6), QPointF(4, 6), QPointF(0, 14)};
    p.drawPolygon(tip);
    p.setBrush(red);
    p.drawRect(QRectF(-4, -24, 8, 4));
    p.restore();
}

void drawExit(QPainter& p)
{
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xA0, 0x6A, 0x3C));
    p.drawRect(QRectF(22, 6, 22, 38));
    p.setBrush(QColor(0xF2, 0xB1, 0x34));
    p.drawEllipse(QPointF(27, 26), 2, 2);
    p.setPen(QPen(blue, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow leaves the door leftwards: a shaft from x 30 to 6 and two barbs back to x 14.
    p.drawLine(QPointF(30, 25), QPointF(6, 25));
    p.drawLine(QPointF(6, 25), QPointF(14, 17));
    p.drawLine(QPointF(6, 25), QPointF(14, 33));
}

void drawPicture(QPainter& p, int number)
{
    switch (number) {
    case 0:
        drawCross(p, QPointF(25, 25), 12, outline, 5);
        break;
    case 1:
        drawPage(p, QRectF(8, 4, 28, 38));
        drawPlus(p, QPointF(36, 37));
        break;
    case 2:
        drawPage(p, QRectF(5, 3, 25, 33));
        drawPage(p, QRectF(18, 13, 25, 33));
        break;
    case 3:
        drawPage(p, QRectF(6, 4, 28, 40));
        drawPencil(p);
        break;
    case 4:
        drawPage(p, QRectF(8, 4, 28, 38));
        drawBadge(p, QPointF(36, 37), blue);
        // A white check mark on the blue badge.
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{QPointF(31, 37), QPointF(35, 41), QPointF(41, 33)});
        break;
    case 5:
        drawPrinter(p);
        break;
    case 6:
        drawCloud(p);
        drawArrowUp(p, QPointF(25, 22), green);
        break;
    case 7:
        drawCloud(p);
        drawCross(p, QPointF(25, 31), 7, red, 4);
        break;
    case 8:
        drawExit(p);
        break;
    default:
        break;
    }
}

} // namespace

QPixmap actionPicture(int number)
{
    // A new QPixmap's contents are undefined, so it is filled transparent before drawing.
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawPicture(p, number);
    return picture;
}

QPixmap logoPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Every measure follows from the height. With a height of 40, the outer ring is 36 across at
    // (2,2), the inner disc is 28 across at (6,6), the font is 24 px and the text starts at x 44.
    const qreal h = size.height();
    // A plate, then the name.
    p.setPen(QPen(blue, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, h - 4, h - 4));
    p.setBrush(QColor(0xD6, 0xE8, 0xF8));
    p.drawEllipse(QRectF(6, 6, h - 12, h - 12));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(int(h * 0.6));
    p.setFont(font);
    p.setPen(blue);
    p.drawText(QRectF(h + 4, 0, size.width() - h - 4, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Столовая"));
    return picture;
}
