#pragma once

class QWidget;

// The pointers shown over controls: the system's hand pointer over what can be clicked, and the four-headed move
// pointer over a picture that drags its window. Each is current while the mouse is over the control and gives way
// to the window's own pointer as the mouse leaves it.
void showHandPointerOver(QWidget *control);
void showMovePointerOver(QWidget *control);
