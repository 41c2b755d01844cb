#include "form2.h"

#include "appearance.h"
#include "label.h"
#include "line.h"
#include "pointers.h"
#include "windowdrag.h"

#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

using appearance::Weight;

namespace {

const QColor yellow(0xFF, 0xFF, 0x00);
const QColor lightYellow(0xFF, 0xFF, 0x80);
const QColor trackGrey(0xF1, 0xF1, 0xF1);

constexpr int step = 100;
constexpr int tickMilliseconds = 50;
// The range that holding the arrows scrolls through: from the first place, the first term's top at 1080 twips, to
// the guide picture's top at 600 twips. The wheel keeps within it.
constexpr int firstTermTop = 1080;
constexpr int lastGuideTop = 600;
// A notch of the wheel scrolls three steps, as a desktop scrolls three lines a notch.
constexpr int stepsPerNotch = 3;
// The ticks one press of an arrow by assistive technology scrolls for, as holding the arrow for a second does:
// 2000 twips, about a third of the window's height, or less where the content reaches its end.
constexpr int stretchTicks = 20;

// The controls that scroll, in the order they are moved.
constexpr std::array scrollingSet = {"Label2",  "Label3",  "Label4",  "Label5",  "Label9",    "Label10",  "Label7",
                                     "Label8",  "Label11", "Label12", "Label13", "Label14", "LabelLeft", "Picture1"};

struct GlossaryEntry {
    const char *name;
    twips::Rect rect;
    const char *text;
};

// The glossary's terms, each with its explanation beside it, in English (translated as they are shown). The terms
// name the main window's calculators, followed by a colon.
const std::array<GlossaryEntry, 6> terms = {{
    {"Label2", {960, 1080, 1695, 255}, QT_TRANSLATE_NOOP("Form2", "Simple Interest:")},
    {"Label3", {600, 1920, 2055, 255}, QT_TRANSLATE_NOOP("Form2", "Compound Interest:")},
    {"Label9", {1080, 3000, 1575, 255}, QT_TRANSLATE_NOOP("Form2", "Effective Rate:")},
    {"Label7", {840, 4200, 1575, 255}, QT_TRANSLATE_NOOP("Form2", "Amortized Loan:")},
    {"Label11", {480, 5400, 1935, 255}, QT_TRANSLATE_NOOP("Form2", "Remaining Balance:")},
    {"Label13",
     {960, 6360, 1695, 255},
     //: The number of times a year that interest is compounded.
     QT_TRANSLATE_NOOP("Form2", "Compoundings:")},
}};

const std::array<GlossaryEntry, 6> explanations = {{
    {"Label4", {3000, 1080, 2655, 255}, QT_TRANSLATE_NOOP("Form2", "The interest charge of a loan.")},
    {"Label5",
     {3000, 1920, 4215, 735},
     QT_TRANSLATE_NOOP("Form2", "Interest calculated on the initial principal and also on the accumulated interest of "
                                "previous periods of a deposit or loan.")},
    {"Label10",
     {3000, 3000, 4215, 735},
     //: The effective annual rate: the nominal rate restated as a rate compounded once a year.
     QT_TRANSLATE_NOOP("Form2", "Interest rate on a loan restated from the nominal interest rate as an interest rate "
                                "with annual compound interest payable in obligation.")},
    {"Label8",
     {3000, 4200, 4095, 975},
     //: An annuity loan: equal payments, at first mostly interest and later mostly repayment of the principal. The
     //: English has two blanks between "of" and "a"; a translation needs none.
     QT_TRANSLATE_NOOP("Form2", "A loan where the payments are applied first toward reducing the interest balance. "
                                "Over time, a greater portion of  a payment goes toward the principal balance.")},
    {"Label12",
     {3000, 5400, 4455, 495},
     //: What is still owed on a loan (the outstanding principal).
     QT_TRANSLATE_NOOP("Form2", "The amount of the principal on a home loan that has not yet been paid.")},
    {"Label14",
     {3000, 6360, 4335, 495},
     QT_TRANSLATE_NOOP("Form2", "Number of times per year the interest rate is applied to the balance.")},
}};

} // namespace

Form2::Form2()
    : FramelessWindow(QStringLiteral("Form2"), 8340, 6870), m_scrollUp(new QTimer(this)),
      m_scrollDown(new QTimer(this))
{
    // The title bar is gone and the title empty; assistive technology still gets the window's name.
    setAccessibleName(tr("Tallimo Help"));
    setAccessibleRole(QAccessible::Dialog);
    // The fixed controls: the banner with the title and the "X", and the scroll track with its arrows.
    Picture *banner =
        addPicture(QStringLiteral("Image1"), {0, 0, 8355, 525}, QStringLiteral("banner.png"), Picture::Fit::Stretched);
    showMovePointerOver(banner);
    //: The window's title, over its banner: the product's name, two blanks and "Help".
    const QString title = tr("Tallimo  Help");
    addLabel(QStringLiteral("Label1"), {240, 120, 1935, 255}, title, appearance::arial(12, Weight::Bold));
    Label *closeButton = addLabel(QStringLiteral("Label6"), {7800, 90, 375, 375}, QStringLiteral("X"),
                                  appearance::arial(12, Weight::Bold));
    closeButton->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    closeButton->setBorder(Label::Border::Sunken);
    //: What assistive technology calls the "X" that closes the window.
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setActionRole(QAccessible::PushButton);
    addLabel(QStringLiteral("LabelRight"), {7920, 480, 375, 6135}, QString(), font())->setBackColor(trackGrey);
    Picture *up = addPicture(QStringLiteral("Image2"), {7960, 2040, 315, 480}, QStringLiteral("arrow-up.png"));
    //: Held down, the arrow brings the lower part of the glossary into view.
    up->setToolTip(tr("Scroll Up"));
    up->setAccessibleName(up->toolTip());
    showHandPointerOver(up);
    Picture *down = addPicture(QStringLiteral("Image3"), {7965, 4100, 315, 480}, QStringLiteral("arrow-down.png"));
    down->setToolTip(tr("Scroll Down"));
    down->setAccessibleName(down->toolTip());
    showHandPointerOver(down);
    new Line(QStringLiteral("Line1"), {0, 550}, {0, 6800}, 12, yellow, client());

    // The scrolling content: the yellow column of terms, their explanations and the guide picture.
    addLabel(QStringLiteral("LabelLeft"), {100, 480, 2600, 6375}, QString(), font())->setBackColor(lightYellow);
    for (const GlossaryEntry &term : terms)
        addLabel(QLatin1String(term.name), term.rect, tr(term.text), appearance::arial(9.75, Weight::Bold));
    for (const GlossaryEntry &explanation : explanations)
        addLabel(QLatin1String(explanation.name), explanation.rect, tr(explanation.text), appearance::arial(9));
    Picture *guide = addPicture(QStringLiteral("Picture1"), {600, 7200, 7095, 5500}, QStringLiteral("guide.png"));
    guide->setAutoFillBackground(true);
    guide->setFocusPolicy(Qt::StrongFocus);
    // The picture's words are drawn in English; what assistive technology reads of them is translated.
    guide->setAccessibleName(tr("Follow these 3 easy steps"));
    guide->setAccessibleDescription(tr("1. Click on a topic. 2. Enter data. 3. Click to calculate."));
    fitGlossary();

    // Read as seen: the title and "X", the banner, then the glossary with each term before its explanation and the
    // guide picture after them, however far it has scrolled, and then the scroll track with its arrows.
    QStringList content;
    for (const char *name : scrollingSet)
        content.append(QLatin1String(name));
    setReadingGroups({{QStringLiteral("Label1"), QStringLiteral("Label6")}, {QStringLiteral("Image1")}, content});

    stackBackToFront({"Label14", "LabelLeft", "Label13", "Label8", "Label12", "Label11", "Label7", "Line1",
                      "LabelRight", "Label9", "Label10", "Label4", "Label5", "Label3", "Label2", "Image1", "Label6",
                      "Label1", "Image2", "Image3", "Picture1"});

    auto *drag = new WindowDrag(this);
    drag->addHandle(banner);

    m_scrollUp->setObjectName(QStringLiteral("Timer1"));
    m_scrollDown->setObjectName(QStringLiteral("Timer2"));
    for (QTimer *timer : {m_scrollUp, m_scrollDown}) {
        timer->setInterval(tickMilliseconds);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(m_scrollUp, &QTimer::timeout, this, &Form2::scrollUpTick);
    connect(m_scrollDown, &QTimer::timeout, this, &Form2::scrollDownTick);
    // A press of any button on an arrow runs its timer and the release stops it; a second button pressed while
    // the first is held does not restart the timer's interval. Pressed by assistive technology, an arrow runs its
    // timer for a stretch of ticks.
    for (auto [arrow, timer] : {std::pair{up, m_scrollUp}, std::pair{down, m_scrollDown}}) {
        arrow->setActionRole(QAccessible::PushButton);
        connect(arrow, &Picture::mouseDown, timer, [this, timer = timer] {
            if (m_stretchTimer == timer)
                m_stretchTimer = nullptr;
            if (!timer->isActive())
                timer->start();
        });
        connect(arrow, &Picture::mouseUp, timer, &QTimer::stop);
        connect(arrow, &Picture::activated, timer, [this, timer = timer] { scrollStretch(timer); });
        connect(timer, &QTimer::timeout, this, [this, timer = timer] { countStretchTick(timer); });
    }
    connect(closeButton, &Label::clicked, this, &QWidget::close);
}

void Form2::fitGlossary()
{
    // Each term and its explanation keep their boxes' widths and take the height their words need, in whole lines;
    // a row that grows moves the rows below it down by as much. The English texts fit the designed boxes, so in
    // English nothing moves.
    int moved = 0;
    for (size_t row = 0; row < terms.size(); ++row) {
        const int designed = std::max(terms[row].rect.height, explanations[row].rect.height);
        int grown = 0;
        for (const GlossaryEntry *entry : {&terms[row], &explanations[row]}) {
            Label *label = control<Label>(QLatin1String(entry->name));
            const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20),
                                                                  int(label->alignment()) | Qt::TextWordWrap,
                                                                  label->text());
            twips::Rect rect = entry->rect;
            rect.top += moved;
            rect.height = std::max(rect.height, lines.height() * twips::perPixel);
            twips::place(label, rect);
            grown = std::max(grown, rect.height - designed);
        }
        moved += grown;
    }
    if (moved == 0)
        return;
    // The yellow column reaches as far down, and the guide picture moves by whole scroll steps, so that holding an
    // arrow still stops with the picture where it stops in English.
    moved = (moved + step - 1) / step * step;
    QWidget *column = control<QWidget>(QStringLiteral("LabelLeft"));
    twips::setHeight(column, twips::geometry(column).height + moved);
    QWidget *guide = control<QWidget>(QStringLiteral("Picture1"));
    twips::setTop(guide, twips::geometry(guide).top + moved);
}

void Form2::followSystemColors()
{
    FramelessWindow::followSystemColors();
    // The guide picture's box is on the button face, a light one, whatever the palette, as the picture is light.
    QWidget *guide = control<QWidget>(QStringLiteral("Picture1"));
    QPalette face = guide->palette();
    face.setColor(QPalette::Window, appearance::lightButtonFace());
    guide->setPalette(face);
}

void Form2::scrollUpTick()
{
    moveContent(-step);
    if (twips::geometry(control<QWidget>(QStringLiteral("Picture1"))).top < 700)
        m_scrollUp->stop();
}

void Form2::scrollDownTick()
{
    moveContent(step);
    if (twips::geometry(control<QWidget>(QStringLiteral("Label2"))).top > 1070)
        m_scrollDown->stop();
}

void Form2::wheelEvent(QWheelEvent *event)
{
    // A touchpad gives pixels, a wheel eighths of a degree (120 a notch); what makes less than a step is kept for
    // the next event, so that slow turns and small strokes add up to whole steps.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    if (pixels.y() == 0 && angle.y() == 0) {
        event->ignore();
        return;
    }
    m_wheelTwips += pixels.y() != 0 ? pixels.y() * twips::perPixel : angle.y() * stepsPerNotch * step / 120.0;
    const int steps = int(m_wheelTwips / step);
    m_wheelTwips -= steps * step;
    wheelSteps(steps);
    event->accept();
}

void Form2::wheelSteps(int steps)
{
    // Turned up (away from the user), the wheel brings the upper part back, as Scroll Down does; turned down, the
    // lower part, as Scroll Up does. It stops at either end of the arrows' range, and where the arrows have taken
    // the content a step past an end it moves it only back towards the range.
    if (steps > 0) {
        const int room = (firstTermTop - twips::geometry(control<QWidget>(QStringLiteral("Label2"))).top) / step;
        steps = std::min(steps, std::max(room, 0));
    } else {
        const int room = (twips::geometry(control<QWidget>(QStringLiteral("Picture1"))).top - lastGuideTop) / step;
        steps = std::max(steps, -std::max(room, 0));
    }
    if (steps != 0)
        moveContent(steps * step);
}

void Form2::scrollStretch(QTimer *timer)
{
    // The other arrow's scroll ends, so that the two never pull against each other.
    m_scrollUp->stop();
    m_scrollDown->stop();
    m_stretchTimer = timer;
    m_stretchTicksLeft = stretchTicks;
    timer->start();
}

void Form2::countStretchTick(QTimer *timer)
{
    if (timer != m_stretchTimer)
        return;
    // The tick may have stopped the timer at the end of the content.
    if (!timer->isActive() || --m_stretchTicksLeft == 0) {
        timer->stop();
        m_stretchTimer = nullptr;
    }
}

void Form2::moveContent(int by)
{
    for (const char *name : scrollingSet) {
        QWidget *content = control<QWidget>(QLatin1String(name));
        twips::setTop(content, twips::geometry(content).top + by);
    }
}
