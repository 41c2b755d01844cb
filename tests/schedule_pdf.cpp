// The schedule's PDF of a calculator's entries, as "Save as PDF…" writes it, from the Linux build: what the Windows
// program's document must read as (tests/windows/test_wine.py).
//   tallimo-schedule-pdf ENTRY FIELD... [NAME=TEXT...] OUTPUT.pdf
// ENTRY is the calculator's place in the main window's menu (1 Simple Interest to 5 Remaining Balance); each NAME=TEXT
// types a text into the schedule window's field of that name (a what-if entry, a rate change: Text7=61). It runs on
// the offscreen platform, in the regional settings of its locale (LC_ALL).

#include "frmschedule.h"
#include "textfield.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const int entry = arguments.value(0).toInt();
    if (arguments.size() < 3 || entry < 1 || entry > 5) {
        QTextStream(stderr) << "usage: tallimo-schedule-pdf ENTRY FIELD... OUTPUT.pdf\n";
        return 2;
    }
    // The menu's order: Simple Interest, Compound Interest, Effective Rate, Amortized Loan, Remaining Balance.
    const calc::CalculatorKind kinds[] = {calc::CalculatorKind::SimpleInterest, calc::CalculatorKind::CompoundInterest,
                                          calc::CalculatorKind::EffectiveRate, calc::CalculatorKind::AmortizedLoan,
                                          calc::CalculatorKind::RemainingBalance};
    QStringList fields = arguments.mid(1, arguments.size() - 2);
    QStringList typed;
    while (!fields.isEmpty() && fields.last().contains(QLatin1Char('=')))
        typed.prepend(fields.takeLast());
    frmSchedule schedule;
    schedule.showSchedule(kinds[entry - 1], fields, QString());
    for (const QString &entered : typed) {
        auto *field = schedule.findChild<TextField *>(entered.section(QLatin1Char('='), 0, 0));
        if (!field) {
            QTextStream(stderr) << "tallimo-schedule-pdf: no field " << entered << '\n';
            return 2;
        }
        field->setText(entered.section(QLatin1Char('='), 1));
    }
    QFile output(arguments.last());
    if (!output.open(QIODevice::WriteOnly) || !schedule.document().writePdf(&output)) {
        QTextStream(stderr) << "tallimo-schedule-pdf: cannot write " << output.fileName() << '\n';
        return 1;
    }
    return 0;
}
