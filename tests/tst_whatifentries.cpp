// The schedule window's what-if entries, typed as a user types them: the table, its totals and its chart follow
// every key; a wrong entry gets a sentence instead of a table; Use takes in the extra that pays a loan off in time;
// a new result keeps what still makes sense; and what assistive technology hears.

#include "button.h"
#include "form1.h"
#include "frmschedule.h"
#include "label.h"
#include "schedulechart.h"
#include "textfield.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QtTest>

namespace {

frmSchedule *scheduleWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<frmSchedule *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class TestWhatIfEntries final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableFollowsTheKeys_data();
    void tableFollowsTheKeys();
    void wrongEntryGetsASentence_data();
    void wrongEntryGetsASentence();
    void payoffTakenInWithUse();
    void newResultKeepsWhatMakesSense();
    void chartShowsTheLoanAsAgreed();
    void heardByAssistiveTechnology();
    void entriesMadeLaterTakeTheDesktopsColours();

private:
    // Chooses a calculator, types its entries, clicks the result field and opens the schedule from the link.
    void openSchedule(int entry, const QStringList &fields)
    {
        QTest::mouseClick(m_form->control<Label>(QStringLiteral("Label%1").arg(entry)), Qt::LeftButton);
        for (int row = 1; row <= fields.size(); ++row) {
            auto *field = m_form->control<TextField>(QStringLiteral("Text%1").arg(row));
            field->clear();
            QTest::keyClicks(field, fields[row - 1]);
        }
        QTest::mouseClick(m_form->control<Label>(QStringLiteral("Label14")), Qt::LeftButton);
        if (!scheduleWindow())
            QTest::mouseClick(m_form->control<Label>(QStringLiteral("Label15")), Qt::LeftButton);
        QVERIFY(scheduleWindow());
        QVERIFY(QTest::qWaitForWindowExposed(scheduleWindow()));
    }
    TextField *entry(const QString &name) const { return scheduleWindow()->control<TextField>(name); }
    // Types into a what-if entry key by key, after emptying it.
    void type(const QString &name, const QString &text)
    {
        entry(name)->clear();
        QTest::keyClicks(entry(name), text);
    }
    QString text(const QString &name) const { return scheduleWindow()->control<Label>(name)->text(); }
    QTableView *table() const { return scheduleWindow()->control<QTableView>(QStringLiteral("Table1")); }
    QStringList copiedLines() const
    {
        const QString copied = scheduleWindow()->tableText();
        return copied.isEmpty() ? QStringList() : copied.chopped(1).split(QLatin1Char('\n'));
    }

    QPointer<Form1> m_form;
};

void TestWhatIfEntries::initTestCase()
{
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
}

void TestWhatIfEntries::init()
{
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestWhatIfEntries::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    deleteClosedWindows();
}

void TestWhatIfEntries::tableFollowsTheKeys_data()
{
    QTest::addColumn<int>("calculator");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("typed"); // entry name, text, ...
    QTest::addColumn<int>("lines");         // copied, with the header
    QTest::addColumn<QStringList>("start"); // the header and the first row, as copied
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("totals");

    const QStringList loan{"200000", "6", "360"};
    QTest::newRow("200 more each month")
        << 4 << loan << QStringList{"Text1", "200"} << 253
        << QStringList{"No.\tPayment\tExtra\tInterest\tPrincipal\tBalance",
                       "1\t1199.10\t200.00\t1000.00\t399.10\t199600.90"}
        << "252\t702.08\t0.00\t3.49\t698.59\t0.00"
        << "Paid off with payment 252 instead of 360, 9 years sooner: $ 151,876.18 of interest, $ 79,800.86 less, "
           "with $ 50,200.00 of extras.";
    QTest::newRow("a one-time extra with payment 13")
        << 4 << loan << QStringList{"Text3", "10000", "Text4", "13"} << 319
        << QStringList{"No.\tPayment\tExtra\tInterest\tPrincipal\tBalance",
                       "1\t1199.10\t0.00\t1000.00\t199.10\t199800.90"}
        << "318\t746.68\t0.00\t3.71\t742.97\t0.00"
        << "Paid off with payment 318 instead of 360, 3 years and 6 months sooner: $ 190,861.38 of interest, "
           "$ 40,815.66 less, with $ 10,000.00 of extras.";
    QTest::newRow("a remaining balance, 100 more from payment 100")
        << 5 << QStringList{"1199.10", "6", "360", "60"} << QStringList{"Text1", "100", "Text2", "100"} << 264
        << QStringList{"No.\tPayment\tExtra\tInterest\tPrincipal\tBalance",
                       "61\t1199.10\t0.00\t930.54\t268.56\t185839.99"}
        << "323\t585.54\t0.00\t2.91\t582.63\t0.00"
        << "Paid off with payment 323 instead of 360, 3 years and 1 month sooner: $ 150,941.19 of interest, "
           "$ 22,680.37 less, with $ 22,300.00 of extras.";
    QTest::newRow("savings, 100 deposited each month")
        << 2 << QStringList{"1000", "5", "3", "12"} << QStringList{"Text6", "100"} << 4
        << QStringList{"Year\tDeposits\tInterest\tBalance", "1\t1200.00\t79.05\t2279.05"}
        << "3\t1200.00\t213.27\t5036.80"
        << "$ 1,000.00 and $ 3,600.00 of deposits grow to $ 5,036.80 in 3 years: $ 436.80 of interest; without the "
           "deposits, $ 1,161.47.";
    // An extra of nothing, or an entry emptied again, is the table as agreed.
    QTest::newRow("an extra of 0") << 4 << loan << QStringList{"Text1", "0", "Text2", "12"} << 361
                                   << QStringList{"No.\tPayment\tInterest\tPrincipal\tBalance",
                                                  "1\t1199.10\t1000.00\t199.10\t199800.90"}
                                   << "360\t1200.14\t5.97\t1194.17\t0.00"
                                   << "360 payments of $ 1,199.10 (the last $ 1,200.14): $ 431,677.04 in all, "
                                      "$ 231,677.04 of it interest.";
}

void TestWhatIfEntries::tableFollowsTheKeys()
{
    QFETCH(int, calculator);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, typed);
    QFETCH(int, lines);
    QFETCH(QStringList, start);
    QFETCH(QString, last);
    QFETCH(QString, totals);

    openSchedule(calculator, fields);
    const QString agreed = scheduleWindow()->tableText();
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        type(typed[i], typed[i + 1]);
    // Copy puts on the clipboard the table shown, with its new column.
    QTest::mouseClick(scheduleWindow()->control<Button>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), scheduleWindow()->tableText());
    const QStringList copied = copiedLines();
    QCOMPARE(copied.size(), lines);
    QCOMPARE(copied.mid(0, 2), start);
    QCOMPARE(copied.last(), last);
    QCOMPARE(text(QStringLiteral("Label3")), totals);
    QCOMPARE(table()->model()->rowCount(), lines - 1);
    QVERIFY(table()->isVisible());
    keepScreenshot(scheduleWindow()->grab().toImage(), QStringLiteral("what-if-%1").arg(QTest::currentDataTag()));

    // Emptied again, the entries give back the table as agreed.
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
        entry(typed[i])->setFocus();
        entry(typed[i])->selectAll();
        QTest::keyClick(entry(typed[i]), Qt::Key_Backspace);
    }
    QCOMPARE(scheduleWindow()->tableText(), agreed);
}

void TestWhatIfEntries::wrongEntryGetsASentence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("words") << "Text1"
                           << "abc"
                           << "“Extra each month” is not a number.";
    QTest::newRow("negative") << "Text3"
                              << "-500"
                              << "“One-time extra” cannot be negative.";
    QTest::newRow("too large") << "Text1"
                               << "1e14"
                               << "“Extra each month” is more than a schedule counts, $ 10,000,000,000,000.00.";
    QTest::newRow("a fraction of a payment") << "Text2"
                                             << "2.5"
                                             << "“from payment” needs a whole payment number.";
    QTest::newRow("no such payment") << "Text4"
                                     << "400"
                                     << "“with payment” needs one of the payments to come, 1 to 360.";
}

void TestWhatIfEntries::wrongEntryGetsASentence()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, sentence);

    openSchedule(4, {"200000", "6", "360"});
    type(QStringLiteral("Text1"), QStringLiteral("100"));
    type(QStringLiteral("Text3"), QStringLiteral("100"));
    type(name, typed);
    // The sentence says what is wrong, in place of the totals; there is no table, chart or Copy until it is mended.
    QCOMPARE(text(QStringLiteral("Label3")), sentence);
    QVERIFY(!table()->isVisible());
    QVERIFY(!scheduleWindow()->control<QWidget>(QStringLiteral("Chart1"))->isVisible());
    QVERIFY(!scheduleWindow()->control<Button>(QStringLiteral("Button1"))->isEnabled());
    QVERIFY(scheduleWindow()->tableText().isEmpty());
    keepScreenshot(scheduleWindow()->grab().toImage(), QStringLiteral("what-if-wrong-%1").arg(QTest::currentDataTag()));

    entry(name)->clear();
    QVERIFY(table()->isVisible());
    QVERIFY(text(QStringLiteral("Label3")).startsWith(QStringLiteral("Paid off with payment")));
}

void TestWhatIfEntries::payoffTakenInWithUse()
{
    openSchedule(4, {"200000", "6", "360"});
    auto *use = scheduleWindow()->control<Button>(QStringLiteral("Button5"));
    QVERIFY(!use->isEnabled());
    type(QStringLiteral("Text2"), QStringLiteral("100"));
    type(QStringLiteral("Text5"), QStringLiteral("20"));
    QCOMPARE(text(QStringLiteral("Label12")),
             QStringLiteral("An extra of $ 233.77 each month pays it off with payment 240."));
    // Asking changes nothing in the table until the answer is taken in.
    QCOMPARE(table()->model()->rowCount(), 360);
    QVERIFY(use->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(entry(QStringLiteral("Text1"))->text(), QStringLiteral("233.77"));
    QCOMPARE(entry(QStringLiteral("Text2"))->text(), QString());
    QCOMPARE(table()->model()->rowCount(), 240);
    QVERIFY(!use->isEnabled());

    // Years by which the loan already ends are said so, with when it ends.
    type(QStringLiteral("Text5"), QStringLiteral("30"));
    QCOMPARE(text(QStringLiteral("Label12")), QStringLiteral("The loan already ends by then, with payment 360."));
    QVERIFY(!use->isEnabled());
    QCOMPARE(table()->model()->rowCount(), 240);
}

void TestWhatIfEntries::newResultKeepsWhatMakesSense()
{
    openSchedule(4, {"200000", "6", "360"});
    type(QStringLiteral("Text1"), QStringLiteral("200"));
    type(QStringLiteral("Text2"), QStringLiteral("300"));
    type(QStringLiteral("Text5"), QStringLiteral("25"));

    // A loan of 240 payments has no payment 300 and ends within 25 years: the extra goes with its payment number,
    // rather than be paid from the first payment, and the years are emptied.
    openSchedule(4, {"200000", "6", "240"});
    QCOMPARE(entry(QStringLiteral("Text1"))->text(), QString());
    QCOMPARE(entry(QStringLiteral("Text2"))->text(), QString());
    QCOMPARE(entry(QStringLiteral("Text5"))->text(), QString());
    QCOMPARE(copiedLines().value(1), QStringLiteral("1\t1432.86\t1000.00\t432.86\t199567.14"));
    // An extra whose payment the loan has stays with it.
    type(QStringLiteral("Text1"), QStringLiteral("200"));
    type(QStringLiteral("Text2"), QStringLiteral("100"));
    openSchedule(4, {"200000", "6", "360"});
    QCOMPARE(entry(QStringLiteral("Text1"))->text(), QStringLiteral("200"));
    QCOMPARE(entry(QStringLiteral("Text2"))->text(), QStringLiteral("100"));

    // Savings have a deposit each month instead, and the loan's entries are out of sight.
    openSchedule(2, {"1000", "5", "3", "12"});
    QVERIFY(entry(QStringLiteral("Text6"))->isVisible());
    QVERIFY(!entry(QStringLiteral("Text1"))->isVisible());
    QCOMPARE(copiedLines().value(0), QStringLiteral("Year\tInterest\tBalance"));
    // A calculator without entries shows its table where it always has.
    openSchedule(3, {"5", "12"});
    QVERIFY(!entry(QStringLiteral("Text6"))->isVisible());
    QCOMPARE(table()->y(), 104);
}

void TestWhatIfEntries::chartShowsTheLoanAsAgreed()
{
    openSchedule(4, {"200000", "6", "360"});
    type(QStringLiteral("Text1"), QStringLiteral("200"));
    auto *chart = scheduleWindow()->control<ScheduleChart>(QStringLiteral("Chart1"));
    const QImage drawn = chart->grab().toImage();
    const QString shot = keepScreenshot(drawn, QStringLiteral("what-if-chart"));

    // Paid off in its 21st year of 30: the balance's last nine years have no bar, but the balance as agreed is a
    // dashed line there, dark on white: drawn without it, those years are lighter.
    const ScheduleChart::Panel &balance = chart->panels().at(0);
    QCOMPARE(balance.labels.size(), 30);
    QCOMPARE(balance.referenceName, QStringLiteral("As agreed"));
    const QRgb blue = balance.parts.at(0).colour.rgb();
    const auto lastYears = [&](const QImage &image, int &bars) {
        int dark = 0;
        for (int x = image.width() * 85 / 100; x < image.width() * 95 / 100; ++x) {
            for (int y = image.height() / 10; y < image.height() * 45 / 100; ++y) {
                bars += image.pixel(x, y) == blue ? 1 : 0;
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        return dark;
    };
    QList<ScheduleChart::Panel> panels = chart->panels();
    panels[0].reference.clear();
    chart->setPanels(panels, calc::RegionalSettings::englishUnitedStates());
    const QImage without = chart->grab().toImage();
    int bars = 0;
    QVERIFY2(lastYears(drawn, bars) > lastYears(without, bars) + 20 && bars == 0, qPrintable(shot));
}

void TestWhatIfEntries::heardByAssistiveTechnology()
{
    openSchedule(4, {"200000", "6", "360"});
    const QStringList names{"Extra each month", "from payment", "One-time extra", "with payment", "Paid off within"};
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(entry(QStringLiteral("Text%1").arg(i + 1)));
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), names[i]);
    }
    // The totals and the answer are read out as they change.
    type(QStringLiteral("Text5"), QStringLiteral("20"));
    type(QStringLiteral("Text1"), QStringLiteral("200"));
    const auto description = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(scheduleWindow()->control<QWidget>(QLatin1String(name)))
            ->text(QAccessible::Description);
    };
    QCOMPARE(description("Label3"), text(QStringLiteral("Label3")));
    QVERIFY(description("Label3").startsWith(QStringLiteral("Paid off with payment 252")));
    QCOMPARE(description("Label12"), QStringLiteral("An extra of $ 233.77 each month pays it off with payment 240."));
    QVERIFY(scheduleWindow()
                ->control<QWidget>(QStringLiteral("Chart1"))
                ->accessibleDescription()
                .contains(QStringLiteral("over 21 years with the extras, over 30 years as agreed")));
}

void TestWhatIfEntries::entriesMadeLaterTakeTheDesktopsColours()
{
    // Under a dark desktop's light texts, a loan's schedule and then savings': the deposit's caption, made while the
    // window is shown, is as readable on the white window as the window's other texts.
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(0xF0, 0xF0, 0xF0), QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(dark);
    openSchedule(4, {"200000", "6", "360"});
    openSchedule(2, {"1000", "5", "3", "12"});
    const auto colour = [this](const char *name) {
        return scheduleWindow()->control<Label>(QLatin1String(name))->palette().color(QPalette::WindowText);
    };
    const QColor deposit = colour("Label13");
    QApplication::setPalette(before);
    QCOMPARE(deposit, colour("Label3"));
    QVERIFY(deposit != QColor(0xF0, 0xF0, 0xF0));
}

QTEST_MAIN(TestWhatIfEntries)
#include "tst_whatifentries.moc"
