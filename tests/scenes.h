#pragma once

// Every window of the program in each state that shows texts of its own, as a person gets there: what the tests that
// read every text walk through (tst_languages). A new window, or a new state that shows other texts, is one more line
// in everyScene().

#include "form1.h"
#include "form2.h"
#include "frmschedule.h"
#include "label.h"
#include "textfield.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QTest>
#include <functional>

struct Scene {
    const char *name;
    // Opens the windows the scene needs, from a new main window, and gives the one to read; the caller closes every
    // window afterwards.
    std::function<QWidget *()> open;
};

namespace scenes {

inline Form1 *mainWindow()
{
    auto *form = new Form1;
    form->show();
    return form;
}

inline void click(QWidget *window, const char *control)
{
    QTest::mouseClick(window->findChild<QWidget *>(QLatin1String(control)), Qt::LeftButton);
}

// The main window with a calculator chosen (1 to 5, in menu order) and its fields filled in.
inline Form1 *withCalculator(int entry, const QStringList &fields = {})
{
    Form1 *form = mainWindow();
    click(form, qPrintable(QStringLiteral("Label%1").arg(entry)));
    for (int row = 1; row <= fields.size(); ++row)
        form->control<TextField>(QStringLiteral("Text%1").arg(row))->setText(fields[row - 1]);
    return form;
}

// The window of that name that a click on a control of the window opened.
inline QWidget *openedBy(QWidget *window, const char *control, const char *opened)
{
    click(window, control);
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->objectName() == QLatin1String(opened) && shown->isVisible())
            return shown;
    }
    return nullptr;
}

inline QWidget *helpScrolledToItsEnd()
{
    auto *help = static_cast<Form2 *>(openedBy(mainWindow(), "Label8", "Form2"));
    // As holding Scroll Up does: the content moves until the guide picture's top is above 700 twips.
    while (twips::geometry(help->control<QWidget>(QStringLiteral("Picture1"))).top >= 700)
        help->scrollUpTick();
    return help;
}

// The schedule window of the result of those entries, opened from the link under the result.
inline QWidget *scheduleOf(int entry, const QStringList &fields)
{
    Form1 *form = withCalculator(entry, fields);
    click(form, "Label14");
    return openedBy(form, "Label15", "frmSchedule");
}

// The same with what-if entries typed: pairs of a field's name and its text.
inline QWidget *scheduleWith(int entry, const QStringList &fields, const QStringList &typed)
{
    QWidget *schedule = scheduleOf(entry, fields);
    for (qsizetype i = 0; schedule && i + 1 < typed.size(); i += 2)
        schedule->findChild<TextField *>(typed[i])->setText(typed[i + 1]);
    return schedule;
}

} // namespace scenes

inline QList<Scene> everyScene()
{
    using namespace scenes;
    return {
        {"main window", [] { return mainWindow(); }},
        {"Simple Interest", [] { return withCalculator(1); }},
        {"Compound Interest", [] { return withCalculator(2); }},
        {"Effective Rate", [] { return withCalculator(3); }},
        {"Amortized Loan", [] { return withCalculator(4); }},
        {"Remaining Balance", [] { return withCalculator(5); }},
        {"a result",
         [] {
             Form1 *form = withCalculator(2, {"1000", "5", "10", "12"});
             click(form, "Label14");
             return form;
         }},
        {"invalid entry",
         [] {
             return openedBy(withCalculator(4, {"200000", "0", "360"}), "Label14", "Invalid");
         }},
        {"help", [] { return openedBy(mainWindow(), "Label8", "Form2"); }},
        {"help at its end", [] { return helpScrolledToItsEnd(); }},
        {"About", [] { return openedBy(mainWindow(), "Label7", "frmAbout"); }},
        {"schedule of a loan",
         [] {
             return scheduleOf(4, {"200000", "6", "360"});
         }},
        {"schedule of a remaining balance",
         [] {
             return scheduleOf(5, {"1199.10", "6", "360", "60"});
         }},
        // A fraction of a year, which has a sentence of its own in some languages.
        {"schedule of compound interest",
         [] {
             return scheduleOf(2, {"1000", "5", "2.5", "12"});
         }},
        {"schedule of simple interest",
         [] {
             return scheduleOf(1, {"1000", "5", "10"});
         }},
        {"schedule of effective rates",
         [] {
             return scheduleOf(3, {"5", "12"});
         }},
        // Paid more: the extra's column, the totals of what changed, the balance as agreed and the payoff answer.
        {"schedule of a loan paid off sooner",
         [] {
             return scheduleWith(4, {"200000", "6", "360"},
                                 {"Text1", "200", "Text3", "10000", "Text4", "13", "Text5", "20"});
         }},
        // The rate changes: the list full, the Rate column, the totals of the new payments and the chart under the
        // list, its two panels side by side.
        {"schedule of a loan whose rate changes",
         [] {
             return scheduleWith(4, {"200000", "6", "360"},
                                 {"Text1",  "100",  "Text7",  "61",  "Text8",  "7.5", "Text10", "121",
                                  "Text11", "8.25", "Text13", "181", "Text14", "9",   "Text15", "120",
                                  "Text16", "241",  "Text17", "7",   "Text19", "271", "Text20", "6.5"});
         }},
        {"schedule of savings with deposits",
         [] {
             return scheduleWith(2, {"1000", "5", "2.5", "12"}, {"Text6", "100"});
         }},
        // A wrong what-if entry: a sentence stands in for the table.
        {"schedule with a wrong entry",
         [] {
             return scheduleWith(5, {"1199.10", "6", "360", "60"}, {"Text1", "100", "Text2", "400", "Text5", "40"});
         }},
        {"schedule with a wrong rate change",
         [] {
             return scheduleWith(4, {"200000", "6", "360"}, {"Text7", "61", "Text8", "0"});
         }},
        // A result that makes no table: a sentence stands in for it.
        {"schedule refused",
         [] {
             return scheduleOf(5, {"1199.10", "6", "360", "60.5"});
         }},
        // Saved as a PDF into a folder that is not there: the sentence that says so stands under the table.
        {"schedule after a save that failed",
         [] {
             auto *schedule = static_cast<frmSchedule *>(scheduleOf(4, {"200000", "6", "360"}));
             schedule->saveAsPdf(QDir::temp().filePath(QStringLiteral("tallimo-no-such-folder/schedule.pdf")));
             return schedule;
         }},
        {"schedule of an earlier result",
         [] {
             QWidget *schedule = scheduleOf(4, {"200000", "6", "360"});
             for (QWidget *shown : QApplication::topLevelWidgets()) {
                 if (auto *form = qobject_cast<Form1 *>(shown))
                     form->control<TextField>(QStringLiteral("Text1"))->setText(QStringLiteral("100000"));
             }
             return schedule;
         }},
    };
}
