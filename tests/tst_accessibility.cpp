// What assistive technology is told about the windows: the accessible name of every control a person reads or
// uses, the names of the fields and of the result field following the chosen calculator, and the announcement of a
// new result and of its reset.

#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "invalid.h"
#include "label.h"
#include "textfield.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// An event as assistive technology received it: its kind, the control's name and what the control said then.
struct Announcement {
    QAccessible::Event type;
    QString control;
    QString name;
    QString description;
};

QList<Announcement> &announcements()
{
    static QList<Announcement> list;
    return list;
}

void recordAnnouncement(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!event->object() || !iface)
        return;
    announcements().append({event->type(), event->object()->objectName(), iface->text(QAccessible::Name),
                            iface->text(QAccessible::Description)});
}

// The announcements of one kind about one control, each as the text it carried.
QStringList announced(QAccessible::Event type, const QString &control)
{
    QStringList texts;
    for (const Announcement &a : std::as_const(announcements())) {
        if (a.type == type && a.control == control)
            texts.append(type == QAccessible::NameChanged ? a.name : a.description);
    }
    return texts;
}

QString accessibleName(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString accessibleDescription(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// Pictures and empty labels that only decorate: nothing in them to read or use.
const QSet<QString> decorations = {"Image4", "Image5",    "Image6",     "Image7",
                                   "Image8", "LabelLeft", "LabelRight", "Line1"};

} // namespace

class TestAccessibility final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesOfControls_data();
    void namesOfControls();
    void everyControlToReadOrUseIsNamed();
    void fieldsAreNamedByTheirCaptions_data();
    void fieldsAreNamedByTheirCaptions();
    void aNewCaptionIsAnnounced();
    void theResultIsAnnounced();
    void aFailedCalculationKeepsTheResult();

private:
    Label *label(const QString &name) const { return m_form->control<Label>(name); }
    TextField *field(int row) const { return m_form->control<TextField>(QStringLiteral("Text%1").arg(row)); }
    Label *result() const { return label(QStringLiteral("Label14")); }
    void choose(int entry) { QTest::mouseClick(label(QStringLiteral("Label%1").arg(entry)), Qt::LeftButton); }
    void clickResult() { QTest::mouseClick(result(), Qt::LeftButton); }
    // Opens the other three windows beside the main window: help, About and, through a failed calculation, the
    // invalid-entry window.
    QList<FramelessWindow *> openEveryWindow();

    QPointer<Form1> m_form;
};

void TestAccessibility::initTestCase()
{
    // As a screen reader does when it starts, switch accessibility on; the events come here instead of going out.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(recordAnnouncement);
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
}

void TestAccessibility::init()
{
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    announcements().clear();
}

void TestAccessibility::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

QList<FramelessWindow *> TestAccessibility::openEveryWindow()
{
    QTest::mouseClick(label(QStringLiteral("Label8")), Qt::LeftButton);
    QTest::mouseClick(label(QStringLiteral("Label7")), Qt::LeftButton);
    choose(4);
    clickResult();
    QList<FramelessWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows.append(qobject_cast<FramelessWindow *>(widget));
    return windows;
}

void TestAccessibility::namesOfControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    auto row = [](const char *window, const char *control, const char *name) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << QString::fromLatin1(name);
    };
    // The windows themselves, which have no title to go by.
    row("Form1", "", "Tallimo");
    row("Form2", "", "Tallimo Help");
    row("frmAbout", "", "About Tallimo");
    row("Invalid", "", "Error: Invalid Entry");
    row("Form1", "Label1", "Simple Interest");
    row("Form1", "Label2", "Compound Interest");
    row("Form1", "Label3", "Effective Rate");
    row("Form1", "Label4", "Amortized Loan");
    row("Form1", "Label5", "Remaining Balance");
    row("Form1", "Label8", "Help");
    row("Form1", "Label7", "About");
    row("Form1", "Label6", "Exit");
    row("Form1", "Image1", "Move window");
    row("Form1", "Image2", "Move window");
    row("Form1", "Image3", "Welcome to Tallimo");
    row("Form2", "Image1", "Move window");
    row("Form2", "Label6", "Close");
    row("Form2", "Image2", "Scroll Up");
    row("Form2", "Image3", "Scroll Down");
    row("Form2", "Picture1", "Follow these 3 easy steps");
    row("frmAbout", "Label6", "Close");
    row("frmAbout", "Image1", "Tallimo logo");
    row("Invalid", "Image1", "Move window");
    row("Invalid", "Label2", "Close");
}

void TestAccessibility::namesOfControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);

    // The welcome picture shows until a calculator is chosen, so the main window is read before the others open.
    if (window == QLatin1String("Form1")) {
        QCOMPARE(accessibleName(control.isEmpty() ? m_form : m_form->control<QWidget>(control)), name);
        return;
    }
    const QList<FramelessWindow *> windows = openEveryWindow();
    const auto open = std::find_if(windows.cbegin(), windows.cend(),
                                   [&](const FramelessWindow *w) { return w->objectName() == window; });
    QVERIFY(open != windows.cend());
    QCOMPARE(accessibleName(control.isEmpty() ? *open : (*open)->control<QWidget>(control)), name);
}

void TestAccessibility::everyControlToReadOrUseIsNamed()
{
    // The main window before and after a calculator is chosen; the others as they open.
    for (int step = 0; step < 2; ++step) {
        QList<FramelessWindow *> windows = {m_form};
        if (step == 1)
            windows = openEveryWindow();
        for (FramelessWindow *window : windows) {
            for (QWidget *control : window->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                const QString where = window->objectName() + QLatin1Char(' ') + control->objectName();
                if (!control->isVisible() || decorations.contains(control->objectName()))
                    continue;
                QVERIFY2(!accessibleName(control).trimmed().isEmpty(), qPrintable(where));
            }
        }
    }
}

void TestAccessibility::fieldsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("resultName");

    QTest::newRow("Simple Interest") << 1 << QStringList{"Principal", "Interest Rate %", "Time in Years"} << "Interest";
    QTest::newRow("Compound Interest") << 2
                                       << QStringList{"Principal", "Interest Rate %", "Time in Years",
                                                      "Compoundings per Year"}
                                       << "Balance";
    QTest::newRow("Effective Rate") << 3 << QStringList{"Interest Rate %", "Total Compoundings"} << "Effective Rate";
    QTest::newRow("Amortized Loan") << 4 << QStringList{"Amount Borrowed", "Interest Rate %", "Number of Payments"}
                                    << "Loan Payment";
    QTest::newRow("Remaining Balance") << 5
                                       << QStringList{"Monthly Payment Amount", "Interest Rate %", "Number of Payments",
                                                      "Number of Payments Made"}
                                       << "Remaining Balance";
}

void TestAccessibility::fieldsAreNamedByTheirCaptions()
{
    QFETCH(int, entry);
    QFETCH(QStringList, fields);
    QFETCH(QString, resultName);

    // Another calculator first, so that every name has to change.
    choose(entry == 5 ? 1 : 5);
    choose(entry);
    for (int row = 1; row <= fields.size(); ++row) {
        QCOMPARE(accessibleName(field(row)), fields[row - 1]);
        // The caption is the field's label, as a screen reader finds it through the relation.
        const auto labels = QAccessible::queryAccessibleInterface(field(row))->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), label(QStringLiteral("Label%1").arg(8 + row)));
    }
    QCOMPARE(accessibleName(result()), resultName);
    QCOMPARE(accessibleDescription(result()), QStringLiteral("Click to calculate"));
}

void TestAccessibility::aNewCaptionIsAnnounced()
{
    choose(2);
    announcements().clear();
    choose(3);
    QCOMPARE(announced(QAccessible::NameChanged, QStringLiteral("Text1")), QStringList{"Interest Rate %"});
    QCOMPARE(announced(QAccessible::NameChanged, QStringLiteral("Text2")), QStringList{"Total Compoundings"});
    QCOMPARE(announced(QAccessible::NameChanged, QStringLiteral("Label14")), QStringList{"Effective Rate"});
}

void TestAccessibility::theResultIsAnnounced()
{
    choose(2);
    for (int row = 1; row <= 4; ++row)
        QTest::keyClicks(field(row), QStringList{"1000", "5", "10", "12"}[row - 1]);
    announcements().clear();

    clickResult();
    QCOMPARE(result()->text(), QStringLiteral("$ 1,647.01"));
    QCOMPARE(accessibleName(result()), QStringLiteral("Balance"));
    QCOMPARE(accessibleDescription(result()), result()->text());
    QCOMPARE(announced(QAccessible::DescriptionChanged, QStringLiteral("Label14")), QStringList{"$ 1,647.01"});

    // The same result again is nothing new.
    clickResult();
    QCOMPARE(announced(QAccessible::DescriptionChanged, QStringLiteral("Label14")).size(), 1);

    // An edit resets the result once, not once a key.
    announcements().clear();
    QTest::keyClicks(field(2), QStringLiteral(".25"));
    QCOMPARE(accessibleDescription(result()), QStringLiteral("Click to calculate"));
    QCOMPARE(announced(QAccessible::DescriptionChanged, QStringLiteral("Label14")), QStringList{"Click to calculate"});

    announcements().clear();
    clickResult();
    QCOMPARE(accessibleDescription(result()), result()->text());
    QCOMPARE(announced(QAccessible::DescriptionChanged, QStringLiteral("Label14")), QStringList{result()->text()});
}

void TestAccessibility::aFailedCalculationKeepsTheResult()
{
    choose(4);
    announcements().clear();
    clickResult();
    QCOMPARE(accessibleDescription(result()), QStringLiteral("Click to calculate"));
    QVERIFY(announced(QAccessible::DescriptionChanged, QStringLiteral("Label14")).isEmpty());
    // The invalid-entry window that opens is announced as it shows.
    QVERIFY(std::any_of(announcements().cbegin(), announcements().cend(), [](const Announcement &a) {
        return a.type == QAccessible::ObjectShow && a.control == QLatin1String("Invalid");
    }));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
