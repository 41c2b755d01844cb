// The drawn artwork: every picture at its exact size and twice that, fully painted, with its house colours where
// they belong and enough contrast for the text that the windows put on it; the arrows crisp and mirror images of
// each other; the desktop icons square with their card in the middle.

#include "artwork.h"

#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

// The size each picture must have, in logical pixels: the windows place them at exactly these sizes.
const struct Sized {
    const char *name;
    QSize size;
} sizedPictures[] = {
    {"menu-background", {167, 322}}, {"title-banner", {486, 43}}, {"welcome", {527, 336}}, {"row-bar", {473, 38}},
    {"result-band", {501, 95}},      {"banner", {517, 99}},       {"icon", {65, 60}},      {"logo", {72, 46}},
    {"arrow-up", {21, 32}},          {"arrow-down", {21, 32}},
};

const artwork::Picture *pictureNamed(const QString &name)
{
    const auto &all = artwork::pictures();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto &picture) { return picture.name == name; });
    return found == all.end() ? nullptr : &*found;
}

QImage drawn(const QString &name, int ratio)
{
    const artwork::Picture *picture = pictureNamed(name);
    return picture ? artwork::render(*picture, ratio) : QImage();
}

// The device pixel under a logical pixel's top left corner.
QColor colourAt(const QImage &image, const QPoint &logical)
{
    return image.pixelColor(logical * int(image.devicePixelRatio()));
}

int channelDistance(const QColor &a, const QColor &b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Contrast ratio of two colours as accessibility guidelines define it, from 1 (none) to 21 (black on white).
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QString describe(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

} // namespace

class TestArtwork final : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void everyPictureIsSized();
    void colours_data();
    void colours();
    void textContrast_data();
    void textContrast();
    void arrows_data();
    void arrows();
    void icons_data();
    void icons();
};

void TestArtwork::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Sized &picture : sizedPictures)
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name) << picture.size;
}

void TestArtwork::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QVERIFY2(pictureNamed(name), qPrintable(name + " is not drawn"));
    for (const int ratio : {1, 2}) {
        const QImage image = drawn(name, ratio);
        QCOMPARE(image.size(), size * ratio);
        QCOMPARE(image.devicePixelRatio(), qreal(ratio));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixelColor(x, y).alpha() == 255,
                         qPrintable(QStringLiteral("unpainted pixel %1,%2 at ratio %3").arg(x).arg(y).arg(ratio)));
    }
}

// Each drawn picture has a row in the table of sizes, so that a new one cannot go out unchecked.
void TestArtwork::everyPictureIsSized()
{
    QStringList drawnNames, sizedNames;
    for (const artwork::Picture &picture : artwork::pictures())
        drawnNames << picture.name;
    for (const Sized &picture : sizedPictures)
        sizedNames << QString::fromLatin1(picture.name);
    drawnNames.sort();
    sizedNames.sort();
    QCOMPARE(drawnNames, sizedNames);
}

void TestArtwork::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("tolerance");

    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor amber(0xFF, 0xC9, 0x0D);
    QTest::newRow("menu background, top left slate") << "menu-background" << QPoint(0, 0) << QColor(0x3C5F85) << 3;
    QTest::newRow("menu background, bottom right steel")
        << "menu-background" << QPoint(166, 321) << QColor(0x6193C5) << 3;
    QTest::newRow("title banner, slate at the left") << "title-banner" << QPoint(2, 40) << QColor(0x3C5F85) << 4;
    QTest::newRow("title banner, white at the right end") << "title-banner" << QPoint(485, 40) << white << 4;
    QTest::newRow("welcome, white top") << "welcome" << QPoint(263, 0) << white << 3;
    QTest::newRow("welcome, amber bottom left") << "welcome" << QPoint(0, 335) << amber << 2;
    QTest::newRow("welcome, amber bottom right") << "welcome" << QPoint(526, 335) << amber << 2;
    QTest::newRow("row bar, white corner") << "row-bar" << QPoint(0, 0) << white << 2;
    QTest::newRow("row bar, orange below the glow") << "row-bar" << QPoint(60, 27) << QColor(0xFF7F26) << 3;
    QTest::newRow("result band, green top left") << "result-band" << QPoint(0, 0) << QColor(0x32DC68) << 3;
    QTest::newRow("result band, mint bottom right") << "result-band" << QPoint(500, 94) << QColor(0x4CFF97) << 3;
    QTest::newRow("icon, white corner inside the border") << "icon" << QPoint(2, 2) << white << 0;
    QTest::newRow("logo, white corner inside the border") << "logo" << QPoint(2, 2) << white << 0;
    QTest::newRow("arrow up, grey background") << "arrow-up" << QPoint(0, 0) << QColor(0xF1F1F1) << 0;
    QTest::newRow("arrow down, grey background") << "arrow-down" << QPoint(20, 31) << QColor(0xF1F1F1) << 0;
}

void TestArtwork::colours()
{
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    QFETCH(int, tolerance);

    for (const int ratio : {1, 2}) {
        const QColor found = colourAt(drawn(name, ratio), at);
        QVERIFY2(
            channelDistance(found, expected) <= tolerance,
            qPrintable(
                QStringLiteral("%1 at ratio %2, expected %3").arg(describe(found)).arg(ratio).arg(describe(expected))));
    }
}

// The windows lay text on these pictures: every pixel of the area where it goes must contrast with its colour.
void TestArtwork::textContrast_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<double>("least");

    // 4.5 for ordinary text, 3 for large or bold text, as accessibility guidelines ask.
    QTest::newRow("black window title on the banner") << "banner" << QRect(0, 0, 200, 99) << QColor(Qt::black) << 4.5;
    QTest::newRow("dark blue caption on the row bar") << "row-bar" << QRect(12, 12, 200, 14) << QColor(0x000040) << 4.5;
    QTest::newRow("white bold menu labels") << "menu-background" << QRect(0, 0, 167, 322) << QColor(Qt::white) << 3.0;
}

void TestArtwork::textContrast()
{
    QFETCH(QString, name);
    QFETCH(QRect, area);
    QFETCH(QColor, text);
    QFETCH(double, least);

    const QImage image = drawn(name, 1);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            QVERIFY2(contrast(image.pixelColor(x, y), text) >= least,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(describe(image.pixelColor(x, y))).arg(x).arg(y)));
}

void TestArtwork::arrows_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

// The arrows are mirror images of each other, and at their own size the outline is crisp: a row across the shaft
// holds nothing but the grey background, the black outline and the white inside.
void TestArtwork::arrows()
{
    QFETCH(int, ratio);

    const QImage up = drawn(QStringLiteral("arrow-up"), ratio);
    const QImage down = drawn(QStringLiteral("arrow-down"), ratio);
    QCOMPARE(down, up.mirrored(false, true));

    const QColor grey(0xF1F1F1), black(Qt::black), white(Qt::white);
    const int shaft = up.height() * 3 / 4;
    QSet<QRgb> across;
    for (int x = 0; x < up.width(); ++x)
        across.insert(up.pixelColor(x, shaft).rgb());
    QCOMPARE(across, (QSet<QRgb>{grey.rgb(), black.rgb(), white.rgb()}));
}

void TestArtwork::icons_data()
{
    QTest::addColumn<int>("side");
    for (const int side : artwork::iconSides())
        QTest::addRow("%d", side) << side;
}

void TestArtwork::icons()
{
    QFETCH(int, side);

    const QImage icon = artwork::renderIcon(side);
    QCOMPARE(icon.size(), QSize(side, side));
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(side - 1, side - 1).alpha(), 0);
    QCOMPARE(icon.pixelColor(side / 2, side / 2).alpha(), 255);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
