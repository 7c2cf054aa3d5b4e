#pragma once

class FloatingPanel;
class QString;
class QToolButton;

// The close cross at the right of a floating panel's title bar.
QToolButton* addTitleCloseButton(FloatingPanel* panel, const QString& objectName);
