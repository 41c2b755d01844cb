#pragma once

// The schedule window's what-if entries, under its totals. For a loan, a row with an extra each month from a payment
// on and a one-time extra with a payment, and a row with the years within which to pay the loan off, the least extra
// each month that does it and Use, which takes that extra into the first row. For compound interest, one row with a
// deposit each month. Each entry is named by its caption for assistive technology, and read as the main window's
// fields are; every key typed into one is edited() at once. The controls are the window's own, on its client area,
// looked up by name like the others.

#include "schedule.h"
#include "whatif.h"

#include <QObject>
#include <QString>
#include <array>
#include <string>

class Button;
class Label;
class QWidget;
class TextField;

class WhatIfEntries final : public QObject {
    Q_OBJECT

public:
    // The entries of the window's client area; each calculator's are made when its table is first shown.
    explicit WhatIfEntries(QWidget *client);

    // The rows of entries a calculator has: two for a loan, one for compound interest, none otherwise.
    static int rows(calc::CalculatorKind kind);
    // Where the entries start and end, in twips from the top of the client area, for that many rows.
    static int top(int rows);
    static int bottom(int rows);

    // Shows the entries of the table's calculator and hides the others, making them the first time; says whether it
    // made any. What was typed stays where it still makes sense (calc::keptEntries): an extra with its payment
    // number among the payments to come, years within the loan's term.
    bool showFor(const calc::Schedule &agreed, const calc::KeptEntries &kept);
    // The texts typed, for the calculation library; valid until the next edit.
    calc::WhatIfTexts texts() const;
    // The caption of an entry as shown, which sentences about it quote.
    QString caption(calc::WhatIfEntry entry) const;

    // The answer to the years entered (a sentence, or nothing), and the extra Use takes in: none when there is no
    // answer or it is what the first row already says.
    void showPayoff(const QString &answer, std::optional<calc::Cents> takeIn);
    // Puts the extra into the first row, from the first payment to come, as one edit.
    void takeIn(calc::Cents eachMonth);

    // The fields made so far in the order Tab reaches them, the Use button after the years.
    QList<QWidget *> tabOrder() const;

signals:
    void edited();

private:
    // Makes a loan's entries or the deposit's, in the desktop's colours of the moment.
    void make(bool loans);
    void finishMaking(const QList<Label *> &labels);
    TextField *field(calc::WhatIfEntry entry) const;

    QWidget *m_client;
    bool m_loansMade = false;
    bool m_savingsMade = false;
    std::optional<calc::Cents> m_takeIn;
    mutable std::array<std::string, 6> m_utf8;
};
