// What assistive technology is told about the windows: the accessible name of every control a person reads or
// uses, the names of the fields and of the result field following the chosen calculator, the announcement of a
// new result and of its reset, the roles and actions through which the windows are used without a pointer, the
// order in which the controls are read, and which calculator is the checked menu entry; and in the schedule window,
// a loan's rate changes.

#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "invalid.h"
#include "label.h"
#include "textfield.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTimer>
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

// The announced changes of a check, each as the control's name and its check then: "Label2 checked".
QStringList &checkChanges()
{
    static QStringList list;
    return list;
}

void recordAnnouncement(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!event->object() || !iface)
        return;
    announcements().append({event->type(), event->object()->objectName(), iface->text(QAccessible::Name),
                            iface->text(QAccessible::Description)});
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked)
        checkChanges().append(event->object()->objectName() +
                              QLatin1String(iface->state().checked ? " checked" : " unchecked"));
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

QAccessibleActionInterface *actions(QWidget *control)
{
    return QAccessible::queryAccessibleInterface(control)->actionInterface();
}

void press(QWidget *control)
{
    actions(control)->doAction(QAccessibleActionInterface::pressAction());
}

// What can be seen of the open windows: each one by name, with the place, visibility, text and text colour of its
// controls and the text of its fields.
QStringList whatIsShown()
{
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = qobject_cast<FramelessWindow *>(widget);
        if (!window || !window->isVisible())
            continue;
        for (QWidget *control : window->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            QString state = QStringLiteral("%1 %2 %3 %4")
                                .arg(window->objectName(), control->objectName())
                                .arg(control->isVisible())
                                .arg(twips::geometry(control).top);
            if (auto *label = qobject_cast<Label *>(control))
                state += QLatin1Char(' ') + label->text() + QLatin1Char(' ') + label->foreColor().name();
            else if (auto *field = qobject_cast<TextField *>(control))
                state += QLatin1Char(' ') + field->text();
            shown.append(state);
        }
    }
    shown.sort();
    return shown;
}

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
    void aShownResultIsCopiedByItsAction();
    void rolesNamesAndActions_data();
    void rolesNamesAndActions();
    void pressingDoesWhatAClickDoes_data();
    void pressingDoesWhatAClickDoes();
    void aHiddenControlIsNotPressed();
    void aLabelOffersItsOwnActions_data();
    void aLabelOffersItsOwnActions();
    void pressingAnArrowScrollsAStretch_data();
    void pressingAnArrowScrollsAStretch();
    void controlsAreReadInTheOrderSeen_data();
    void controlsAreReadInTheOrderSeen();
    void aPointFindsTheControlInFront();
    void theChosenCalculatorIsChecked();
    void rateChangesAreReadInTheOrderSeen();

private:
    Label *label(const QString &name) const { return m_form->control<Label>(name); }
    TextField *field(int row) const { return m_form->control<TextField>(QStringLiteral("Text%1").arg(row)); }
    Label *result() const { return label(QStringLiteral("Label14")); }
    void choose(int entry) { QTest::mouseClick(label(QStringLiteral("Label%1").arg(entry)), Qt::LeftButton); }
    void clickResult() { QTest::mouseClick(result(), Qt::LeftButton); }
    // Opens the other three windows beside the main window: help, About and, through a failed calculation, the
    // invalid-entry window.
    QList<FramelessWindow *> openEveryWindow();
    // A control of an open window, by the names of both; nullptr when there is none.
    QWidget *openControl(const QString &window, const QString &control) const;
    // Brings the windows into a state by steps: "help" and "about" open those windows, "invalid" opens the
    // invalid-entry window through a failed calculation, "fill" chooses Compound Interest and types its entries,
    // "scroll N" scrolls the open help window's content up N steps.
    void prepare(const QStringList &steps);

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

QWidget *TestAccessibility::openControl(const QString &window, const QString &control) const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *open = qobject_cast<FramelessWindow *>(widget);
        if (open && open->isVisible() && open->objectName() == window)
            return control.isEmpty() ? open : open->control<QWidget>(control);
    }
    return nullptr;
}

void TestAccessibility::prepare(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step == QLatin1String("help"))
            QTest::mouseClick(label(QStringLiteral("Label8")), Qt::LeftButton);
        else if (step == QLatin1String("about"))
            QTest::mouseClick(label(QStringLiteral("Label7")), Qt::LeftButton);
        else if (step == QLatin1String("invalid")) {
            choose(4);
            clickResult();
        } else if (step == QLatin1String("fill")) {
            choose(2);
            for (int row = 1; row <= 4; ++row)
                QTest::keyClicks(field(row), QStringList{"1000", "5", "10", "12"}[row - 1]);
        } else if (step.startsWith(QLatin1String("scroll "))) {
            auto *help = qobject_cast<Form2 *>(openControl(QStringLiteral("Form2"), QString()));
            QVERIFY(help);
            for (int i = step.mid(7).toInt(); i > 0; --i)
                help->scrollUpTick();
        }
    }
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

void TestAccessibility::aShownResultIsCopiedByItsAction()
{
    const QString press = QAccessibleActionInterface::pressAction();
    prepare({"fill"});
    QCOMPARE(actions(result())->actionNames(), QStringList{press});

    clickResult();
    QCOMPARE(actions(result())->actionNames(),
             (QStringList{press, QStringLiteral("Copy"), QStringLiteral("Schedule…")}));
    QGuiApplication::clipboard()->clear();
    actions(result())->doAction(QStringLiteral("Copy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("$ 1,647.01"));

    // An edit takes the result away, and with it what there was to copy.
    QTest::keyClicks(field(4), QStringLiteral("0"));
    QCOMPARE(actions(result())->actionNames(), QStringList{press});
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

void TestAccessibility::rolesNamesAndActions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("actionNames");

    const QStringList pressable = {QAccessibleActionInterface::pressAction()};
    auto row = [](const char *window, const char *control, QAccessible::Role role, const char *name,
                  const QStringList &actionNames) {
        QTest::addRow("%s %s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(control) << role
                                                << QString::fromLatin1(name) << actionNames;
    };
    row("Form1", "", QAccessible::Window, "Tallimo", {});
    row("Form2", "", QAccessible::Dialog, "Tallimo Help", {});
    row("frmAbout", "", QAccessible::Dialog, "About Tallimo", {});
    row("Invalid", "", QAccessible::Dialog, "Error: Invalid Entry", {});
    row("Form1", "Label1", QAccessible::MenuItem, "Simple Interest", pressable);
    row("Form1", "Label2", QAccessible::MenuItem, "Compound Interest", pressable);
    row("Form1", "Label3", QAccessible::MenuItem, "Effective Rate", pressable);
    row("Form1", "Label4", QAccessible::MenuItem, "Amortized Loan", pressable);
    row("Form1", "Label5", QAccessible::MenuItem, "Remaining Balance", pressable);
    row("Form1", "Label8", QAccessible::MenuItem, "Help", pressable);
    row("Form1", "Label7", QAccessible::MenuItem, "About", pressable);
    row("Form1", "Label6", QAccessible::MenuItem, "Exit", pressable);
    row("Form1", "Label14", QAccessible::PushButton, "Loan Payment", pressable);
    row("Form2", "Label6", QAccessible::PushButton, "Close", pressable);
    row("Form2", "Image2", QAccessible::PushButton, "Scroll Up", pressable);
    row("Form2", "Image3", QAccessible::PushButton, "Scroll Down", pressable);
    row("frmAbout", "Label6", QAccessible::PushButton, "Close", pressable);
    row("Invalid", "Label2", QAccessible::PushButton, "Close", pressable);
    // What a click does nothing on is read, not pressed.
    row("Form1", "Label13", QAccessible::StaticText, "Loan Payment   =", {});
    row("Form1", "Image2", QAccessible::Client, "Move window", {});
    row("Form2", "Label1", QAccessible::StaticText, "Tallimo  Help", {});
    row("Form2", "Label2", QAccessible::StaticText, "Simple Interest:", {});
    row("Invalid", "Label3", QAccessible::StaticText, "Error:   Invalid Entry", {});
    row("frmAbout", "Label2", QAccessible::StaticText, "1.0", {});
}

void TestAccessibility::rolesNamesAndActions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QStringList, actionNames);

    openEveryWindow();
    QWidget *widget = openControl(window, control);
    QVERIFY(widget);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames(), actionNames);
    // A screen reader finds the windows among the application's children, as a frame or dialog.
    if (control.isEmpty())
        QVERIFY(QAccessible::queryAccessibleInterface(qApp)->indexOfChild(iface) >= 0);
}

void TestAccessibility::pressingDoesWhatAClickDoes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("steps");

    auto row = [](const char *window, const char *control, const QStringList &steps) {
        QTest::addRow("%s %s", window, control) << QString::fromLatin1(window) << QString::fromLatin1(control) << steps;
    };
    for (const char *entry : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        row("Form1", entry, {"fill"});
    row("Form1", "Label14", {"fill"});
    row("Form1", "Label8", {});
    row("Form1", "Label7", {});
    row("Form1", "Label6", {"help", "about", "fill"});
    row("Form2", "Label6", {"help", "about"});
    row("frmAbout", "Label6", {"help", "about"});
    // The entries typed after the failed calculation are what Close empties.
    row("Invalid", "Label2", {"invalid", "fill"});
}

void TestAccessibility::pressingDoesWhatAClickDoes()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QStringList, steps);

    prepare(steps);
    const QStringList before = whatIsShown();
    QWidget *target = openControl(window, control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    const QStringList clicked = whatIsShown();
    QVERIFY(clicked != before);

    // The same again from the start, pressed by assistive technology this time.
    cleanup();
    init();
    prepare(steps);
    QCOMPARE(whatIsShown(), before);
    press(openControl(window, control));
    QCOMPARE(whatIsShown(), clicked);
    // No control takes the keyboard focus by being pressed; a window may keep it itself.
    const QWidget *focused = QApplication::focusWidget();
    QVERIFY(!focused || focused->isWindow());
}

void TestAccessibility::aHiddenControlIsNotPressed()
{
    // The result field is hidden until a calculator is chosen; a hidden menu entry stands for any hidden control.
    QCOMPARE(actions(result())->actionNames(), QStringList());
    Label *entry = label(QStringLiteral("Label3"));
    entry->hide();
    QCOMPARE(actions(entry)->actionNames(), QStringList());
    const QStringList before = whatIsShown();
    press(entry);
    QCOMPARE(whatIsShown(), before);
    entry->show();
    press(entry);
    QCOMPARE(entry->foreColor(), QColor(Qt::yellow));
}

void TestAccessibility::aLabelOffersItsOwnActions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("offeredAs");

    QTest::newRow("mnemonic") << "&Copy" << true << true << "Copy";
    QTest::newRow("plain") << "Copy" << true << true << "Copy";
    QTest::newRow("doubled ampersand") << "Save && &Quit" << true << true << "Save & Quit";
    QTest::newRow("disabled") << "&Copy" << false << true << "";
    QTest::newRow("hidden") << "&Copy" << true << false << "";
}

void TestAccessibility::aLabelOffersItsOwnActions()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(QString, offeredAs);

    choose(2);
    auto *action = new QAction(text, result());
    action->setEnabled(enabled);
    action->setVisible(visible);
    result()->addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);

    const QString press = QAccessibleActionInterface::pressAction();
    if (offeredAs.isEmpty()) {
        QCOMPARE(actions(result())->actionNames(), QStringList{press});
        actions(result())->doAction(text);
        actions(result())->doAction(QStringLiteral("Copy"));
        QCOMPARE(triggered.size(), 0);
        return;
    }
    // Pressing stays the first action, the one a screen reader does by default.
    QCOMPARE(actions(result())->actionNames(), (QStringList{press, offeredAs}));
    actions(result())->doAction(offeredAs);
    QCOMPARE(triggered.size(), 1);
    // Its own action is not a press: nothing is calculated.
    QCOMPARE(result()->foreColor(), QColor(0x80, 0x80, 0x80));
    // An action taken away is no longer offered.
    result()->removeAction(action);
    QCOMPARE(actions(result())->actionNames(), QStringList{press});
}

void TestAccessibility::pressingAnArrowScrollsAStretch_data()
{
    QTest::addColumn<QStringList>("arrows");
    QTest::addColumn<int>("firstTermTop");

    // The first term starts at 1080 twips; a press scrolls 20 ticks of 100 twips, or up to where holding the
    // arrow stops: the guide picture's top above 700 twips, the first term's top below 1070 twips.
    QTest::newRow("up") << QStringList{"Image2"} << 1080 - 2000;
    QTest::newRow("up twice") << QStringList{"Image2", "Image2"} << 1080 - 4000;
    QTest::newRow("up to the end") << QStringList{"Image2", "Image2", "Image2", "Image2"} << 1080 - 6600;
    QTest::newRow("up and back") << QStringList{"Image2", "Image3"} << 1080;
    QTest::newRow("down at the top") << QStringList{"Image3"} << 1180;
}

void TestAccessibility::pressingAnArrowScrollsAStretch()
{
    QFETCH(QStringList, arrows);
    QFETCH(int, firstTermTop);

    prepare({"help"});
    auto *help = qobject_cast<FramelessWindow *>(openControl(QStringLiteral("Form2"), QString()));
    QVERIFY(help);
    auto *up = help->findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *down = help->findChild<QTimer *>(QStringLiteral("Timer2"));
    for (const QString &arrow : arrows) {
        press(help->control<QWidget>(arrow));
        QVERIFY(up->isActive() || down->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!up->isActive() && !down->isActive(), 5000);
    }
    QCOMPARE(twips::geometry(help->control<QWidget>(QStringLiteral("Label2"))).top, firstTermTop);
    // Every scrolling control moved with it.
    QCOMPARE(twips::geometry(help->control<QWidget>(QStringLiteral("Picture1"))).top, 7200 + firstTermTop - 1080);
}

void TestAccessibility::controlsAreReadInTheOrderSeen_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");

    // The menu column, its entries as they are seen; then the panel: banner, welcome picture, and row by row each
    // row bar, caption and field; the result caption before the result field. The same before and after a choice.
    const QStringList main = {"Image1",  "Label1",  "Label2", "Label3",  "Label4",  "Label5", "Label8",
                              "Label7",  "Label6",  "Image2", "Image3",  "Image4",  "Label9", "Text1",
                              "Image5",  "Label10", "Text2",  "Image6",  "Label11", "Text3",  "Image7",
                              "Label12", "Text4",   "Image8", "Label13", "Label14", "Label15"};
    QTest::newRow("main window") << QStringList() << "Form1" << main;
    QTest::newRow("main window, a calculator chosen") << QStringList{"fill"} << "Form1" << main;
    // The title and "X", the banner, the glossary with each term before its explanation, the guide picture, and
    // then the yellow rule and the scroll track with its arrows.
    const QStringList help = {"Label1",  "Label6",  "Image1",   "LabelLeft", "Label2",     "Label4",  "Label3",
                              "Label5",  "Label9",  "Label10",  "Label7",    "Label8",     "Label11", "Label12",
                              "Label13", "Label14", "Picture1", "Line1",     "LabelRight", "Image2",  "Image3"};
    QTest::newRow("help") << QStringList{"help"} << "Form2" << help;
    // Scrolled, the first terms pass behind the banner and above the window; they are read as before.
    QTest::newRow("help, scrolled a little") << QStringList{"help", "scroll 7"} << "Form2" << help;
    QTest::newRow("help, scrolled to the end") << QStringList{"help", "scroll 66"} << "Form2" << help;
    QTest::newRow("about") << QStringList{"about"} << "frmAbout"
                           << QStringList{"Label6", "Image1", "Label1", "Label2", "Label3", "Label5", "Label4"};
    QTest::newRow("invalid entry") << QStringList{"invalid"} << "Invalid"
                                   << QStringList{"Image1", "Label1", "Label3", "Label2"};
}

void TestAccessibility::controlsAreReadInTheOrderSeen()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, window);
    QFETCH(QStringList, order);

    prepare(steps);
    QWidget *open = openControl(window, QString());
    QVERIFY(open);
    const QObjectList stackedBefore = static_cast<FramelessWindow *>(open)->client()->children();
    // As a screen reader walks the tree: from the window to the area that holds the controls, and through its
    // children one by one.
    QAccessibleInterface *windowInterface = QAccessible::queryAccessibleInterface(open);
    QCOMPARE(windowInterface->childCount(), 1);
    QAccessibleInterface *area = windowInterface->child(0);
    QCOMPARE(area->object(), static_cast<FramelessWindow *>(open)->client());
    QStringList read;
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface *control = area->child(i);
        QVERIFY(control);
        read.append(control->object()->objectName());
        // Each control knows its place: the way back from a control to its neighbours.
        QCOMPARE(area->indexOfChild(control), i);
        QCOMPARE(control->parent()->object(), area->object());
    }
    QCOMPARE(read, order);
    QVERIFY(!area->child(area->childCount()));
    // Only what is read changed: the controls are stacked, and so painted, as they were.
    QCOMPARE(static_cast<FramelessWindow *>(open)->client()->children(), stackedBefore);
}

void TestAccessibility::aPointFindsTheControlInFront()
{
    choose(2);
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(m_form->client());
    auto at = [&](QWidget *control, QPoint offset = {5, 5}) {
        const QPoint point = control->mapToGlobal(offset);
        QAccessibleInterface *found = area->childAt(point.x(), point.y());
        return found ? found->object()->objectName() : QString();
    };
    // A menu entry lies on the menu picture, a field and a caption on their row bar.
    QCOMPARE(at(label(QStringLiteral("Label3"))), QStringLiteral("Label3"));
    QCOMPARE(at(field(2)), QStringLiteral("Text2"));
    QCOMPARE(at(label(QStringLiteral("Label10")), {label(QStringLiteral("Label10"))->width() - 3, 5}),
             QStringLiteral("Label10"));
    QCOMPARE(at(m_form->control<QWidget>(QStringLiteral("Image1")), {10, 10}), QStringLiteral("Image1"));
    // The welcome picture is hidden once a calculator is chosen: not found where it was.
    QCOMPARE(at(m_form->control<QWidget>(QStringLiteral("Image3")), {5, 500 / 15}), QString());
}

void TestAccessibility::theChosenCalculatorIsChecked()
{
    auto checked = [this] {
        QStringList names;
        for (int i = 1; i <= 8; ++i) {
            const QAccessible::State state =
                QAccessible::queryAccessibleInterface(label(QStringLiteral("Label%1").arg(i)))->state();
            // The five calculators are checkable, Help, About and Exit not.
            if (bool(state.checkable) != (i <= 5))
                return QStringList{QStringLiteral("Label%1 wrongly checkable or not").arg(i)};
            if (state.checked)
                names.append(QStringLiteral("Label%1").arg(i));
        }
        return names;
    };
    // Before the first choice nothing is chosen.
    QCOMPARE(checked(), QStringList());

    checkChanges().clear();
    choose(2);
    QCOMPARE(checked(), QStringList{"Label2"});
    QCOMPARE(checkChanges(), QStringList{"Label2 checked"});

    checkChanges().clear();
    press(label(QStringLiteral("Label5")));
    QCOMPARE(checked(), QStringList{"Label5"});
    QCOMPARE(checkChanges(), (QStringList{"Label2 unchecked", "Label5 checked"}));

    // Choosing it again changes nothing to announce.
    checkChanges().clear();
    choose(5);
    QCOMPARE(checked(), QStringList{"Label5"});
    QCOMPARE(checkChanges(), QStringList());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

void TestAccessibility::rateChangesAreReadInTheOrderSeen()
{
    choose(4);
    for (int row = 1; row <= 3; ++row)
        QTest::keyClicks(field(row), QStringList{"200000", "6", "360"}[row - 1]);
    clickResult();
    QTest::mouseClick(label(QStringLiteral("Label15")), Qt::LeftButton);
    auto *schedule = qobject_cast<FramelessWindow *>(openControl(QStringLiteral("frmSchedule"), QString()));
    QVERIFY(schedule);
    announcements().clear();
    QTest::keyClicks(schedule->control<TextField>(QStringLiteral("Text7")), QStringLiteral("61"));
    QTest::keyClicks(schedule->control<TextField>(QStringLiteral("Text8")), QStringLiteral("7.5"));

    // As a screen reader walks the window: the table, then each change beside it as it is seen, its captions and
    // fields from the left and its remove button, the empty row for the next change, and the chart under them. Each
    // field is named by its caption and its change.
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(schedule)->child(0);
    QStringList read;
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface *control = area->child(i);
        if (!control->state().invisible)
            read.append(control->object()->objectName() + QLatin1Char(' ') + control->text(QAccessible::Name));
    }
    const QStringList seen{"Table1 Schedule",
                           "Label14 From payment",
                           "Text7 From payment, rate change 1",
                           "Label15 rate",
                           "Text8 rate, rate change 1",
                           "Label16 %",
                           "Label17 over",
                           "Text9 over, rate change 1",
                           "Button6 Remove rate change 1",
                           "Label18 From payment",
                           "Text10 From payment, rate change 2",
                           "Label19 rate",
                           "Text11 rate, rate change 2",
                           "Label20 %",
                           "Label21 over",
                           "Text12 over, rate change 2",
                           "Chart1 Chart"};
    const qsizetype table = read.indexOf(seen.first());
    QVERIFY2(table >= 0, qPrintable(read.join(QLatin1Char('\n'))));
    QCOMPARE(read.mid(table, seen.size()), seen);
    // The totals are read out as they change with the keys.
    QVERIFY(announced(QAccessible::DescriptionChanged, QStringLiteral("Label3"))
                .contains(QStringLiteral("Payments of $ 1,199.10, then $ 1,375.33 from payment 61: $ 284,542.80 of "
                                         "interest, $ 52,865.76 more than as agreed.")));
}
