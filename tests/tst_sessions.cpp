// Long random sessions on the real windows: thousands of user actions drawn from a seed, on whatever window is
// open, with the rules that must hold whatever the user does checked after every one. A failing session prints its
// seed and the shortest list of its actions that still fails.
//
// A fixed set of seeds runs by default; TALLIMO_SESSION_SEED=<n> (and TALLIMO_SESSION_ACTIONS=<count>) runs one.

#include "calculation.h"
#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "invalid.h"
#include "label.h"
#include "systemsettings.h"
#include "textfield.h"
#include "twips.h"
#include "windowtesting.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <random>

namespace {

const QColor yellow(0xFF, 0xFF, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor grey(0x80, 0x80, 0x80);
const QColor black(0x00, 0x00, 0x00);
// Text the result label must show, matched exactly by checkReset, after any choice or edit on the
// main window.
const QString clickToCalculate = QStringLiteral("Click to calculate");

// Window kinds in the order used by Action fields, windowOf, the drag handle table, the closers
// table and the fromOutside bit mask: 0 main, 1 help, 2 About, 3 invalid entry.
enum class Kind { Main, Help, About, Invalid };

// One user action; the meaning of a to e depends on what, and any unused number stays 0 so that
// describe prints a stable line.
struct Action {
    enum What {
        Choose,   // a: entry 1 to 5
        TypeText, // a: field 1 to 4; text
        Paste,    // a: field; text (long)
        ClickResult,
        OpenHelp,
        OpenAbout,
        HoldArrow,    // a: 0 up, 1 down; b: ticks; c: button
        Drag,         // a: window kind; b: handle; c: buttons held; d, e: distance in pixels
        CloseHelp,    // the "X"
        CloseAbout,   // the "X"
        CloseInvalid, // "Close"
        Exit,
        SystemClose, // a: window kind, closed from outside as a window manager would
    } what;
    int a = 0, b = 0, c = 0, d = 0, e = 0;
    QString text;

    explicit Action(What what, int a = 0, int b = 0, int c = 0, int d = 0, int e = 0, QString text = {})
        : what(what), a(a), b(b), c(c), d(d), e(e), text(std::move(text))
    {}

    // Gives the one-line form used in failure reports and in the shortest-list listing. names is
    // indexed by the What value, so its order must follow the enum exactly. Text longer than 40
    // characters is cut to its first 40 plus "...", so a pasted text of about a million characters
    // still prints as a short line.
    QString describe() const
    {
        static const char *names[] = {"choose",        "type",       "paste",       "click result", "open help",
                                      "open about",    "hold arrow", "drag",        "close help",   "close about",
                                      "close invalid", "exit",       "system close"};
        QString text = QString::fromLatin1(names[what]);
        text += QStringLiteral(" %1 %2 %3 %4 %5").arg(a).arg(b).arg(c).arg(d).arg(e);
        if (!this->text.isEmpty())
            text += QStringLiteral(" \"%1\"").arg(this->text.size() > 40 ? this->text.left(40) + "..." : this->text);
        return text;
    }
};

// Joins 1 to 8 pieces, each drawn uniformly. The pieces mix digits, signs, exponent letters,
// separators, huge and tiny exponents and non-ASCII characters, so the fields receive both numbers
// that parse and numbers that do not. "0" is listed twice, so it is drawn twice as often as any
// other piece.
QString randomText(std::mt19937_64 &random)
{
    static const QStringList pieces = {
        "0",  "1",  "5",  "7",   "9",     ".",     "-",      "+", "e", "E",  "d",      "D",    " ",     "%", "$", ",",
        "&H", "&O", "ff", "abc", "1e400", "1e308", "1e-400", "é", "€", "中", "\u202f", "12.5", "1 000", "0", "-0"};
    const int length = std::uniform_int_distribution<int>(1, 8)(random);
    QString text;
    for (int i = 0; i < length; ++i)
        text += pieces[std::uniform_int_distribution<int>(0, int(pieces.size()) - 1)(random)];
    return text;
}

// Only the seeded mt19937_64 drives every choice, so the same seed and count always give the same
// list; this is what lets a printed seed replay a failure and lets shortestFailing rerun subsets.
std::vector<Action> generate(quint64 seed, int count)
{
    std::mt19937_64 random(seed);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    std::vector<Action> actions;
    for (int i = 0; i < count; ++i) {
        Action action(Action::Choose);
        // The roll from 0 to 999 picks the action by bands. For example, a roll of 300 falls in
        // [120, 450), so 33% of actions type text, while only rolls 450 and 451 paste a huge text,
        // 2 in 1000.
        const int roll = pick(0, 999);
        if (roll < 120) {
            action = Action(Action::Choose, pick(1, 5));
        } else if (roll < 450) {
            action = Action(Action::TypeText, pick(1, 4));
            action.text = randomText(random);
        } else if (roll < 452) {
            action = Action(Action::Paste, pick(1, 4));
            // 1 << 20 is 1048576 copies of either the digit 7 or the character U+4E2D.
            action.text = pick(0, 1) ? QString(1 << 20, QLatin1Char('7')) : QString(1 << 20, QChar(0x4e2d));
        } else if (roll < 470) {
            action = Action(Action::Paste, pick(1, 4));
            // Two random texts separated by a tab, then a newline and "1", shaped like cells
            // copied from a table.
            action.text = randomText(random) + QStringLiteral("\t") + randomText(random) + QStringLiteral("\n1");
        } else if (roll < 620) {
            action = Action(Action::ClickResult);
        } else if (roll < 660) {
            action = Action(Action::OpenHelp);
        } else if (roll < 690) {
            action = Action(Action::OpenAbout);
        } else if (roll < 790) {
            action = Action(Action::HoldArrow, pick(0, 1), pick(0, 80), pick(0, 2));
        } else if (roll < 880) {
            // The left button is listed twice, so left-only drags are twice as likely as right,
            // middle, or left plus right; the chosen mask is stored as a plain int in c.
            static const int masks[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                        Qt::LeftButton | Qt::RightButton};
            // Window kind is 0 to 3, handle 0 or 1, and each distance -40 to 40 pixels.
            action = Action(Action::Drag, pick(0, 3), pick(0, 1), masks[pick(0, 4)], pick(-40, 40), pick(-40, 40));
        } else if (roll < 910) {
            action = Action(Action::CloseHelp);
        } else if (roll < 935) {
            action = Action(Action::CloseAbout);
        } else if (roll < 970) {
            action = Action(Action::CloseInvalid);
        } else if (roll < 985) {
            action = Action(Action::Exit);
        } else {
            action = Action(Action::SystemClose, pick(0, 3));
        }
        actions.push_back(action);
    }
    return actions;
}

// Returns the last visible top-level widget of that type, or null. Hidden widgets are skipped, so
// a closed but not yet deleted window counts as gone.
template <typename Window> Window *openWindow()
{
    Window *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            found = window;
    return found;
}

// Unlike openWindow, this counts every top-level of the type whether visible or not, so a
// duplicate is found even while one copy is hidden.
template <typename Window> int countWindows()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window *>(widget) ? 1 : 0;
    return count;
}

// Maps a Kind number to its open window; a value matching no case falls through to null.
FramelessWindow *windowOf(int kind)
{
    switch (Kind(kind)) {
    case Kind::Main:
        return openWindow<Form1>();
    case Kind::Help:
        return openWindow<Form2>();
    case Kind::About:
        return openWindow<frmAbout>();
    case Kind::Invalid:
        return openWindow<Invalid>();
    }
    return nullptr;
}

// Builds the event by hand instead of using QTest, so the buttons held can differ from the button
// that changed, as with a left press while the right button is also down. sendEvent delivers it at
// once, before this returns.
void sendMouse(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Types the text key by key; a character without a key of its own comes as an input method gives it.
void typeInto(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        // Printable ASCII (0x20 to 0x7e) goes through QTest::keyClick as real key presses. Any
        // other character becomes a press and release with Key_unknown that carry the character as
        // text, so the field sees only the text.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &release);
        }
    }
}

// Runs actions on the real windows, starting from a fresh main window and starting it again whenever the
// application would have ended, and checks the rules after every action.
class Session final {
public:
    // What broke and after which action, or the empty text.
    QString run(const std::vector<Action> &actions)
    {
        start();
        QString failure;
        // The loop stops at the first failure, which gets the action index and description put in
        // front of it.
        for (std::size_t i = 0; i < actions.size() && failure.isEmpty(); ++i) {
            failure = apply(actions[i]);
            if (failure.isEmpty())
                failure = checkAlways();
            if (!failure.isEmpty())
                failure = QStringLiteral("after action %1 (%2): %3").arg(i).arg(actions[i].describe(), failure);
            // The application ends when its last window closes; the user starts it again.
            if (QApplication::topLevelWidgets().isEmpty())
                start();
        }
        finish();
        return failure;
    }

private:
    // A fresh main window has no entry chosen, so m_chosen goes back to 0, which checkAlways reads
    // as every menu entry white.
    void start()
    {
        auto *form = new Form1;
        form->show();
        m_chosen = 0;
    }

    // shortestFailing runs many Sessions in a row, so each one ends by closing and deleting every
    // top-level window and leaves nothing for the next.
    static void finish()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            widget->close();
        deleteClosedWindows();
    }

    // Returns Label<number> of the open main window, or null when no main window is open.
    Label *mainLabel(int number) const
    {
        Form1 *form = openWindow<Form1>();
        return form ? form->control<Label>(QStringLiteral("Label%1").arg(number)) : nullptr;
    }

    // form and help are looked up before the action runs. Once deleteClosedWindows has run, form
    // is only tested for null, to tell whether a main window was open before an Exit. An action
    // whose target window is not open does nothing and passes.
    QString apply(const Action &action)
    {
        Form1 *form = openWindow<Form1>();
        Form2 *help = openWindow<Form2>();
        QString failure;
        switch (action.what) {
        case Action::Choose:
            if (form) {
                QTest::mouseClick(mainLabel(action.a), Qt::LeftButton);
                // Set after the click so that checkAlways expects this entry, and only this one,
                // to be yellow.
                m_chosen = action.a;
                failure = checkReset(form);
            }
            break;
        case Action::TypeText:
        case Action::Paste:
            if (form) {
                auto *field = form->control<TextField>(QStringLiteral("Text%1").arg(action.a));
                // A field that is not visible is left alone, and no check runs.
                if (!field->isVisible())
                    break;
                if (action.what == Action::TypeText)
                    typeInto(field, action.text);
                else
                    field->insert(action.text);
                failure = checkReset(form);
            }
            break;
        case Action::ClickResult:
            if (form && mainLabel(14)->isVisible())
                failure = clickResult(form);
            break;
        case Action::OpenHelp:
            if (form)
                QTest::mouseClick(mainLabel(8), Qt::LeftButton);
            break;
        case Action::OpenAbout:
            if (form)
                QTest::mouseClick(mainLabel(7), Qt::LeftButton);
            break;
        case Action::HoldArrow:
            if (help)
                failure = holdArrow(help, action);
            break;
        case Action::Drag:
            failure = drag(action);
            break;
        case Action::CloseHelp:
            if (help)
                QTest::mouseClick(help->control<Label>(QStringLiteral("Label6")), Qt::LeftButton);
            break;
        case Action::CloseAbout:
            if (frmAbout *about = openWindow<frmAbout>())
                QTest::mouseClick(about->control<Label>(QStringLiteral("Label6")), Qt::LeftButton);
            break;
        case Action::CloseInvalid:
            // After Close on the invalid-entry window, all four fields must be empty and the
            // result must be reset.
            if (Invalid *invalid = openWindow<Invalid>()) {
                QTest::mouseClick(invalid->control<Label>(QStringLiteral("Label2")), Qt::LeftButton);
                if (form) {
                    for (int row = 1; row <= 4; ++row)
                        if (!form->control<TextField>(QStringLiteral("Text%1").arg(row))->text().isEmpty())
                            return QStringLiteral("Close left a field filled");
                    failure = checkReset(form);
                }
            }
            break;
        case Action::Exit:
            if (form)
                QTest::mouseClick(mainLabel(6), Qt::LeftButton);
            break;
        case Action::SystemClose:
            if (FramelessWindow *window = windowOf(action.a))
                window->close();
            break;
        }
        // Closed windows are deleted after every action, because checkAlways fails on any
        // top-level widget that still exists but is hidden.
        deleteClosedWindows();
        // Applies only when a main window was open before the Exit; the invalid-entry window is
        // not part of this check.
        if (action.what == Action::Exit && form &&
            (openWindow<Form1>() || openWindow<Form2>() || openWindow<frmAbout>()))
            return QStringLiteral("Exit left the main, help or About window open");
        return failure;
    }

    // After a choice or an edit, the result field is grey and asks for a click.
    static QString checkReset(Form1 *form)
    {
        const Label *result = form->control<Label>(QStringLiteral("Label14"));
        if (result->text() != clickToCalculate || result->foreColor() != grey)
            return QStringLiteral("result field not reset: \"%1\" in %2")
                .arg(result->text(), result->foreColor().name());
        return {};
    }

    // The expected outcome is computed from the same four texts, the chosen entry and the system
    // regional settings before the click. m_chosen - 1 maps menu entries 1 to 5 onto calculator
    // kinds 0 to 4.
    QString clickResult(Form1 *form)
    {
        Label *result = form->control<Label>(QStringLiteral("Label14"));
        const QString before = result->text();
        std::array<std::string, 4> texts;
        for (int row = 1; row <= 4; ++row)
            texts[size_t(row - 1)] = form->control<TextField>(QStringLiteral("Text%1").arg(row))->text().toStdString();
        const calc::CalculationOutcome expected = calc::calculate(
            calc::CalculatorKind(m_chosen - 1), {texts[0], texts[1], texts[2], texts[3]}, systemRegionalSettings());
        QTest::mouseClick(result, Qt::LeftButton);
        // The result turns black after every click, whether the calculation succeeded or failed.
        if (result->foreColor() != black)
            return QStringLiteral("result not black");
        // A failed calculation must keep the previous text and open an invalid-entry window; a
        // successful one must show exactly calculate's text.
        if (expected.failed()) {
            if (result->text() != before)
                return QStringLiteral("a failure changed the result text");
            if (!openWindow<Invalid>())
                return QStringLiteral("a failure opened no invalid-entry window");
        } else if (result->text() != QString::fromStdString(expected.text())) {
            return QStringLiteral("result \"%1\", expected \"%2\"")
                .arg(result->text(), QString::fromStdString(expected.text()));
        }
        return {};
    }

    // Arrow a 0 is Image2 with Timer1 (up); 1 is Image3 with Timer2 (down); c picks the button
    // from the array below. Ticks come from calling the scroll tick directly rather than waiting
    // for the timer, up to b ticks or until the timer stops itself. With b equal to 0, no tick
    // runs and only the press and release are checked.
    static QString holdArrow(Form2 *help, const Action &action)
    {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[action.c];
        QWidget *arrow = help->control<QWidget>(action.a == 0 ? QStringLiteral("Image2") : QStringLiteral("Image3"));
        QTimer *timer = help->findChild<QTimer *>(action.a == 0 ? QStringLiteral("Timer1") : QStringLiteral("Timer2"));
        QTest::mousePress(arrow, button, {}, QPoint(10, 10));
        if (!timer->isActive())
            return QStringLiteral("a press on an arrow started no timer");
        int ticks = 0;
        for (; ticks < action.b && timer->isActive(); ++ticks) {
            if (action.a == 0)
                help->scrollUpTick();
            else
                help->scrollDownTick();
        }
        // A timer that stopped by itself did so at the first tick past its end, or at the first tick of a press
        // that began past it.
        if (!timer->isActive()) {
            // Positions are tops in twips. Up must stop with the guide in [700 - reach, 700); down
            // must stop with the first term in (1070, 1070 + reach]. reach is 100, except when the
            // timer stopped at the first tick, where any distance is allowed. For example, going
            // up after 3 ticks, a guide at 650 passes and one at 590 fails.
            const int guide = twips::geometry(help->control<QWidget>(QStringLiteral("Picture1"))).top;
            const int firstTerm = twips::geometry(help->control<QWidget>(QStringLiteral("Label2"))).top;
            const int reach = ticks == 1 ? 1 << 20 : 100;
            if (action.a == 0 ? (guide >= 700 || guide < 700 - reach) : (firstTerm <= 1070 || firstTerm > 1070 + reach))
                return QStringLiteral("scrolling stopped with the guide at %1 and the first term at %2")
                    .arg(guide)
                    .arg(firstTerm);
        }
        // Whatever happened during the ticks, the release must stop the timer.
        QTest::mouseRelease(arrow, button, {}, QPoint(10, 10));
        if (timer->isActive())
            return QStringLiteral("the release left the timer running");
        return {};
    }

    // The main window (kind 0) drags by Image1 or Image2 depending on b; every other kind always
    // uses Image1. The button reported as pressed is the left one whenever left is held; otherwise
    // it is the mask itself, which for the right or middle mask is a single button. The move
    // carries the held mask, and the release carries no buttons.
    static QString drag(const Action &action)
    {
        FramelessWindow *window = windowOf(action.a);
        if (!window)
            return {};
        static const char *handles[][2] = {
            {"Image1", "Image2"}, {"Image1", "Image1"}, {"Image1", "Image1"}, {"Image1", "Image1"}};
        QWidget *handle = window->control<QWidget>(QLatin1String(handles[action.a][action.b]));
        const auto held = Qt::MouseButtons(action.c);
        const Qt::MouseButton pressed = held.testFlag(Qt::LeftButton) ? Qt::LeftButton : Qt::MouseButton(action.c);
        const QPoint start = window->pos();
        const QPointF at(10, 10);
        const QPointF to = at + QPointF(action.d, action.e);
        sendMouse(handle, QEvent::MouseButtonPress, at, pressed, held);
        sendMouse(handle, QEvent::MouseMove, to, Qt::NoButton, held);
        sendMouse(handle, QEvent::MouseButtonRelease, to, pressed, Qt::NoButton);
        // Only exactly the left button drags, and the About window cannot be moved at all.
        const bool moves = held == Qt::LeftButton && Kind(action.a) != Kind::About;
        // For example, a left-only drag with d = 12 and e = -5 from (100, 200) must end at (112,
        // 195); with left and right held, the window must stay at (100, 200).
        const QPoint expected = moves ? start + QPoint(action.d, action.e) : start;
        if (window->pos() != expected)
            return QStringLiteral("window at (%1, %2), expected (%3, %4)")
                .arg(window->x())
                .arg(window->y())
                .arg(expected.x())
                .arg(expected.y());
        return {};
    }

    QString checkAlways() const
    {
        // Every window left is open (a closed one is gone), and there is at most one of each kind.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (!widget->isVisible())
                return QStringLiteral("a closed window lives on: %1").arg(widget->objectName());
        // countWindows also sees hidden windows, so this catches a second window of a kind even if
        // the first loop passed.
        if (countWindows<Form1>() > 1 || countWindows<Form2>() > 1 || countWindows<frmAbout>() > 1 ||
            countWindows<Invalid>() > 1)
            return QStringLiteral("two windows of a kind");

        // Exactly the entry in m_chosen is yellow; every other entry, and all five when m_chosen
        // is 0, must be white.
        if (Form1 *form = openWindow<Form1>()) {
            for (int i = 1; i <= 5; ++i) {
                const QColor expected = i == m_chosen ? yellow : white;
                if (form->control<Label>(QStringLiteral("Label%1").arg(i))->foreColor() != expected)
                    return QStringLiteral("menu entry %1 is %2")
                        .arg(i)
                        .arg(form->control<Label>(QStringLiteral("Label%1").arg(i))->foreColor().name());
            }
        }

        if (Form2 *help = openWindow<Form2>()) {
            // shift is how far Label2 sits from 1080 twips and must be a multiple of 100. Every
            // control in helpScrollingSet must then be at its firstTop plus the same shift, so the
            // content moves as one block. For example, Label2 at 880 gives a shift of -200, so a
            // control with firstTop 1500 must be at 1300.
            const int shift = twips::geometry(help->control<QWidget>(QStringLiteral("Label2"))).top - 1080;
            if (shift % 100 != 0)
                return QStringLiteral("help content shifted by %1 twips").arg(shift);
            for (const ScrollingControl &content : helpScrollingSet) {
                const int top = twips::geometry(help->control<QWidget>(QLatin1String(content.name))).top;
                if (top != content.firstTop + shift)
                    return QStringLiteral("%1 at %2, not %3").arg(content.name).arg(top).arg(content.firstTop + shift);
            }
        }
        return {};
    }

    // 0 when no entry has been chosen, otherwise 1 to 5; only start and Choose change it.
    int m_chosen = 0;
};

// Removes actions as long as the session still fails: the whole list in halves, then quarters, down to one action
// at a time.
std::vector<Action> shortestFailing(std::vector<Action> actions)
{
    // Chunk sizes halve with integer division; for 3000 actions they are 1500, 750, 375, 187, 93,
    // 46, 23, 11, 5, 2 and 1. Each trial runs a full fresh Session. A list of zero or one action
    // skips the loop and comes back unchanged.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t from = 0; from + chunk <= actions.size();) {
            std::vector<Action> shorter = actions;
            shorter.erase(shorter.begin() + std::ptrdiff_t(from), shorter.begin() + std::ptrdiff_t(from + chunk));
            // When a cut still fails, it is kept and from stays put, so the actions that slid into
            // this place are tried next. The kept list may fail in a different way from the
            // original, which is why randomSession runs it again to report its failure.
            if (!Session().run(shorter).isEmpty())
                actions = std::move(shorter);
            else
                from += chunk;
        }
    }
    return actions;
}

} // namespace

class TestSessions final : public QObject {
    Q_OBJECT

private slots:
    void randomSession_data();
    void randomSession();
    void everyClosingOrder();
};

void TestSessions::randomSession_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");

    // An unset TALLIMO_SESSION_ACTIONS gives 3000 actions. Text that is not a number gives 0, for
    // the seed through toULongLong and for the count through qEnvironmentVariableIntValue.
    if (qEnvironmentVariableIsSet("TALLIMO_SESSION_SEED")) {
        const quint64 seed = qgetenv("TALLIMO_SESSION_SEED").toULongLong();
        const int count = qEnvironmentVariableIsSet("TALLIMO_SESSION_ACTIONS")
                              ? qEnvironmentVariableIntValue("TALLIMO_SESSION_ACTIONS")
                              : 3000;
        QTest::addRow("seed %llu", seed) << seed << count;
        return;
    }
    // Without a seed in the environment, these five fixed seeds each run 3000 actions.
    for (quint64 seed : {1ULL, 2ULL, 3ULL, 20261213ULL, 4294967297ULL})
        QTest::addRow("seed %llu", seed) << seed << 3000;
}

void TestSessions::randomSession()
{
    QFETCH(quint64, seed);
    QFETCH(int, count);

    const std::vector<Action> actions = generate(seed, count);
    const QString failure = Session().run(actions);
    if (failure.isEmpty())
        return;

    QString report = QStringLiteral("seed %1: %2\nshortest failing actions:\n").arg(seed).arg(failure);
    const std::vector<Action> shortest = shortestFailing(actions);
    for (const Action &action : shortest)
        report += QStringLiteral("  %1\n").arg(action.describe());
    // The shortest list is run again so the report shows the failure of that list itself, which
    // may differ from the first one.
    report += QStringLiteral("which fails %1").arg(Session().run(shortest));
    QFAIL(qPrintable(report));
}

void TestSessions::everyClosingOrder()
{
    // The four windows closed in every order, each by its own means (Exit, "X", Close) or from outside as a window
    // manager closes a window: the others stay open until their turn, and nothing is left at the end.
    std::array<int, 4> order = {0, 1, 2, 3};
    // 24 orders times 16 outside masks make 384 runs, each starting from a new main window. The
    // assertion after the four clicks expects four top-level windows at that point.
    do {
        // Bit k of fromOutside means window kind k is closed with close(), as a window manager
        // would, instead of through its own label.
        for (int fromOutside = 0; fromOutside < 16; ++fromOutside) {
            const QString name = QStringLiteral("order %1%2%3%4, from outside %5")
                                     .arg(order[0])
                                     .arg(order[1])
                                     .arg(order[2])
                                     .arg(order[3])
                                     .arg(fromOutside);
            auto *form = new Form1;
            form->show();
            QTest::mouseClick(form->control<Label>(QStringLiteral("Label3")), Qt::LeftButton);
            QTest::mouseClick(form->control<Label>(QStringLiteral("Label14")), Qt::LeftButton);
            QTest::mouseClick(form->control<Label>(QStringLiteral("Label8")), Qt::LeftButton);
            QTest::mouseClick(form->control<Label>(QStringLiteral("Label7")), Qt::LeftButton);
            QVERIFY2(QApplication::topLevelWidgets().size() == 4, qPrintable(name));

            for (int kind : order) {
                FramelessWindow *window = windowOf(kind);
                if (!window)
                    continue; // closed already by Exit
                // Indexed by Kind: Label6 closes the main, help and About windows, and Label2
                // closes the invalid-entry window.
                static const char *closers[] = {"Label6", "Label6", "Label6", "Label2"};
                if (fromOutside & (1 << kind))
                    window->close();
                else
                    QTest::mouseClick(window->control<Label>(QLatin1String(closers[kind])), Qt::LeftButton);
                deleteClosedWindows();
                // After each close, that kind must be gone and every window still listed must be
                // visible.
                QVERIFY2(!windowOf(kind), qPrintable(name));
                for (QWidget *widget : QApplication::topLevelWidgets())
                    QVERIFY2(widget->isVisible(), qPrintable(name));
            }
            // Nothing may remain once all four kinds have been handled, whether a window was
            // closed in its own turn or by an earlier Exit.
            QVERIFY2(QApplication::topLevelWidgets().isEmpty(), qPrintable(name));
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

QTEST_MAIN(TestSessions)
#include "tst_sessions.moc"
