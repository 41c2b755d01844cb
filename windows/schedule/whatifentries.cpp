#include "whatifentries.h"

#include "accessibility.h"
#include "appearance.h"
#include "button.h"
#include "label.h"
#include "numbers.h"
#include "textfield.h"
#include "twips.h"

#include <QSignalBlocker>

using calc::WhatIfEntry;

namespace {

// The rows' places: the first under the totals, the second under it. A loan's totals may take three lines (the
// payments of its rate changes), savings' two.
constexpr int firstRowTop = 1545;
constexpr int firstLoanRowTop = 1770;
constexpr int rowStep = 405;
constexpr int fieldHeight = 330;
// A caption's text sits level with its field's.
constexpr int captionDrop = 60;
constexpr int answerHeight = 480;

struct EntryPlace {
    WhatIfEntry entry;
    const char *field;
    const char *caption;
    int row;
    twips::Rect captionRect; // its top is the row's
    int fieldLeft;
    int fieldWidth;
};

// The entries, in the order they are seen and reached with Tab.
constexpr std::array<EntryPlace, 6> places{{
    {WhatIfEntry::EachMonth, "Text1", "Label6", 0, {240, 0, 1905, 255}, 2160, 1110},
    {WhatIfEntry::From, "Text2", "Label7", 0, {3375, 0, 1350, 255}, 4740, 660},
    {WhatIfEntry::OneTime, "Text3", "Label8", 0, {5505, 0, 1920, 255}, 7440, 1110},
    {WhatIfEntry::OneTimeWith, "Text4", "Label9", 0, {8655, 0, 1350, 255}, 10020, 660},
    {WhatIfEntry::Within, "Text5", "Label10", 1, {240, 0, 1905, 255}, 2160, 660},
    {WhatIfEntry::Deposit, "Text6", "Label13", 0, {240, 0, 1905, 255}, 2160, 1110},
}};

bool forLoans(WhatIfEntry entry)
{
    return entry != WhatIfEntry::Deposit;
}

int rowTop(int row, bool loans)
{
    return (loans ? firstLoanRowTop : firstRowTop) + row * rowStep;
}

// An amount as a field reads it back: a period for the decimals, whatever the regional settings, and no grouping.
QString typedAmount(calc::Cents cents)
{
    calc::RegionalSettings typed;
    typed.groupSymbol.clear();
    return QString::fromStdString(calc::formatUnits(cents, 2, typed));
}

} // namespace

WhatIfEntries::WhatIfEntries(QWidget *client) : QObject(client), m_client(client)
{}

void WhatIfEntries::make(bool loans)
{
    const QFont captionFont = appearance::arial(9);
    //: What-if entries under a loan's schedule: an amount paid on top of every monthly payment…
    const QString eachMonth = tr("Extra each month");
    //: …from the payment with the number typed after these words on.
    const QString from = tr("from payment");
    //: An amount paid on top of one payment…
    const QString oneTime = tr("One-time extra");
    //: …with the payment whose number is typed after these words.
    const QString with = tr("with payment");
    //: The years within which the loan is to be paid off; "years" follows the field.
    const QString within = tr("Paid off within");
    //: Savings: an amount deposited at the end of every month.
    const QString deposit = tr("Deposit each month");
    const std::array<QString, 6> captions{eachMonth, from, oneTime, with, within, deposit};
    const std::array<QString, 6> tips{
        tr("An amount paid on top of every payment, to the principal; the loan ends sooner"),
        tr("The first payment with the extra; the first to come when left empty"),
        tr("An amount paid once on top of a payment, to the principal"),
        tr("The payment the one-time extra comes with; the first to come when left empty"),
        tr("The least extra each month that pays the loan off within these years"),
        tr("An amount deposited at the end of every month, growing with the savings"),
    };

    QList<Label *> labels;
    for (size_t i = 0; i < places.size(); ++i) {
        const EntryPlace &place = places[i];
        if (forLoans(place.entry) != loans)
            continue;
        auto *caption = new Label(QLatin1String(place.caption), captions[i], m_client);
        caption->setFont(captionFont);
        // A caption keeps to one line, which is quicker to lay out.
        caption->setWordWrap(false);
        auto *field = new TextField(QLatin1String(place.field), m_client);
        field->setToolTip(tips[i]);
        accessibility::nameAfter(field, caption);
        connect(field, &TextField::textChanged, this, &WhatIfEntries::edited);
        const int top = rowTop(place.row, loans);
        twips::place(caption,
                     {place.captionRect.left, top + captionDrop, place.captionRect.width, place.captionRect.height});
        twips::place(field, {place.fieldLeft, top, place.fieldWidth, fieldHeight});
        labels.append(caption);
    }
    if (!loans) {
        finishMaking(labels);
        return;
    }

    const int top = rowTop(1, true);
    //: After the field of years to pay a loan off within. A word whose first letter reaches left of its place
    //: (the hook of a j) may start with a thin space (U+2009), so that the letter is not cut.
    auto *years = new Label(QStringLiteral("Label11"), tr("years"), m_client);
    years->setFont(captionFont);
    years->setWordWrap(false);
    twips::place(years, {2925, top + captionDrop, 855, 255});
    // The answer to the years entered, read out as it changes; two lines for the largest amounts.
    auto *answer = new Label(QStringLiteral("Label12"), QString(), m_client);
    answer->setFont(captionFont);
    twips::place(answer, {3840, top + captionDrop, 7275, answerHeight});
    //: Button: takes the extra each month that pays the loan off in time into the entries above.
    auto *use = new Button(QStringLiteral("Button5"), tr("Use"), m_client);
    use->setToolTip(tr("Pay this extra each month, from the first payment to come"));
    twips::place(use, {11235, top, 1215, fieldHeight});
    connect(use, &Button::clicked, this, [this] {
        if (m_takeIn)
            takeIn(*m_takeIn);
    });
    use->followSystemColors();
    finishMaking(labels << years << answer);
}

void WhatIfEntries::finishMaking(const QList<Label *> &labels)
{
    // Made after the window took the desktop's colours, they take them now; before, the window gives them theirs.
    if (!m_client->isVisible())
        return;
    for (Label *label : labels)
        label->followSystemColors();
    for (TextField *field : m_client->findChildren<TextField *>(Qt::FindDirectChildrenOnly))
        field->followSystemColors();
}

int WhatIfEntries::rows(calc::CalculatorKind kind)
{
    switch (kind) {
    case calc::CalculatorKind::AmortizedLoan:
    case calc::CalculatorKind::RemainingBalance:
        return 2;
    case calc::CalculatorKind::CompoundInterest:
        return 1;
    case calc::CalculatorKind::SimpleInterest:
    case calc::CalculatorKind::EffectiveRate:
        break;
    }
    return 0;
}

int WhatIfEntries::top(int rows)
{
    return rows == 2 ? firstLoanRowTop : firstRowTop;
}

int WhatIfEntries::bottom(int rows)
{
    if (rows == 2)
        return rowTop(1, true) + captionDrop + answerHeight;
    return rows == 0 ? firstRowTop : rowTop(rows - 1, false) + fieldHeight;
}

TextField *WhatIfEntries::field(WhatIfEntry entry) const
{
    for (const EntryPlace &place : places) {
        if (place.entry == entry)
            return m_client->findChild<TextField *>(QLatin1String(place.field), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

bool WhatIfEntries::showFor(const calc::Schedule &agreed, const calc::KeptEntries &kept)
{
    const bool loan = rows(agreed.kind) == 2 && !agreed.refused();
    const bool savings = rows(agreed.kind) == 1 && !agreed.refused();
    // A calculator's entries are made when its table is first shown.
    const bool making = (loan && !m_loansMade) || (savings && !m_savingsMade);
    if (making) {
        make(loan);
        (loan ? m_loansMade : m_savingsMade) = true;
    }
    if (loan) {
        // Emptying what no longer makes sense is no edit of the person's: the window shows its table afterwards. An
        // extra goes with its payment number.
        std::vector<QSignalBlocker> quiet;
        for (const EntryPlace &place : places)
            quiet.emplace_back(field(place.entry));
        const auto drop = [this](std::initializer_list<WhatIfEntry> entries) {
            for (const WhatIfEntry entry : entries)
                field(entry)->clear();
        };
        if (!kept.eachMonth)
            drop({WhatIfEntry::EachMonth, WhatIfEntry::From});
        if (!kept.oneTime)
            drop({WhatIfEntry::OneTime, WhatIfEntry::OneTimeWith});
        if (!kept.within)
            drop({WhatIfEntry::Within});
    }
    for (const EntryPlace &place : places) {
        const bool shown = forLoans(place.entry) ? loan : savings;
        if (TextField *entry = field(place.entry)) {
            entry->setVisible(shown);
            m_client->findChild<Label *>(QLatin1String(place.caption), Qt::FindDirectChildrenOnly)->setVisible(shown);
        }
    }
    for (const char *name : {"Label11", "Label12", "Button5"}) {
        if (auto *control = m_client->findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            control->setVisible(loan);
    }
    return making;
}

calc::WhatIfTexts WhatIfEntries::texts() const
{
    std::array<std::string_view, 6> views;
    for (size_t i = 0; i < places.size(); ++i) {
        const TextField *entry = field(places[i].entry);
        m_utf8[i] = entry ? entry->text().toStdString() : std::string();
        views[i] = m_utf8[i];
    }
    return {views[0], views[1], views[2], views[3], views[5], views[4]};
}

QString WhatIfEntries::caption(WhatIfEntry entry) const
{
    for (const EntryPlace &place : places) {
        const auto *caption = m_client->findChild<Label *>(QLatin1String(place.caption), Qt::FindDirectChildrenOnly);
        if (place.entry == entry && caption)
            return caption->text();
    }
    return {};
}

void WhatIfEntries::showPayoff(const QString &answer, std::optional<calc::Cents> takeIn)
{
    if (!m_loansMade)
        return;
    accessibility::showValue(m_client->findChild<Label *>(QStringLiteral("Label12"), Qt::FindDirectChildrenOnly),
                             answer);
    m_takeIn = takeIn;
    m_client->findChild<Button *>(QStringLiteral("Button5"), Qt::FindDirectChildrenOnly)
        ->setEnabled(takeIn.has_value());
}

void WhatIfEntries::takeIn(calc::Cents eachMonth)
{
    {
        const QSignalBlocker quiet(field(WhatIfEntry::From));
        field(WhatIfEntry::From)->clear();
    }
    field(WhatIfEntry::EachMonth)->setText(typedAmount(eachMonth));
}

QList<QWidget *> WhatIfEntries::tabOrder() const
{
    QList<QWidget *> order;
    for (const WhatIfEntry entry : {WhatIfEntry::EachMonth, WhatIfEntry::From, WhatIfEntry::OneTime,
                                    WhatIfEntry::OneTimeWith, WhatIfEntry::Within})
        order.append(field(entry));
    order.append(m_client->findChild<Button *>(QStringLiteral("Button5"), Qt::FindDirectChildrenOnly));
    order.append(field(WhatIfEntry::Deposit));
    order.removeAll(nullptr);
    return order;
}
