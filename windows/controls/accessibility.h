#pragma once

// What assistive technology, such as a screen reader, is told about the controls: the names of controls that are
// captioned by a label beside them, the value of a label that shows a result under a name of its own, and what the
// controls that act on a click are and how they are used without a pointer, and in what order the controls are read.

#include <QList>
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

// Makes the application's own accessible interfaces known to Qt, once; later calls do nothing. Labels, pictures
// and windows call it as they are made, so that their first interface is already the application's own:
// - a window is a frame or a dialog (FramelessWindow::accessibleRole()) under its accessible name, and its controls
//   are read in its reading order (FramelessWindow::readingOrder()), while the point of a control found under the
//   pointer is the one in front;
// - a label or picture with an action role is a menu item or push button whose press action does what its click
//   does (Label::click(), Picture::activated()); a label without one is text to read, a picture without one a
//   plain area; a checkable label (a choice among menu entries) is checked while it is the chosen one;
// - a label or picture also offers each of its own enabled, visible QActions as an action named by the action's
//   text without its '&' mnemonic markers, and doing one triggers it.
void installInterfaces();

// The controls as a person reads them, by their places in twips: top to bottom and, within a row, left to right.
// Controls are in one row when their heights overlap by at least half the taller one's, so that a caption and the
// field beside it, set a little higher, are one row; a picture much taller than the labels on it is a row of its
// own, read before them when it starts above them.
QList<QWidget *> inReadingOrder(const QList<QWidget *> &controls);

// An action's text as an accessible action is named: "&Copy" gives "Copy", "Save && Quit" gives "Save & Quit".
QString actionName(const QString &text);

} // namespace accessibility
