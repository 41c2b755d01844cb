#pragma once

// The main window: a menu of five calculators and the Help, About and Exit commands on the left, and on the right
// the panel of the chosen calculator, up to four input rows and the result field. Which calculator is chosen is
// held in the menu itself: its entry is the yellow one. A click on the result field hands the fields to the
// calculation library and shows what comes back, or opens the invalid-entry window.

#include "framelesswindow.h"

#include <QPointer>

class Form2;
class Invalid;
class Label;
class frmAbout;

class Form1 final : public FramelessWindow {
    Q_OBJECT

public:
    Form1();

    // Empties Text1 to Text4, in that order; each change resets the result field.
    void clearFields();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectCalculator(Label *entry);
    void resetResult();
    void calculateResult();
    void showInvalidEntry();
    void showHelp();
    void showAbout();
    void exitProgram();

    QPointer<Invalid> m_invalid;
    QPointer<Form2> m_help;
    QPointer<frmAbout> m_about;
};
