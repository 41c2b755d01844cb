// The schedule window, driven from the main window as a user drives it: opened from the result field's menu, from
// the link under the result and by assistive technology; what it shows for each calculator; following the main
// window's result; Copy and Ctrl+C; the keyboard; refusals; at most one window; Exit; the layout, what assistive
// technology is told, and a chart drawn sharp at every scale. "Save as PDF…" and "Print…": the document read back
// with poppler-utils (pdftotext, pdfinfo, pdffonts; a picture of its first page from pdftoppm), the names it
// proposes, saves that fail or are cancelled, and Qt Print Support loaded only once the print dialog is asked for.

#include "button.h"
#include "form1.h"
#include "frmschedule.h"
#include "label.h"
#include "readability.h"
#include "schedulechart.h"
#include "scheduledocument.h"
#include "scheduleoutput.h"
#include "textfield.h"
#include "twips.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// What a program of poppler-utils writes about a PDF file (its arguments before the file's path), or the test fails.
QString poppler(const QString &program, const QStringList &arguments, const QString &pdf)
{
    QProcess process;
    // pdftotext writes to the file after the PDF's path, "-" for its output.
    process.start(program,
                  arguments + QStringList{pdf} +
                      (program == QLatin1String("pdftotext") ? QStringList{QStringLiteral("-")} : QStringList{}));
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s cannot read %s (poppler-utils installed?): %s", qPrintable(program), qPrintable(pdf),
               process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of a PDF's text as pdftotext gives it: in the layout of the page (-layout), or in the order it is
// written in (-raw), which is the order a reader of a document without tags reads it in.
QStringList pdfPages(const QString &pdf, bool layout)
{
    QStringList pages =
        poppler(QStringLiteral("pdftotext"), {layout ? QStringLiteral("-layout") : QStringLiteral("-raw")}, pdf)
            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The value of one of pdfinfo's lines ("Pages", "Page size", "Title", "Creator").
QString pdfInfo(const QString &pdf, const QString &key)
{
    for (const QString &line : poppler(QStringLiteral("pdfinfo"), {}, pdf).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// Answers the next modal dialog of that kind as soon as it opens, in the nested event loop of its exec(); one that
// does not open within ten seconds leaves answered false.
template <typename Dialog> void answerDialog(const char *className, std::function<void(Dialog *)> answer)
{
    auto *timer = new QTimer(qApp);
    auto *waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = modal && modal->inherits(className) ? static_cast<Dialog *>(modal) : nullptr;
        if (!dialog && waited->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (dialog)
            answer(dialog);
    });
    timer->start(20);
}

// Whether Qt Print Support is loaded into this process.
bool printSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
}

// While it lives, the test writes only where the files' permissions let it, even as root: the capability to
// override them is set aside from this thread's effective set, and given back at the end.
class WithoutOverridingPermissions final {
public:
    WithoutOverridingPermissions()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_header, lowered);
    }
    ~WithoutOverridingPermissions() { syscall(SYS_capset, &m_header, m_saved); }
    WithoutOverridingPermissions(const WithoutOverridingPermissions &) = delete;
    WithoutOverridingPermissions &operator=(const WithoutOverridingPermissions &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};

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
    void savesAsPdf_data();
    void savesAsPdf();
    void namesTheDocument_data();
    void namesTheDocument();
    void aCancelledSaveWritesNothing();
    void aFailedSaveSaysWhyAndKeepsTheFile_data();
    void aFailedSaveSaysWhyAndKeepsTheFile();
    void aLongNameLosesItsMiddleOnScreenOnly();
    void printsThroughThePrintDialog();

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
    // Nor is there a document to save or print.
    QVERIFY(!schedule()->control<Button>(QStringLiteral("Button3"))->isEnabled());
    QVERIFY(!schedule()->control<Button>(QStringLiteral("Button4"))->isEnabled());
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
    // table, the empty rate change beside it (which has no remove button), Copy, "Save as PDF…", "Print…" and Close,
    // as they stand in a row, and round again.
    const auto field = [this](const char *name) { return schedule()->control<QWidget>(QLatin1String(name)); };
    field("Text1")->setFocus(Qt::TabFocusReason);
    for (QWidget *next :
         {field("Text2"), field("Text3"), field("Text4"), field("Text5"), static_cast<QWidget *>(table()),
          field("Text7"), field("Text8"), field("Text9"), static_cast<QWidget *>(copy), field("Button3"),
          field("Button4"), static_cast<QWidget *>(closeButton), field("Text1")}) {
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
    QCOMPARE(window->size(), QSize(848, 468));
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
    // after its caption, the table, the empty rate change beside it and the chart under that, the note under the
    // table, and the buttons beside it from left to right: Copy, "Save as PDF…", "Print…" and Close.
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(schedule()->client());
    QStringList order;
    for (int i = 0; i < area->childCount(); ++i) {
        if (!area->child(i)->state().invisible)
            order.append(area->child(i)->object()->objectName());
    }
    QCOMPARE(order, (QStringList{"Label1",  "Image1", "Label2",  "Label3",  "Label6",  "Text1",   "Label7",  "Text2",
                                 "Label8",  "Text3",  "Label9",  "Text4",   "Label10", "Text5",   "Label11", "Label12",
                                 "Button5", "Table1", "Label14", "Text7",   "Label15", "Text8",   "Label16", "Label17",
                                 "Text9",   "Chart1", "Label4",  "Button1", "Button3", "Button4", "Button2"}));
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

    const QList<std::pair<const char *, QString>> buttons = {
        {"Button1", "Copy"}, {"Button3", "Save as PDF…"}, {"Button4", "Print…"}, {"Button2", "Close"}};
    for (const auto &[name, words] : buttons) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(schedule()->control<QWidget>(name));
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), words);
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

void TestFrmSchedule::savesAsPdf_data()
{
    QTest::addColumn<QString>("locale"); // the rows of another region run under LC_ALL set to it
    QTest::addColumn<QString>("paper");  // as pdfinfo names it
    QTest::addColumn<QString>("name");
    QTest::newRow("a Letter region") << "en_US"
                                     << "612 x 792 pts (letter)"
                                     << "Loan 200,000 at 6 % over 360 payments";
    QTest::newRow("an A4 region") << "de_DE"
                                  << "595 x 842 pts (A4)"
                                  << "Loan 200.000 at 6 % over 360 payments";
}

// Saved through the dialog, the worked example's document holds every row as the window shows it, which is the table
// Copy gives with "$ " and the grouping, the column names on every page, each page's number of the right count, the
// title, heading, totals and chart's words on the first page, its name and maker, its fonts, on the region's paper.
void TestFrmSchedule::savesAsPdf()
{
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    QFETCH(QString, name);

    if (QLocale::system().name() != locale)
        QSKIP("runs under another region (tst_frmschedule_german)");
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("schedule.pdf"));
    const QString expected = ScheduleOutput::proposedPath(name + QStringLiteral(".pdf"));
    QString proposed;
    answerDialog<QFileDialog>("QFileDialog", [&](QFileDialog *dialog) {
        proposed = dialog->selectedFiles().value(0);
        // Typed into its field, as a person does: the dialog, still reading its folder, may select its proposal
        // again when it has read it.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(pdf);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its own accept() protected
    });
    QTest::mouseClick(schedule()->control<Button>(QStringLiteral("Button3")), Qt::LeftButton);
    QCOMPARE(proposed, expected);
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(text(QStringLiteral("Label4"))));
    // The document and a picture of its first page, kept to look at.
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                  folder.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000) && render.exitCode() == 0);
    keepScreenshot(QImage(folder.filePath(QStringLiteral("page.png"))),
                   QStringLiteral("schedule-pdf-page-1-%1").arg(locale));
    const QString kept =
        QDir(QStringLiteral("screenshots")).absoluteFilePath(QStringLiteral("schedule-%1.pdf").arg(locale));
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    QCOMPARE(text(QStringLiteral("Label4")),
             QStringLiteral("Saved as “schedule.pdf” in the folder “%1”.").arg(QDir(folder.path()).dirName()));
    // The next save starts in the same folder.
    QCOMPARE(ScheduleOutput::proposedPath(QStringLiteral("x.pdf")), folder.filePath(QStringLiteral("x.pdf")));

    QCOMPARE(pdfInfo(pdf, QStringLiteral("Page size")), paper);
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), name);
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Creator")), QStringLiteral("Tallimo"));
    // Every font is embedded: pdffonts's "emb" column (after its two heading lines), the first of its three
    // columns of yes and no, says yes.
    const QStringList fonts = poppler(QStringLiteral("pdffonts"), {}, pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(fonts.size() > 2);
    static const QRegularExpression columns3(QStringLiteral(" (yes|no) +(yes|no) +(yes|no) +\\d+ +\\d+$"));
    for (const QString &font : fonts.mid(2))
        QVERIFY2(columns3.match(font).captured(1) == QLatin1String("yes"), qPrintable(font));

    // The rows, read off the pages in their layout, are the window's, and the table Copy gives.
    const QStringList pages = pdfPages(pdf, true);
    const int count = pdfInfo(pdf, QStringLiteral("Pages")).toInt();
    QCOMPARE(pages.size(), count);
    QVERIFY2(count >= 6 && count <= 12, qPrintable(QString::number(count)));
    const QString columns = columnNames(table()->model()).join(QLatin1Char(' '));
    QStringList read;
    for (int page = 0; page < count; ++page) {
        QStringList lines;
        for (const QString &line : pages[page].split(QLatin1Char('\n')))
            lines.append(line.simplified());
        QVERIFY2(lines.contains(columns), qPrintable(QStringLiteral("page %1:\n%2").arg(page + 1).arg(pages[page])));
        QVERIFY2(pages[page].contains(QStringLiteral("Page %1 of %2").arg(page + 1).arg(count)),
                 qPrintable(pages[page]));
        // The rows: the lines under the column names, up to the first empty one.
        for (qsizetype line = lines.indexOf(columns) + 1; line < lines.size() && !lines[line].isEmpty(); ++line)
            read.append(lines[line]);
    }
    QCOMPARE(read.size(), 360);
    const QString group = QLocale::system().groupSeparator();
    const QStringList copied = schedule()->tableText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    for (int row = 0; row < 360; ++row) {
        QCOMPARE(read[row], rowOf(table()->model(), row).join(QLatin1Char(' ')));
        QCOMPARE(QString(read[row]).remove(QStringLiteral("$ ")).remove(group),
                 QString(copied[row]).replace(QLatin1Char('\t'), QLatin1Char(' ')));
    }

    // The first page, in the order a reader reads it: the title, what the schedule is of, its totals, the chart's
    // words and what it shows, then the table.
    const QStringList inOrder = pdfPages(pdf, false);
    const QString first = inOrder.value(0).simplified();
    qsizetype at = 0;
    for (const QString &said :
         {QStringLiteral("Tallimo Schedule"), text(QStringLiteral("Label2")), text(QStringLiteral("Label3")),
          QStringLiteral("Balance at each year's end"),
          schedule()->control<QWidget>(QStringLiteral("Chart1"))->accessibleDescription(), columns, read.first()}) {
        const qsizetype found = first.indexOf(said, at);
        QVERIFY2(found >= 0, qPrintable(said + QStringLiteral("\nnot in its place in:\n") + first));
        at = found + said.size();
    }
    // The line on how the table is made closes the last page, above the foot.
    QVERIFY(inOrder.last().simplified().contains(QStringLiteral(
        "Made as a lender makes it: each month's interest rounded to the cent, the last payment clearing the balance. "
        "Made with Tallimo on ")));
}

void TestFrmSchedule::namesTheDocument_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("typed"); // into the schedule's what-if entry Text1 (a loan's) or Text6 (a deposit)
    QTest::addColumn<QString>("file");
    QTest::newRow("a loan") << 4 << QStringList{"200000", "6", "360"} << ""
                            << "Loan 200,000 at 6 % over 360 payments.pdf";
    QTest::newRow("a loan of one payment, with cents") << 4 << QStringList{"1000.5", "7.25", "1"} << ""
                                                       << "Loan 1,000.50 at 7.25 % in one payment.pdf";
    QTest::newRow("a loan with an extra each month")
        << 4 << QStringList{"200000", "6", "360"} << "Text1"
        << "Loan 200,000 at 6 % over 360 payments, with extra payments.pdf";
    QTest::newRow("a remaining balance") << 5 << QStringList{"1199.10", "6", "360", "60"} << ""
                                         << "Payments of 1,199.10 at 6 %, 300 of 360 to come.pdf";
    QTest::newRow("compound interest") << 2 << QStringList{"1000", "5", "2.5", "12"} << ""
                                       << "Savings 1,000 at 5 % compounded 12 times a year for 2.5 years.pdf";
    QTest::newRow("compound interest with a deposit")
        << 2 << QStringList{"1000", "5", "2.5", "12"} << "Text6"
        << "Savings 1,000 at 5 % compounded 12 times a year for 2.5 years, with a deposit each month.pdf";
    QTest::newRow("simple interest") << 1 << QStringList{"1000", "5", "10"} << ""
                                     << "Simple interest on 1,000 at 5 % for 10 years.pdf";
    QTest::newRow("effective rates") << 3 << QStringList{"5", "1"} << ""
                                     << "Effective rate of 5 % compounded once a year.pdf";
}

// The name a schedule is proposed under, made of its words and of whether what-if entries are in use; and a file's
// name never holds a character that a file system refuses, nor a space or a dot at its ends.
void TestFrmSchedule::namesTheDocument()
{
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(QString, typed);
    QFETCH(QString, file);

    calculate(entry, fields);
    openSchedule(QStringLiteral("link"));
    if (!typed.isEmpty())
        QTest::keyClicks(schedule()->control<TextField>(typed), QStringLiteral("50"));
    QCOMPARE(ScheduleDocument::fileName(schedule()->document().name, QStringLiteral(".pdf")), file);
    QCOMPARE(ScheduleDocument::fileName(QStringLiteral(" .a/b\\c:d*e?f\"g<h>i|j\tk  l. . "), QStringLiteral(".pdf")),
             QStringLiteral("a-b-c-d-e-f-g-h-i-j-k l.pdf"));
}

void TestFrmSchedule::aCancelledSaveWritesNothing()
{
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    const QString note = text(QStringLiteral("Label4"));
    QTemporaryDir folder;
    bool asked = false;
    answerDialog<QFileDialog>("QFileDialog", [&](QFileDialog *dialog) {
        asked = true;
        dialog->selectFile(folder.filePath(QStringLiteral("schedule.pdf")));
        dialog->reject();
    });
    QTest::mouseClick(schedule()->control<Button>(QStringLiteral("Button3")), Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(text(QStringLiteral("Label4")), note);
}

void TestFrmSchedule::aFailedSaveSaysWhyAndKeepsTheFile_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("folder"); // under the test's own folder
    QTest::addColumn<QString>("said");   // %1 is the folder's name
    QTest::newRow("a folder that cannot be written")
        << false << "kept"
        << "Not saved: Tallimo may not write in the folder “%1”. The file there before is unchanged.";
    QTest::newRow("a folder that does not exist") << true << "gone/away"
                                                  << "Not saved: the folder “%1” does not exist.";
}

// What the dialog's answer leads to when the file cannot be written there: a sentence under the table, and the file
// that was there, or nothing, as before.
void TestFrmSchedule::aFailedSaveSaysWhyAndKeepsTheFile()
{
    QFETCH(bool, writable);
    QFETCH(QString, folder);
    QFETCH(QString, said);

    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    QTemporaryDir top;
    const QString where = top.filePath(folder);
    const QString pdf = QDir(where).filePath(QStringLiteral("schedule.pdf"));
    QByteArray before;
    if (!writable) {
        QVERIFY(QDir().mkpath(where));
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        before = "an earlier schedule";
        earlier.write(before);
        earlier.close();
        QVERIFY(QFile::setPermissions(where, QFile::ReadOwner | QFile::ExeOwner));
    }
    {
        WithoutOverridingPermissions asAUser;
        schedule()->saveAsPdf(pdf);
    }
    QCOMPARE(text(QStringLiteral("Label4")), said.arg(QFileInfo(where).fileName()));
    // A screen reader hears it where the keyboard comes back from the dialog.
    QCOMPARE(QAccessible::queryAccessibleInterface(schedule()->control<QWidget>(QStringLiteral("Button3")))
                 ->text(QAccessible::Description),
             text(QStringLiteral("Label4")));
    if (!writable) {
        QFile::setPermissions(where, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), before);
        // Nothing half-written left beside it.
        QCOMPARE(QDir(where).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"schedule.pdf"});
    } else {
        QVERIFY(!QFileInfo::exists(where));
    }
}

// A folder's name too wide for a line of the note loses its middle under the table, so that the sentence keeps to
// the note's box; a screen reader hears it whole.
void TestFrmSchedule::aLongNameLosesItsMiddleOnScreenOnly()
{
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    QTemporaryDir top;
    const QString name = QStringLiteral("a_folder_whose_name_is_far_too_long_to_stand_on_one_line_of_the_note");
    const QString where = top.filePath(name);
    QVERIFY(QDir().mkpath(where));
    const QString pdf = QDir(where).filePath(QStringLiteral("schedule.pdf"));
    schedule()->saveAsPdf(pdf);
    QVERIFY(QFileInfo::exists(pdf));

    const auto *note = schedule()->control<Label>(QStringLiteral("Label4"));
    QVERIFY2(!note->text().contains(name) && note->text().contains(QChar(0x2026)), qPrintable(note->text()));
    const QRect box = note->contentsRect();
    const QRect needed =
        QFontMetrics(note->font()).boundingRect(box, int(note->alignment()) | Qt::TextWordWrap, note->text());
    QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(box.width())
                            .arg(box.height())));
    const QString described =
        QAccessible::queryAccessibleInterface(schedule()->control<QWidget>(QStringLiteral("Button3")))
            ->text(QAccessible::Description);
    QVERIFY2(described.contains(name), qPrintable(described));
    keepScreenshot(schedule()->grab().toImage(), QStringLiteral("schedule-saved-in-a-long-folder"));
}

// "Print…" opens the print dialog, which loads Qt Print Support then and not before; printing to a PDF file through
// it gives the document "Save as PDF…" gives.
void TestFrmSchedule::printsThroughThePrintDialog()
{
    calculate(4, {"200000", "6", "360"});
    openSchedule(QStringLiteral("link"));
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    schedule()->saveAsPdf(saved);
    QVERIFY(QFileInfo::exists(saved));
    QVERIFY2(!printSupportLoaded(), "Qt Print Support is loaded before anything is printed");

    QString printer;
    answerDialog<QDialog>("QPrintDialog", [&](QDialog *dialog) {
        printer = dialog->findChild<QComboBox *>(QStringLiteral("printers"))->currentText();
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(printed);
        keepScreenshot(dialog->grab().toImage(), QStringLiteral("schedule-print-dialog"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    const QString note = text(QStringLiteral("Label4"));
    QTest::mouseClick(schedule()->control<Button>(QStringLiteral("Button4")), Qt::LeftButton);
    QVERIFY2(!printer.isEmpty(), "the print dialog did not open");
    QVERIFY(printSupportLoaded());
    QVERIFY2(QFileInfo::exists(printed), qPrintable(printer));
    QCOMPARE(text(QStringLiteral("Label4")), note);
    QCOMPARE(pdfPages(printed, true), pdfPages(saved, true));
    QCOMPARE(pdfInfo(printed, QStringLiteral("Page size")), pdfInfo(saved, QStringLiteral("Page size")));

    // A range of pages, as the dialog sets it on the printer, gives those pages alone.
    const QString range = folder.filePath(QStringLiteral("range.pdf"));
    {
        QPdfWriter writer(range);
        writer.setResolution(ScheduleDocument::resolution);
        writer.setPageLayout(schedule()->document().pageLayout);
        QPageRanges pages;
        pages.addRange(2, 3);
        writer.setPageRanges(pages);
        QVERIFY(schedule()->document().paint(&writer));
    }
    const QStringList all = pdfPages(saved, true);
    QCOMPARE(pdfPages(range, true), all.mid(1, 2));
}

QTEST_MAIN(TestFrmSchedule)
#include "tst_frmschedule.moc"
