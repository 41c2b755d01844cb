#pragma once

// The schedule window's list of a loan's rate changes, beside the table above the chart: a row for each change,
// "From payment [61] at [7.5] % over [   ] ×", and an empty row under the last to type a new one into, up to
// mostChanges rows. A change is removed with its × button; the rows are put in payment order whenever the keyboard
// leaves a change or Enter is pressed in it, the keyboard staying with the change it was in. Each field is named for
// assistive technology by its caption and the change it belongs to; every key typed into one is edited() at once. The
// controls are the window's own, on its client area, looked up by name like the others.

#include "schedule.h"
#include "whatif.h"

#include <QObject>
#include <QString>
#include <array>
#include <string>
#include <vector>

class Button;
class Label;
class QWidget;
class TextField;

class RateChangeList final : public QObject {
    Q_OBJECT

public:
    static constexpr int mostChanges = 5;

    // The list in the client area, its rows from the top given (in twips) down, at the left given.
    RateChangeList(QWidget *client, int left, int top);

    // Shows the list under a loan's table, making it the first time, and hides it otherwise; says whether it made
    // it. The changes a new result does not keep (calc::keptEntries, in the list's order) are emptied first.
    bool showFor(const calc::Schedule &agreed, const std::vector<bool> &kept);
    // The changes as typed, in the list's order; valid until the next edit.
    std::vector<calc::RateChangeTexts> texts() const;
    // How an entry of a change is called in a sentence: its caption and the change's number ("at, rate change 2").
    QString caption(calc::WhatIfEntry entry, int change) const;

    // The rows shown, and where they end, in twips from the top of the client area: a loan's chart starts below.
    int rowsShown() const { return m_shown; }
    int bottom() const;
    static int bottom(int rows, int top);

    // The fields and buttons of the rows shown, in the order Tab reaches them; and the names of every control of the
    // list, for the window's reading order.
    QList<QWidget *> tabOrder() const;
    QStringList names() const;

    // The row's field for an entry (From, Rate, Over of a change), whether shown or not; nullptr before the list is
    // made.
    TextField *field(int row, calc::WhatIfEntry entry) const;
    Button *removeButton(int row) const;

signals:
    void edited();
    // The rows shown have changed, and with them where the list ends.
    void resized();

private:
    void make();
    // Shows the changes typed and an empty row under the last of them.
    void showRows();
    // Puts the changes in payment order, the empty ones after them, keeping the keyboard with its change; says
    // whether any moved.
    bool putInOrder();
    void remove(int row);
    bool rowEmpty(int row) const;
    // The row of one of the list's fields or buttons; -1 for any other control.
    int rowOf(const QWidget *control) const;
    void nameRows();

    QWidget *m_client;
    int m_left;
    int m_top;
    bool m_made = false;
    bool m_visible = false;
    int m_shown = 1;
    mutable std::array<std::string, mostChanges * 3> m_utf8;
};
