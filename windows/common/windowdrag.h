#pragma once

// Moves a title-less window by dragging one of its pictures, its drag handles. All handles of a window share one
// anchor: the point, in twips within the picture, where a mouse button last went down on any of them. Any button
// sets the anchor; the window moves only while exactly the left button is held, so that the point first pressed
// stays under the pointer.
//
// On a Wayland desktop a program cannot place its own top-level window: there a press of the left button alone on a
// handle asks the compositor for an interactive move, which follows the pointer until the button is let go, and
// the anchor arithmetic is left out. The compositor keeps that release to itself (see compositormove.h).

#include <QObject>

class QWidget;

class WindowDrag final : public QObject {
    Q_OBJECT

public:
    explicit WindowDrag(QWidget *window);

    // Makes the picture a drag handle, named "Move window" for assistive technology.
    void addHandle(QWidget *picture);

    // Whether the windowing system, not the program, moves top-level windows (a Wayland compositor does).
    static bool compositorMovesWindows();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_compositorMoves;
    float m_anchorX = 0;
    float m_anchorY = 0;
};
