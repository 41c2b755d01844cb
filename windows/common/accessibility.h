#pragma once

// What assistive technology, such as a screen reader, is told about the controls: the names of controls that are
// captioned by a label beside them, the value of a label that shows a result under a name of its own, and what the
// controls that act on a click are and how they are used without a pointer.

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
// - a window is a frame or a dialog (FramelessWindow::accessibleRole()) under its accessible name;
// - a label or picture with an action role is a menu item or push button whose press action does what its click
//   does (Label::click(), Picture::activated()); a label without one is text to read, a picture without one a
//   plain area;
// - a label or picture also offers each of its own enabled, visible QActions as an action named by the action's
//   text without its '&' mnemonic markers, and doing one triggers it.
void installInterfaces();

// An action's text as an accessible action is named: "&Copy" gives "Copy", "Save && Quit" gives "Save & Quit".
QString actionName(const QString &text);

} // namespace accessibility
