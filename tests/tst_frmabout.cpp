// The About window: its layout and layering, the notice band and closing.

#include "frmabout.h"
#include "label.h"
#include "twips.h"
#include "windowtesting.h"

#include <QtTest>

// Each test gets a fresh About window from init() and must leave it destroyed by cleanup(), so no
// window carries over between tests.
class TestFrmAbout final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowAndLayering();
    void noticeStartsOnTheSecondLine();
    void noticeIsTheStatedLicence();
    void closes();

private:
    // Takes a C string so the tests can pass plain literals; QLatin1String reads it as Latin-1, so
    // the names must be Latin-1 text.
    Label *label(const char *name) const { return m_about->control<Label>(QLatin1String(name)); }

    // A QPointer turns null when the window is deleted, which is how cleanup() and closes() check
    // that the window is gone and not just hidden.
    QPointer<frmAbout> m_about;
};

void TestFrmAbout::init()
{
    m_about = new frmAbout;
    m_about->show();
    // Grabs and clicks in the tests need a window that is mapped and drawn, so the fixture waits
    // until it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
}

void TestFrmAbout::cleanup()
{
    // closes() may already have deleted the window; the null check avoids calling close() on a
    // deleted window.
    if (m_about)
        m_about->close();
    deleteClosedWindows();
    QVERIFY(!m_about);
}

void TestFrmAbout::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    // Columns are name, twips rectangle (left, top, width, height), drawn font family, point size
    // and bold.
    QTest::newRow("Label1") << "Label1" << QRect(1320, 360, 2415, 735) << "Arial" << 21.75 << false;
    QTest::newRow("Label2") << "Label2" << QRect(3480, 600, 735, 375) << "Arial Narrow" << 14.25 << false;
    QTest::newRow("Label3") << "Label3" << QRect(720, 1200, 3015, 615) << "Arial" << 12.0 << false;
    QTest::newRow("Label5") << "Label5" << QRect(840, 1920, 2535, 255) << "Arial" << 9.75 << false;
    // Label4 is expected in the family that the application's default font draws in, not in a
    // named family.
    QTest::newRow("Label4") << "Label4" << QRect(0, 2280, 4560, 735) << drawnFamily(QGuiApplication::font()) << 8.25
                            << false;
    QTest::newRow("Label6") << "Label6" << QRect(4120, 80, 375, 375) << "Arial" << 12.0 << true;
}

void TestFrmAbout::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);

    Label *control = m_about->control<Label>(name);
    QVERIFY(control);
    const twips::Rect placed = twips::geometry(control);
    // twips::Rect is copied into a QRect so that QCOMPARE can print both sides if they differ.
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), twips);
    QCOMPARE(drawnFamily(control->font()), family);
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->focusPolicy(), Qt::NoFocus);
}

void TestFrmAbout::windowAndLayering()
{
    QCOMPARE(m_about->size(), QSize(306, 204));
    QVERIFY(m_about->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(m_about->windowIcon().isNull());
    QCOMPARE(label("Label1")->text(), QStringLiteral("Tallimo"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("1.0"));
    QCOMPARE(label("Label3")->text(), QStringLiteral("Financial calculating software by Morvane"));
    QCOMPARE(label("Label6")->toolTip(), QStringLiteral("Close"));
    const twips::Rect logo = twips::geometry(m_about->control<QWidget>(QStringLiteral("Image1")));
    QCOMPARE(QRect(logo.left, logo.top, logo.width, logo.height), QRect(120, 360, 1080, 690));

    QStringList backToFront;
    // raise() moves a widget to the end of its parent's children list, so this list reads from
    // back to front.
    for (QObject *child : m_about->client()->children())
        backToFront.append(child->objectName());
    QCOMPARE(backToFront, QStringList({"Image1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}));
}

void TestFrmAbout::noticeStartsOnTheSecondLine()
{
    const QString notice = label("Label4")->text();
    QCOMPARE(notice.at(0), QChar(13));
    QVERIFY(notice.contains(QChar(169)));
    QCOMPARE(label("Label4")->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));

    // The band's first line stays empty: no dark pixel of text in it, but some in the second.
    const QImage band = label("Label4")->grab().toImage();
    const QString shot = keepScreenshot(m_about->grab().toImage(), QStringLiteral("frmabout"));
    const int lineHeight = QFontMetrics(label("Label4")->font()).lineSpacing();
    // A pixel with lightness under 100 counts as text. For example, with a line spacing of 15
    // pixels, rows 0 to 14 must have no such pixel and rows 15 to 29 must have at least one.
    auto hasText = [&](int fromY, int toY) {
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < band.width(); ++x)
                if (band.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    QVERIFY2(!hasText(0, lineHeight), qPrintable(shot));
    QVERIFY2(hasText(lineHeight, 2 * lineHeight), qPrintable(shot));
}

// The copyright and licence that the package's copyright file, the manual page, the metainfo and the Windows
// version information state (the top CMakeLists.txt): the window writes its notice itself, in the same words.
void TestFrmAbout::noticeIsTheStatedLicence()
{
    const QString stated = QChar(13) + QStringLiteral("Copyright ") + QChar(169) + QLatin1Char(' ') +
                           QStringLiteral(TALLIMO_COPYRIGHT ". " TALLIMO_LICENCE_TERMS);
    QCOMPARE(label("Label4")->text(), stated);
}

void TestFrmAbout::closes()
{
    // The "X" sits in a sunken frame: dark along its top and left edges, light along the others.
    const QImage x = label("Label6")->grab().toImage();
    // Pixel (0, 12) lies on the left edge and (12, 0) on the top edge; the right edge must be
    // lighter than the left edge.
    QVERIFY(x.pixelColor(0, 12).lightness() < 200);
    QVERIFY(x.pixelColor(12, 0).lightness() < 200);
    QVERIFY(x.pixelColor(x.width() - 1, 12).lightness() > x.pixelColor(0, 12).lightness());

    // The click alone must close the window. deleteClosedWindows() then destroys it, which turns
    // m_about null.
    QTest::mouseClick(label("Label6"), Qt::LeftButton);
    deleteClosedWindows();
    QVERIFY(!m_about);
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
