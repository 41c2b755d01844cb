// Every text that the windows draw in the system's colours stays readable whatever the desktop's palette: light,
// dark or high contrast. The contrast is measured on the drawn pixels, glyphs against what lies behind them, in
// windows opened under the palette; windows that were open when the palette changed, as when the desktop switches
// its theme, look the same.

#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "frmschedule.h"
#include "invalid.h"
#include "label.h"
#include "readability.h"
#include "textfield.h"
#include "windowtesting.h"

#include <QApplication>
#include <QHash>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>
#include <array>

namespace {

// A palette of the given window, text and field colours for every colour group.
QPalette paletteOf(const QColor &window, const QColor &text, const QColor &field, const QColor &fieldText)
{
    QPalette palette(text, window, window.lighter(130), window.darker(130), window.darker(115), text, text, field,
                     window);
    palette.setColor(QPalette::Text, fieldText);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// The palettes under test, by name; "light" is the application's own at start-up.
QHash<QString, QPalette> &palettes()
{
    static QHash<QString, QPalette> all;
    return all;
}

void addPalettes()
{
    palettes().insert(QStringLiteral("light"), QApplication::palette());
    // A dark theme's (GNOME's, as Qt's GTK platform theme gives it): near-white text on dark grey, dark fields.
    palettes().insert(QStringLiteral("dark"), paletteOf(QColor(0x32, 0x32, 0x32), QColor(0xF0, 0xF0, 0xF0),
                                                        QColor(0x24, 0x24, 0x24), QColor(0xF0, 0xF0, 0xF0)));
    // A high-contrast theme's: white on black, yellow text in fields.
    palettes().insert(QStringLiteral("high contrast"),
                      paletteOf(Qt::black, Qt::white, Qt::black, QColor(0xFF, 0xFF, 0x00)));
    // A light theme with mid-grey text: readable on white (4.74:1), not on the pale yellow and green (4.49, 4.13).
    palettes().insert(QStringLiteral("grey text"), paletteOf(QColor(0xF6, 0xF5, 0xF4), QColor(0x73, 0x73, 0x73),
                                                             QColor(0xDD, 0xDD, 0xDD), QColor(0x73, 0x73, 0x73)));
}

// The text of a label or a text field.
QString textOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    return qobject_cast<QLineEdit *>(control)->text();
}

void setTextOf(QWidget *control, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else
        qobject_cast<QLineEdit *>(control)->setText(text);
}

struct Contrast {
    double ratio = 1;
    QColor glyphs;
    int glyphPixels = 0;
};

// How much of a pixel the glyph covers, 0 to 1, from the pixel, the glyph's colour and what lies behind it, by the
// colour component in which the two differ most.
double coverage(const QColor &pixel, const QColor &glyph, const QColor &behind)
{
    const std::array<std::array<int, 3>, 3> components = {{{pixel.red(), glyph.red(), behind.red()},
                                                           {pixel.green(), glyph.green(), behind.green()},
                                                           {pixel.blue(), glyph.blue(), behind.blue()}}};
    const auto widest = std::max_element(components.cbegin(), components.cend(), [](const auto &a, const auto &b) {
        return qAbs(a[1] - a[2]) < qAbs(b[1] - b[2]);
    });
    const auto [p, g, b] = *widest;
    return g == b ? 1.0 : double(p - b) / (g - b);
}

// The contrast of a control's text as drawn: its window is drawn with the text and without it, and the pixels that
// differ inside the control's box (less its border) are the glyphs'. The one that stands out most from what lies
// behind it gives the text's colour; the ratio is the least contrast of that colour with what lies behind the
// glyphs' cores, the pixels they cover at least three quarters of.
Contrast measure(QWidget *control)
{
    QWidget *window = control->window();
    const QRect box = QRect(control->mapTo(window, control->contentsRect().topLeft()), control->contentsRect().size())
                          .intersected(window->rect());
    const QImage with = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = textOf(control);
    setTextOf(control, QString());
    const QImage without = window->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
    setTextOf(control, text);

    QList<std::pair<QColor, QColor>> differing; // (glyph pixel, what lies behind it)
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                differing.append({QColor(with.pixel(x, y)), QColor(without.pixel(x, y))});
    Contrast contrast;
    if (differing.isEmpty())
        return contrast; // nothing of the text shows
    contrast.glyphs =
        std::max_element(differing.cbegin(), differing.cend(), [](const auto &a, const auto &b) {
            return readability::contrastRatio(a.first, a.second) < readability::contrastRatio(b.first, b.second);
        })->first;
    contrast.ratio = 21;
    for (const auto &[pixel, behind] : differing) {
        if (coverage(pixel, contrast.glyphs, behind) < 0.75)
            continue;
        ++contrast.glyphPixels;
        contrast.ratio = std::min(contrast.ratio, readability::contrastRatio(contrast.glyphs, behind));
    }
    return contrast;
}

} // namespace

class TestThemes final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void contrastRatio_data();
    void contrastRatio();
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void aWindowOpenedUnderAPaletteLooksAsOneThatFollowedIt_data();
    void aWindowOpenedUnderAPaletteLooksAsOneThatFollowedIt();
    void theGuidePictureStaysOnALightFace_data();
    void theGuidePictureStaysOnALightFace();
    void backToLightEveryPixelAndTheStateComeBack();
    void theScheduleTableIsReadable_data();
    void theScheduleTableIsReadable();
    void theRateChangesAreReadable_data();
    void theRateChangesAreReadable();

private:
    // The five windows, the main one with Compound Interest chosen, four numbers typed and the result shown, and the
    // schedule of that result with a deposit each month.
    struct Windows {
        QPointer<Form1> main;
        QPointer<Invalid> invalid;
        QPointer<Form2> help;
        QPointer<frmAbout> about;
        QPointer<frmSchedule> schedule;

        QList<FramelessWindow *> all() const { return {main, invalid, help, about, schedule}; }
        FramelessWindow *byName(const QString &name) const
        {
            for (FramelessWindow *window : all())
                if (window->objectName() == name)
                    return window;
            return nullptr;
        }
    };
    static Windows openWindows();
    static void closeWindows(Windows &windows);
    // The windows opened under a palette, kept open for the rows of that palette.
    const Windows &openedUnder(const QString &palette);

    // Opened under the light palette, they follow every change of it.
    Windows m_open;
    QHash<QString, Windows> m_openedUnder;
};

TestThemes::Windows TestThemes::openWindows()
{
    Windows windows{new Form1, new Invalid, new Form2, new frmAbout, nullptr};
    for (FramelessWindow *window : windows.all()) {
        if (!window)
            continue;
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("%s was not shown", qPrintable(window->objectName()));
    }
    QTest::mouseClick(windows.main->control<Label>(QStringLiteral("Label2")), Qt::LeftButton);
    const char *typed[] = {"1000", "5", "10", "12"};
    for (int row = 1; row <= 4; ++row)
        QTest::keyClicks(windows.main->control<TextField>(QStringLiteral("Text%1").arg(row)), typed[row - 1]);
    QTest::mouseClick(windows.main->control<Label>(QStringLiteral("Label14")), Qt::LeftButton);
    // The schedule this main window opens: the one that was not there before.
    const QWidgetList before = QApplication::topLevelWidgets();
    QTest::mouseClick(windows.main->control<Label>(QStringLiteral("Label15")), Qt::LeftButton);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *schedule = qobject_cast<frmSchedule *>(widget); schedule && !before.contains(schedule))
            windows.schedule = schedule;
    }
    if (!windows.schedule || !QTest::qWaitForWindowExposed(windows.schedule))
        qFatal("the schedule was not shown");
    // A deposit each month typed into its what-if entry; then the keyboard goes back to the table, so that no text
    // cursor blinks in the field measured.
    QTest::keyClicks(windows.schedule->control<TextField>(QStringLiteral("Text6")), QStringLiteral("100"));
    windows.schedule->control<QWidget>(QStringLiteral("Table1"))->setFocus();
    return windows;
}

void TestThemes::closeWindows(Windows &windows)
{
    for (FramelessWindow *window : windows.all())
        if (window)
            window->close();
    deleteClosedWindows();
}

const TestThemes::Windows &TestThemes::openedUnder(const QString &palette)
{
    QApplication::setPalette(palettes().value(palette));
    if (!m_openedUnder.contains(palette))
        m_openedUnder.insert(palette, openWindows());
    return *m_openedUnder.find(palette);
}

void TestThemes::initTestCase()
{
    addPalettes();
    m_open = openWindows();
}

void TestThemes::cleanupTestCase()
{
    closeWindows(m_open);
    for (Windows &windows : m_openedUnder)
        closeWindows(windows);
}

void TestThemes::cleanup()
{
    QApplication::setPalette(palettes().value(QStringLiteral("light")));
}

void TestThemes::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // Just readable and just not: the greys either side of 4.5:1 on white.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.542;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.478;
    // Green weighs most in luminance, blue least.
    QTest::newRow("green on black") << QColor(0x00, 0xFF, 0x00) << QColor(Qt::black) << 15.3;
    QTest::newRow("blue on black") << QColor(0x00, 0x00, 0xFF) << QColor(Qt::black) << 2.444;
    QTest::newRow("the dark fields' text") << QColor(0x40, 0x40, 0x40) << QColor(0x24, 0x24, 0x24) << 1.497;
}

void TestThemes::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(readability::contrastRatio(a, b) - ratio) < 0.005,
             qPrintable(QString::number(readability::contrastRatio(a, b))));
}

void TestThemes::everyTextIsReadable_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");

    // Every control whose text is drawn in a system colour; the fixed colours of the main window's menu, captions
    // and result field are the design's own and do not change with the palette.
    const QList<std::pair<const char *, QStringList>> texts = {
        {"Form1", {"Text1", "Text2", "Text3", "Text4"}},
        {"Invalid", {"Label1", "Label3", "Label2"}},
        {"Form2",
         {"Label1", "Label6", "Label2", "Label3", "Label9", "Label7", "Label11", "Label13", "Label4", "Label5",
          "Label10", "Label8", "Label12", "Label14"}},
        {"frmAbout", {"Label1", "Label2", "Label3", "Label5", "Label4", "Label6"}},
        {"frmSchedule", {"Label1", "Label2", "Label3", "Label4", "Label13", "Text6"}},
    };
    for (const char *palette : {"light", "dark", "high contrast", "grey text"})
        for (const auto &[window, controls] : texts)
            for (const QString &control : controls)
                QTest::addRow("%s %s %s", palette, window, qPrintable(control))
                    << QString::fromLatin1(palette) << QString::fromLatin1(window) << control;
}

void TestThemes::everyTextIsReadable()
{
    QFETCH(QString, palette);
    QFETCH(QString, window);
    QFETCH(QString, control);

    QWidget *shown = openedUnder(palette).byName(window)->control<QWidget>(control);
    const Contrast contrast = measure(shown);
    qInfo("%s %s on %s: %.2f:1, glyphs %s", qPrintable(window), qPrintable(control), qPrintable(palette),
          contrast.ratio, qPrintable(contrast.glyphs.name()));
    const QString shot = keepScreenshot(shown->window()->grab().toImage(), palette + QLatin1Char('-') + window);
    QVERIFY2(contrast.ratio >= readability::minimumContrast,
             qPrintable(QStringLiteral("%1:1 (glyphs %2, %3 pixels); see %4")
                            .arg(contrast.ratio, 0, 'f', 2)
                            .arg(contrast.glyphs.name())
                            .arg(contrast.glyphPixels)
                            .arg(shot)));
}

void TestThemes::aWindowOpenedUnderAPaletteLooksAsOneThatFollowedIt_data()
{
    QTest::addColumn<QString>("palette");
    for (const char *palette : {"dark", "high contrast", "grey text"})
        QTest::newRow(palette) << QString::fromLatin1(palette);
}

void TestThemes::aWindowOpenedUnderAPaletteLooksAsOneThatFollowedIt()
{
    QFETCH(QString, palette);

    // Freshly opened: measuring every text above empties and fills the fields, which resets the result.
    QApplication::setPalette(palettes().value(palette));
    Windows opened = openWindows();
    const auto closeOpened = qScopeGuard([&opened] { closeWindows(opened); });
    // The schedule just opened has the keyboard, and its table shows its current cell: the one that followed does
    // not. Without the focus the two are drawn alike.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    for (FramelessWindow *followed : m_open.all()) {
        const QImage expected = followed->grab().toImage();
        const QImage actual = opened.byName(followed->objectName())->grab().toImage();
        QVERIFY2(actual == expected,
                 qPrintable(followed->objectName() + QStringLiteral(": see ") +
                            keepScreenshot(actual, QStringLiteral("opened-") + palette) + QStringLiteral(" and ") +
                            keepScreenshot(expected, QStringLiteral("followed-") + palette)));
    }
}

void TestThemes::theGuidePictureStaysOnALightFace_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<QColor>("face");

    // A light button face is the system's own; a dark one gives way to the light palette's.
    QTest::newRow("light") << "light" << palettes().value(QStringLiteral("light")).color(QPalette::Button);
    QTest::newRow("grey text") << "grey text" << QColor(0xF6, 0xF5, 0xF4);
    QTest::newRow("dark") << "dark" << QColor(0xEF, 0xEF, 0xEF);
    QTest::newRow("high contrast") << "high contrast" << QColor(0xEF, 0xEF, 0xEF);
}

void TestThemes::theGuidePictureStaysOnALightFace()
{
    QFETCH(QString, palette);
    QFETCH(QColor, face);

    QApplication::setPalette(palettes().value(palette));
    // The strip of the box that the guide picture leaves bare at its right.
    QWidget *box = m_open.help->control<QWidget>(QStringLiteral("Picture1"));
    const QImage drawn = box->grab().toImage();
    QCOMPARE(QColor(drawn.pixel(drawn.width() - 5, 10)), face);
}

void TestThemes::backToLightEveryPixelAndTheStateComeBack()
{
    QList<QImage> light;
    for (FramelessWindow *window : m_open.all())
        light.append(window->grab().toImage());

    for (const char *palette : {"dark", "high contrast", "grey text", "light"})
        QApplication::setPalette(palettes().value(QLatin1String(palette)));

    for (qsizetype i = 0; i < light.size(); ++i) {
        const QImage again = m_open.all().at(i)->grab().toImage();
        QVERIFY2(again == light.at(i), qPrintable(keepScreenshot(again, QStringLiteral("light-again"))));
    }
    // The colours that hold the state are the design's: the chosen calculator yellow, a shown result black.
    QCOMPARE(m_open.main->control<Label>(QStringLiteral("Label2"))->foreColor(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(m_open.main->control<Label>(QStringLiteral("Label1"))->foreColor(), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(m_open.main->control<Label>(QStringLiteral("Label14"))->foreColor(), QColor(0x00, 0x00, 0x00));
}

void TestThemes::theScheduleTableIsReadable_data()
{
    QTest::addColumn<QString>("palette");
    for (const char *palette : {"light", "dark", "high contrast", "grey text"})
        QTest::newRow(palette) << QString::fromLatin1(palette);
}

void TestThemes::theScheduleTableIsReadable()
{
    QFETCH(QString, palette);

    // The table's cells, its header, its selection, and the buttons' faces it draws on: each text colour against what
    // it is drawn on, in the schedule opened under the palette and in the one that followed it.
    for (frmSchedule *schedule : {openedUnder(palette).schedule.data(), m_open.schedule.data()}) {
        QApplication::setPalette(palettes().value(palette));
        auto *table = schedule->control<QTableView>(QStringLiteral("Table1"));
        const QPalette colours = table->palette();
        for (const auto &[text, behind] :
             {std::pair{QPalette::Text, QPalette::Base}, std::pair{QPalette::ButtonText, QPalette::Button},
              std::pair{QPalette::WindowText, QPalette::Button},
              std::pair{QPalette::HighlightedText, QPalette::Highlight}}) {
            const double ratio = readability::contrastRatio(colours.color(text), colours.color(behind));
            QVERIFY2(ratio >= readability::minimumContrast,
                     qPrintable(QStringLiteral("%1 on %2: %3:1").arg(int(text)).arg(int(behind)).arg(ratio)));
        }
        // The cells stay white, as the window does.
        QCOMPARE(colours.color(QPalette::Base), QColor(Qt::white));
    }
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"

void TestThemes::theRateChangesAreReadable_data()
{
    QTest::addColumn<QString>("palette");
    for (const char *palette : {"light", "dark", "high contrast", "grey text"})
        QTest::newRow(palette) << QString::fromLatin1(palette);
}

void TestThemes::theRateChangesAreReadable()
{
    QFETCH(QString, palette);

    // The schedule, shown under the palette, turns to a loan's: its list of rate changes is made then, in the
    // palette's colours, and a change is typed into it.
    QApplication::setPalette(palettes().value(palette));
    Windows opened = openWindows();
    const auto closeOpened = qScopeGuard([&opened] { closeWindows(opened); });
    QTest::mouseClick(opened.main->control<Label>(QStringLiteral("Label4")), Qt::LeftButton);
    const char *typed[] = {"200000", "6", "360"};
    for (int row = 1; row <= 3; ++row)
        QTest::keyClicks(opened.main->control<TextField>(QStringLiteral("Text%1").arg(row)), typed[row - 1]);
    QTest::mouseClick(opened.main->control<Label>(QStringLiteral("Label14")), Qt::LeftButton);
    auto *from = opened.schedule->control<TextField>(QStringLiteral("Text7"));
    QVERIFY(from->isVisible());
    QTest::keyClicks(from, QStringLiteral("61"));
    QTest::keyClicks(opened.schedule->control<TextField>(QStringLiteral("Text8")), QStringLiteral("7.5"));
    opened.schedule->control<QWidget>(QStringLiteral("Table1"))->setFocus();
    // The per-cent sign's strokes are too thin for a glyph's core to be measured: it is drawn in its row's captions'
    // colour, which is.
    const auto textColour = [&opened](const char *name) {
        return opened.schedule->control<QWidget>(QLatin1String(name))->palette().color(QPalette::WindowText);
    };
    QCOMPARE(textColour("Label16"), textColour("Label15"));
    for (const char *name : {"Label14", "Label15", "Label17", "Text7", "Text8"}) {
        const Contrast contrast = measure(opened.schedule->control<QWidget>(QLatin1String(name)));
        const QString shot = keepScreenshot(opened.schedule->grab().toImage(), palette + QStringLiteral("-changes"));
        QVERIFY2(contrast.ratio >= readability::minimumContrast,
                 qPrintable(QStringLiteral("%1: %2:1 (glyphs %3); see %4")
                                .arg(QLatin1String(name))
                                .arg(contrast.ratio, 0, 'f', 2)
                                .arg(contrast.glyphs.name(), shot)));
    }
}
