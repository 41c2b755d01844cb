#pragma once

// The help window: a glossary of the five calculations and of compounding, with a guide picture below it. The
// content is taller than the window and scrolls 100 twips every 50 milliseconds while one of the two arrows is held
// down. The scroll position is nothing but the places of the scrolling controls, kept in twips so that any number
// of steps up and as many down bring every control back to its exact first place. Pressed through assistive
// technology, an arrow scrolls for a stretch of 20 ticks (2000 twips in one second), as holding it that long does.
// The mouse wheel and a touchpad scroll the same content in the same steps, three to a notch of the wheel, within
// the range that the arrows reach.

#include "framelesswindow.h"

class QTimer;

class Form2 final : public FramelessWindow {
    Q_OBJECT

public:
    Form2();

    // One tick of Timer1: the content moves up one step; the timer stops once the guide picture's top is above
    // 700 twips.
    void scrollUpTick();
    // One tick of Timer2: the content moves down one step; the timer stops once the first term's top is below
    // 1070 twips.
    void scrollDownTick();

protected:
    void followSystemColors() override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Lays the glossary out for the language it is written in: a term or explanation that needs more lines than its
    // box holds makes its row taller, and the rows below it, the end of the yellow column and the guide picture move
    // down. The scroll range follows the guide picture.
    void fitGlossary();
    void moveContent(int by);
    // Moves the content by steps for the wheel, up for a negative number, as far as its range allows.
    void wheelSteps(int steps);
    // Runs the timer for a stretch of ticks, ending any scroll under way.
    void scrollStretch(QTimer *timer);
    // Counts a tick of the timer; the last tick of its stretch stops it.
    void countStretchTick(QTimer *timer);

    QTimer *m_scrollUp;
    QTimer *m_scrollDown;
    // The timer running a stretch, and the ticks it has left; none while an arrow is held.
    QTimer *m_stretchTimer = nullptr;
    int m_stretchTicksLeft = 0;
    // What the wheel or touchpad has turned, in twips of scrolling, short of a whole step.
    double m_wheelTwips = 0;
};
