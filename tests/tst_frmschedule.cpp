// The schedule window, driven from the main window as a user drives it: opened from the result field's menu, from
// the link under the result and by assistive technology; what it shows for each calculator; following the main
// window's result; Copy and Ctrl+C; the keyboard; refusals; at most one window; Exit; the layout, what assistive
// technology is told, and a chart drawn sharp at every scale.

#include "button.h"
#include "form1.h"
#include "frmschedule.h"
#include "label.h"
#include "readability.h"
#include "schedulechart.h"
#include "textfield.h"
#include "twips.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QtTest>
#include <algorithm>

namespace {

QList<frmSchedule *> scheduleWindows()
{
    QList<frmSchedule *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<frmSchedule *>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

QStringList columnNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int column = 0; column < model->columnCount(); ++column)
        names.append(model->headerData(column, Qt::Horizontal).toString());
    return names;
}

QStringList rowOf(const QAbstractItemModel *model, int row)
{
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells.append(model->index(row, column).data().toString());
    return cells;
}

// The colours of the pixels of one row of an image.
QList<QRgb> pixelRow(const QImage &image, int y)
{
    QList<QRgb> row;
    for (int x = 0; x < image.width(); ++x)
        row.append(image.pixel(x, y));
    return row;
}

} // namespace

class TestFrmSchedule final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opens_data();
    void opens();
    void offeredOnlyWithAResult_data();
    void offeredOnlyWithAResult();
    void oneWindowFollowsTheMainWindow();
    void copies_data();
    void copies();
    void refusesEntriesThatMakeNoSchedule();
    void keyboard();
    void exitClosesIt();
    void layout();
    void assistiveTechnology();
    void chartIsSharp_data();
    void chartIsSharp();
    void scrollBarShowsThePlace_data();
    void scrollBarShowsThePlace();

private:
    Label *label(const QString &name) const { return m_form->control<Label>(name); }
    Label *result() const { return label(QStringLiteral("Label14")); }
    Label *link() const { return label(QStringLiteral("Label15")); }
    // Chooses a calculator, types its entries and clicks the result field.
    void calculate(int entry, const QStringList &fields)
    {
        QTest::mouseClick(label(QStringLiteral("Label%1").arg(entry)), Qt::LeftButton);
        for (int row = 1; row <= fields.size(); ++row)
            QTest::keyClicks(m_form->control<TextField>(QStringLiteral("Text%1").arg(row)), fields[row - 1]);
        QTest::mouseClick(result(), Qt::LeftButton);
    }
    // The result field's menu, opened by a right-click as the window system delivers it; nullptr when it has none.
    QMenu *resultMenu()
    {
        const QPoint at = result()->mapTo(m_form, result()->rect().center());
        QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, at);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    QStringList accessibleActions(QWidget *control) const
    {
        return QAccessible::queryAccessibleInterface(control)->actionInterface()->actionNames();
    }
    // Opens the schedule the way named: "menu", "link" or "accessible action".
    void openSchedule(const QString &way);
    frmSchedule *schedule() const { return scheduleWindows().value(0); }
    QTableView *table() const { return schedule()->control<QTableView>(QStringLiteral("Table1")); }
    QString text(const QString &name) const { return schedule()->control<Label>(name)->text(); }

    QPointer<Form1> m_form;
};

void TestFrmSchedule::initTestCase()
{
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
}

void TestFrmSchedule::init()
{
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestFrmSchedule::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    deleteClosedWindows();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFrmSchedule::openSchedule(const QString &way)
{
    if (way == QLatin1String("menu")) {
        QMenu *menu = resultMenu();
        QVERIFY(menu);
        // Below Copy.
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Copy"));
        QAction *open = menu->actions()[1];
        QCOMPARE(open->text(), QStringLiteral("Schedule…"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
    } else if (way == QLatin1String("link")) {
        QVERIFY(link()->isVisible());
        QTest::mouseClick(link(), Qt::LeftButton);
    } else {
        QAccessible::queryAccessibleInterface(result())->actionInterface()->doAction(QStringLiteral("Schedule…"));
    }
    QCOMPARE(scheduleWindows().size(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(schedule()));
}

void TestFrmSchedule::opens_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("totals");

    const QStringList loan = {"No.", "Payment", "Interest", "Principal", "Balance"};
    QTest::newRow("a loan, from the menu")
        << "menu" << 4 << QStringList{"200000", "6", "360"} << loan << 360
        << QStringList{"1", "$ 1,199.10", "$ 1,000.00", "$ 199.10", "$ 199,800.90"}
        << QStringList{"360", "$ 1,200.14", "$ 5.97", "$ 1,194.17", "$ 0.00"}
        << "A loan of $ 200,000.00 at 6 % a year, repaid in 360 monthly payments"
        << "360 payments of $ 1,199.10 (the last $ 1,200.14): $ 431,677.04 in all, $ 231,677.04 of it interest.";
    QTest::newRow("a remaining balance, from the link")
        << "link" << 5 << QStringList{"1199.10", "6", "360", "60"} << loan << 300
        << QStringList{"61", "$ 1,199.10", "$ 930.54", "$ 268.56", "$ 185,839.99"}
        << QStringList{"360", "$ 1,199.21", "$ 5.97", "$ 1,193.24", "$ 0.00"}
        << "Monthly payments of $ 1,199.10 at 6 % a year: 60 of 360 made, 300 to come"
        << "300 payments of $ 1,199.10 (the last $ 1,199.21): $ 359,730.11 in all, $ 173,621.56 of it interest.";
    QTest::newRow("compound interest, by assistive technology")
        << "accessible action" << 2 << QStringList{"1000", "5", "2.5", "1"}
        << QStringList{"Year", "Interest", "Balance"} << 3 << QStringList{"1", "$ 50.00", "$ 1,050.00"}
        << QStringList{"2.5", "$ 27.23", "$ 1,129.73"}
        << "$ 1,000.00 at 5 % a year, compounded once a year for 2.5 years"
        << "$ 1,000.00 grows to $ 1,129.73 in 2.5 years: $ 129.73 of interest.";
    QTest::newRow("simple interest, from the link")
        << "link" << 1 << QStringList{"1000", "5", "2"} << QStringList{"Year", "Interest", "Total"} << 2
        << QStringList{"1", "$ 50.00", "$ 1,050.00"} << QStringList{"2", "$ 50.00", "$ 1,100.00"}
        << "Simple interest on $ 1,000.00 at 5 % a year for 2 years"
        << "$ 100.00 of interest in 2 years: $ 1,100.00 with the principal.";
    QTest::newRow("an effective rate, from the menu")
        << "menu" << 3 << QStringList{"5", "12"} << QStringList{"Compoundings per Year", "Effective Rate"} << 7
        << QStringList{"1", "5.0000 %"} << QStringList{"continuously", "5.1271 %"}
        << "A nominal rate of 5 % a year, compounded 12 times a year"
        << "Compounded 12 times a year the rate comes to 5.1162 % a year; compounded once a year 5.0000 %, "
           "continuously 5.1271 %.";
}

void TestFrmSchedule::opens()
{
    QFETCH(QString, way);
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, columns);
    QFETCH(int, rows);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    QFETCH(QString, heading);
    QFETCH(QString, totals);

    calculate(entry, fields);
    openSchedule(way);
    const QAbstractItemModel *model = table()->model();
    QCOMPARE(columnNames(model), columns);
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(rowOf(model, 0), first);
    QCOMPARE(rowOf(model, rows - 1), last);
    QCOMPARE(text(QStringLiteral("Label2")), heading);
    QCOMPARE(text(QStringLiteral("Label3")), totals);
    QVERIFY(!text(QStringLiteral("Label4")).isEmpty());
    // Figures line up at the right.
    QCOMPARE(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    QVERIFY(table()->isVisible());
    QVERIFY(schedule()->control<ScheduleChart>(QStringLiteral("Chart1"))->isVisible());
    // The chart's words name where it starts and ends.
    const QString description = schedule()->control<QWidget>(QStringLiteral("Chart1"))->accessibleDescription();
    QVERIFY2(description.contains(first[1]) || description.contains(last.last()), qPrintable(description));
    keepScreenshot(schedule()->grab().toImage(), QStringLiteral("schedule-%1").arg(QTest::currentDataTag()));
}

void TestFrmSchedule::offeredOnlyWithAResult_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("before calculating") << "before";
    QTest::newRow("after a failure") << "failure";
    QTest::newRow("after an edit") << "edit";
}

void TestFrmSchedule::offeredOnlyWithAResult()
{
    QFETCH(QString, state);

    QTest::mouseClick(label(QStringLiteral("Label4")), Qt::LeftButton);
    QTest::keyClicks(m_form->control<TextField>(QStringLiteral("Text1")), QStringLiteral("200000"));
    QTest::keyClicks(m_form->control<TextField>(QStringLiteral("Text3")), QStringLiteral("360"));
    if (state != QLatin1String("before")) {
        if (state == QLatin1String("edit"))
            QTest::keyClicks(m_form->control<TextField>(QStringLiteral("Text2")), QStringLiteral("6"));
        QTest::mouseClick(result(), Qt::LeftButton); // a rate of 0 fails
        if (state == QLatin1String("edit")) {
            QVERIFY(link()->isVisible());
            QTest::keyClick(m_form->control<TextField>(QStringLiteral("Text2")), Qt::Key_5);
        }
    }
    QVERIFY(!link()->isVisible());
    QVERIFY(!accessibleActions(result()).contains(QStringLiteral("Schedule…")));
    QMenu *menu = resultMenu();
    QVERIFY(!menu);
    QAccessible::queryAccessibleInterface(result())->actionInterface()->doAction(QStringLiteral("Schedule…"));
    QVERIFY(scheduleWindows().isEmpty());
}

void TestFrmSchedule::oneWindowFollowsTheMainWindow()
{
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    QPointer<frmSchedule> first = schedule();

    // A new result replaces the contents of the same window, without bringing it forward.
    auto *amount = m_form->control<TextField>(QStringLiteral("Text1"));
    amount->clear();
    QTest::keyClicks(amount, QStringLiteral("100000"));
    // While the result field asks to be clicked, the figures are said to belong to the last result.
    QCOMPARE(text(QStringLiteral("Label2")),
             QStringLiteral("These figures belong to the last result, $ 1,199.10: the entries have changed since."));
    QCOMPARE(table()->model()->rowCount(), 360);
    QTest::mouseClick(result(), Qt::LeftButton);
    QCOMPARE(scheduleWindows(), QList<frmSchedule *>{first});
    QCOMPARE(text(QStringLiteral("Label2")),
             QStringLiteral("A loan of $ 100,000.00 at 6 % a year, repaid in 360 monthly payments"));
    QCOMPARE(rowOf(table()->model(), 0).value(1), QStringLiteral("$ 599.55"));

    // Another calculator's result replaces the table with its own; a failure leaves it said to be the last one's.
    calculate(2, {"1000", "5", "10", "12"});
    QCOMPARE(table()->model()->rowCount(), 10);
    QTest::keyClicks(m_form->control<TextField>(QStringLiteral("Text4")), QStringLiteral("x"));
    QTest::mouseClick(result(), Qt::LeftButton); // 12x reads as 12: a result again
    QCOMPARE(text(QStringLiteral("Label2")), QStringLiteral("$ 1,000.00 at 5 % a year, compounded 12 times a year "
                                                            "for 10 years"));
    m_form->control<TextField>(QStringLiteral("Text4"))->setText(QStringLiteral("0"));
    QTest::mouseClick(result(), Qt::LeftButton); // no compoundings: the invalid-entry window
    QVERIFY(text(QStringLiteral("Label2"))
                .startsWith(QStringLiteral("These figures belong to the last result, "
                                           "$ 1,647.01")));

    // Opened again, the one window comes forward with the current result.
    calculate(1, {"1000", "5", "2"});
    openSchedule(QStringLiteral("menu"));
    QCOMPARE(scheduleWindows(), QList<frmSchedule *>{first});
    QCOMPARE(columnNames(table()->model()).last(), QStringLiteral("Total"));

    // Closed, it is gone; the next opening starts afresh.
    QTest::mouseClick(schedule()->control<Button>(QStringLiteral("Button2")), Qt::LeftButton);
    deleteClosedWindows();
    QVERIFY(!first);
    openSchedule(QStringLiteral("link"));
    QCOMPARE(table()->model()->rowCount(), 2);
}

void TestFrmSchedule::copies_data()
{
    QTest::addColumn<QString>("locale"); // the rows of another number format run under LC_ALL set to it
    QTest::addColumn<QString>("by");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("start"); // the header row and the first rows
    QTest::addColumn<QString>("last");

    QTest::newRow("a loan, by Copy") << "en_US"
                                     << "Copy" << 4 << QStringList{"200000", "6", "360"} << 361
                                     << QStringList{"No.\tPayment\tInterest\tPrincipal\tBalance",
                                                    "1\t1199.10\t1000.00\t199.10\t199800.90"}
                                     << "360\t1200.14\t5.97\t1194.17\t0.00";
    QTest::newRow("a loan, by Ctrl+C in the table")
        << "en_US"
        << "Ctrl+C" << 4 << QStringList{"200000", "6", "360"} << 361
        << QStringList{"No.\tPayment\tInterest\tPrincipal\tBalance", "1\t1199.10\t1000.00\t199.10\t199800.90"}
        << "360\t1200.14\t5.97\t1194.17\t0.00";
    QTest::newRow("the most payments, numbered without grouping")
        << "en_US"
        << "Copy" << 4 << QStringList{"200000", "6", "1200"} << 1201
        << QStringList{"No.\tPayment\tInterest\tPrincipal\tBalance", "1\t1002.52\t1000.00\t2.52\t199997.48"}
        << "1200\t1177.02\t5.86\t1171.16\t0.00";
    QTest::newRow("rates, the entered count unmarked")
        << "en_US"
        << "Copy" << 3 << QStringList{"5", "12"} << 8
        << QStringList{"Compoundings per Year\tEffective Rate", "1\t5.0000", "2\t5.0625", "4\t5.0945", "12\t5.1162"}
        << "continuously\t5.1271";
    QTest::newRow("a loan in a German number format")
        << "de_DE"
        << "Copy" << 4 << QStringList{"200000", "6", "360"} << 361
        << QStringList{"No.\tPayment\tInterest\tPrincipal\tBalance", "1\t1199,10\t1000,00\t199,10\t199800,90"}
        << "360\t1200,14\t5,97\t1194,17\t0,00";
}

void TestFrmSchedule::copies()
{
    QFETCH(QString, locale);
    QFETCH(QString, by);
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(int, lines);
    QFETCH(QStringList, start);
    QFETCH(QString, last);

    if (QLocale::system().name() != locale)
        QSKIP("runs under another number format (tst_frmschedule_german)");
    calculate(entry, fields);
    openSchedule(QStringLiteral("link"));
    QGuiApplication::clipboard()->setText(QStringLiteral("left from before"));
    if (by == QLatin1String("Copy")) {
        QTest::mouseClick(schedule()->control<Button>(QStringLiteral("Button1")), Qt::LeftButton);
    } else {
        table()->setFocus();
        table()->setCurrentIndex(table()->model()->index(3, 2));
        QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    }
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.endsWith(QLatin1Char('\n')));
    const QStringList copiedLines = copied.chopped(1).split(QLatin1Char('\n'));
    QCOMPARE(copiedLines.size(), lines);
    QCOMPARE(copiedLines.mid(0, start.size()), start);
    QCOMPARE(copiedLines.last(), last);
    QCOMPARE(copied, schedule()->tableText());
}

void TestFrmSchedule::refusesEntriesThatMakeNoSchedule()
{
    // 2,000 payments make a result, but more rows than a schedule lists.
    calculate(4, {"200000", "6", "2000"});
    QCOMPARE(result()->text(), QStringLiteral("$ 1,000.05"));
    openSchedule(QStringLiteral("link"));
    QCOMPARE(text(QStringLiteral("Label3")),
             QStringLiteral("A schedule needs a whole number of payments from 1 to 1,200."));
    QVERIFY(!table()->isVisible());
    QVERIFY(!schedule()->control<QWidget>(QStringLiteral("Chart1"))->isVisible());
    QVERIFY(text(QStringLiteral("Label4")).isEmpty());
    auto *copy = schedule()->control<Button>(QStringLiteral("Button1"));
    QVERIFY(!copy->isEnabled());
    // It looks unavailable: grey where an available button is black, with the arrow pointer instead of the hand.
    const auto darkest = [](QWidget *button) {
        const QImage drawn = button->grab().toImage();
        int least = 255;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                least = std::min(least, qGray(drawn.pixel(x, y)));
        return least;
    };
    const int greyed = darkest(copy);
    QCOMPARE(copy->cursor().shape(), Qt::ArrowCursor);
    QGuiApplication::clipboard()->setText(QStringLiteral("left from before"));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("left from before"));

    // The next result that makes a table brings the table back.
    auto *payments = m_form->control<TextField>(QStringLiteral("Text3"));
    payments->setText(QStringLiteral("360"));
    QTest::mouseClick(result(), Qt::LeftButton);
    QVERIFY(table()->isVisible());
    QVERIFY(copy->isEnabled());
    QVERIFY2(darkest(copy) + 60 < greyed, "the Copy button looks the same whether it can be pressed or not");
    QCOMPARE(copy->cursor().shape(), Qt::PointingHandCursor);
}

void TestFrmSchedule::keyboard()
{
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    schedule()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(schedule()));
    auto *copy = schedule()->control<Button>(QStringLiteral("Button1"));
    auto *closeButton = schedule()->control<Button>(QStringLiteral("Button2"));

    // Tab goes through the what-if entries as they are seen (Use, with nothing to take in, is passed over), to the
    // table, Copy and Close, and round again.
    const auto field = [this](const char *name) { return schedule()->control<QWidget>(QLatin1String(name)); };
    field("Text1")->setFocus(Qt::TabFocusReason);
    for (QWidget *next :
         {field("Text2"), field("Text3"), field("Text4"), field("Text5"), static_cast<QWidget *>(table()),
          static_cast<QWidget *>(copy), static_cast<QWidget *>(closeButton), field("Text1")}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The arrow keys walk through the cells.
    QCOMPARE(table()->currentIndex(), table()->model()->index(0, 0));
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Right);
    QCOMPARE(table()->currentIndex(), table()->model()->index(2, 1));
    QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(table()->currentIndex().row(), 359);

    // Space presses Copy; Enter presses Close.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(copy, Qt::Key_Space);
    QCOMPARE(QGuiApplication::clipboard()->text(), schedule()->tableText());
    QPointer<frmSchedule> window = schedule();
    QTest::keyClick(closeButton, Qt::Key_Return);
    QTRY_VERIFY(!window || !window->isVisible());
}

void TestFrmSchedule::exitClosesIt()
{
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    QTest::mouseClick(label(QStringLiteral("Label8")), Qt::LeftButton); // the help window too
    QTest::mouseClick(label(QStringLiteral("Label6")), Qt::LeftButton);
    deleteClosedWindows();
    // Nothing is left open, so the application ends.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestFrmSchedule::layout()
{
    // The largest amount a schedule counts, just under ten trillion dollars: the columns hold every figure without
    // sideways scrolling.
    calculate(4, {"9999999999999.99", "6", "360"});
    openSchedule(QStringLiteral("link"));
    frmSchedule *window = schedule();
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowTitle().isEmpty());
    // It fits a 1280 x 720 screen at 1.5 times (853 x 480).
    QCOMPARE(window->size(), QSize(742, 468));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const QRect available = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->geometry().center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(window->geometry().center().y() - available.center().y()) <= 1);

    QHeaderView *header = table()->horizontalHeader();
    QCOMPARE(header->count(), 5);
    QCOMPARE(header->length(), table()->viewport()->width());
    QCOMPARE(table()->horizontalScrollBar()->maximum(), 0);
    // The widest figure of each column fits its column, and so does its name.
    for (int column = 0; column < 5; ++column) {
        int widest = QFontMetrics(header->font()).horizontalAdvance(columnNames(table()->model())[column]);
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            widest = qMax(widest, QFontMetrics(table()->font())
                                      .horizontalAdvance(table()->model()->index(row, column).data().toString()));
        QVERIFY2(widest + 8 <= header->sectionSize(column), qPrintable(QString::number(column)));
    }
    // The table scrolls.
    QVERIFY(table()->verticalScrollBar()->maximum() > 0);
    keepScreenshot(window->grab().toImage(), QStringLiteral("schedule-largest"));
}

void TestFrmSchedule::assistiveTechnology()
{
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(schedule());
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tallimo Schedule"));

    // Read in the order seen: the title, the banner, the words above the table, the what-if entries row by row, each
    // after its caption, the table, the chart beside it, the note under the table, Copy and Close.
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(schedule()->client());
    QStringList order;
    for (int i = 0; i < area->childCount(); ++i) {
        if (!area->child(i)->state().invisible)
            order.append(area->child(i)->object()->objectName());
    }
    QCOMPARE(order, (QStringList{"Label1",  "Image1", "Label2", "Label3", "Label6",  "Text1",  "Label7",  "Text2",
                                 "Label8",  "Text3",  "Label9", "Text4",  "Label10", "Text5",  "Label11", "Label12",
                                 "Button5", "Table1", "Chart1", "Label4", "Button1", "Button2"}));
    QCOMPARE(QAccessible::queryAccessibleInterface(schedule()->control<QWidget>("Text1"))->text(QAccessible::Name),
             QStringLiteral("Extra each month"));
    QCOMPARE(QAccessible::queryAccessibleInterface(schedule()->control<QWidget>("Text4"))->text(QAccessible::Name),
             QStringLiteral("with payment"));

    // A table with column headers whose cells can be read.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(this->table());
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 360);
    QCOMPARE(cells->columnCount(), 5);
    QCOMPARE(cells->columnDescription(2), QStringLiteral("Interest"));
    QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("$ 1,000.00"));
    QCOMPARE(cells->cellAt(359, 1)->text(QAccessible::Name), QStringLiteral("$ 1,200.14"));

    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(schedule()->control<QWidget>("Chart1"));
    QCOMPARE(chart->role(), QAccessible::Chart);
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("The balance, from $ 200,000.00 to $ 0.00 over 30 years, and each year's payments split "
                            "into interest and principal: the interest from $ 11,933.19 in the first year to "
                            "$ 457.01 in the last."));

    for (const char *name : {"Button1", "Button2"}) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(schedule()->control<QWidget>(name));
        QCOMPARE(button->role(), QAccessible::Button);
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // The link under the result is a link that opens the window.
    QCOMPARE(QAccessible::queryAccessibleInterface(link())->role(), QAccessible::Link);
}

void TestFrmSchedule::chartIsSharp_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0})
        QTest::addRow("%g x", ratio) << ratio;
}

void TestFrmSchedule::chartIsSharp()
{
    QFETCH(qreal, ratio);

    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    auto *chart = schedule()->control<ScheduleChart>(QStringLiteral("Chart1"));
    QImage drawn((QSizeF(chart->size()) * ratio).toSize(), QImage::Format_RGB32);
    drawn.setDevicePixelRatio(ratio);
    chart->render(&drawn);
    const QString shot = keepScreenshot(drawn, QStringLiteral("schedule-chart-%1").arg(ratio));

    // The row of pixels that crosses the most principal blue, low in the payments' bars: 30 bars, one a year, each
    // edge a step from white to the bar's own colour with nothing between.
    const ScheduleChart::Panel &payments = chart->panels().at(1);
    const QRgb blue = payments.parts.at(0).colour.rgb();
    int bestRow = 0;
    qsizetype mostBlue = 0;
    for (int y = drawn.height() / 2; y < drawn.height(); ++y) {
        const qsizetype count = pixelRow(drawn, y).count(blue);
        if (count > mostBlue) {
            mostBlue = count;
            bestRow = y;
        }
    }
    const QList<QRgb> row = pixelRow(drawn, bestRow);
    const qsizetype from = row.indexOf(blue), to = row.lastIndexOf(blue);
    int bars = 0;
    for (qsizetype x = from; x <= to; ++x) {
        QVERIFY2(row[x] == blue || row[x] == qRgb(255, 255, 255),
                 qPrintable(QStringLiteral("a blended pixel at %1, %2: %3; see %4")
                                .arg(x)
                                .arg(bestRow)
                                .arg(QColor(row[x]).name(), shot)));
        bars += row[x] == blue && (x == from || row[x - 1] != blue) ? 1 : 0;
    }
    QCOMPARE(bars, 30);
}

void TestFrmSchedule::scrollBarShowsThePlace_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("atTheEnd");
    QTest::newRow("a loan, at its first payment") << 4 << QStringList{"200000", "6", "360"} << false;
    QTest::newRow("a loan, at its last payment") << 4 << QStringList{"200000", "6", "360"} << true;
    QTest::newRow("effective rates, all in view") << 3 << QStringList{"5", "12"} << false;
}

void TestFrmSchedule::scrollBarShowsThePlace()
{
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(bool, atTheEnd);

    calculate(entry, fields);
    openSchedule(QStringLiteral("link"));
    QScrollBar *bar = table()->verticalScrollBar();
    if (atTheEnd)
        table()->scrollToBottom();
    const QImage drawn = bar->grab().toImage();
    const QString shot = keepScreenshot(drawn, QStringLiteral("schedule-scroll-bar-%1").arg(QTest::currentDataTag()));

    // The handle is drawn where the style puts it, which is where a press takes it, on the face; the rest of the
    // groove is darker. With every row in view there is no handle, and the arrows are grey.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const auto part = [&](QStyle::SubControl control) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
    };
    const QColor face = bar->palette().color(QPalette::Button);
    const QRect groove = part(QStyle::SC_ScrollBarGroove);
    const QRect handle = part(QStyle::SC_ScrollBarSlider);
    const bool scrolls = bar->maximum() > 0;
    QCOMPARE(scrolls, entry == 4);
    if (scrolls)
        QCOMPARE(QColor(drawn.pixel(handle.center())), face);
    // A point of the groove away from the handle: near its end opposite the handle.
    const QPoint away(groove.center().x(), atTheEnd ? groove.top() + 2 : groove.bottom() - 2);
    QVERIFY2(!handle.contains(away) || !scrolls, qPrintable(shot));
    QVERIFY2(QColor(drawn.pixel(away)) != face, qPrintable(shot));
    // The arrows: dark on their buttons while the table scrolls, grey otherwise.
    const QRect up = part(QStyle::SC_ScrollBarSubLine);
    const QColor arrow(drawn.pixel(up.center()));
    QVERIFY2(readability::contrastRatio(arrow, face) >= (scrolls ? readability::minimumContrast : 1.5),
             qPrintable(shot));
    QVERIFY2(scrolls || readability::contrastRatio(arrow, face) < readability::minimumContrast, qPrintable(shot));
}

QTEST_MAIN(TestFrmSchedule)
#include "tst_frmschedule.moc"
