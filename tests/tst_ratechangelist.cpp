// The schedule window's list of rate changes, typed as a user types them: the table with its Rate column, its
// totals and its chart follow every key; the list keeps to payment order and grows a row for the next change; a
// change is removed by mouse or keyboard; a wrong change gets a sentence instead of a table; a new result keeps a
// change whole or not at all; and Tab goes as the changes are seen (tst_accessibility: what a screen reader hears).

#include "button.h"
#include "form1.h"
#include "frmschedule.h"
#include "label.h"
#include "schedulechart.h"
#include "textfield.h"
#include "windowtesting.h"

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

// The fields of the change in row 1 to 5: from, rate, over.
QString from(int row)
{
    return QStringLiteral("Text%1").arg(4 + 3 * row);
}
QString rate(int row)
{
    return QStringLiteral("Text%1").arg(5 + 3 * row);
}
QString over(int row)
{
    return QStringLiteral("Text%1").arg(6 + 3 * row);
}
QString removeButton(int row)
{
    return QStringLiteral("Button%1").arg(5 + row);
}

} // namespace

class TestRateChangeList final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableFollowsTheKeys_data();
    void tableFollowsTheKeys();
    void keptInPaymentOrder();
    void addedAndRemovedByKeyboard();
    void removedByMouse();
    void wrongChangeGetsASentence_data();
    void wrongChangeGetsASentence();
    void newResultKeepsEntriesWhole();
    void chartShowsTheLoanAsAgreed();
    void documentNamesTheChanges();
    void tabGoesAsSeen();

private:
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
    // Types into an entry key by key, after emptying it, and leaves it as Tab does.
    void type(const QString &name, const QString &text)
    {
        entry(name)->setFocus();
        entry(name)->clear();
        QTest::keyClicks(entry(name), text);
    }
    void leave(const QString &name) { QTest::keyClick(entry(name), Qt::Key_Tab); }
    QString text(const QString &name) const { return scheduleWindow()->control<Label>(name)->text(); }
    QTableView *table() const { return scheduleWindow()->control<QTableView>(QStringLiteral("Table1")); }
    QStringList copiedLines() const
    {
        const QString copied = scheduleWindow()->tableText();
        return copied.isEmpty() ? QStringList() : copied.chopped(1).split(QLatin1Char('\n'));
    }
    QStringList changesShown() const
    {
        QStringList shown;
        for (int row = 1; row <= 5; ++row) {
            if (entry(from(row))->isVisible())
                shown << entry(from(row))->text() + QLatin1Char('/') + entry(rate(row))->text() + QLatin1Char('/') +
                             entry(over(row))->text();
        }
        return shown;
    }

    QPointer<Form1> m_form;
};

void TestRateChangeList::initTestCase()
{
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
}

void TestRateChangeList::init()
{
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestRateChangeList::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    deleteClosedWindows();
}

void TestRateChangeList::tableFollowsTheKeys_data()
{
    QTest::addColumn<int>("calculator");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("typed"); // entry name, text, ...
    QTest::addColumn<int>("lines");         // copied, with the header
    QTest::addColumn<QStringList>("rows");  // the header, and the rows copied at the numbers given
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("totals");

    const QStringList loan{"200000", "6", "360"};
    QTest::newRow("7.5 % from payment 61")
        << 4 << loan << QStringList{from(1), "61", rate(1), "7.5"} << 361
        << QStringList{"No.\tRate\tPayment\tInterest\tPrincipal\tBalance", "60\t6\t1199.10\t931.88\t267.22\t186108.80",
                       "61\t7.5\t1375.33\t1163.18\t212.15\t185896.65", "360\t7.5\t1373.13\t8.53\t1364.60\t0.00"}
        << QList<int>{60, 61, 360}
        << "Payments of $ 1,199.10, then $ 1,375.33 from payment 61: $ 284,542.80 of interest, $ 52,865.76 more "
           "than as agreed.";
    QTest::newRow("then 9 % from payment 121")
        << 4 << loan << QStringList{from(1), "61", rate(1), "7.5", from(2), "121", rate(2), "9"} << 361
        << QStringList{"No.\tRate\tPayment\tInterest\tPrincipal\tBalance",
                       "121\t9\t1536.03\t1280.42\t255.61\t170466.55"}
        << QList<int>{121}
        << "Payments of $ 1,199.10, then $ 1,375.33 from payment 61, $ 1,536.03 from payment 121: $ 323,114.35 of "
           "interest, $ 91,437.31 more than as agreed.";
    QTest::newRow("refinanced over 120 payments")
        << 4 << loan << QStringList{from(1), "61", rate(1), "5", over(1), "120"} << 181
        << QStringList{"No.\tRate\tPayment\tInterest\tPrincipal\tBalance", "180\t5\t1974.42\t8.19\t1966.23\t0.00"}
        << QList<int>{180}
        << "Payments of $ 1,199.10, then $ 1,973.97 from payment 61; paid off with payment 180 instead of 360, 15 "
           "years sooner: $ 108,822.85 of interest, $ 122,854.19 less than as agreed.";
    QTest::newRow("with 200 more each month")
        << 4 << loan << QStringList{"Text1", "200", from(1), "61", rate(1), "7.5"} << 272
        << QStringList{"No.\tRate\tPayment\tExtra\tInterest\tPrincipal\tBalance",
                       "61\t7.5\t1272.21\t200.00\t1075.97\t396.24\t171758.57"}
        << QList<int>{61}
        << "Payments of $ 1,199.10, then $ 1,272.21 from payment 61; paid off with payment 271 instead of 360, 7 "
           "years and 5 months sooner: $ 194,074.74 of interest, $ 37,602.30 less than as agreed, with $ 54,000.00 "
           "of extras.";
    QTest::newRow("a remaining balance")
        << 5 << QStringList{"1199.10", "6", "360", "60"} << QStringList{from(1), "121", rate(1), "7.5"} << 301
        << QStringList{"No.\tRate\tPayment\tInterest\tPrincipal\tBalance", "61\t6\t1199.10\t930.54\t268.56\t185839.99",
                       "121\t7.5\t1348.33\t1046.07\t302.26\t167069.05"}
        << QList<int>{61, 121}
        << "Payments of $ 1,199.10, then $ 1,348.33 from payment 121: $ 209,437.85 of interest, $ 35,816.29 more "
           "than as agreed.";
}

void TestRateChangeList::tableFollowsTheKeys()
{
    QFETCH(int, calculator);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, typed);
    QFETCH(int, lines);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, totals);

    openSchedule(calculator, fields);
    const QString agreed = scheduleWindow()->tableText();
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        type(typed[i], typed[i + 1]);
    // Copy puts on the clipboard the table shown, with its Rate column.
    QTest::mouseClick(scheduleWindow()->control<Button>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), scheduleWindow()->tableText());
    const QStringList copied = copiedLines();
    QCOMPARE(copied.size(), lines);
    QCOMPARE(copied.first(), rows.first());
    const int first = copied.value(1).section(QLatin1Char('\t'), 0, 0).toInt();
    for (qsizetype i = 0; i < numbers.size(); ++i)
        QCOMPARE(copied.value(numbers[i] - first + 1), rows[i + 1]);
    QCOMPARE(text(QStringLiteral("Label3")), totals);
    QCOMPARE(table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Rate"));
    keepScreenshot(scheduleWindow()->grab().toImage(), QStringLiteral("rate-%1").arg(QTest::currentDataTag()));

    // Emptied again, the entries give back the table as agreed, without its Rate column.
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        entry(typed[i])->clear();
    QCOMPARE(scheduleWindow()->tableText(), agreed);
}

void TestRateChangeList::keptInPaymentOrder()
{
    openSchedule(4, {"200000", "6", "360"});
    // A row for the first change, then one for each next.
    QCOMPARE(changesShown(), QStringList{"//"});
    type(from(1), QStringLiteral("121"));
    type(rate(1), QStringLiteral("9"));
    QCOMPARE(changesShown(), (QStringList{"121/9/", "//"}));
    type(from(2), QStringLiteral("61"));
    leave(from(2));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7.5"));
    // Until the keyboard leaves it, the change stays where it is typed; the table already has both.
    QCOMPARE(changesShown(), (QStringList{"121/9/", "61/7.5/", "//"}));
    QCOMPARE(copiedLines().value(61).section(QLatin1Char('\t'), 0, 2), QStringLiteral("61\t7.5\t1375.33"));
    // Left for the empty row, the change goes to its place in payment order.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entry(from(3)));
    QCOMPARE(changesShown(), (QStringList{"61/7.5/", "121/9/", "//"}));
    // Enter puts it in order too.
    type(from(2), QStringLiteral("30"));
    QTest::keyClick(entry(from(2)), Qt::Key_Return);
    QCOMPARE(changesShown(), (QStringList{"30/9/", "61/7.5/", "//"}));
    QCOMPARE(QApplication::focusWidget(), entry(from(1)));
    QCOMPARE(copiedLines().value(30).section(QLatin1Char('\t'), 0, 1), QStringLiteral("30\t9"));
}

void TestRateChangeList::addedAndRemovedByKeyboard()
{
    openSchedule(4, {"200000", "6", "360"});
    // From the last what-if entry, Tab goes to the table and then to the changes, the empty row's first.
    scheduleWindow()->control<QWidget>(QStringLiteral("Table1"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), entry(from(1)));
    // Five changes, typed and tabbed through as a keyboard's user does: the list has no sixth row.
    const QStringList typed{"61", "7.5", "121", "8", "181", "8.5", "241", "9", "301", "9.5"};
    for (int change = 0; change < 5; ++change) {
        QTest::keyClicks(QApplication::focusWidget(), typed[2 * change]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), typed[2 * change + 1]);
        // Past the term and the remove button to the next change.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(changesShown().size(), 5);
    QVERIFY(!changesShown().contains(QStringLiteral("//")));
    QCOMPARE(QApplication::focusWidget(), scheduleWindow()->control<QWidget>(QStringLiteral("Button1")));
    QCOMPARE(copiedLines().value(301).section(QLatin1Char('\t'), 0, 1), QStringLiteral("301\t9.5"));
    keepScreenshot(scheduleWindow()->grab().toImage(), QStringLiteral("rate-five-changes"));

    // The second change's remove button, pressed with Space: the later changes move up, the keyboard goes to the
    // change now in its place, and an empty row is back.
    auto *remove = scheduleWindow()->control<Button>(removeButton(2));
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    QCOMPARE(changesShown(), (QStringList{"61/7.5/", "181/8.5/", "241/9/", "301/9.5/", "//"}));
    QCOMPARE(QApplication::focusWidget(), entry(from(2)));
    QCOMPARE(copiedLines().value(121).section(QLatin1Char('\t'), 0, 1), QStringLiteral("121\t7.5"));
}

void TestRateChangeList::removedByMouse()
{
    openSchedule(4, {"200000", "6", "360"});
    type(from(1), QStringLiteral("61"));
    type(rate(1), QStringLiteral("7.5"));
    auto *remove = scheduleWindow()->control<Button>(removeButton(1));
    QVERIFY(remove->isVisible());
    // The empty row has nothing to remove.
    QVERIFY(!scheduleWindow()->control<Button>(removeButton(2))->isVisible());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(changesShown(), QStringList{"//"});
    QCOMPARE(copiedLines().value(0), QStringLiteral("No.\tPayment\tInterest\tPrincipal\tBalance"));
    QVERIFY(text(QStringLiteral("Label3")).startsWith(QStringLiteral("360 payments of $ 1,199.10")));
}

void TestRateChangeList::wrongChangeGetsASentence_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("a rate of 0") << QStringList{from(1), "61", rate(1), "0"}
                                 << "“rate, rate change 1” needs a rate above 0 %.";
    QTest::newRow("too large a rate") << QStringList{from(1), "61", rate(1), "1e300"}
                                      << "“rate, rate change 1” is too large a rate to work out a payment at.";
    QTest::newRow("a payment already made") << QStringList{from(1), "0", rate(1), "7"}
                                            << "“From payment, rate change 1” needs one of the payments to come, "
                                               "1 or later.";
    QTest::newRow("two changes with one payment")
        << QStringList{from(1), "61", rate(1), "7", from(2), "61", rate(2), "8"}
        << "“From payment, rate change 2” is the payment of a rate change before it: each change needs a payment of "
           "its own.";
    QTest::newRow("past 1,200 payments") << QStringList{from(1), "61", rate(1), "7", over(1), "1200"}
                                         << "“over, rate change 1” takes the loan past 1,200 payments in all.";
    QTest::newRow("after the loan is paid off")
        << QStringList{"Text1", "200", from(1), "300", rate(1), "7"}
        << "“From payment, rate change 1” comes too late: the loan is paid off with payment 252.";
}

void TestRateChangeList::wrongChangeGetsASentence()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, sentence);

    openSchedule(4, {"200000", "6", "360"});
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        type(typed[i], typed[i + 1]);
    // The sentence says what is wrong, in place of the totals; no table, chart or Copy until it is mended.
    QCOMPARE(text(QStringLiteral("Label3")), sentence);
    QVERIFY(!table()->isVisible());
    QVERIFY(!scheduleWindow()->control<QWidget>(QStringLiteral("Chart1"))->isVisible());
    QVERIFY(!scheduleWindow()->control<Button>(QStringLiteral("Button1"))->isEnabled());
    keepScreenshot(scheduleWindow()->grab().toImage(), QStringLiteral("rate-wrong-%1").arg(QTest::currentDataTag()));

    entry(typed[typed.size() - 2])->clear();
    QVERIFY(table()->isVisible());
}

void TestRateChangeList::newResultKeepsEntriesWhole()
{
    openSchedule(4, {"200000", "6", "360"});
    type(QStringLiteral("Text3"), QStringLiteral("10000"));
    type(QStringLiteral("Text4"), QStringLiteral("12"));
    type(QStringLiteral("Text1"), QStringLiteral("100"));
    type(from(1), QStringLiteral("30"));
    type(rate(1), QStringLiteral("7"));
    type(from(2), QStringLiteral("100"));
    type(rate(2), QStringLiteral("7.5"));
    type(over(2), QStringLiteral("240"));

    // A remaining balance after 60 payments has no payment 12 nor 30: the one-time extra goes with its payment,
    // rather than be paid with payment 61, and the change from 30 goes whole; what makes sense stays.
    openSchedule(5, {"1199.10", "6", "360", "60"});
    QCOMPARE(entry(QStringLiteral("Text3"))->text(), QString());
    QCOMPARE(entry(QStringLiteral("Text4"))->text(), QString());
    QCOMPARE(entry(QStringLiteral("Text1"))->text(), QStringLiteral("100"));
    QCOMPARE(changesShown(), (QStringList{"100/7.5/240", "//"}));
    const QStringList copied = copiedLines();
    QCOMPARE(copied.value(1).section(QLatin1Char('\t'), 0, 3), QStringLiteral("61\t6\t1199.10\t100.00"));
    QCOMPARE(copied.value(40).section(QLatin1Char('\t'), 0, 1), QStringLiteral("100\t7.5"));

    // Savings have no rate changes: the list is out of sight, and comes back with a loan.
    openSchedule(2, {"1000", "5", "3", "12"});
    QVERIFY(!entry(from(1))->isVisible());
    QCOMPARE(copiedLines().value(0), QStringLiteral("Year\tInterest\tBalance"));
    openSchedule(4, {"200000", "6", "360"});
    QCOMPARE(changesShown(), (QStringList{"100/7.5/240", "//"}));
}

void TestRateChangeList::chartShowsTheLoanAsAgreed()
{
    openSchedule(4, {"200000", "6", "360"});
    // Refinanced over 360 payments from payment 61, the loan ends in its 35th year: the chart has 35 years, the
    // balance as agreed 30 of them.
    type(from(1), QStringLiteral("61"));
    type(rate(1), QStringLiteral("5"));
    type(over(1), QStringLiteral("360"));
    auto *chart = scheduleWindow()->control<ScheduleChart>(QStringLiteral("Chart1"));
    const ScheduleChart::Panel &balance = chart->panels().at(0);
    QCOMPARE(balance.labels.size(), 35);
    QCOMPARE(balance.reference.size(), 30);
    QCOMPARE(balance.referenceName, QStringLiteral("As agreed"));
    QCOMPARE(balance.firstNumber, 1);
    // Each year's payments: the new payment's twelve from the sixth year on.
    QCOMPARE(chart->panels().at(1).values.at(6).at(0) + chart->panels().at(1).values.at(6).at(1), 12 * 999.07);
    // The chart stands under the list, and moves down as it grows.
    const int top = chart->y();
    QVERIFY(top >= entry(from(2))->geometry().bottom());
    type(from(2), QStringLiteral("121"));
    QVERIFY(chart->y() > top);
    keepScreenshot(chart->grab().toImage(), QStringLiteral("rate-chart"));
}

void TestRateChangeList::documentNamesTheChanges()
{
    openSchedule(4, {"200000", "6", "360"});
    type(from(1), QStringLiteral("61"));
    type(rate(1), QStringLiteral("7.5"));
    type(from(2), QStringLiteral("121"));
    type(rate(2), QStringLiteral("9"));
    type(over(2), QStringLiteral("240"));
    const ScheduleDocument document = scheduleWindow()->document();
    QCOMPARE(document.name, QStringLiteral("Loan 200,000 at 6 % over 360 payments, 7.5 % from payment 61, 9 % from "
                                           "payment 121 over 240 payments"));
    QCOMPARE(document.heading, QStringLiteral("A loan of $ 200,000.00 at 6 % a year, repaid in 360 monthly payments; "
                                              "7.5 % from payment 61, 9 % from payment 121 over 240 payments"));
    QCOMPARE(document.columns.value(1), QStringLiteral("Rate"));
    QCOMPARE(document.rows.value(120).value(1), QStringLiteral("9 %"));
}

void TestRateChangeList::tabGoesAsSeen()
{
    openSchedule(4, {"200000", "6", "360"});
    type(from(1), QStringLiteral("61"));
    type(rate(1), QStringLiteral("7.5"));
    // From the last what-if entry (Use, with nothing to take in, is passed over) to the table, then through each
    // change as it is seen, its remove button after its fields, and the empty row under it.
    QWidget *tabbed = entry(QStringLiteral("Text5"));
    tabbed->setFocus();
    QStringList tabs;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabs << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(tabs, (QStringList{"Table1", from(1), rate(1), over(1), removeButton(1), from(2), rate(2), over(2)}));
}

QTEST_MAIN(TestRateChangeList)
#include "tst_ratechangelist.moc"
