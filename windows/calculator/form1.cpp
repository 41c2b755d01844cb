#include "form1.h"

#include "accessibility.h"
#include "appearance.h"
#include "calculation.h"
#include "form2.h"
#include "frmabout.h"
#include "frmschedule.h"
#include "invalid.h"
#include "label.h"
#include "pointers.h"
#include "systemsettings.h"
#include "textfield.h"
#include "windowdrag.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include <array>

using appearance::Slant;
using appearance::Weight;

namespace {

const QColor white(0xFF, 0xFF, 0xFF);
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor lightGrey(0xE0, 0xE0, 0xE0);
const QColor darkBlue(0x00, 0x00, 0x40);
const QColor resultGrey(0x80, 0x80, 0x80);
const QColor black(0x00, 0x00, 0x00);
// The schedule link's blue, readable on the white below the result band.
const QColor linkBlue(0x00, 0x33, 0x99);

QString clickToCalculate()
{
    //: Shown in the result field until it is clicked; it must fit the field on one line.
    return Form1::tr("Click to calculate");
}

// The panel of one calculator: rows 1 to `rows` are shown, and the captions of Label9 to Label12 and of the result
// row Label13, in English (translated as they are shown). A caption left out (nullptr) is not set and keeps
// whatever it held.
struct PanelLayout {
    calc::CalculatorKind kind;
    int rows;
    std::array<const char *, 4> captions;
    const char *resultCaption;
};

// In the order of the menu entries Label1 to Label5. The result captions end in three blanks and "=", which
// the translations keep: assistive technology names the result field by the caption without them.
const std::array<PanelLayout, 5> panelLayouts = {{
    {calc::CalculatorKind::SimpleInterest,
     3,
     {
         //: The amount a loan or deposit starts from (the capital).
         QT_TRANSLATE_NOOP("Form1", "Principal"),
         //: The yearly (nominal) interest rate, typed as a percentage.
         QT_TRANSLATE_NOOP("Form1", "Interest Rate %"),
         //: The term, in years.
         QT_TRANSLATE_NOOP("Form1", "Time in Years"),
         nullptr,
     },
     //: The result of simple interest: the interest earned or charged (an amount of money).
     QT_TRANSLATE_NOOP("Form1", "Interest   =")},
    {calc::CalculatorKind::CompoundInterest,
     4,
     {
         QT_TRANSLATE_NOOP("Form1", "Principal"),
         QT_TRANSLATE_NOOP("Form1", "Interest Rate %"),
         QT_TRANSLATE_NOOP("Form1", "Time in Years"),
         //: How many times a year the interest is added to the balance.
         QT_TRANSLATE_NOOP("Form1", "Compoundings per Year"),
     },
     //: The result of compound interest: a deposit's final balance, principal and interest together (not what is
     //: owed on a loan).
     QT_TRANSLATE_NOOP("Form1", "Balance   =")},
    {calc::CalculatorKind::EffectiveRate,
     2,
     {
         QT_TRANSLATE_NOOP("Form1", "Interest Rate %"),
         //: How many times a year the nominal rate is compounded.
         QT_TRANSLATE_NOOP("Form1", "Total Compoundings"),
         "",
         nullptr,
     },
     //: The result: the effective annual rate (annual percentage yield), a rate.
     QT_TRANSLATE_NOOP("Form1", "Effective Rate   =")},
    {calc::CalculatorKind::AmortizedLoan,
     3,
     {
         //: The amount of the loan.
         QT_TRANSLATE_NOOP("Form1", "Amount Borrowed"),
         QT_TRANSLATE_NOOP("Form1", "Interest Rate %"),
         //: The number of monthly payments of the loan.
         QT_TRANSLATE_NOOP("Form1", "Number of Payments"),
         nullptr,
     },
     //: The result: the monthly payment (instalment) of the loan, interest and repayment together.
     QT_TRANSLATE_NOOP("Form1", "Loan Payment   =")},
    {calc::CalculatorKind::RemainingBalance,
     4,
     {
         //: The loan's monthly payment (instalment).
         QT_TRANSLATE_NOOP("Form1", "Monthly Payment Amount"),
         QT_TRANSLATE_NOOP("Form1", "Interest Rate %"),
         QT_TRANSLATE_NOOP("Form1", "Number of Payments"),
         //: How many of the monthly payments have been made so far.
         QT_TRANSLATE_NOOP("Form1", "Number of Payments Made"),
     },
     //: The result: what is still owed on the loan (the outstanding principal).
     QT_TRANSLATE_NOOP("Form1", "Remaining Balance   =")},
}};

QString numbered(const char *kind, int number)
{
    return QLatin1String(kind) + QString::number(number);
}

} // namespace

Form1::Form1() : FramelessWindow(QStringLiteral("Form1"), 10140, 5745)
{
    // The title bar is gone and the title empty; assistive technology still gets the window's name.
    setAccessibleName(QStringLiteral("Tallimo"));
    setWindowIcon(loadIcon(QStringLiteral("icon.png")));

    const QFont menuFont = appearance::arial(9.75, Weight::Bold);
    const QFont captionFont = appearance::arial(9.75, Weight::Bold);

    // The menu: a picture with the entries on it.
    Picture *menu = addPicture(QStringLiteral("Image1"), {0, 0, 2505, 5775}, QStringLiteral("menu-background.png"),
                               Picture::Fit::Stretched);
    const std::array<const char *, 5> calculators = {
        //: Menu entry: interest on a principal at a yearly rate over a number of years, not compounded.
        QT_TR_NOOP("Simple Interest"),
        //: Menu entry: the balance of a deposit when the interest is compounded several times a year.
        QT_TR_NOOP("Compound Interest"),
        //: Menu entry: the effective annual rate of a nominal rate compounded several times a year.
        QT_TR_NOOP("Effective Rate"),
        //: Menu entry: the monthly payment of a loan repaid in equal instalments (an annuity loan).
        QT_TR_NOOP("Amortized Loan"),
        //: Menu entry: what is still owed on a loan after some of its monthly payments.
        QT_TR_NOOP("Remaining Balance"),
    };
    for (int i = 1; i <= 5; ++i) {
        Label *entry = addLabel(numbered("Label", i), {240, 960 + 480 * (i - 1), 1935, 255},
                                tr(calculators[size_t(i - 1)]), menuFont);
        entry->setForeColor(white);
        entry->setAccessibleName(entry->text());
        entry->setActionRole(QAccessible::MenuItem);
        entry->setCheckable(true);
        connect(entry, &Label::clicked, this, [this, entry] { selectCalculator(entry); });
    }
    struct Command {
        const char *name;
        int top;
        const char *text;
        const char *toolTip;
    };
    // The commands' boxes are narrow: their names are short words.
    for (const Command &command : {Command{"Label8", 4440, QT_TR_NOOP("Help"), QT_TR_NOOP("Tallimo Help")},
                                   Command{"Label7", 4800, QT_TR_NOOP("About"), QT_TR_NOOP("About Tallimo")},
                                   Command{"Label6", 5160, QT_TR_NOOP("Exit"), QT_TR_NOOP("Close Program")}}) {
        Label *entry = addLabel(QLatin1String(command.name), {240, command.top, 855, 255}, tr(command.text), menuFont);
        entry->setForeColor(lightGrey);
        entry->setToolTip(tr(command.toolTip));
        entry->setAccessibleName(entry->text());
        entry->setActionRole(QAccessible::MenuItem);
    }
    connect(control<Label>(QStringLiteral("Label8")), &Label::clicked, this, &Form1::showHelp);
    connect(control<Label>(QStringLiteral("Label7")), &Label::clicked, this, &Form1::showAbout);
    connect(control<Label>(QStringLiteral("Label6")), &Label::clicked, this, &Form1::exitProgram);

    // The panel: the title banner, the welcome picture, four input rows and the result row.
    Picture *banner = addPicture(QStringLiteral("Image2"), {2640, 240, 7290, 645}, QStringLiteral("title-banner.png"));
    showMovePointerOver(banner);
    Picture *welcome = addPicture(QStringLiteral("Image3"), {2520, 1080, 7905, 5040}, QStringLiteral("welcome.png"));
    // The picture's words are drawn in English; what assistive technology reads of them is translated.
    welcome->setAccessibleName(tr("Welcome to Tallimo"));
    welcome->setAccessibleDescription(tr("Financial calculating by Morvane. Click on a topic to get started."));

    const std::array<twips::Rect, 4> captionRects = {
        {{3240, 1575, 2535, 375}, {3240, 2320, 2535, 375}, {3720, 3030, 2055, 375}, {3000, 3720, 2775, 375}}};
    for (int row = 1; row <= 4; ++row) {
        const int top = 1440 + 720 * (row - 1);
        addPicture(numbered("Image", 3 + row), {2760, top, 7095, 570}, QStringLiteral("row-bar.png"))->hide();

        Label *caption = addLabel(numbered("Label", 8 + row), captionRects[size_t(row - 1)], QString(), captionFont);
        caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        caption->setForeColor(darkBlue);
        caption->hide();

        auto *field = new TextField(numbered("Text", row), client());
        twips::place(field, {6720, top + 120, 1695, 375});
        field->hide();
        connect(field, &TextField::textChanged, this, &Form1::resetResult);
    }
    setTabOrder(control<TextField>(QStringLiteral("Text1")), control<TextField>(QStringLiteral("Text2")));
    setTabOrder(control<TextField>(QStringLiteral("Text2")), control<TextField>(QStringLiteral("Text3")));
    setTabOrder(control<TextField>(QStringLiteral("Text3")), control<TextField>(QStringLiteral("Text4")));

    addPicture(QStringLiteral("Image8"), {2760, 4560, 7180, 825}, QStringLiteral("result-band.png"),
               Picture::Fit::Stretched)
        ->hide();
    Label *resultCaption = addLabel(QStringLiteral("Label13"), {3120, 4830, 2790, 375}, QString(),
                                    appearance::arial(12, Weight::Bold, Slant::Italic));
    resultCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    resultCaption->setForeColor(darkBlue);
    resultCaption->hide();
    Label *result = addLabel(QStringLiteral("Label14"), {6720, 4800, 1695, 375}, QString(), captionFont);
    accessibility::showValue(result, clickToCalculate());
    result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    result->setBorder(Label::Border::Flat);
    result->setForeColor(resultGrey);
    // A result stays on one line, so that "$" is never parted from its number.
    result->setOneLine(true);
    result->hide();
    result->setActionRole(QAccessible::PushButton);
    connect(result, &Label::clicked, this, &Form1::calculateResult);
    // No shortcut: the result field never has the keyboard focus, and Ctrl+C belongs to the fields.
    //: Puts the result on the clipboard.
    m_copy = new QAction(tr("Copy"), result);
    result->addAction(m_copy);
    connect(m_copy, &QAction::triggered, this, &Form1::copyResult);
    //: Opens the window with the table behind the result (every payment, or the balance year by year), its totals
    //: and a chart. The "…" says that a window opens.
    m_schedule = new QAction(tr("Schedule…"), result);
    result->addAction(m_schedule);
    connect(m_schedule, &QAction::triggered, this, &Form1::showSchedule);
    // Under a result, in the free space below the result band, a link to the same window, so that a new user finds
    // it without being told.
    QFont linkFont = appearance::arial(9);
    linkFont.setUnderline(true);
    Label *scheduleLink = addLabel(QStringLiteral("Label15"), {6720, 5430, 1695, 255}, tr("Schedule…"), linkFont);
    scheduleLink->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scheduleLink->setForeColor(linkBlue);
    //: Tool tip of the link under a result that opens the schedule window.
    scheduleLink->setToolTip(tr("How the result comes about: its table, totals and chart"));
    scheduleLink->setActionRole(QAccessible::Link);
    showHandPointerOver(scheduleLink);
    connect(scheduleLink, &Label::clicked, this, &Form1::showSchedule);
    offerResultActions(false);

    for (int i = 1; i <= 8; ++i)
        showHandPointerOver(control<Label>(numbered("Label", i)));
    showHandPointerOver(result);

    auto *drag = new WindowDrag(this);
    drag->addHandle(menu);
    drag->addHandle(banner);

    // Read as seen: the menu column, then the panel beside it.
    setReadingGroups({{"Image1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label8", "Label7", "Label6"}});
    stackBackToFront({"Image8",  "Image7",  "Image6",  "Image5",  "Image4",  "Image1", "Image2", "Image3", "Label1",
                      "Label2",  "Label3",  "Label4",  "Label5",  "Label6",  "Label7", "Label8", "Label9", "Label10",
                      "Label11", "Label12", "Label13", "Label14", "Label15", "Text4",  "Text3",  "Text2",  "Text1"});
}

void Form1::resizeEvent(QResizeEvent *event)
{
    FramelessWindow::resizeEvent(event);
    // The stretched menu picture reaches from the top of the window to its bottom edge, border included.
    twips::setHeight(control<Picture>(QStringLiteral("Image1")), height() * twips::perPixel);
}

void Form1::selectCalculator(Label *entry)
{
    // Typing right after a choice changes no field, whichever had the focus before. The window takes the focus
    // itself rather than leave none: Qt gives the focus of a window that becomes active to the window's own focus
    // widget or, when it has none, to the first field of the tab order.
    setFocus();
    for (int i = 1; i <= 5; ++i)
        control<Label>(numbered("Label", i))->setForeColor(white);
    entry->setForeColor(yellow);
    // The yellow entry is the checked one for assistive technology.
    for (int i = 1; i <= 5; ++i) {
        Label *calculator = control<Label>(numbered("Label", i));
        calculator->setChecked(calculator == entry);
    }

    const int index = int(entry->objectName().mid(5).toInt()) - 1;
    const PanelLayout &layout = panelLayouts[size_t(index)];

    accessibility::showValue(control<Label>(QStringLiteral("Label14")), clickToCalculate());
    control<Picture>(QStringLiteral("Image3"))->hide();
    for (int row = 1; row <= 4; ++row)
        control<TextField>(numbered("Text", row))->setVisible(row <= layout.rows);
    for (int row = 1; row <= 4; ++row)
        control<Label>(numbered("Label", 8 + row))->setVisible(row <= layout.rows);
    control<Label>(QStringLiteral("Label13"))->show();
    control<Label>(QStringLiteral("Label14"))->show();
    clearFields();
    for (int row = 1; row <= 4; ++row) {
        if (const char *caption = layout.captions[size_t(row - 1)])
            control<Label>(numbered("Label", 8 + row))->setText(tr(caption));
    }
    control<Label>(QStringLiteral("Label13"))->setText(tr(layout.resultCaption));
    for (int row = 1; row <= 4; ++row)
        accessibility::nameAfter(control<TextField>(numbered("Text", row)), control<Label>(numbered("Label", 8 + row)));
    accessibility::nameAfter(control<Label>(QStringLiteral("Label14")), control<Label>(QStringLiteral("Label13")));
    for (int row = 1; row <= 4; ++row)
        control<Picture>(numbered("Image", 3 + row))->setVisible(row <= layout.rows);
    control<Picture>(QStringLiteral("Image8"))->show();
}

void Form1::clearFields()
{
    for (int row = 1; row <= 4; ++row) {
        auto *field = control<TextField>(numbered("Text", row));
        // Emptying a field that is already empty counts as a change too, so that choosing a calculator always
        // leaves the result field grey.
        const bool wasEmpty = field->text().isEmpty();
        // Setting the text, unlike clear(), also forgets what was typed into the field before: its undo brings
        // back nothing from an entry the program has ended, and the history does not grow for the whole session.
        field->setText(QString());
        if (wasEmpty)
            resetResult();
    }
}

void Form1::resetResult()
{
    Label *result = control<Label>(QStringLiteral("Label14"));
    result->setForeColor(resultGrey);
    accessibility::showValue(result, clickToCalculate());
    result->setToolTip(QString());
    offerResultActions(false);
    // The schedule stays, and says that its figures belong to the result that was shown.
    if (m_scheduleWindow)
        m_scheduleWindow->setOutdated(true);
}

std::optional<calc::CalculatorKind> Form1::chosenKind() const
{
    for (int i = 1; i <= 5; ++i) {
        if (control<Label>(numbered("Label", i))->foreColor() == yellow)
            return panelLayouts[size_t(i - 1)].kind;
    }
    return std::nullopt;
}

QStringList Form1::fieldTexts() const
{
    QStringList texts;
    for (int row = 1; row <= 4; ++row)
        texts.append(control<TextField>(numbered("Text", row))->text());
    return texts;
}

void Form1::calculateResult()
{
    const std::optional<calc::CalculatorKind> kind = chosenKind();
    if (!kind)
        return;

    Label *result = control<Label>(QStringLiteral("Label14"));
    result->setForeColor(black);

    const QStringList fields = fieldTexts();
    std::array<std::string, 4> texts;
    for (int row = 0; row < 4; ++row)
        texts[size_t(row)] = fields[row].toStdString();
    const calc::CalculationOutcome outcome =
        calc::calculate(*kind, {texts[0], texts[1], texts[2], texts[3]}, systemRegionalSettings());
    if (outcome.failed())
        showInvalidEntry();
    else
        showResult(QString::fromStdString(outcome.text()));
}

void Form1::showResult(const QString &text)
{
    Label *result = control<Label>(QStringLiteral("Label14"));
    accessibility::showValue(result, text);
    // A result too wide for the field is drawn cut short; its tool tip then shows it whole.
    result->setToolTip(result->isElided() ? text : QString());
    offerResultActions(true);
    // An open schedule follows the new result.
    if (m_scheduleWindow)
        m_scheduleWindow->showSchedule(*chosenKind(), fieldTexts(), text);
}

void Form1::offerResultActions(bool offered)
{
    // Hidden, they leave the result field without a menu, and assistive technology without the actions.
    for (QAction *action : {m_copy, m_schedule}) {
        action->setVisible(offered);
        action->setEnabled(offered);
    }
    control<Label>(QStringLiteral("Label15"))->setVisible(offered);
}

void Form1::copyResult()
{
    QGuiApplication::clipboard()->setText(control<Label>(QStringLiteral("Label14"))->text());
}

void Form1::showSchedule()
{
    // Offered only while a result is shown, which the fields as they are now give.
    const std::optional<calc::CalculatorKind> kind = chosenKind();
    Label *result = control<Label>(QStringLiteral("Label14"));
    if (!kind || !m_schedule->isVisible())
        return;
    if (!m_scheduleWindow)
        m_scheduleWindow = new frmSchedule;
    m_scheduleWindow->showSchedule(*kind, fieldTexts(), result->text());
    m_scheduleWindow->showInFront();
}

void Form1::showInvalidEntry()
{
    if (!m_invalid) {
        m_invalid = new Invalid;
        connect(m_invalid, &Invalid::closeClicked, this, &Form1::clearFields);
    }
    m_invalid->showInFront();
}

void Form1::showHelp()
{
    if (!m_help)
        m_help = new Form2;
    m_help->showInFront();
}

void Form1::showAbout()
{
    if (!m_about)
        m_about = new frmAbout;
    m_about->showInFront();
}

void Form1::exitProgram()
{
    // The invalid-entry window stays open; the application ends when no window is left.
    close();
    if (m_about)
        m_about->close();
    if (m_help)
        m_help->close();
    if (m_scheduleWindow)
        m_scheduleWindow->close();
}
