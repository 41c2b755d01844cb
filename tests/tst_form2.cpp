// The help window: its layout and layering, scrolling by the timers, by holding the arrows and by the wheel,
// dragging and closing.

#include "form2.h"
#include "label.h"
#include "picture.h"
#include "twips.h"
#include "windowtesting.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

// Qt Test runs each private slot as a test case, calling init before and cleanup after every one,
// so each case gets its own freshly shown help window; a slot ending in _data supplies the rows
// for the slot of the same name.
class TestForm2 final : public QObject {
    Q_OBJECT

private slots:
    // Waiting for exposure makes geometry, grabs and mouse events act on a window that is really
    // on screen.
    void init();
    // The QPointer reads null only once the Form2 is destroyed, so the final check requires that
    // closing, followed by deleteClosedWindows, actually deletes the window, including one the
    // test has already closed itself.
    void cleanup();

    void layout_data();
    void layout();
    void layering();
    void scrollingByTicks();
    void aPressAtEitherEndMovesOneStep();
    void holdingAnArrowScrolls_data();
    void holdingAnArrowScrolls();
    void aShortClickMovesNothing();
    void theWheelScrollsInTheArrowsSteps_data();
    void theWheelScrollsInTheArrowsSteps();
    void closeAndReopenStartsAfresh();
    void dragsByItsBanner();
    void pointersAndFocus();
    void picture();

private:
    QWidget *control(const QString &name) const { return m_help->control<QWidget>(name); }
    // Tops are read in twips, so comparisons use the form's own units rather than rounded pixels.
    int top(const QString &name) const { return twips::geometry(control(name)).top; }
    // Timers are looked up by object name among the window's descendants each time they are
    // needed.
    QTimer *timer(const char *name) const { return m_help->findChild<QTimer *>(QLatin1String(name)); }
    // Takes a snapshot of the twips top of every control in helpScrollingSet, keyed by name, for
    // comparing the content before and after a move.
    QMap<QString, int> contentTops() const
    {
        QMap<QString, int> tops;
        for (const ScrollingControl &content : helpScrollingSet)
            tops[QLatin1String(content.name)] = top(QLatin1String(content.name));
        return tops;
    }

    QPointer<Form2> m_help;
};

void TestForm2::init()
{
    m_help = new Form2;
    m_help->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_help));
}

void TestForm2::cleanup()
{
    if (m_help)
        m_help->close();
    deleteClosedWindows();
    QVERIFY(!m_help);
}

void TestForm2::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");

    // Text defaults to empty; it is compared only when the control is a Label, so the rows for
    // images and the line carry none.
    auto row = [](const char *name, QRect twips, const char *text = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << twips << QString::fromUtf8(text);
    };
    row("Image1", {0, 0, 8355, 525});
    row("Label1", {240, 120, 1935, 255}, "Tallimo  Help");
    row("Label6", {7800, 90, 375, 375}, "X");
    row("LabelRight", {7920, 480, 375, 6135});
    row("Image2", {7960, 2040, 315, 480});
    row("Image3", {7965, 4100, 315, 480});
    row("LabelLeft", {100, 480, 2600, 6375});
    row("Label2", {960, 1080, 1695, 255}, "Simple Interest:");
    row("Label4", {3000, 1080, 2655, 255}, "The interest charge of a loan.");
    row("Label3", {600, 1920, 2055, 255}, "Compound Interest:");
    row("Label5", {3000, 1920, 4215, 735},
        "Interest calculated on the initial principal and also on the accumulated interest of previous periods of "
        "a deposit or loan.");
    row("Label9", {1080, 3000, 1575, 255}, "Effective Rate:");
    row("Label10", {3000, 3000, 4215, 735},
        "Interest rate on a loan restated from the nominal interest rate as an interest rate with annual compound "
        "interest payable in obligation.");
    row("Label7", {840, 4200, 1575, 255}, "Amortized Loan:");
    row("Label8", {3000, 4200, 4095, 975},
        "A loan where the payments are applied first toward reducing the interest balance. Over time, a greater "
        "portion of  a payment goes toward the principal balance.");
    row("Label11", {480, 5400, 1935, 255}, "Remaining Balance:");
    row("Label12", {3000, 5400, 4455, 495}, "The amount of the principal on a home loan that has not yet been paid.");
    row("Label13", {960, 6360, 1695, 255}, "Compoundings:");
    row("Label14", {3000, 6360, 4335, 495}, "Number of times per year the interest rate is applied to the balance.");
    // The guide picture starts at 7200 twips, 480 pixels at the 15 twips per pixel shown by
    // Label2's 1080 twips landing at y 72, so it lies below the 460-pixel-high window until
    // scrolled.
    row("Picture1", {600, 7200, 7095, 5500});
    // Twelve pixels wide and centred on the left edge, from 550 to 6800 twips, with round ends.
    row("Line1", {-90, 460, 180, 6430});
}

void TestForm2::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);

    QWidget *widget = control(name);
    QVERIFY(widget);
    const twips::Rect placed = twips::geometry(widget);
    // The twips rectangle is rebuilt as a QRect so it compares directly with the data column.
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), twips);
    QVERIFY(widget->isVisible());
    if (auto *label = qobject_cast<Label *>(widget))
        QCOMPARE(label->text(), text);
}

void TestForm2::layering()
{
    // The window is measured in pixels; it has exactly two timers, both at 50 ms and idle until an
    // arrow is used.
    QCOMPARE(m_help->size(), QSize(558, 460));
    QCOMPARE(m_help->findChildren<QTimer *>().size(), 2);
    for (const char *name : {"Timer1", "Timer2"}) {
        QCOMPARE(timer(name)->interval(), 50);
        QVERIFY(!timer(name)->isActive());
    }
    QCOMPARE(control(QStringLiteral("Image2"))->toolTip(), QStringLiteral("Scroll Up"));
    QCOMPARE(control(QStringLiteral("Image3"))->toolTip(), QStringLiteral("Scroll Down"));

    const QStringList frontToBack = {"Picture1", "Image3",  "Image2",  "Label1",  "Label6",  "Image1",     "Label2",
                                     "Label3",   "Label5",  "Label4",  "Label10", "Label9",  "LabelRight", "Line1",
                                     "Label7",   "Label11", "Label12", "Label8",  "Label13", "LabelLeft",  "Label14"};
    QStringList stacked;
    // Reversing the children gives front to back; comparing with the 21-name list also proves the
    // client holds exactly these 21 children and nothing else.
    const QObjectList children = m_help->client()->children(); // back to front
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        stacked.append((*it)->objectName());
    QCOMPARE(stacked, frontToBack);
}

// Each up tick lifts all scrolling content by 100 twips: from Picture1 at 7200, 65 ticks bring it
// to 700 and the 66th to 600, where Timer1 stops, and 66 ticks of 100 make the 6600 that every
// content top loses.
void TestForm2::scrollingByTicks()
{
    const QMap<QString, int> first = contentTops();
    const QMap<QString, int> fixed = {{"Image1", 0},    {"Label1", 120},  {"Label6", 90}, {"LabelRight", 480},
                                      {"Image2", 2040}, {"Image3", 4100}, {"Line1", 460}};

    timer("Timer1")->start();
    int ticks = 0;
    // The timer is started only as a flag: no event loop runs between the direct calls, so only
    // scrollUpTick moves anything, and the cap of 1000 turns a timer that never stops into a
    // failed count rather than a hang.
    while (timer("Timer1")->isActive() && ticks < 1000) {
        m_help->scrollUpTick();
        ++ticks;
        if (ticks == 65) {
            // Exactly 700 twips is not less than 700: the timer runs on.
            QCOMPARE(top(QStringLiteral("Picture1")), 700);
            QVERIFY(timer("Timer1")->isActive());
        }
    }
    QCOMPARE(ticks, 66);
    QCOMPARE(top(QStringLiteral("Picture1")), 600);
    // 1080 less 6600 gives -5520 twips, which is -368 pixels at 15 twips per pixel.
    QCOMPARE(top(QStringLiteral("Label2")), -5520);
    for (const ScrollingControl &content : helpScrollingSet)
        QCOMPARE(top(QLatin1String(content.name)), content.firstTop - 6600);
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        QCOMPARE(top(it.key()), it.value());
    // Positions are whole twips: the pixels follow them without drift.
    QCOMPARE(control(QStringLiteral("Label2"))->y(), -368);

    // Scrolling back down takes the same 66 ticks and returns every content top to its start, with
    // Label2 at 72 pixels again (1080 / 15).
    timer("Timer2")->start();
    ticks = 0;
    while (timer("Timer2")->isActive() && ticks < 1000) {
        m_help->scrollDownTick();
        ++ticks;
    }
    QCOMPARE(ticks, 66);
    QCOMPARE(contentTops(), first);
    QCOMPARE(control(QStringLiteral("Label2"))->y(), 72);
}

void TestForm2::aPressAtEitherEndMovesOneStep()
{
    // At the first place, a press of Scroll Down moves the content 100 twips below it and stops.
    timer("Timer2")->start();
    m_help->scrollDownTick();
    QVERIFY(!timer("Timer2")->isActive());
    QCOMPARE(top(QStringLiteral("Label2")), 1180);
    // A second press from 1180 moves one more step, to 1280, so the stop does not hold the content
    // at the first overshoot.
    timer("Timer2")->start();
    m_help->scrollDownTick();
    QVERIFY(!timer("Timer2")->isActive());
    QCOMPARE(top(QStringLiteral("Label2")), 1280);

    // At the upper end, a press of Scroll Up moves it one step more.
    for (int i = 0; i < 68; ++i)
        m_help->scrollUpTick();
    // After the two steps down Picture1 sits at 7400, and 68 up ticks of 100 bring it to 600, the
    // end of the arrows' range.
    QCOMPARE(top(QStringLiteral("Picture1")), 600);
    timer("Timer1")->start();
    m_help->scrollUpTick();
    QVERIFY(!timer("Timer1")->isActive());
    QCOMPARE(top(QStringLiteral("Picture1")), 500);
}

void TestForm2::holdingAnArrowScrolls_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left button") << Qt::LeftButton;
    QTest::newRow("right button") << Qt::RightButton;
}

// With either mouse button, a press on an arrow starts its timer and the release stops it; the
// waits below let real ticks fire.
void TestForm2::holdingAnArrowScrolls()
{
    QFETCH(Qt::MouseButton, button);

    QWidget *up = control(QStringLiteral("Image2"));
    QTest::mousePress(up, button, {}, QPoint(10, 10));
    QVERIFY(timer("Timer1")->isActive());
    // The macro runs the event loop while polling, so Timer1 fires on its own until Label2 has
    // risen at least three steps, with a five-second ceiling.
    QTRY_VERIFY_WITH_TIMEOUT(top(QStringLiteral("Label2")) <= 1080 - 300, 5000);
    QTest::mouseRelease(up, button, {}, QPoint(10, 10));
    QVERIFY(!timer("Timer1")->isActive());
    const int stopped = top(QStringLiteral("Label2"));
    // Waiting 120 ms, more than two 50 ms intervals, shows that the release leaves no tick
    // pending; the remainder check shows the content stopped on a whole number of 100-twip steps.
    QTest::qWait(120);
    QCOMPARE(top(QStringLiteral("Label2")), stopped);
    QCOMPARE((1080 - stopped) % 100, 0);

    QWidget *down = control(QStringLiteral("Image3"));
    QTest::mousePress(down, button, {}, QPoint(10, 10));
    QVERIFY(timer("Timer2")->isActive());
    // While the button is still held, Timer2 stops itself once Label2 is back at 1080.
    QTRY_VERIFY_WITH_TIMEOUT(!timer("Timer2")->isActive(), 5000);
    QCOMPARE(top(QStringLiteral("Label2")), 1080);
    QTest::mouseRelease(down, button, {}, QPoint(10, 10));
}

// With the release right after the press, Timer1 is already idle; after 80 ms, more than one
// interval, nothing has moved, so neither the press nor the release moves content by itself.
void TestForm2::aShortClickMovesNothing()
{
    const QMap<QString, int> first = contentTops();
    QTest::mouseClick(control(QStringLiteral("Image2")), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!timer("Timer1")->isActive());
    QTest::qWait(80);
    QCOMPARE(contentTops(), first);
}

void TestForm2::theWheelScrollsInTheArrowsSteps_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("firstTermTop");

    // "wheel N": a wheel turned by N eighths of a degree, 120 a notch, negative towards the user; "pixels N": a
    // touchpad stroke of N pixels; "sideways N": a wheel turned sideways; "arrow up" and "arrow down": one tick of
    // an arrow's timer. The first term starts at 1080 twips; the guide picture's top at 600 twips, the end of the
    // arrows' range, puts it at -5520.
    QTest::newRow("a notch down is three steps") << QStringList{"wheel -120"} << 780;
    QTest::newRow("a notch up at the first place") << QStringList{"wheel 120"} << 1080;
    QTest::newRow("down and back up") << QStringList{"wheel -240", "wheel 120"} << 780;
    // A notch of 120 is three steps of 100 twips, so 60 is a step and a half: one step moves now
    // and the half is kept, which is why two halves reach 780.
    QTest::newRow("half a notch is a step and a half") << QStringList{"wheel -60"} << 980;
    QTest::newRow("two halves make a notch") << QStringList{"wheel -60", "wheel -60"} << 780;
    // Eight pixels in total reach one step while six alone do not, so pixel strokes carry their
    // remainder from one event to the next.
    QTest::newRow("small strokes gather") << QStringList{"pixels -4", "pixels -4"} << 980;
    QTest::newRow("a stroke down and up") << QStringList{"pixels -20", "pixels 20"} << 1080;
    QTest::newRow("a stroke short of a step") << QStringList{"pixels -6"} << 1080;
    QTest::newRow("sideways moves nothing") << QStringList{"sideways -120"} << 1080;
    // -3000 is 25 notches, or 75 steps, but only 66 fit between 1080 and -5520, so the content
    // stops at the end.
    QTest::newRow("to the end and no further") << QStringList{"wheel -3000"} << -5520;
    QTest::newRow("at the end, a notch more") << QStringList{"wheel -3000", "wheel -120"} << -5520;
    QTest::newRow("back from the end") << QStringList{"wheel -3000", "wheel 120"} << -5220;
    QTest::newRow("all the way back") << QStringList{"wheel -3000", "pixels 3000"} << 1080;
    // The arrows' own step past an end stays theirs: the wheel takes the content no further out, only back.
    QTest::newRow("past the first place, up") << QStringList{"arrow down", "wheel 120"} << 1180;
    // From 1180, one step past the first place, a notch down moves three steps to 880, while a
    // notch up leaves it at 1180.
    QTest::newRow("past the first place, down") << QStringList{"arrow down", "wheel -120"} << 880;
    QTest::newRow("past the end, down") << QStringList{"wheel -3000", "arrow up", "wheel -120"} << -5620;
    QTest::newRow("past the end, up") << QStringList{"wheel -3000", "arrow up", "wheel 120"} << -5320;
}

// Each entry either calls an arrow tick directly or builds one wheel event, carrying either a
// pixel or an angle delta, that is sent straight to the window; afterwards every content top must
// have shifted by the same amount as Label2.
void TestForm2::theWheelScrollsInTheArrowsSteps()
{
    QFETCH(QStringList, events);
    QFETCH(int, firstTermTop);

    const QMap<QString, int> first = contentTops();
    // Turned over an explanation, which leaves the wheel to its window, as the labels and pictures do; an event
    // sent by the test is not passed on, so it goes to the window.
    QWidget *over = control(QStringLiteral("Label5"));
    for (const QString &event : events) {
        const QString kind = event.section(QLatin1Char(' '), 0, 0);
        const int by = event.section(QLatin1Char(' '), 1).toInt();
        if (kind == QLatin1String("arrow")) {
            if (event.endsWith(QLatin1String("up")))
                m_help->scrollUpTick();
            else
                m_help->scrollDownTick();
            continue;
        }
        // Only one delta is set per event; "sideways" puts the angle on the x axis, which by these
        // rows moves nothing.
        const QPoint pixels = kind == QLatin1String("pixels") ? QPoint(0, by) : QPoint();
        const QPoint angle = kind == QLatin1String("wheel")      ? QPoint(0, by)
                             : kind == QLatin1String("sideways") ? QPoint(by, 0)
                                                                 : QPoint();
        // The point is taken 20 pixels into Label5 and then mapped into the window's coordinates,
        // so the event lies over the explanation.
        const QPointF global = over->mapToGlobal(QPointF(20, 20));
        QWheelEvent wheel(m_help->mapFromGlobal(global), global, pixels, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_help, &wheel);
    }
    QCOMPARE(top(QStringLiteral("Label2")), firstTermTop);
    // The whole content moved together, and nothing else.
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        QCOMPARE(top(it.key()), it.value() + firstTermTop - 1080);
    // Image2 staying at 2040 and both timers idle show that the wheel moves only the content and
    // starts no timer.
    QCOMPARE(top(QStringLiteral("Image2")), 2040);
    QVERIFY(!timer("Timer1")->isActive() && !timer("Timer2")->isActive());
}

// Ten up ticks move Label2 off its first place, to 80 twips; clicking the X label closes the
// window, and the null QPointer shows it was deleted.
void TestForm2::closeAndReopenStartsAfresh()
{
    for (int i = 0; i < 10; ++i)
        m_help->scrollUpTick();
    QVERIFY(top(QStringLiteral("Label2")) != 1080);
    QTest::mouseClick(m_help->control<Label>(QStringLiteral("Label6")), Qt::LeftButton);
    deleteClosedWindows();
    QVERIFY(!m_help);

    // Calling init again makes m_help a new window, which cleanup then closes; its content starts
    // at the original tops, so no scroll position survives the old window.
    init();
    QCOMPARE(top(QStringLiteral("Label2")), 1080);
    QCOMPARE(top(QStringLiteral("Picture1")), 7200);
}

// A left press on the banner followed by a move with the left button held shifts the whole window
// by the pointer's offset, here (230, 25) less (200, 10) = (30, 15).
void TestForm2::dragsByItsBanner()
{
    QWidget *banner = control(QStringLiteral("Image1"));
    const QPoint start = m_help->pos();
    QTest::mousePress(banner, Qt::LeftButton, {}, QPoint(200, 10));
    // The move is sent directly, with LeftButton in its buttons, as a drag in progress would
    // report it.
    QMouseEvent move(QEvent::MouseMove, QPointF(230, 25), banner->mapToGlobal(QPointF(230, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(banner, &move);
    QCOMPARE(m_help->pos(), start + QPoint(30, 15));
    QTest::mouseRelease(banner, Qt::LeftButton, {}, QPoint(230, 25));
}

// Only direct children of the client are checked: the arrows show a pointing hand, the banner a
// move cursor and every other control the plain arrow, and Picture1 alone takes focus.
void TestForm2::pointersAndFocus()
{
    for (QWidget *widget : m_help->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = widget->objectName();
        Qt::CursorShape expected = Qt::ArrowCursor;
        if (name == QLatin1String("Image2") || name == QLatin1String("Image3"))
            expected = Qt::PointingHandCursor;
        else if (name == QLatin1String("Image1"))
            expected = Qt::SizeAllCursor;
        QVERIFY2(widget->cursor().shape() == expected, qPrintable(name));
        QCOMPARE(widget->focusPolicy() != Qt::NoFocus, name == QLatin1String("Picture1"));
    }
}

// keepScreenshot returns the path of the saved image, which the failure messages print.
void TestForm2::picture()
{
    const QImage shot = m_help->grab().toImage();
    const QString path = keepScreenshot(shot, QStringLiteral("form2-start"));
    // The yellow rule shows six of its twelve pixels along the left edge; the column of terms is light yellow and
    // the scroll track light grey.
    QCOMPARE(shot.pixelColor(3, 200), QColor(0xFF, 0xFF, 0x00));
    // The 1 added to x, like the later translated(1, 1), maps client coordinates into the grab; x
    // 41 falls inside LabelLeft, and x 531 inside LabelRight, which starts at 7920 twips, 528
    // pixels, and is 25 pixels wide.
    QCOMPARE(shot.pixelColor(1 + 40, 200), QColor(0xFF, 0xFF, 0x80));
    QCOMPARE(shot.pixelColor(1 + 530, 100), QColor(0xF1, 0xF1, 0xF1));
    // At y 10 the point lies on the banner, which must be bluer than it is red; only that balance
    // is checked.
    QVERIFY2(shot.pixelColor(1 + 300, 10).blue() > shot.pixelColor(1 + 300, 10).red(), qPrintable(path));

    // Scrolled to the end, the guide picture shows with a strip of the box's background at its right.
    for (int i = 0; i < 66; ++i)
        m_help->scrollUpTick();
    const QImage end = m_help->grab().toImage();
    const QString endPath = keepScreenshot(end, QStringLiteral("form2-end"));
    // Picture1's geometry is shifted by the same one pixel into the grab's coordinates.
    const QRect box = control(QStringLiteral("Picture1"))->geometry().translated(1, 1);
    // The box is 7095 twips, or 473 pixels, wide and must be exactly 15 pixels wider than 458,
    // which leaves the strip at its right.
    QCOMPARE(box.width() - 458, 15);
    // A point 5 pixels inside the right edge and 100 below the top lies in that strip, so it must
    // show the box's own window background colour.
    QVERIFY2(end.pixelColor(box.right() - 5, box.top() + 100) ==
                 control(QStringLiteral("Picture1"))->palette().color(QPalette::Window),
             qPrintable(endPath));
}

// QTEST_MAIN supplies a main that creates the QApplication and runs every test slot; the moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
