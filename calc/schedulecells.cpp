// The cells of a schedule's table, written as the window shows them or plain for a spreadsheet.

#include "numbers.h"
#include "schedule.h"

namespace calc {

namespace {

// What a column of a table holds.
enum class Column { Number, Rate, Payment, Extra, Interest, Principal, Balance, Year, Deposits, Count, Effective };

// The two loan kinds are the ones whose table rows come from the payments list. For any other
// kind, the writer reads rows from the years or rates lists instead.
bool isLoan(const Schedule &schedule)
{
    return schedule.kind == CalculatorKind::AmortizedLoan || schedule.kind == CalculatorKind::RemainingBalance;
}

// The columns of the schedule's table, in order; the rate after a loan's number when it changes, what is paid on
// top after the payment (loans) or the year (savings).
std::size_t columnsOf(const Schedule &schedule, Column *columns)
{
    std::size_t count = 0;
    // Appends to the caller's array, which must hold mostColumns entries. For example, a loan with
    // extras but no rate changes gets six columns: Number, Payment, Extra, Interest, Principal,
    // Balance.
    const auto add = [&](Column column) { columns[count++] = column; };
    const bool extras = schedule.extras.any();
    switch (schedule.kind) {
    case CalculatorKind::AmortizedLoan:
    case CalculatorKind::RemainingBalance:
        add(Column::Number);
        if (!schedule.rateChanges.empty())
            add(Column::Rate);
        add(Column::Payment);
        if (extras)
            add(Column::Extra);
        for (const Column column : {Column::Interest, Column::Principal, Column::Balance})
            add(column);
        break;
    case CalculatorKind::CompoundInterest:
    case CalculatorKind::SimpleInterest:
        add(Column::Year);
        if (extras)
            add(Column::Deposits);
        add(Column::Interest);
        add(Column::Balance);
        break;
    case CalculatorKind::EffectiveRate:
        add(Column::Count);
        add(Column::Effective);
        break;
    }
    return count;
}

// This is the longest list columnsOf builds: a loan with both rate changes and extras fills all
// seven loan columns.
constexpr std::size_t mostColumns = 7;

} // namespace

ScheduleCellWriter::ScheduleCellWriter(const RegionalSettings &settings, Figures figures)
    : m_layout(settings), m_shown(figures == Figures::Shown)
{
    // Plain figures drop the grouping symbol so a spreadsheet gets unbroken digits. The "$ "
    // prefix and " %" suffix are also left off in the cells below.
    if (!m_shown)
        m_layout.groupSymbol.clear();
}

std::size_t ScheduleCellWriter::columnCount(const Schedule &schedule)
{
    // A refused schedule has no table. Returning 0 here matches the zero rows scheduleCells makes
    // for it.
    if (schedule.refused())
        return 0;
    Column columns[mostColumns];
    return columnsOf(schedule, columns);
}

std::string ScheduleCellWriter::operator()(const Schedule &schedule, std::size_t row, std::size_t column) const
{
    Column columns[mostColumns];
    // A refused schedule or a column past the table's list gives an empty cell instead of reading
    // past the columns array.
    if (schedule.refused() || column >= columnsOf(schedule, columns))
        return {};
    // Money always has two decimals; only shown figures carry the "$ " prefix.
    const auto money = [this](Cents cents) { return formatUnits(cents, 2, m_layout, m_shown ? "$ " : "", {}); };
    if (isLoan(schedule)) {
        // A row past the last payment is an empty cell.
        if (row >= schedule.payments.size())
            return {};
        const LoanPayment &payment = schedule.payments[row];
        switch (columns[column]) {
        case Column::Number:
            return formatUnits(payment.number, 0, m_layout);
        case Column::Rate:
            // Shows the rate in force at this row's payment number, so rows after a change show
            // the new rate.
            return formatCount(rateAt(schedule, payment.number), m_layout) + (m_shown ? " %" : "");
        case Column::Payment:
            return money(payment.payment);
        case Column::Extra:
            return money(payment.extra);
        case Column::Interest:
            return money(payment.interest);
        case Column::Principal:
            return money(payment.principal);
        case Column::Balance:
            return money(payment.balance);
        default:
            return {};
        }
    }
    // For non-loan kinds, a row within the years list is read from it. Otherwise the rates list is
    // tried, and a row within neither is empty.
    if (row < schedule.years.size()) {
        const YearEnd &year = schedule.years[row];
        switch (columns[column]) {
        case Column::Year:
            return formatCount(year.year, m_layout);
        case Column::Deposits:
            return money(year.deposits);
        case Column::Interest:
            return money(year.interest);
        case Column::Balance:
            return money(year.balance);
        default:
            return {};
        }
    }
    if (row < schedule.rates.size()) {
        const CompoundingRate &rate = schedule.rates[row];
        if (columns[column] == Column::Count)
            return rate.continuous ? std::string() : formatCount(rate.perYear, m_layout);
        if (columns[column] == Column::Effective)
            return formatFixed(rate.ratePercent, 4, m_layout, {}, m_shown ? " %" : "");
    }
    return {};
}

std::vector<std::vector<std::string>> scheduleCells(const Schedule &schedule, const RegionalSettings &settings,
                                                    Figures figures)
{
    const ScheduleCellWriter write(settings, figures);
    // Worked out once, so every row gets the same number of cells.
    const std::size_t columns = ScheduleCellWriter::columnCount(schedule);
    // One row per schedule.rowCount(), or none when the schedule is refused.
    std::vector<std::vector<std::string>> cells(schedule.refused() ? 0 : schedule.rowCount());
    for (std::size_t row = 0; row < cells.size(); ++row) {
        // The row's width is already known, so its cells are reserved before they are written.
        cells[row].reserve(columns);
        for (std::size_t column = 0; column < columns; ++column)
            cells[row].push_back(write(schedule, row, column));
    }
    return cells;
}

} // namespace calc
