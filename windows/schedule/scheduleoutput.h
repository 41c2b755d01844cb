#pragma once

// What the schedule window's "Save as PDF…" and "Print…" do with its document: where a save is proposed, the
// platform's file dialog, the file written whole or not at all, printing through the printing module, and each
// outcome in a sentence that the window shows.

#include "calculation.h"
#include "scheduledocument.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

class ScheduleOutput final {
    Q_DECLARE_TR_FUNCTIONS(ScheduleOutput)

public:
    // The words a saved or printed schedule is named by, in the user's language and number format, without "$ ":
    // "Loan 200,000 at 6 % over 360 payments", then its rate changes where it has any (ScheduleTexts::rateChanges:
    // ", 7.5 % from payment 61"), and ", with extra payments" (or a deposit each month) where the table has what-if
    // entries in it.
    static QString documentName(calc::CalculatorKind kind, const QStringList &fields,
                                const calc::RegionalSettings &settings, bool whatIf, const QString &rateChanges = {});
    static QString documentName(calc::CalculatorKind kind, const QStringList &fields,
                                const calc::RegionalSettings &settings);

    // Where a save is proposed: the file's name in the folder of the last save of this session, or else in the
    // user's documents folder (their home folder where there is none).
    static QString proposedPath(const QString &fileName);
    // The platform's file dialog over the window, starting from the proposed path; the path chosen, with ".pdf"
    // added where it has no suffix, or empty when the dialog is cancelled.
    static QString askWhereToSave(QWidget *parent, const QString &proposed);

    // Writes the document to the path as a PDF, whole or not at all: through a temporary file that replaces any
    // earlier file of that name only once it is complete. What happened, in a sentence: where it was saved, or why
    // not (the folder does not exist, Tallimo may not write in it, or the file could not be written whole).
    static QString save(const ScheduleDocument &document, const QString &path);

    // Prints the document through the platform's print dialog. Empty when it was printed or the dialog cancelled;
    // otherwise why it was not.
    static QString print(QWidget *parent, const ScheduleDocument &document);

    // What became of a save or a print, as the window says it: saved, or not saved because the folder does not
    // exist, Tallimo may not write in it or the file could not be written whole (each saying, when kept, that an
    // earlier file of that name is left as it was); the printing module missing; or not printed.
    enum class Outcome { Saved, NoFolder, NotAllowed, NotWhole, NoPrinting, NotPrinted };
    static QString sentence(Outcome outcome, const QString &file = {}, const QString &folder = {}, bool kept = false);
};
