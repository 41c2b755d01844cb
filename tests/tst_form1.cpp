// The main window and the invalid-entry window, driven through mouse and keyboard events: layout, choosing a
// calculator, calculating, the result field's Copy and long results, the invalid-entry window, dragging, pointers,
// focus and closing.

#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "invalid.h"
#include "label.h"
#include "picture.h"
#include "textfield.h"
#include "twips.h"
#include "windowtesting.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QtTest>

namespace {

// The exact colours the labels' foreColor() values are compared with; black is also the ink the
// screenshot checks search for.
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor grey(0x80, 0x80, 0x80);
const QColor black(0x00, 0x00, 0x00);

// Converts twips at 15 to a pixel, rounding x, y, width and height each on its own; e.g. Image1's
// {0, 0, 2505, 5775} becomes (0, 0, 167, 385) and Label1's {240, 960, 1935, 255} becomes (16, 64,
// 129, 17).
QRect pixelsOf(const QRect &twipsRect)
{
    return QRect(qRound(twipsRect.x() / 15.0), qRound(twipsRect.y() / 15.0), qRound(twipsRect.width() / 15.0),
                 qRound(twipsRect.height() / 15.0));
}

// Collects the visible top-level widgets of one class; a closed window is hidden, so it drops out
// of the list even before deleteClosedWindows has deleted it.
template <typename Window> QList<Window *> openWindows()
{
    QList<Window *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

QList<Invalid *> invalidWindows()
{
    return openWindows<Invalid>();
}

// Notes the order in which windows are closed.
class CloseOrder final : public QObject {
public:
    // The filter only watches: eventFilter always returns false, so the Close event goes on as
    // usual.
    void watch(QWidget *window) { window->installEventFilter(this); }
    // Object names in the order their Close events arrived; a window that got two Close events
    // would appear twice.
    QStringList order;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            order.append(watched->objectName());
        return false;
    }
};

// Whether some pixel of the area has exactly the colour, as the fully covered pixels of a glyph have.
bool containsColour(const QImage &image, const QRect &area, const QColor &colour)
{
    // QRect's right() and bottom() are inclusive, hence <=; the scan stops at the first exact
    // match.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// How far apart two colours are, channel by channel.
int distance(const QColor &a, const QColor &b)
{
    // The largest of the three channel differences, alpha ignored; e.g. (0x3C, 0x5F, 0x85) against
    // (0x40, 0x60, 0x80) gives max(4, 1, 5) = 5.
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

} // namespace

// init gives each test function, and each of its data rows, a freshly shown Form1, and cleanup
// closes and deletes every top-level window afterwards, so no window carries over from one test to
// the next.
class TestForm1 final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initialLayout_data();
    void initialLayout();
    void appearance_data();
    void appearance();
    void layering();
    void windowStyle();
    void panelLayout_data();
    void panelLayout();
    void exactlyOneEntryIsYellow();
    void calculates_data();
    void calculates();
    void anEditResetsTheResult_data();
    void anEditResetsTheResult();
    void emptiedFieldsForgetTheirUndo_data();
    void emptiedFieldsForgetTheirUndo();
    void failureOpensOneInvalidEntryWindow();
    void exitLeavesTheInvalidEntryWindow();
    void helpAndAboutOpenOnce();
    void exitClosesMainThenAboutThenHelp();
    void dragging_data();
    void dragging();
    void dragHandlesShareOneAnchor();
    void pointers();
    void focusStaysWithTheFields();
    void keysGoOnlyWhereTheUserPutTheFocus_data();
    void keysGoOnlyWhereTheUserPutTheFocus();
    void reactivationGivesBackTheFieldTheUserChose();
    void copyFromTheResultField_data();
    void copyFromTheResultField();
    void onlyTheResultFieldHasAMenu();
    void longResults_data();
    void longResults();
    void pictures();

private:
    // Controls are found by object name through Form1::control, so every test is tied to the names
    // the form gives its controls.
    Label *label(const QString &name) const { return m_form->control<Label>(name); }
    // The fields are Text1 to Text4, row 1 at the top.
    TextField *field(int row) const { return m_form->control<TextField>(QStringLiteral("Text%1").arg(row)); }
    // Label1 to Label5 are the five calculator entries; Label14 is the result field, and a left
    // click on it calculates.
    void choose(int entry) { QTest::mouseClick(label(QStringLiteral("Label%1").arg(entry)), Qt::LeftButton); }
    void clickResult() { QTest::mouseClick(label(QStringLiteral("Label14")), Qt::LeftButton); }
    // Fills the fields from the top, one text per row; rows past the end of the list are left as
    // they are.
    void typeFields(const QStringList &texts)
    {
        for (int row = 1; row <= texts.size(); ++row)
            QTest::keyClicks(field(row), texts[row - 1]);
    }

    // The control that has the keyboard focus, or nullptr when none of the window's controls has it.
    QWidget *focusedControl() const
    {
        QWidget *focused = QApplication::focusWidget();
        // The focus widget counts only if it lies inside the form's client area; focus in another
        // window, or none at all, gives nullptr.
        return m_form->client()->isAncestorOf(focused) ? focused : nullptr;
    }
    // A key as the window system delivers it: to whatever in the window has the focus.
    void pressKey(Qt::Key key) { QTest::keyClick(m_form->windowHandle(), key); }
    void activate(QWidget *window)
    {
        window->activateWindow();
        // Activation happens asynchronously, so the wait is needed before any key or focus check
        // relies on it.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // A right-click on a control as the window system delivers it; gives the menu it opened, if any.
    QMenu *rightClick(QWidget *control)
    {
        // The click goes to the window handle at the control's centre in form coordinates, so Qt
        // routes it to the control and raises any context menu as a real click would, instead of
        // the event being sent to the control directly.
        const QPoint at = control->mapTo(m_form, control->rect().center());
        QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, at);
        // A menu that opened is the active popup; nullptr means none opened.
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // A QPointer, so it turns null once the form is deleted, which the Exit tests check.
    QPointer<Form1> m_form;
};

void TestForm1::initTestCase()
{
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
}

void TestForm1::init()
{
    // The form has no parent, so it is a top-level window and cleanup finds it among
    // topLevelWidgets.
    m_form = new Form1;
    m_form->show();
    // Waiting for exposure lets geometry checks, grabs and input act on a window the system has
    // actually shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestForm1::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    deleteClosedWindows();
    // Every window must be gone here, or it would add to the next test's window counts.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Each row names a control, its class, its place in twips and whether it shows at start-up; the
// row tag is the control's name.
void TestForm1::initialLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("visible");

    auto row = [](const char *name, const char *kind, QRect twips, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(kind) << twips << visible;
    };
    // The menu picture reaches the bottom edge of the window, border included.
    row("Image1", "Picture", {0, 0, 2505, 5775}, true);
    row("Label1", "Label", {240, 960, 1935, 255}, true);
    row("Label2", "Label", {240, 1440, 1935, 255}, true);
    row("Label3", "Label", {240, 1920, 1935, 255}, true);
    row("Label4", "Label", {240, 2400, 1935, 255}, true);
    row("Label5", "Label", {240, 2880, 1935, 255}, true);
    // Label8, Label7 and Label6 are Help, About and Exit, stacked downwards in that order.
    row("Label8", "Label", {240, 4440, 855, 255}, true);
    row("Label7", "Label", {240, 4800, 855, 255}, true);
    row("Label6", "Label", {240, 5160, 855, 255}, true);
    row("Image2", "Picture", {2640, 240, 7290, 645}, true);
    row("Image3", "Picture", {2520, 1080, 7905, 5040}, true);
    // From here on every control, the four rows' bars, captions and fields and the result band,
    // stays hidden until a calculator is chosen.
    row("Image4", "Picture", {2760, 1440, 7095, 570}, false);
    row("Image5", "Picture", {2760, 2160, 7095, 570}, false);
    row("Image6", "Picture", {2760, 2880, 7095, 570}, false);
    row("Image7", "Picture", {2760, 3600, 7095, 570}, false);
    row("Label9", "Label", {3240, 1575, 2535, 375}, false);
    row("Label10", "Label", {3240, 2320, 2535, 375}, false);
    row("Label11", "Label", {3720, 3030, 2055, 375}, false);
    row("Label12", "Label", {3000, 3720, 2775, 375}, false);
    row("Text1", "TextField", {6720, 1560, 1695, 375}, false);
    row("Text2", "TextField", {6720, 2280, 1695, 375}, false);
    row("Text3", "TextField", {6720, 3000, 1695, 375}, false);
    row("Text4", "TextField", {6720, 3720, 1695, 375}, false);
    row("Image8", "Picture", {2760, 4560, 7180, 825}, false);
    row("Label13", "Label", {3120, 4830, 2790, 375}, false);
    row("Label14", "Label", {6720, 4800, 1695, 375}, false);
}

void TestForm1::initialLayout()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QRect, twips);
    QFETCH(bool, visible);

    QWidget *control = m_form->control<QWidget>(name);
    QVERIFY(control);
    // The class name must match exactly, so a subclass of the expected class would not pass.
    QCOMPARE(QByteArray(control->metaObject()->className()), kind);
    const twips::Rect placed = twips::geometry(control);
    // The twips kept for the control and its pixel geometry must both match; e.g. Text1's {6720,
    // 1560, 1695, 375} sits at (448, 104, 113, 25) pixels.
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), twips);
    QCOMPARE(control->geometry(), pixelsOf(twips));
    QCOMPARE(control->isVisible(), visible);
}

// Rows default to 9.75 points, upright and without a tool tip; only Help, About and Exit have tool
// tips.
void TestForm1::appearance_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("toolTip");

    const QColor lightGrey(0xE0, 0xE0, 0xE0);
    const QColor darkBlue(0x00, 0x00, 0x40);
    auto row = [](const char *name, const char *text, QColor colour, qreal points = 9.75, bool italic = false,
                  const char *toolTip = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text) << colour << points << italic
                            << QString::fromLatin1(toolTip);
    };
    row("Label1", "Simple Interest", white);
    row("Label2", "Compound Interest", white);
    row("Label3", "Effective Rate", white);
    row("Label4", "Amortized Loan", white);
    row("Label5", "Remaining Balance", white);
    row("Label8", "Help", lightGrey, 9.75, false, "Tallimo Help");
    row("Label7", "About", lightGrey, 9.75, false, "About Tallimo");
    row("Label6", "Exit", lightGrey, 9.75, false, "Close Program");
    // Captions Label9 and Label12 start empty; choosing a calculator writes them.
    row("Label9", "", darkBlue);
    row("Label12", "", darkBlue);
    // Label13, the result caption, is the one larger italic label.
    row("Label13", "", darkBlue, 12, true);
    row("Label14", "Click to calculate", grey);
}

void TestForm1::appearance()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(qreal, points);
    QFETCH(bool, italic);
    QFETCH(QString, toolTip);

    Label *control = label(name);
    QCOMPARE(control->text(), text);
    QCOMPARE(control->foreColor(), colour);
    QCOMPARE(drawnFamily(control->font()), QStringLiteral("Arial"));
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    QCOMPARE(control->font().italic(), italic);
    QCOMPARE(control->toolTip(), toolTip);
    // Every label wraps words and leaves its background unfilled, so the pictures behind it show
    // through.
    QVERIFY(control->wordWrap());
    QVERIFY(!control->autoFillBackground());
}

void TestForm1::layering()
{
    QStringList frontToBack;
    const QObjectList children = m_form->client()->children(); // back to front
    // Reversing the back-to-front list makes it read front to back.
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        frontToBack.append((*it)->objectName());
    // The fields are always in front; among themselves their order does not matter.
    std::sort(frontToBack.begin(), frontToBack.begin() + 4);
    // The schedule link under the result band (Label15) lies in front of the labels, behind the fields.
    QCOMPARE(frontToBack, QStringList({"Text1",   "Text2",   "Text3",   "Text4",  "Label15", "Label14", "Label13",
                                       "Label12", "Label11", "Label10", "Label9", "Label8",  "Label7",  "Label6",
                                       "Label5",  "Label4",  "Label3",  "Label2", "Label1",  "Image3",  "Image2",
                                       "Image1",  "Image4",  "Image5",  "Image6", "Image7",  "Image8"}));

    // A calculator is chosen so the fields show; font, text colour, centring and length limit are
    // then read from the first one.
    choose(2);
    QCOMPARE(field(1)->font().pointSizeF(), 9.75);
    QVERIFY(field(1)->font().bold());
    QCOMPARE(field(1)->palette().color(QPalette::Text), QColor(0x40, 0x40, 0x40));
    QCOMPARE(field(1)->alignment(), Qt::AlignCenter);
    // A maxLength at or above the largest int puts the limit beyond any length an int can count.
    QVERIFY(field(1)->maxLength() >= std::numeric_limits<int>::max());
}

void TestForm1::windowStyle()
{
    QCOMPARE(m_form->windowType(), Qt::Window);
    QVERIFY(m_form->windowFlags().testFlag(Qt::FramelessWindowHint));
    // 10170 x 5775 twips outside, a client area of 10140 x 5745 inside a one-pixel border.
    QCOMPARE(m_form->size(), QSize(678, 385));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    // The client area sits one pixel in from each edge: 678 - 2 = 676 wide and 385 - 2 = 383 high,
    // leaving room for the border.
    QCOMPARE(m_form->client()->geometry(), QRect(1, 1, 676, 383));
    QVERIFY(m_form->windowTitle().isEmpty());
    // The icon the desktop shows holds what QIcon would read from icon.png.
    const QIcon fromFile(QStringLiteral(TALLIMO_ASSETS_DIR "/icon.png"));
    QVERIFY(!m_form->windowIcon().isNull());
    // The icon must offer the same sizes as icon.png gives, and each size's pixels must match.
    QCOMPARE(m_form->windowIcon().availableSizes(), fromFile.availableSizes());
    for (const QSize &size : fromFile.availableSizes())
        QCOMPARE(m_form->windowIcon().pixmap(size).toImage(), fromFile.pixmap(size).toImage());
    const QRect available = m_form->screen()->availableGeometry();
    // Centred on the screen's available area to within one pixel, which allows for rounding when
    // the spare space is odd.
    QVERIFY(qAbs(m_form->geometry().center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(m_form->geometry().center().y() - available.center().y()) <= 1);

    // Amortized Loan with every field empty fails, which opens the invalid-entry window checked
    // below.
    choose(4);
    clickResult();
    const QList<Invalid *> invalid = invalidWindows();
    QCOMPARE(invalid.size(), 1);
    QCOMPARE(invalid[0]->windowType(), Qt::Window);
    QVERIFY(invalid[0]->windowFlags().testFlag(Qt::FramelessWindowHint));
    // It has no parent widget, so it is a top-level window of its own and not a child of the main
    // window.
    QVERIFY(!invalid[0]->parentWidget());
    // It is 243 x 143 pixels, fixed, untitled, without an icon, and centred on the same available
    // area as the main window.
    QCOMPARE(invalid[0]->size(), QSize(243, 143));
    QCOMPARE(invalid[0]->minimumSize(), invalid[0]->maximumSize());
    QVERIFY(invalid[0]->windowTitle().isEmpty());
    QVERIFY(invalid[0]->windowIcon().isNull());
    QVERIFY(qAbs(invalid[0]->geometry().center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(invalid[0]->geometry().center().y() - available.center().y()) <= 1);
}

// before is a calculator chosen first, 0 for none, whose first two fields get typed into; entry is
// chosen next; rows is how many rows it shows; captions are Label9 to Label12 and then the result
// caption Label13, empty where a caption was never written.
void TestForm1::panelLayout_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("Simple Interest") << 0 << 1 << 3
                                     << QStringList{"Principal", "Interest Rate %", "Time in Years", "",
                                                    "Interest   ="};
    QTest::newRow("Compound Interest") << 0 << 2 << 4
                                       << QStringList{"Principal", "Interest Rate %", "Time in Years",
                                                      "Compoundings per Year", "Balance   ="};
    QTest::newRow("Effective Rate") << 0 << 3 << 2
                                    << QStringList{"Interest Rate %", "Total Compoundings", "", "",
                                                   "Effective Rate   ="};
    QTest::newRow("Amortized Loan") << 0 << 4 << 3
                                    << QStringList{"Amount Borrowed", "Interest Rate %", "Number of Payments", "",
                                                   "Loan Payment   ="};
    QTest::newRow("Remaining Balance") << 0 << 5 << 4
                                       << QStringList{"Monthly Payment Amount", "Interest Rate %", "Number of Payments",
                                                      "Number of Payments Made", "Remaining Balance   ="};
    // A hidden row keeps the caption it had.
    QTest::newRow("Compound, then Simple")
        << 2 << 1 << 3
        << QStringList{"Principal", "Interest Rate %", "Time in Years", "Compoundings per Year", "Interest   ="};
    // Effective Rate still writes its empty third caption, so only the fourth keeps Remaining
    // Balance's text: "Number of Payments" becomes empty while "Number of Payments Made" stays.
    QTest::newRow("Remaining, then Effective")
        << 5 << 3 << 2
        << QStringList{"Interest Rate %", "Total Compoundings", "", "Number of Payments Made", "Effective Rate   ="};
    QTest::newRow("Remaining, then Amortized")
        << 5 << 4 << 3
        << QStringList{"Amount Borrowed", "Interest Rate %", "Number of Payments", "Number of Payments Made",
                       "Loan Payment   ="};
}

void TestForm1::panelLayout()
{
    QFETCH(int, before);
    QFETCH(int, entry);
    QFETCH(int, rows);
    QFETCH(QStringList, captions);

    if (before) {
        choose(before);
        // Typing into two fields lets the check below show that choosing empties them.
        typeFields({"1", "2"});
    }
    choose(entry);

    // The welcome picture hides once any calculator is chosen.
    QVERIFY(!m_form->control<Picture>(QStringLiteral("Image3"))->isVisible());
    for (int row = 1; row <= 4; ++row) {
        const bool shown = row <= rows;
        QCOMPARE(field(row)->isVisible(), shown);
        // Row r has caption Label(8 + r) and bar Image(3 + r); row 1 is Label9 and Image4, row 4
        // is Label12 and Image7.
        QCOMPARE(label(QStringLiteral("Label%1").arg(8 + row))->isVisible(), shown);
        QCOMPARE(m_form->control<Picture>(QStringLiteral("Image%1").arg(3 + row))->isVisible(), shown);
        QCOMPARE(field(row)->text(), QString());
        QCOMPARE(label(QStringLiteral("Label%1").arg(8 + row))->text(), captions[row - 1]);
    }
    // captions[4] is the result caption; the result band, caption and field show whatever the row
    // count.
    QCOMPARE(label(QStringLiteral("Label13"))->text(), captions[4]);
    QVERIFY(label(QStringLiteral("Label13"))->isVisible());
    QVERIFY(m_form->control<Picture>(QStringLiteral("Image8"))->isVisible());
    QVERIFY(label(QStringLiteral("Label14"))->isVisible());
    // A newly chosen calculator starts with the grey prompt.
    QCOMPARE(label(QStringLiteral("Label14"))->text(), QStringLiteral("Click to calculate"));
    QCOMPARE(label(QStringLiteral("Label14"))->foreColor(), grey);
}

void TestForm1::exactlyOneEntryIsYellow()
{
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(label(QStringLiteral("Label%1").arg(i))->foreColor(), white);
    // The sequence chooses entry 5 twice in a row, so choosing the entry that is already yellow
    // must leave it yellow.
    for (int entry : {3, 1, 5, 5, 2}) {
        choose(entry);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(label(QStringLiteral("Label%1").arg(i))->foreColor(), i == entry ? yellow : white);
        // Help, About and Exit stay light grey throughout.
        for (int i = 6; i <= 8; ++i)
            QCOMPARE(label(QStringLiteral("Label%1").arg(i))->foreColor(), QColor(0xE0, 0xE0, 0xE0));
    }
}

void TestForm1::calculates_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("result");

    // Traced: 1000 at 5 % for 2 years gives 1000 × 0.05 × 2 = 100, written with "$ " and two
    // decimals.
    QTest::newRow("Simple Interest") << 1 << QStringList{"1000", "5", "2"} << "$ 100.00";
    // Untouched fields count as zero for Simple Interest and give $ 0.00, not a failure.
    QTest::newRow("Simple Interest, fields untouched") << 1 << QStringList{} << "$ 0.00";
    // 1000 × (1 + 0.05 / 12)^120 ≈ 1647.01, grouped with a comma.
    QTest::newRow("Compound Interest") << 2 << QStringList{"1000", "5", "10", "12"} << "$ 1,647.01";
    // (1 + 0.05 / 12)^12 − 1 ≈ 0.051162, shown as a percentage to four places with " %".
    QTest::newRow("Effective Rate") << 3 << QStringList{"5", "12"} << "5.1162 %";
    QTest::newRow("Amortized Loan") << 4 << QStringList{"200000", "6", "360"} << "$ 1,199.10";
    QTest::newRow("Remaining Balance") << 5 << QStringList{"735.09", "4.2", "240", "90"} << "$ 85,669.94";
    // Spaces and trailing text in the fields still yield 1000, 5 and 2.
    QTest::newRow("fields as typed") << 1 << QStringList{"1 000", "5%", "2 years"} << "$ 100.00";
}

void TestForm1::calculates()
{
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(QString, result);

    choose(entry);
    typeFields(fields);
    clickResult();
    QCOMPARE(label(QStringLiteral("Label14"))->text(), result);
    // A calculated result turns the field black, and no invalid-entry window opens.
    QCOMPARE(label(QStringLiteral("Label14"))->foreColor(), black);
    QVERIFY(invalidWindows().isEmpty());
}

void TestForm1::anEditResetsTheResult_data()
{
    QTest::addColumn<int>("row");
    // addRow formats the tag like printf, giving "field 1" to "field 4".
    for (int row = 1; row <= 4; ++row)
        QTest::addRow("field %d", row) << row;
}

void TestForm1::anEditResetsTheResult()
{
    QFETCH(int, row);

    choose(2);
    typeFields({"1000", "5", "10", "12"});
    clickResult();
    QCOMPARE(label(QStringLiteral("Label14"))->text(), QStringLiteral("$ 1,647.01"));
    // Typing one digit into any one field is enough to bring back the grey prompt.
    QTest::keyClick(field(row), Qt::Key_0);
    QCOMPARE(label(QStringLiteral("Label14"))->text(), QStringLiteral("Click to calculate"));
    QCOMPARE(label(QStringLiteral("Label14"))->foreColor(), grey);

    // Choosing the same calculator again empties its fields and resets the result, also when it was black.
    clickResult();
    choose(2);
    QCOMPARE(field(1)->text(), QString());
    QCOMPARE(label(QStringLiteral("Label14"))->text(), QStringLiteral("Click to calculate"));
    QCOMPARE(label(QStringLiteral("Label14"))->foreColor(), grey);
}

void TestForm1::emptiedFieldsForgetTheirUndo_data()
{
    QTest::addColumn<QString>("emptiedBy");
    QTest::addColumn<QStringList>("undone"); // the first field's text after each of four Ctrl+Z

    // Four empty texts: once the program has emptied the field, no Ctrl+Z brings back 333 or 111.
    const QStringList nothing(4, QString());
    QTest::newRow("choosing the calculator again") << "choosing" << nothing;
    QTest::newRow("the invalid-entry window's Close") << "Close" << nothing;
    // What the user empties by hand comes back, as in any text field; nothing from before the program emptied it.
    QTest::newRow("Backspace, by hand") << "Backspace" << QStringList{"333", "", "", ""};
}

void TestForm1::emptiedFieldsForgetTheirUndo()
{
    QFETCH(QString, emptiedBy);
    QFETCH(QStringList, undone);

    // 111 typed under one calculator, emptied by choosing another, then 333 typed there.
    choose(2);
    typeFields({"111", "5"});
    // Choosing another calculator empties the fields typed under Compound Interest; the 333 typed
    // next is all field 1's undo may know of.
    choose(4);
    typeFields({"333", "0", "360"});
    if (emptiedBy == QLatin1String("choosing")) {
        choose(4);
    } else if (emptiedBy == QLatin1String("Close")) {
        // The 0 rate makes this calculation fail, opening the invalid-entry window whose Label2 is
        // its Close.
        clickResult();
        QTest::mouseClick(invalidWindows().value(0)->control<Label>(QStringLiteral("Label2")), Qt::LeftButton);
        deleteClosedWindows();
    } else {
        // Three Backspaces erase the three digits of 333.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(field(1), Qt::Key_Backspace);
    }
    QCOMPARE(field(1)->text(), QString());

    // In the Backspace row the first Ctrl+Z restores 333 in one step and the second takes back the
    // typing of 333; no later step reaches 111.
    QStringList texts;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(field(1), Qt::Key_Z, Qt::ControlModifier);
        texts.append(field(1)->text());
    }
    QCOMPARE(texts, undone);
    // Except in the Backspace row, the program emptied fields 2 and 3; there they still hold the
    // typed 0 and 360, so only there can they be undone.
    for (int row = 2; row <= 3; ++row)
        QCOMPARE(field(row)->isUndoAvailable(), emptiedBy == QLatin1String("Backspace"));
}

void TestForm1::failureOpensOneInvalidEntryWindow()
{
    // A 0 % rate for an amortized loan fails the calculation.
    choose(4);
    typeFields({"200000", "0", "360"});
    clickResult();
    // The result field turns black and keeps its text.
    QCOMPARE(label(QStringLiteral("Label14"))->text(), QStringLiteral("Click to calculate"));
    QCOMPARE(label(QStringLiteral("Label14"))->foreColor(), black);
    QCOMPARE(invalidWindows().size(), 1);
    QVERIFY(m_form->isVisible()); // not blocked: the main window takes clicks while it is open
    // A second failure while the window is open leaves the count at one.
    clickResult();
    QCOMPARE(invalidWindows().size(), 1);

    Invalid *invalid = invalidWindows().constFirst();
    // Label3 of the invalid-entry window carries the message; Label2 is its Close.
    QCOMPARE(invalid->control<Label>(QStringLiteral("Label3"))->text(), QStringLiteral("Error:   Invalid Entry"));
    // Spying on field 1 shows that Close empties it with a single text change.
    QSignalSpy emptied(field(1), &TextField::textChanged);
    QTest::mouseClick(invalid->control<Label>(QStringLiteral("Label2")), Qt::LeftButton);
    deleteClosedWindows();
    QVERIFY(invalidWindows().isEmpty());
    QCOMPARE(emptied.count(), 1);
    for (int row = 1; row <= 3; ++row)
        QCOMPARE(field(row)->text(), QString());
    // The calculator stays chosen, yellow, after Close, and the result goes back to the grey
    // prompt.
    QCOMPARE(label(QStringLiteral("Label4"))->foreColor(), yellow);
    QCOMPARE(label(QStringLiteral("Label14"))->text(), QStringLiteral("Click to calculate"));
    QCOMPARE(label(QStringLiteral("Label14"))->foreColor(), grey);

    // Closing it started afresh: the next failure opens a new one.
    clickResult();
    QCOMPARE(invalidWindows().size(), 1);
}

void TestForm1::exitLeavesTheInvalidEntryWindow()
{
    // Effective Rate with empty fields fails, opening the invalid-entry window.
    choose(3);
    clickResult();
    QCOMPARE(invalidWindows().size(), 1);
    // A QPointer, so the window's deletion can be checked after the second close.
    QPointer<Invalid> invalid = invalidWindows().constFirst();

    // Label6 is Exit; it deletes the main window but leaves the invalid-entry window open.
    QTest::mouseClick(label(QStringLiteral("Label6")), Qt::LeftButton);
    deleteClosedWindows();
    QVERIFY(!m_form);
    QVERIFY(invalid && invalid->isVisible());

    // With the main window gone, Close only closes; nothing is left open.
    QTest::mouseClick(invalid->control<Label>(QStringLiteral("Label2")), Qt::LeftButton);
    deleteClosedWindows();
    QVERIFY(!invalid);
    // With both gone, no top-level window is left.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestForm1::helpAndAboutOpenOnce()
{
    // Help (Label8) opens Form2 and About (Label7) opens frmAbout; three rounds of clicks must
    // leave one of each open and the main window visible.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(label(QStringLiteral("Label8")), Qt::LeftButton);
        QTest::mouseClick(label(QStringLiteral("Label7")), Qt::LeftButton);
    }
    QCOMPARE(openWindows<Form2>().size(), 1);
    QCOMPARE(openWindows<frmAbout>().size(), 1);
    QVERIFY(m_form->isVisible());

    // Closed by their "X", they open afresh.
    QTest::mouseClick(openWindows<Form2>().constFirst()->control<Label>(QStringLiteral("Label6")), Qt::LeftButton);
    // Form2's Label6 is its "X"; once that window is deleted, a new click on Help opens a new
    // Form2.
    deleteClosedWindows();
    QVERIFY(openWindows<Form2>().isEmpty());
    QTest::mouseClick(label(QStringLiteral("Label8")), Qt::LeftButton);
    QCOMPARE(openWindows<Form2>().size(), 1);
    // The main, About and new Help windows make three; the closed Help window is gone.
    QCOMPARE(QApplication::topLevelWidgets().size(), 3);
}

void TestForm1::exitClosesMainThenAboutThenHelp()
{
    // Help, About and a failed Amortized Loan leave four top-level windows: main, Form2, frmAbout
    // and Invalid.
    QTest::mouseClick(label(QStringLiteral("Label8")), Qt::LeftButton);
    QTest::mouseClick(label(QStringLiteral("Label7")), Qt::LeftButton);
    choose(4);
    clickResult();
    QCOMPARE(QApplication::topLevelWidgets().size(), 4);

    CloseOrder closed;
    // Every window is watched before Exit, so each Close event is recorded.
    for (QWidget *window : QApplication::topLevelWidgets())
        closed.watch(window);
    QTest::mouseClick(label(QStringLiteral("Label6")), Qt::LeftButton);
    deleteClosedWindows();
    // Exit closes the main window first, then About, then Help, and not the invalid-entry window,
    // which is the only one left.
    QCOMPARE(closed.order, QStringList({"Form1", "frmAbout", "Form2"}));
    QVERIFY(!m_form);
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList({invalidWindows().value(0)}));
}

void TestForm1::dragging_data()
{
    // handle is Image1, the menu picture, or Image2, the banner; held is the set of buttons down
    // during the move; only a left press with nothing else held moves the window.
    QTest::addColumn<QString>("handle");
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<bool>("moves");

    for (const char *handle : {"Image1", "Image2"}) {
        QTest::addRow("%s, left", handle) << handle << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton) << true;
        QTest::addRow("%s, right", handle) << handle << Qt::RightButton << Qt::MouseButtons(Qt::RightButton) << false;
        QTest::addRow("%s, left and right", handle)
            << handle << Qt::LeftButton << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << false;
        QTest::addRow("%s, middle", handle)
            << handle << Qt::MiddleButton << Qt::MouseButtons(Qt::MiddleButton) << false;
    }
}

void TestForm1::dragging()
{
    QFETCH(QString, handle);
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(Qt::MouseButtons, held);
    QFETCH(bool, moves);

    // Events are built by hand and sent straight to the picture, so the move can carry any set of
    // held buttons.
    QWidget *picture = m_form->control<QWidget>(handle);
    const QPoint start = m_form->pos();
    const QPointF at(20, 30);
    // The press at (20, 30) in the picture sets the anchor, whatever the button.
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), pressed, pressed, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    // A move of (37, -12) from the anchor; only the plain left rows move the window by that much.
    const QPointF to = at + QPointF(37, -12);
    QMouseEvent move(QEvent::MouseMove, to, picture->mapToGlobal(to), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);

    QCOMPARE(m_form->pos(), moves ? start + QPoint(37, -12) : start);

    // A right press still sets the anchor: a left drag that follows moves by the distance from it.
    const QPointF later = to + QPointF(5, 5);
    // With the anchor still at (20, 30), this left move lies (42, -7) from it: left rows end at
    // start + (37, -12) + (42, -7) = start + (79, -19), the others at start + (42, -7).
    QMouseEvent leftMove(QEvent::MouseMove, later, picture->mapToGlobal(later), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
    QApplication::sendEvent(picture, &leftMove);
    QCOMPARE(m_form->pos(), (moves ? start + QPoint(37, -12) : start) + (later - at).toPoint());
}

void TestForm1::dragHandlesShareOneAnchor()
{
    QWidget *banner = m_form->control<QWidget>(QStringLiteral("Image2"));
    QWidget *menu = m_form->control<QWidget>(QStringLiteral("Image1"));
    const QPoint start = m_form->pos();

    // Pressed on the banner at (100, 20) and moved on the menu picture at (50, 60), the window
    // moves by (50 - 100, 60 - 20) = (-50, 40), the difference of the two local positions, so both
    // handles share one anchor.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 20), banner->mapToGlobal(QPointF(100, 20)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(banner, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 60), menu->mapToGlobal(QPointF(50, 60)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    QCOMPARE(m_form->pos(), start + QPoint(-50, 40));
}

void TestForm1::pointers()
{
    // The hand marks the controls that act on a click: the five entries, Help, About, Exit, the
    // result field and Label15.
    const QSet<QString> hand = {"Label1", "Label2", "Label3", "Label4",  "Label5",
                                "Label6", "Label7", "Label8", "Label14", "Label15"};
    for (QWidget *control : m_form->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = control->objectName();
        Qt::CursorShape expected = hand.contains(name) ? Qt::PointingHandCursor : Qt::ArrowCursor;
        // The banner shows the move cursor; the menu picture, though also a drag handle, keeps the
        // arrow.
        if (name == QLatin1String("Image2"))
            expected = Qt::SizeAllCursor;
        // A text field's I-beam overrides both rules above.
        if (qobject_cast<TextField *>(control))
            expected = Qt::IBeamCursor;
        QVERIFY2(control->cursor().shape() == expected, qPrintable(name));
    }

    // A failing Effective Rate opens the invalid-entry window, where only Close shows the hand.
    choose(3);
    clickResult();
    Invalid *invalid = invalidWindows().value(0);
    QVERIFY(invalid);
    for (QWidget *control : invalid->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const Qt::CursorShape expected =
            control->objectName() == QLatin1String("Label2") ? Qt::PointingHandCursor : Qt::ArrowCursor;
        QVERIFY2(control->cursor().shape() == expected, qPrintable(control->objectName()));
    }
}

void TestForm1::focusStaysWithTheFields()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // At start-up no control has the focus.
    QVERIFY(!focusedControl());

    choose(3);
    QVERIFY(!focusedControl()); // the program never gives a control the focus itself
    // Every direct child that is not a text field refuses focus, so clicking a label or picture
    // never takes it from a field.
    for (QWidget *control : m_form->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<TextField *>(control))
            QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
    }

    QTest::mouseClick(field(1), Qt::LeftButton);
    QVERIFY(field(1)->hasFocus());
    // Keys go to whatever has the focus, now field 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(field(2)->hasFocus());
    // Rows 3 and 4 are hidden: Tab goes round to the first field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(field(1)->hasFocus());

    // Choosing takes the focus back from the field; Tab then starts again at the first one.
    choose(2);
    QVERIFY(!focusedControl());
    // With nothing focused, focusWidget() is null and QTest sends the key to the active window;
    // with all four Compound Interest rows shown, Tab then goes 1, 2, 3, 4 and back to 1.
    for (int row : {1, 2, 3, 4, 1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(field(row)->hasFocus(), qPrintable(QString::number(row)));
    }
}

void TestForm1::keysGoOnlyWhereTheUserPutTheFocus_data()
{
    QTest::addColumn<int>("before");     // the calculator chosen first, 0 for none
    QTest::addColumn<int>("clicked");    // the field then clicked, 0 for none
    QTest::addColumn<int>("entry");      // the calculator chosen next, 0 for none
    QTest::addColumn<bool>("elsewhere"); // whether the About window is active for a while afterwards
    QTest::addColumn<int>("tabbed");     // the field that Tab then enters, 0 for none

    // Nothing is chosen at start-up, so no field shows and Tab has nowhere to go.
    QTest::newRow("start-up") << 0 << 0 << 0 << false << 0;
    QTest::newRow("start-up, active again") << 0 << 0 << 0 << true << 0;
    QTest::newRow("choosing") << 0 << 0 << 1 << false << 1;
    QTest::newRow("choosing, active again") << 0 << 0 << 1 << true << 1;
    // Field 3 stays shown under Simple Interest, yet choosing still takes the focus from it.
    QTest::newRow("choosing after clicking a field that stays") << 2 << 3 << 1 << false << 1;
    // Field 4, clicked under Compound Interest, is hidden by Effective Rate's two rows; the focus
    // does not stay on it, and Tab starts at field 1.
    QTest::newRow("choosing after clicking a field that hides") << 2 << 4 << 3 << false << 1;
    // Choosing the entry already chosen, after clicking field 2, also drops the focus, and leaving
    // and reactivating the window does not bring it back.
    QTest::newRow("choosing again, active again") << 5 << 2 << 5 << true << 1;
}

void TestForm1::keysGoOnlyWhereTheUserPutTheFocus()
{
    QFETCH(int, before);
    QFETCH(int, clicked);
    QFETCH(int, entry);
    QFETCH(bool, elsewhere);
    QFETCH(int, tabbed);

    // The main window is made active first, so keys sent through its handle and the focus checks
    // apply to it.
    activate(m_form);
    if (before)
        choose(before);
    if (clicked)
        QTest::mouseClick(field(clicked), Qt::LeftButton);
    if (entry)
        choose(entry);
    if (elsewhere) {
        // About is opened and made active, then the main window is activated again, to check that
        // activation gives no field the focus.
        QTest::mouseClick(label(QStringLiteral("Label7")), Qt::LeftButton);
        activate(openWindows<frmAbout>().value(0));
        activate(m_form);
    }

    // In every row, no field holds the focus at this point.
    QVERIFY(!focusedControl());
    // The 7 goes through the window handle and must reach no field.
    pressKey(Qt::Key_7);
    for (int row = 1; row <= 4; ++row)
        QVERIFY2(field(row)->text().isEmpty(), qPrintable(QString::number(row)));
    // Tab moves into the first visible field, or into nothing when none shows.
    pressKey(Qt::Key_Tab);
    QCOMPARE(focusedControl(), tabbed ? field(tabbed) : nullptr);
}

void TestForm1::reactivationGivesBackTheFieldTheUserChose()
{
    activate(m_form);
    choose(2);
    QTest::mouseClick(field(3), Qt::LeftButton);
    QTest::mouseClick(label(QStringLiteral("Label7")), Qt::LeftButton);
    activate(openWindows<frmAbout>().value(0));
    activate(m_form);

    // A field the user clicked, unlike one left behind by choosing, keeps its claim: coming back
    // from About gives the focus back to field 3, and the 7 lands there.
    QCOMPARE(focusedControl(), field(3));
    pressKey(Qt::Key_7);
    QCOMPARE(field(3)->text(), QStringLiteral("7"));
}

void TestForm1::copyFromTheResultField_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<QString>("copied"); // empty: no menu

    QTest::newRow("Compound Interest") << 2 << QStringList{"1000", "5", "10", "12"} << true << "$ 1,647.01";
    QTest::newRow("Effective Rate") << 3 << QStringList{"5", "12"} << true << "5.1162 %";
    // 1e12 at 100 % for a year gives 1e12 of interest, copied whole though it is too long to fit
    // the field.
    QTest::newRow("a long result, whole") << 1 << QStringList{"1e12", "100", "1"} << true << "$ 1,000,000,000,000.00";
    // Without a click the field holds the prompt, which offers no Copy.
    QTest::newRow("before calculating") << 2 << QStringList{"1000", "5", "10", "12"} << false << "";
    // A failed calculation turns the field black but keeps the prompt, so there is still nothing
    // to copy.
    QTest::newRow("after a failure") << 4 << QStringList{"200000", "0", "360"} << true << "";
}

void TestForm1::copyFromTheResultField()
{
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(bool, calculated);
    QFETCH(QString, copied);

    // A known text on the clipboard shows whether Copy wrote to it, and that no menu left it
    // untouched.
    QGuiApplication::clipboard()->setText(QStringLiteral("left from before"));
    choose(entry);
    typeFields(fields);
    if (calculated)
        clickResult();
    Label *result = label(QStringLiteral("Label14"));
    QMenu *menu = rightClick(result);
    if (copied.isEmpty()) {
        QVERIFY(!menu);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("left from before"));
        return;
    }

    QVERIFY(menu);
    // Copy is expected as the menu's first action.
    QAction *copy = menu->actions().value(0);
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    // Clicking at the centre of the action's geometry triggers Copy and closes the menu.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QVERIFY(!QApplication::activePopupWidget());
    // The left click calculates as before, and an edit leaves nothing to copy.
    clickResult();
    // The right-click left the result in place, and a new left click gives the same text.
    QCOMPARE(result->text(), copied);
    QTest::keyClick(field(1), Qt::Key_0);
    // After the edit the prompt is back and no menu opens.
    QVERIFY(!rightClick(result));
}

void TestForm1::onlyTheResultFieldHasAMenu()
{
    choose(2);
    typeFields({"1000", "5", "10", "12"});
    clickResult();
    // Only visible labels are tried, since a right-click at a hidden label's place reaches
    // whatever lies behind it.
    for (Label *control : m_form->client()->findChildren<Label *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible())
            continue;
        QMenu *menu = rightClick(control);
        QVERIFY2(bool(menu) == (control->objectName() == QLatin1String("Label14")), qPrintable(control->objectName()));
        // An open menu would take the next right-click, so it is closed before the next label is
        // tried.
        if (menu)
            menu->close();
    }
}

void TestForm1::longResults_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("shown");
    // fits tells whether the result fits the field on one line; from a billion up it does not.
    QTest::addColumn<bool>("fits");

    QTest::newRow("Compound Interest") << 2 << QStringList{"1000", "5", "10", "12"} << "$ 1,647.01" << true;
    QTest::newRow("Remaining Balance") << 5 << QStringList{"735.09", "4.2", "240", "90"} << "$ 85,669.94" << true;
    QTest::newRow("Effective Rate") << 3 << QStringList{"5", "12"} << "5.1162 %" << true;
    // 1e8 at 100 % for one year gives 100,000,000.00 of interest.
    QTest::newRow("hundred millions") << 1 << QStringList{"1e8", "100", "1"} << "$ 100,000,000.00" << true;
    QTest::newRow("a billion") << 1 << QStringList{"1e9", "100", "1"} << "$ 1,000,000,000.00" << false;
    QTest::newRow("a trillion") << 1 << QStringList{"1e12", "100", "1"} << "$ 1,000,000,000,000.00" << false;
}

void TestForm1::longResults()
{
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(QString, shown);
    QFETCH(bool, fits);

    choose(entry);
    typeFields(fields);
    clickResult();
    Label *result = label(QStringLiteral("Label14"));
    QCOMPARE(result->text(), shown);
    // The accessible description holds the whole result in every row; the tool tip holds it only
    // when it does not fit.
    QCOMPARE(result->accessibleDescription(), shown);
    QCOMPARE(result->toolTip(), fits ? QString() : shown);
    // The field neither grows nor shrinks its font to fit a long result.
    QCOMPARE(result->geometry(), pixelsOf({6720, 4800, 1695, 375}));
    QCOMPARE(result->font().pointSizeF(), 9.75);

    const QImage oneLine = result->grab().toImage();
    // The grab is kept under a name tagged with the data row, and that name is the failure message
    // below.
    const QString shot = keepScreenshot(oneLine, QStringLiteral("form1-result-%1").arg(QTest::currentDataTag()));
    // The text is drawn in one band of the field's height and reaches neither side edge; a text cut at both edges,
    // or wrapped onto a second line, leaves ink there.
    const QFontMetrics metrics(result->font());
    const QRect inner = result->contentsRect();
    bool inkAtTheEdges = false;
    int lowestInk = 0;
    // Finds the lowest row holding pure black ink, and whether any such pixel lies in the first or
    // last column of the contents.
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (oneLine.pixelColor(x, y) != black)
                continue;
            lowestInk = qMax(lowestInk, y);
            inkAtTheEdges = inkAtTheEdges || x == inner.left() || x == inner.right();
        }
    }
    // Some ink must exist at all; lowestInk stays 0 otherwise.
    QVERIFY2(lowestInk > 0, qPrintable(shot));
    // The lowest ink must lie within one line's height of the top, so the text was not wrapped
    // onto a second line.
    QVERIFY2(lowestInk < inner.top() + metrics.height(), qPrintable(shot));
    QVERIFY2(!inkAtTheEdges, qPrintable(shot));

    // A result that fits is drawn exactly as the word-wrapping label draws it.
    result->setOneLine(false);
    // For a result that fits the two drawings must be identical; for one that does not they must
    // differ.
    QCOMPARE(result->grab().toImage() == oneLine, fits);
    // One-line mode is restored so the edit below is checked as the field normally draws.
    result->setOneLine(true);

    // An edit takes the tool tip away with the result, and "Click to calculate" is drawn as ever.
    QTest::keyClick(field(1), Qt::Key_0);
    QVERIFY(result->toolTip().isEmpty());
    // The prompt drawn in one-line mode and by the word-wrapping label must match exactly.
    const QImage prompt = result->grab().toImage();
    result->setOneLine(false);
    QCOMPARE(result->grab().toImage(), prompt);
    result->setOneLine(true);
}

void TestForm1::pictures()
{
    // The whole window is grabbed, border included, so geometries, which are relative to the
    // client area, are shifted by (1, 1) below.
    const QImage start = m_form->grab().toImage();
    const QString startShot = keepScreenshot(start, QStringLiteral("form1-start"));
    // The border, the white client area, the menu picture (dark at the top left), the banner and the welcome
    // picture's amber.
    QCOMPARE(start.pixelColor(0, 0), black);
    // x = 677 is the last column of the 678-pixel-wide window, on the right border.
    QCOMPARE(start.pixelColor(677, 200), black);
    QCOMPARE(start.pixelColor(300, 6), white);
    // Each sample may differ from the colour named by up to 23 on any channel.
    QVERIFY2(distance(start.pixelColor(4, 4), QColor(0x3C, 0x5F, 0x85)) < 24, qPrintable(startShot));
    QVERIFY2(distance(start.pixelColor(160, 370), QColor(0x61, 0x93, 0xC5)) < 24, qPrintable(startShot));
    QVERIFY2(distance(start.pixelColor(400, 300), QColor(0xFF, 0xC9, 0x0D)) < 24, qPrintable(startShot));
    for (int i = 1; i <= 5; ++i) {
        // translated(1, 1) moves the label's client-area geometry past the one-pixel border into
        // the grab's coordinates.
        const QRect entry = label(QStringLiteral("Label%1").arg(i))->geometry().translated(1, 1);
        // Before any choice every entry shows white ink and none shows yellow.
        QVERIFY2(containsColour(start, entry, white), qPrintable(startShot));
        QVERIFY2(!containsColour(start, entry, yellow), qPrintable(startShot));
    }

    choose(2);
    typeFields({"1000", "5", "10", "12"});
    clickResult();
    const QImage chosen = m_form->grab().toImage();
    const QString chosenShot = keepScreenshot(chosen, QStringLiteral("form1-compound-interest"));
    // After choosing Compound Interest only its entry, Label2, shows yellow; Label1 does not.
    QVERIFY2(containsColour(chosen, label(QStringLiteral("Label2"))->geometry().translated(1, 1), yellow),
             qPrintable(chosenShot));
    QVERIFY2(!containsColour(chosen, label(QStringLiteral("Label1"))->geometry().translated(1, 1), yellow),
             qPrintable(chosenShot));
    // A row bar's orange beside its caption, and the result band's green beside the result field.
    const QRect bar = m_form->control<QWidget>(QStringLiteral("Image4"))->geometry().translated(1, 1);
    // Sampled 60 pixels in from the bar's left end at its vertical middle, within 39 per channel.
    QVERIFY2(distance(chosen.pixelColor(bar.left() + 60, bar.center().y()), QColor(0xFF, 0x7F, 0x26)) < 40,
             qPrintable(chosenShot));
    const QRect band = m_form->control<QWidget>(QStringLiteral("Image8"))->geometry().translated(1, 1);
    // 20 pixels in from the band's right end, the green channel must be above 200.
    QVERIFY2(chosen.pixelColor(band.right() - 20, band.center().y()).green() > 200, qPrintable(chosenShot));
    // The calculated result is drawn in black.
    QVERIFY2(containsColour(chosen, label(QStringLiteral("Label14"))->geometry().translated(1, 1), black),
             qPrintable(chosenShot));
}

// QTEST_MAIN creates the QApplication the widgets need and runs the slots; the .moc include is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
