#include "frmschedule.h"

#include "accessibility.h"
#include "appearance.h"
#include "button.h"
#include "label.h"
#include "numbers.h"
#include "pointers.h"
#include "ratechangelist.h"
#include "readability.h"
#include "schedulechart.h"
#include "schedulemodel.h"
#include "scheduleoutput.h"
#include "schedulescrollbar.h"
#include "scheduletexts.h"
#include "systemsettings.h"
#include "whatifentries.h"
#include "windowdrag.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <functional>

using appearance::Weight;
using calc::CalculatorKind;

namespace {

const QColor white(0xFF, 0xFF, 0xFF);

// The table and the chart start under the what-if entries and end above the note; the chart and a loan's rate
// changes stand beside the table.
constexpr int tableBottom = 6210;
constexpr int clientWidth = 12690;
constexpr int tableWidth = 7260;
constexpr int sideLeft = 7680;
constexpr int sideWidth = 4770;
// Where the totals start, and a loan's table under its what-if entries.
constexpr int totalsTop = 960;
const int loanTableTop = WhatIfEntries::bottom(2) + 90;

// The schedule's table: Ctrl+C copies the whole table, as the Copy button does, rather than the current cell.
class ScheduleTable final : public QTableView {
public:
    ScheduleTable(const QString &name, std::function<void()> copy, QWidget *parent)
        : QTableView(parent), m_copy(std::move(copy))
    {
        setObjectName(name);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Copy)) {
            m_copy();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    std::function<void()> m_copy;
};

} // namespace

frmSchedule::frmSchedule()
    : FramelessWindow(QStringLiteral("frmSchedule"), clientWidth, 6990), m_model(new ScheduleModel(this)),
      m_table(new ScheduleTable(
          QStringLiteral("Table1"), [this] { copyTable(); }, client())),
      m_chart(new ScheduleChart(QStringLiteral("Chart1"), client())), m_entries(new WhatIfEntries(client())),
      m_changes(new RateChangeList(client(), sideLeft, loanTableTop))
{
    // The title bar is gone and the title empty; assistive technology still gets the window's name.
    //: The window's title: the product's name and the table behind a result (every payment of a loan, or savings
    //: year by year).
    setAccessibleName(tr("Tallimo Schedule"));
    setAccessibleRole(QAccessible::Dialog);

    // The window's texts are in the fonts of the other windows (12 and 9.75 bold, 9): a font of a size not yet
    // drawn costs the window's first drawing several milliseconds.
    Picture *banner = addPicture(QStringLiteral("Image1"), {0, 0, clientWidth, 525}, QStringLiteral("banner.png"),
                                 Picture::Fit::Stretched);
    showMovePointerOver(banner);
    // The title's box reaches below its line, for the descenders of a translation ("Desglose").
    addLabel(QStringLiteral("Label1"), {240, 120, 4935, 300}, tr("Tallimo Schedule"),
             appearance::arial(12, Weight::Bold));
    addLabel(QStringLiteral("Label2"), {240, 660, clientWidth - 480, 255}, QString(),
             appearance::arial(9.75, Weight::Bold));
    addLabel(QStringLiteral("Label3"), {240, totalsTop, clientWidth - 480, 495}, QString(), appearance::arial(9));
    // The line on how the table is made, or what became of a save or a print, beside the buttons: up to three lines.
    addLabel(QStringLiteral("Label4"), {240, tableBottom + 60, 6180, 690}, QString(), appearance::arial(9));

    twips::place(m_table, {240, 1560, tableWidth, tableBottom - 1560});
    m_table->setHorizontalHeader(new ScheduleHeader(m_table));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new ScheduleDelegate(m_table));
    m_table->setFont(appearance::arial(9));
    m_model->setFont(m_table->font());
    m_table->horizontalHeader()->setFont(appearance::arial(9.75, Weight::Bold));
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_table->font()).height() + 6);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBar(new ScheduleScrollBar(m_table));
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    // Tab leaves the table for Copy; the arrow keys walk through its cells.
    m_table->setTabKeyNavigation(false);
    //: What assistive technology calls the table: every payment of a loan, or savings year by year.
    m_table->setAccessibleName(tr("Schedule"));

    twips::place(m_chart, {sideLeft, 1560, sideWidth, tableBottom - 1560});
    //: What assistive technology calls the chart beside the table.
    m_chart->setAccessibleName(tr("Chart"));

    // The buttons in a row at the right, each wide enough for its longest translation.
    //: Button: puts the whole table on the clipboard.
    auto *copy = new Button(QStringLiteral("Button1"), tr("Copy"), client());
    twips::place(copy, {6540, 6390, 1215, 375});
    copy->setToolTip(tr("Copy the whole table, to paste into a spreadsheet"));
    //: Button: asks where to save the schedule as a PDF document (the title, totals, chart and every row).
    auto *save = new Button(QStringLiteral("Button3"), tr("Save as PDF…"), client());
    twips::place(save, {7860, 6390, 1950, 375});
    save->setToolTip(tr("Save the schedule as a PDF document, with its chart and every row"));
    //: Button: opens the print dialog to print the schedule.
    auto *printButton = new Button(QStringLiteral("Button4"), tr("Print…"), client());
    twips::place(printButton, {9915, 6390, 1215, 375});
    printButton->setToolTip(tr("Print the schedule, with its chart and every row"));
    //: Button: closes the window.
    auto *closeButton = new Button(QStringLiteral("Button2"), tr("Close"), client());
    twips::place(closeButton, {11235, 6390, 1215, 375});
    connect(copy, &Button::clicked, this, &frmSchedule::copyTable);
    connect(save, &Button::clicked, this, &frmSchedule::askAndSave);
    connect(printButton, &Button::clicked, this, &frmSchedule::print);
    connect(closeButton, &Button::clicked, this, &QWidget::close);
    connect(m_entries, &WhatIfEntries::edited, this, &frmSchedule::showWhatIf);
    connect(m_changes, &RateChangeList::edited, this, &frmSchedule::showWhatIf);
    connect(m_changes, &RateChangeList::resized, this, &frmSchedule::placeChart);

    // Read as seen: the title, the banner, then the window from the top: the totals, the what-if entries, the table
    // and a loan's rate changes beside it; then the chart under them, the note and the buttons.
    QStringList seenFirst{QStringLiteral("Label2"), QStringLiteral("Label3"), QStringLiteral("Table1")};
    for (int i = 6; i <= 13; ++i)
        seenFirst << QStringLiteral("Label%1").arg(i) << QStringLiteral("Text%1").arg(i - 5);
    seenFirst << QStringLiteral("Button5") << m_changes->names();
    setReadingGroups({{QStringLiteral("Label1")}, {QStringLiteral("Image1")}, seenFirst});
    stackBackToFront({"Image1", "Label1", "Label2", "Label3", "Table1", "Chart1", "Label4", "Button1", "Button3",
                      "Button4", "Button2"});

    auto *drag = new WindowDrag(this);
    drag->addHandle(banner);
}

void frmSchedule::showSchedule(CalculatorKind kind, const QStringList &fields, const QString &result)
{
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i)
        texts[size_t(i)] = fields.value(i).toStdString();
    m_settings = systemRegionalSettings();
    m_agreed = calc::schedule(kind, {texts[0], texts[1], texts[2], texts[3]});
    m_result = result;
    m_outdated = false;
    m_heading = ScheduleTexts(m_settings).heading(kind, fields);
    m_fields = fields;
    showHeading();

    // The table and chart start under the entries the calculator has; a loan's rate changes stand beside the table,
    // above the chart. What no longer makes sense for this result is emptied, an entry with its payment number.
    const calc::KeptEntries kept = calc::keptEntries(m_agreed, m_entries->texts(), m_changes->texts());
    const bool madeEntries = m_entries->showFor(m_agreed, kept);
    const bool madeChanges = m_changes->showFor(m_agreed, kept.changes);
    // Tab goes through the entries as they are seen, then to the table, the rate changes, Copy, "Save as PDF…",
    // "Print…" and Close.
    if (madeEntries || madeChanges) {
        QList<QWidget *> order = m_entries->tabOrder();
        order << m_table << m_changes->tabOrder();
        for (const char *button : {"Button1", "Button3", "Button4", "Button2"})
            order << control<QWidget>(QLatin1String(button));
        for (qsizetype i = 1; i < order.size(); ++i)
            setTabOrder(order[i - 1], order[i]);
    }
    const int rows = m_agreed.refused() ? 0 : WhatIfEntries::rows(kind);
    const int top = rows == 0 ? 1560 : WhatIfEntries::bottom(rows) + 90;
    // A loan's totals may take a third line, for the payments of its rate changes.
    twips::place(control<Label>(QStringLiteral("Label3")),
                 {240, totalsTop, clientWidth - 480, (rows == 0 ? 1545 : WhatIfEntries::top(rows)) - 90 - totalsTop});
    twips::place(m_table, {240, top, tableWidth, tableBottom - top});
    m_tableTop = top;
    placeChart();
    showWhatIf();

    // The arrow keys start from the first cell; nothing is selected until they move.
    m_table->scrollToTop();
    m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
}

void frmSchedule::placeChart()
{
    const bool changes =
        m_changes->rowsShown() > 0 && !m_agreed.refused() &&
        (m_agreed.kind == CalculatorKind::AmortizedLoan || m_agreed.kind == CalculatorKind::RemainingBalance);
    const int top = changes ? m_changes->bottom() + 90 : m_tableTop;
    twips::place(m_chart, {sideLeft, top, sideWidth, tableBottom - top});
}

void frmSchedule::showWhatIf()
{
    const calc::WhatIfTexts texts = m_entries->texts();
    const std::vector<calc::RateChangeTexts> changes = m_changes->texts();
    const calc::WhatIf whatIf = calc::whatIf(m_agreed, texts, changes);
    const calc::Payoff payoff = calc::payoffWithin(m_agreed, texts, changes);
    const ScheduleTexts words(m_settings);
    // Use takes in an answer that the first row does not already say.
    std::optional<calc::Cents> takeIn;
    if (payoff.problem == calc::EntryProblem::None && payoff.months > 0 &&
        !(whatIf.schedule.extras.eachMonth == payoff.eachMonth && whatIf.schedule.extras.from == m_agreed.firstNumber))
        takeIn = payoff.eachMonth;
    m_entries->showPayoff(words.payoff(m_agreed, payoff, m_entries->caption(calc::WhatIfEntry::Within)), takeIn);

    m_schedule = whatIf.schedule;
    const QString caption =
        whatIf.change >= 0 ? m_changes->caption(whatIf.entry, whatIf.change) : m_entries->caption(whatIf.entry);
    m_problem =
        whatIf.refused() ? words.entryProblem(m_agreed, whatIf.problem, caption, whatIf.paidOffWith) : QString();
    showTable();
}

void frmSchedule::showTable()
{
    const CalculatorKind kind = m_schedule.kind;
    const ScheduleTexts words(m_settings);
    // A wrong entry shows no table: only what is wrong with it.
    const bool refused = shownRefused();
    QString totals = m_problem;
    if (m_problem.isEmpty())
        totals = m_schedule.refused()              ? words.refusal(kind, m_schedule.refusal)
                 : !m_schedule.rateChanges.empty() ? words.rateTotals(m_agreed, m_schedule)
                 : m_schedule.extras.any()         ? words.whatIfTotals(m_agreed, m_schedule)
                                                   : words.totals(m_schedule);
    accessibility::showValue(control<Label>(QStringLiteral("Label3")), totals);
    control<Label>(QStringLiteral("Label4"))->setText(refused ? QString() : ScheduleTexts::note(kind));
    // The continuous rate has no count, and the entered count is marked.
    int marked = -1;
    QHash<int, QString> named;
    for (size_t row = 0; row < m_schedule.rates.size(); ++row) {
        const calc::CompoundingRate &rate = m_schedule.rates[row];
        if (rate.continuous)
            named.insert(int(row), ScheduleTexts::continuously());
        if (rate.entered) {
            named.insert(int(row), ScheduleTexts::entered(words.count(rate.perYear)));
            marked = int(row);
        }
    }
    // A table that changes with the entries keeps its place, and its current cell where the cell is still there.
    const int scrolled = m_table->verticalScrollBar()->value();
    const QModelIndex current = m_table->currentIndex();
    m_model->setTable(ScheduleTexts::headers(m_schedule), refused ? calc::Schedule{} : m_schedule, m_settings, named,
                      marked);
    m_table->setVisible(!refused);
    m_chart->setVisible(!refused);
    for (const char *button : {"Button1", "Button3", "Button4"}) {
        control<Button>(QLatin1String(button))->setEnabled(!refused);
        control<Button>(QLatin1String(button))->setAccessibleDescription(QString());
    }

    fitColumns();
    m_table->verticalScrollBar()->setValue(scrolled);
    const QModelIndex again = m_model->index(std::min(current.row(), m_model->rowCount() - 1),
                                             std::min(current.column(), m_model->columnCount() - 1));
    m_table->selectionModel()->setCurrentIndex(again.isValid() ? again : m_model->index(0, 0),
                                               QItemSelectionModel::NoUpdate);

    m_chart->setPanels(refused ? QList<ScheduleChart::Panel>() : chartPanels(marked), m_settings);
    m_chart->setAccessibleDescription(refused ? QString() : words.chartDescription(m_agreed, m_schedule));
}

std::vector<std::vector<std::string>> frmSchedule::copiedCells() const
{
    std::vector<std::vector<std::string>> cells = calc::scheduleCells(m_schedule, m_settings, calc::Figures::Plain);
    // The continuous rate has no count of its own: it is named.
    for (size_t row = 0; row < m_schedule.rates.size() && row < cells.size(); ++row) {
        if (m_schedule.rates[row].continuous)
            cells[row][0] = ScheduleTexts::continuously().toStdString();
    }
    return cells;
}

void frmSchedule::setOutdated(bool outdated)
{
    m_outdated = outdated;
    showHeading();
}

void frmSchedule::showHeading()
{
    control<Label>(QStringLiteral("Label2"))->setText(m_outdated ? ScheduleTexts::outdated(m_result) : m_heading);
}

bool frmSchedule::shownRefused() const
{
    return m_schedule.refused() || !m_problem.isEmpty();
}

QString frmSchedule::tableText() const
{
    if (shownRefused())
        return {};
    QString text = ScheduleTexts::headers(m_schedule).join(QLatin1Char('\t')) + QLatin1Char('\n');
    std::string rows;
    for (const std::vector<std::string> &row : copiedCells()) {
        for (size_t cell = 0; cell < row.size(); ++cell)
            rows.append(cell == 0 ? "" : "\t").append(row[cell]);
        rows += '\n';
    }
    text += QString::fromStdString(rows);
    return text;
}

void frmSchedule::copyTable()
{
    if (!shownRefused())
        QGuiApplication::clipboard()->setText(tableText());
}

QString frmSchedule::documentName() const
{
    return ScheduleOutput::documentName(m_schedule.kind, m_fields, m_settings, m_schedule.extras.any(),
                                        ScheduleTexts(m_settings).rateChanges(m_schedule));
}

ScheduleDocument frmSchedule::document() const
{
    ScheduleDocument document;
    document.name = documentName();
    document.title = control<Label>(QStringLiteral("Label1"))->text();
    // The heading names the rate changes, which the document shows no entries for.
    const QString changes = ScheduleTexts(m_settings).rateChanges(m_schedule);
    document.heading = changes.isEmpty() ? m_heading : ScheduleTexts::withRateChanges(m_heading, changes);
    document.totals = control<Label>(QStringLiteral("Label3"))->text();
    document.chart = m_chart->panels();
    document.chartDescription = m_chart->accessibleDescription();
    document.settings = m_settings;
    for (int column = 0; column < m_model->columnCount(); ++column)
        document.columns.append(m_model->headerData(column, Qt::Horizontal).toString());
    document.rows.reserve(m_model->rowCount());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_model->columnCount(); ++column)
            cells.append(m_model->text(row, column));
        document.rows.append(cells);
    }
    document.markedRow = m_model->markedRow();
    document.note = ScheduleTexts::note(m_schedule.kind);
    document.made = QDate::currentDate();
    return document;
}

void frmSchedule::askAndSave()
{
    if (shownRefused())
        return;
    const QString path = ScheduleOutput::askWhereToSave(
        this, ScheduleOutput::proposedPath(ScheduleDocument::fileName(documentName(), QStringLiteral(".pdf"))));
    if (!path.isEmpty())
        saveAsPdf(path);
}

void frmSchedule::saveAsPdf(const QString &path)
{
    if (shownRefused())
        return;
    const QString outcome = ScheduleOutput::save(document(), path);
    // A file's or folder's name too wide for a line of the note loses its middle there, so that the sentence keeps
    // to the note's lines; the screen reader hears it whole.
    const Label *note = control<Label>(QStringLiteral("Label4"));
    const QFontMetrics metrics(note->font());
    const int line = note->contentsRect().width() - metrics.horizontalAdvance(QStringLiteral("“”."));
    QString shown = outcome;
    const QFileInfo target(path);
    for (const QString &name : {target.fileName(), target.absoluteDir().dirName()}) {
        if (const QString fitted = metrics.elidedText(name, Qt::ElideMiddle, line); fitted != name)
            shown.replace(name, fitted);
    }
    tell(QStringLiteral("Button3"), outcome, shown);
}

void frmSchedule::print()
{
    if (shownRefused())
        return;
    if (const QString failure = ScheduleOutput::print(this, document()); !failure.isEmpty())
        tell(QStringLiteral("Button4"), failure, failure);
}

void frmSchedule::tell(const QString &button, const QString &outcome, const QString &shown)
{
    // Under the table, in the note's place; and as the description of the button, to which the keyboard comes back
    // from the dialog, so that a screen reader says it there.
    control<Label>(QStringLiteral("Label4"))->setText(shown);
    control<Button>(button)->setAccessibleDescription(outcome);
}

void frmSchedule::followSystemColors()
{
    FramelessWindow::followSystemColors();
    for (Button *button : client()->findChildren<Button *>(Qt::FindDirectChildrenOnly))
        button->followSystemColors();
    // The table keeps a white face, as the window does, and its header and scroll bar a light button face, all with
    // the shades Qt derives from a light face; its texts in the system's colours where they read there; its
    // selection the system's where its text reads on it.
    const QColor face = appearance::lightButtonFace();
    QPalette table(face, white);
    table.setColor(QPalette::Base, white);
    table.setColor(QPalette::AlternateBase, white);
    const QColor text = appearance::readableText(appearance::SystemColor::WindowText, {white, face});
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        table.setColor(role, text);
    const QPalette system = QGuiApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor highlight = system.color(group, QPalette::Highlight);
        const QColor highlighted = system.color(group, QPalette::HighlightedText);
        const bool readable = readability::readableOn(highlighted, {highlight});
        table.setColor(group, QPalette::Highlight, readable ? highlight : chartcolours::principalBlue);
        table.setColor(group, QPalette::HighlightedText, readable ? highlighted : white);
    }
    m_table->setPalette(table);
    m_table->horizontalHeader()->setPalette(table);
}
