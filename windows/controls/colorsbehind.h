#pragma once

// What lies behind a control, for the choice of a text colour that can be read there (readability.h).

#include <QColor>
#include <QList>

class QWidget;

namespace readability {

// The colours that show behind a control of a window: its own background when it fills one, otherwise those of the
// pictures and filled labels below it, down to the window's client area, where they overlap it.
QList<QColor> colorsBehind(QWidget *control);

} // namespace readability
