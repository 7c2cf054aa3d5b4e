#pragma once

#include <QPixmap>
#include <QSize>

// Pictures the program draws itself, so it needs no image files: number 0 is the close
// cross of the floating panels, 1 to 8 are the pictures of the action buttons SB1 to SB8.
QPixmap actionPicture(int number);

// The logo of the tab bar.
QPixmap logoPicture(QSize size);
