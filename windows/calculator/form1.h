#pragma once

// The main window: a menu of five calculators and the Help, About and Exit commands on the left, and on the right
// the panel of the chosen calculator, up to four input rows and the result field. Which calculator is chosen is
// held in the menu itself: its entry is the yellow one. A click on the result field hands the fields to the
// calculation library and shows what comes back, or opens the invalid-entry window; a result shown there can be
// copied from its right-click menu, which also opens the schedule window on how the result comes about (as does the
// small "Schedule…" link that appears under a result). The keyboard focus goes only where the user puts it: the window
// keeps it itself until a field is clicked or Tab is pressed, and takes it back when a calculator is chosen.

#include "calculation.h"
#include "framelesswindow.h"

#include <QPointer>
#include <optional>

class QAction;
class Form2;
class Invalid;
class Label;
class frmAbout;
class frmSchedule;

class Form1 final : public FramelessWindow {
    Q_OBJECT

public:
    Form1();

    // Empties Text1 to Text4, in that order; each change resets the result field. Their undo histories go with
    // their texts.
    void clearFields();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectCalculator(Label *entry);
    void resetResult();
    void calculateResult();
    void showResult(const QString &text);
    void offerResultActions(bool offered);
    void copyResult();
    void showSchedule();
    // The field texts as the calculation reads them, and the chosen calculator; none before a choice.
    std::optional<calc::CalculatorKind> chosenKind() const;
    QStringList fieldTexts() const;
    void showInvalidEntry();
    void showHelp();
    void showAbout();
    void exitProgram();

    QAction *m_copy = nullptr;
    QAction *m_schedule = nullptr;
    QPointer<Invalid> m_invalid;
    QPointer<frmSchedule> m_scheduleWindow;
    QPointer<Form2> m_help;
    QPointer<frmAbout> m_about;
};
