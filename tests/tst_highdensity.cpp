// The windows on a screen of two device pixels to a logical pixel (run with QT_SCALE_FACTOR=2): every picture is
// drawn from its twice-as-large version, and the twips geometry is unchanged.

#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "picture.h"
#include "twips.h"

#include <QtTest>

namespace {

// 2 x 2 blocks of device pixels, on even coordinates, whose pixels are not all alike. A picture of one logical
// pixel to a device pixel, enlarged, has none.
int finerBlocks(const QImage &image)
{
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first || image.pixel(x + 1, y + 1) != first)
                ++count;
        }
    return count;
}

} // namespace

class TestHighDensity final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureIsTheDenseOne();
    void geometryStaysInTwips();
    void edgesAreSharperThanAnEnlargement();
    void windowIconHasBothSizes();
};

void TestHighDensity::initTestCase()
{
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
}

void TestHighDensity::everyPictureIsTheDenseOne()
{
    const std::unique_ptr<FramelessWindow> windows[] = {std::make_unique<Form1>(), std::make_unique<Form2>(),
                                                        std::make_unique<frmAbout>()};
    for (const auto &window : windows) {
        for (Picture *picture : window->findChildren<Picture *>()) {
            QVERIFY2(!picture->pixmap().isNull(), qPrintable(picture->objectName()));
            QCOMPARE(picture->pixmap().devicePixelRatio(), 2.0);
        }
    }
}

void TestHighDensity::geometryStaysInTwips()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(678, 385));
    QWidget *result = form.control<QWidget>(QStringLiteral("Label14"));
    QCOMPARE(result->geometry(), QRect(448, 320, 113, 25));
    const twips::Rect placed = twips::geometry(result);
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), QRect(6720, 4800, 1695, 375));
    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.size(), QSize(1356, 770));
}

void TestHighDensity::edgesAreSharperThanAnEnlargement()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The title banner, drawn at its natural size: the letters' edges of the product's name.
    const QImage dense = form.control<QWidget>(QStringLiteral("Image2"))->grab().toImage();
    QCOMPARE(dense.size(), QSize(972, 86));
    const QImage single = embeddedPicture(QStringLiteral("title-banner.png"));
    QCOMPARE(single.size(), QSize(486, 43));
    QVERIFY(finerBlocks(single.scaled(single.size() * 2)) == 0);
    QVERIFY2(finerBlocks(dense) > 500, qPrintable(QString::number(finerBlocks(dense))));
    QVERIFY(dense.convertToFormat(QImage::Format_RGB32) !=
            single.scaled(single.size() * 2).convertToFormat(QImage::Format_RGB32));
}

// On a dense screen the window icon holds icon.png and icon@2x.png, as QIcon reads them from the files.
void TestHighDensity::windowIconHasBothSizes()
{
    Form1 form;
    const QIcon fromFiles(QStringLiteral(TALLIMO_ASSETS_DIR "/icon.png"));
    QCOMPARE(fromFiles.availableSizes(), QList<QSize>({QSize(65, 60), QSize(130, 120)}));
    QCOMPARE(form.windowIcon().availableSizes(), fromFiles.availableSizes());
    for (const QSize &size : fromFiles.availableSizes())
        QCOMPARE(form.windowIcon().pixmap(size).toImage(), fromFiles.pixmap(size).toImage());
}

QTEST_MAIN(TestHighDensity)
#include "tst_highdensity.moc"
