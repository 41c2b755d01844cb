// What the windows share: the regional settings read from a locale or a regional-settings panel, the click of a label,
// and the pictures embedded ready to draw.

#include "label.h"
#include "numbers.h"
#include "picture.h"
#include "pixels.h"
#include "systemsettings.h"

#include <QPainter>
#include <QtTest>

// Registers PanelNumberFormat with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it as a data column in panelNumberFormat_data.
Q_DECLARE_METATYPE(PanelNumberFormat)

class TestCommon final : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs each slot with the slot of the same name plus _data, runs the test once per row
    // that data slot adds, and hands over the row's columns through QFETCH.
    void regionalSettings_data();
    void regionalSettings();
    void unusableSymbols_data();
    void unusableSymbols();
    void panelNumberFormat_data();
    void panelNumberFormat();
    void labelClick_data();
    void labelClick();
    void embeddedPictures_data();
    void embeddedPictures();
    void damagedPixelsAreRefused();
    void stretchedPicture();
};

// Each row names a locale and gives the decimal symbol, the group symbol and the two group sizes
// it must yield: the size of the group next to the decimal symbol, then the size of every group
// beyond it.
void TestCommon::regionalSettings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("primary");
    QTest::addColumn<int>("secondary");

    QTest::newRow("English (United States)") << "en_US"
                                             << "."
                                             << "," << 3 << 3;
    QTest::newRow("German") << "de_DE"
                            << ","
                            << "." << 3 << 3;
    // U+202F is the narrow no-break space, so a group symbol is not taken to be a plain space or a
    // single byte.
    QTest::newRow("French") << "fr_FR"
                            << ","
                            << "\u202f" << 3 << 3;
    QTest::newRow("Swiss German") << "de_CH"
                                  << "."
                                  << "\u2019" << 3 << 3;
    // Primary 3, secondary 2: 1234567 is grouped as 12,34,567, one group of three next to the
    // decimal symbol and groups of two beyond it.
    QTest::newRow("Hindi (India)") << "hi_IN"
                                   << "."
                                   << "," << 3 << 2;
    // These symbols lie outside ASCII, so the std::string fields hold more than one byte per
    // symbol; QString::fromStdString reads those bytes back as UTF-8 for the comparison.
    QTest::newRow("Arabic (Egypt), symbols of two bytes") << "ar_EG"
                                                          << "٫"
                                                          << "٬" << 3 << 3;
    // No settings of its own: English (United States).
    QTest::newRow("C") << "C"
                       << "."
                       << "," << 3 << 3;
    QTest::newRow("POSIX") << "POSIX"
                           << "."
                           << "," << 3 << 3;
    // A name QLocale does not know, a malformed one and an empty one must all end with the same
    // symbols and sizes as C, not with a failure.
    QTest::newRow("unknown") << "xx_YY"
                             << "."
                             << "," << 3 << 3;
    QTest::newRow("malformed") << "@@@.garbage\n"
                               << "."
                               << "," << 3 << 3;
    QTest::newRow("empty") << ""
                           << "."
                           << "," << 3 << 3;
}

void TestCommon::regionalSettings()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(int, primary);
    QFETCH(int, secondary);

    // Besides the symbols and sizes, every row expects a leading zero and a leading minus,
    // whatever the locale.
    const calc::RegionalSettings settings = regionalSettingsOf(QLocale(locale));
    QCOMPARE(QString::fromStdString(settings.decimalSymbol), decimal);
    QCOMPARE(QString::fromStdString(settings.groupSymbol), group);
    QCOMPARE(settings.primaryGroupSize, primary);
    QCOMPARE(settings.secondaryGroupSize, secondary);
    QVERIFY(settings.leadingZero);
    QCOMPARE(settings.negativeForm, calc::NegativeForm::LeadingMinus);
}

// Rows give a decimal symbol and a group symbol, a sample number written with them, whether the
// pair can be used, and the primary group size expected; e.g. "1234567,890" has only its last
// group of three, so the size is 3 with no further groups.
void TestCommon::unusableSymbols_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("primary");

    // With no group symbol the sample has no groups, and the size read from it is 0.
    QTest::newRow("no group symbol: no grouping") << ","
                                                  << ""
                                                  << "1234567890" << true << 0;
    QTest::newRow("group symbol of three bytes") << ","
                                                 << " "
                                                 << "1 234 567 890" << true << 3;
    QTest::newRow("one group only") << "."
                                    << ","
                                    << "1234567,890" << true << 3;
    // This row and the three after it are unusable: no decimal symbol, both symbols alike, or a
    // digit in either.
    QTest::newRow("no decimal symbol") << ""
                                       << ","
                                       << "1,234,567,890" << false << 3;
    QTest::newRow("decimal and group symbols alike") << "."
                                                     << "."
                                                     << "1.234.567.890" << false << 3;
    QTest::newRow("a digit as the decimal symbol") << "5"
                                                   << ","
                                                   << "1,234,567,890" << false << 3;
    // The sample is 1,234,567,890 with "0" in each comma's place, so the separators cannot be told
    // from the digits.
    QTest::newRow("a digit in the group symbol") << "."
                                                 << "0"
                                                 << "1023402567020890" << false << 3;
}

void TestCommon::unusableSymbols()
{
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(QString, grouped);
    QFETCH(bool, usable);
    QFETCH(int, primary);

    const calc::RegionalSettings settings = regionalSettingsFrom(decimal, group, grouped);
    // For an unusable pair the whole result must equal englishUnitedStates(), so no field of the
    // rejected input may survive into it.
    if (!usable) {
        QCOMPARE(settings, calc::RegionalSettings::englishUnitedStates());
        return;
    }
    QCOMPARE(QString::fromStdString(settings.decimalSymbol), decimal);
    QCOMPARE(QString::fromStdString(settings.groupSymbol), group);
    QCOMPARE(settings.primaryGroupSize, primary);
    // Whatever the symbols, a result is written with them and without a crash.
    QVERIFY(!calc::formatFixed(1234567.891, 2, settings).empty());
}

// Each PanelNumberFormat holds, as the rows show, the decimal symbol, the group symbol, the
// grouping ("3;0" threes throughout, "3;2;0" three then twos, "3" one group only, "0;0" none), a
// leading-zero flag, and a negative form: "0" parentheses, "1" leading minus, "2" minus and space,
// "3" trailing minus, "4" space and trailing minus.
void TestCommon::panelNumberFormat_data()
{
    QTest::addColumn<PanelNumberFormat>("format");
    QTest::addColumn<QString>("large");
    QTest::addColumn<QString>("small");

    QTest::newRow("English (United States)") << PanelNumberFormat{".", ",", "3;0", "1", "1"} << "-1,234,567.89"
                                             << "-0.50";
    // Traced: 1234567.89 grouped by three then two gives 12.34.567,89; form "0" wraps it in
    // parentheses, and the leading-zero flag "0" writes -0.50 as (,50).
    QTest::newRow("decimal comma, grouping dot, 3;2, no leading zero, parentheses")
        << PanelNumberFormat{",", ".", "3;2;0", "0", "0"} << "(12.34.567,89)"
        << "(,50)";
    QTest::newRow("one group only") << PanelNumberFormat{".", ",", "3", "1", "2"} << "- 1234,567.89"
                                    << "- 0.50";
    QTest::newRow("no grouping") << PanelNumberFormat{".", ",", "0;0", "1", "3"} << "1234567.89-"
                                 << "0.50-";
    QTest::newRow("no grouping symbol") << PanelNumberFormat{",", "", "3;0", "1", "4"} << "1234567,89 -"
                                        << "0,50 -";
    // The grouping " 3;0" starts with a space and still groups by three; symbols of two characters
    // are written whole.
    QTest::newRow("symbols of several characters")
        << PanelNumberFormat{"<>", "  ", " 3;0", "1", "1"} << "-1  234  567<>89"
        << "-0<>50";
    // A negative form beyond the five known ones falls back to a leading minus instead of failing.
    QTest::newRow("unknown negative form: a leading minus")
        << PanelNumberFormat{".", ",", "3;0", "1", "9"} << "-1,234,567.89"
        << "-0.50";
    // The decimal and group symbols are alike, so the whole format is refused, its 3;2 grouping,
    // leading-zero flag and parentheses included.
    QTest::newRow("unusable symbols: English (United States)")
        << PanelNumberFormat{",", ",", "3;2;0", "0", "0"} << "-1,234,567.89"
        << "-0.50";
    QTest::newRow("nothing could be read: English (United States)") << PanelNumberFormat{} << "-1,234,567.89"
                                                                    << "-0.50";
}

// The format a regional-settings panel keeps, as the results show it.
void TestCommon::panelNumberFormat()
{
    QFETCH(PanelNumberFormat, format);
    QFETCH(QString, large);
    QFETCH(QString, small);

    // Both values are negative so each row shows its negative form; -0.5 also shows the leading
    // zero, and -1234567.891 rounds to .89 and shows the grouping.
    const calc::RegionalSettings settings = regionalSettingsFrom(format);
    QCOMPARE(QString::fromStdString(calc::formatFixed(-1234567.891, 2, settings)), large);
    QCOMPARE(QString::fromStdString(calc::formatFixed(-0.5, 2, settings)), small);
}

void TestCommon::labelClick_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<bool>("clicks");

    // Every press lands at (10, 5), inside the 57 x 17 label labelClick sets up; only where the
    // release lands and which button is used differ.
    QTest::newRow("left, released on the label") << Qt::LeftButton << QPoint(10, 5) << true;
    QTest::newRow("left, released elsewhere") << Qt::LeftButton << QPoint(200, 5) << false;
    QTest::newRow("right") << Qt::RightButton << QPoint(10, 5) << false;
    QTest::newRow("middle") << Qt::MiddleButton << QPoint(10, 5) << false;
}

void TestCommon::labelClick()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releasedAt);
    QFETCH(bool, clicks);

    // The label gets a parent so it stays a child widget rather than a window of its own.
    QWidget window;
    Label label(QStringLiteral("Label1"), QStringLiteral("Help"), &window);
    label.setGeometry(0, 0, 57, 17);
    QSignalSpy clicked(&label, &Label::clicked);
    QTest::mousePress(&label, button, {}, QPoint(10, 5));
    QTest::mouseRelease(&label, button, {}, releasedAt);
    // clicked fires once only for a left press and release both inside the label; a release
    // outside, or a right or middle button, gives none.
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
}

// One row per PNG file in the asset folder, tagged with the file name and sorted by name.
void TestCommon::embeddedPictures_data()
{
    QTest::addColumn<QString>("file");
    // Every picture file but the desktop icons, which are installed rather than embedded.
    const QDir assets(QStringLiteral(TALLIMO_ASSETS_DIR));
    const QStringList files = assets.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    // A wrong folder would give no rows and so nothing that could fail; more than two files must
    // be found before any row counts.
    QVERIFY(files.size() > 2);
    for (const QString &file : files) {
        // Files whose names start with "icon-" get no row.
        if (!file.startsWith(QLatin1String("icon-")))
            QTest::newRow(qPrintable(file)) << file;
    }
}

// The program draws exactly the pixels of the PNG file.
void TestCommon::embeddedPictures()
{
    QFETCH(QString, file);
    QImage drawn(QDir(QStringLiteral(TALLIMO_ASSETS_DIR)).filePath(file));
    QVERIFY(!drawn.isNull());
    drawn.setDevicePixelRatio(1); // the pixel ratio that a name@2x.png file implies is the windows' to give
    const QImage embedded = embeddedPicture(file);
    QVERIFY2(!embedded.isNull(), qPrintable(file + " is not embedded"));
    // The embedded copy keeps an alpha channel, premultiplied, only when the file has one, and is
    // RGB32 otherwise.
    QCOMPARE(embedded.format(), drawn.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The file's image is first converted to the embedded format, so any difference left lies in
    // the pixels.
    QCOMPARE(embedded, drawn.convertToFormat(embedded.format()));
}

void TestCommon::damagedPixelsAreRefused()
{
    // A 3 x 2 picture in one colour gives a short, known byte string to damage.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QByteArray bytes = pixels::encode(picture);
    // An undamaged round trip gives back the same size, format and pixels.
    QCOMPARE(pixels::decode(bytes), picture);
    // Dropping a byte, adding a zero byte or keeping only the first 15 bytes each gives a null
    // image, so decode accepts only a byte count that matches exactly.
    QVERIFY(pixels::decode(bytes.chopped(1)).isNull());
    QVERIFY(pixels::decode(bytes + '\0').isNull());
    QVERIFY(pixels::decode(bytes.first(15)).isNull());
    QByteArray wrongFormat = bytes;
    // With byte 12 set to the value of Format_Indexed8 decode must refuse the bytes, so that byte
    // is read as the image format and not every format is accepted.
    wrongFormat[12] = char(QImage::Format_Indexed8);
    QVERIFY(pixels::decode(wrongFormat).isNull());
}

// A stretched picture shows what drawing its pixmap stretched in one go shows, at every size it is given.
void TestCommon::stretchedPicture()
{
    QWidget window;
    Picture picture(QStringLiteral("Image1"), QStringLiteral("menu-background.png"), Picture::Fit::Stretched, &window);
    // The three sizes have different shapes, one far taller than wide, so the pixmap is distorted
    // differently each time.
    for (const QSize size : {QSize(167, 385), QSize(300, 97), QSize(40, 1000)}) {
        picture.resize(size);
        const QImage shown = picture.grab().toImage();
        QImage expected(shown.size(), shown.format());
        // The same device pixel ratio makes picture.rect(), in logical pixels, cover the same
        // physical pixels the grab has on a high-density screen.
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        // Filled with the background first, so whatever the pixmap leaves transparent matches what
        // the widget shows through.
        expected.fill(picture.palette().color(picture.backgroundRole()));
        QPainter painter(&expected);
        // Smooth scaling must be what the widget draws with too; with any other scaling the
        // stretched pixels would not compare equal.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(picture.rect(), picture.pixmap());
        painter.end();
        QCOMPARE(shown, expected);
    }
}

// QTEST_MAIN creates the application and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCommon)
#include "tst_common.moc"
