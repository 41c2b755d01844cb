#pragma once

// What assistive technology, such as a screen reader, is told about the controls: the names of controls that are
// captioned by a label beside them, and the value of a label that shows a result under a name of its own.

#include <QString>

class QLabel;
class QWidget;

namespace accessibility {

// The name a caption gives the control it labels: its text without the trailing "=" and spaces, so that
// "Balance   =" names the result field "Balance".
QString captionName(const QString &caption);

// Names the control after the caption's current text and makes the caption its label.
void nameAfter(QWidget *control, QLabel *caption);

// Shows a value in a label that is named after a caption: the text becomes its accessible description too, and a
// changed description is announced to assistive technology.
void showValue(QLabel *label, const QString &value);

} // namespace accessibility
