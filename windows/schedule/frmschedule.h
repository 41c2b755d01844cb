#pragma once

// The schedule window: how the main window's result comes about. Above, what the table is of and its totals in
// words; under them, for a loan or savings, what-if entries (an extra each month, a one-time extra, the years to pay
// the loan off within, a deposit each month) that change the table as they are typed; then the table, payment by
// payment or year by year, with a chart beside it (under a loan's list of rate changes) and a line on how the table
// is made; Copy puts the whole table on
// the clipboard for a spreadsheet, "Save as PDF…" and "Print…" make a document of what the window shows
// (ScheduleDocument), and Close closes the window. It follows the main window: each new result replaces its
// contents, and while the result field asks to be clicked again the window says that its figures belong to the last
// result. Entries that make no sensible table get a sentence instead. The keyboard goes from the what-if entries to
// the table (whose cells the arrow keys walk through), then to the rate changes, Copy, "Save as PDF…", "Print…" and
// Close.

#include "calculation.h"
#include "framelesswindow.h"
#include "schedule.h"
#include "schedulechart.h"
#include "scheduledocument.h"

class QTableView;
class RateChangeList;
class ScheduleModel;
class WhatIfEntries;

class frmSchedule final : public FramelessWindow {
    Q_OBJECT

public:
    frmSchedule();

    // Shows the table behind a result: the calculator, the four field texts it was calculated from and the result
    // text shown. The figures are in the user's regional number format.
    void showSchedule(calc::CalculatorKind kind, const QStringList &fields, const QString &result);
    // Whether the main window's result field has gone back to "Click to calculate" since that result.
    void setOutdated(bool outdated);

    // What Copy puts on the clipboard: the header row and every row, a tab between cells and a line feed after each
    // row, the figures without "$ ", " %" or grouping, so that a spreadsheet in the same number format reads them as
    // numbers. Empty when the entries make no table.
    QString tableText() const;

    // The document that "Save as PDF…" and "Print…" make: what the window shows, made today.
    ScheduleDocument document() const;
    // Writes the document to the path as a PDF, as "Save as PDF…" does once its dialog is answered, and says under
    // the table where it was saved or why it was not. Entries that make no table make no document.
    void saveAsPdf(const QString &path);

protected:
    void followSystemColors() override;

private:
    void copyTable();
    // The name the document is saved and printed under, without making the document.
    QString documentName() const;
    void askAndSave();
    void print();
    // Says what became of a save or a print, by the button that asked for it: as shown under the table, and whole
    // to a screen reader.
    void tell(const QString &button, const QString &outcome, const QString &shown);
    void showHeading();
    // Shows the table with what the what-if entries and rate changes now say.
    void showWhatIf();
    // The chart beside the table, under a loan's rate changes.
    void placeChart();
    void showTable();
    // Whether the window shows a sentence instead of a table: the entries make none, or a what-if entry is wrong.
    bool shownRefused() const;
    void fitColumns();
    QList<ScheduleChart::Panel> chartPanels(int marked) const;
    std::vector<std::vector<std::string>> copiedCells() const;

    // The table behind the result, as agreed, and the one shown: with the extras entered.
    calc::Schedule m_agreed;
    calc::Schedule m_schedule;
    // What is wrong with a what-if entry, shown instead of the table; empty when nothing is.
    QString m_problem;
    calc::RegionalSettings m_settings;
    QString m_heading;
    // The main window's fields the table is calculated from, which the document is named by.
    QStringList m_fields;
    QString m_result;
    bool m_outdated = false;
    ScheduleModel *m_model;
    QTableView *m_table;
    ScheduleChart *m_chart;
    WhatIfEntries *m_entries;
    RateChangeList *m_changes;
    int m_tableTop = 1560;
};
