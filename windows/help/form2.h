#pragma once

// The help window: a glossary of the five calculations and of compounding, with a guide picture below it. The
// content is taller than the window and scrolls 100 twips every 50 milliseconds while one of the two arrows is held
// down. The scroll position is nothing but the places of the scrolling controls, kept in twips so that any number
// of steps up and as many down bring every control back to its exact first place.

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

private:
    void moveContent(int by);

    QTimer *m_scrollUp;
    QTimer *m_scrollDown;
};
