#include "artwork.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

// Picture sizes in logical pixels.
constexpr QSize MenuBackgroundSize(167, 322);
constexpr QSize TitleBannerSize(486, 43);
constexpr QSize WelcomeSize(527, 336);
constexpr QSize RowBarSize(473, 38);
constexpr QSize ResultBandSize(501, 95);
constexpr QSize BannerSize(517, 99);
constexpr QSize IconSize(65, 60);
constexpr QSize LogoSize(72, 46);
constexpr QSize ArrowSize(21, 32);

// Stops along a gradient that follows a curve.
constexpr int EasedSteps = 12;

// The house colours.
constexpr QColor White(0xFF, 0xFF, 0xFF);
constexpr QColor SlateBlue(0x3C, 0x5F, 0x85);
constexpr QColor SteelBlue(0x61, 0x93, 0xC5);
constexpr QColor SkyBlue(0x8F, 0xC8, 0xF2);
constexpr QColor Amber(0xFF, 0xC9, 0x0D);
constexpr QColor Orange(0xFF, 0x7F, 0x26);
constexpr QColor Green(0x32, 0xDC, 0x68);
constexpr QColor Mint(0x4C, 0xFF, 0x97);
constexpr QColor Navy(0x1B, 0x2A, 0x4E);

// Title banner: the bar keeps its slate blue over the product's name, turns sky blue and ends in white.
constexpr qreal TitleSkyBlueAt = 0.78;
constexpr qreal TitleSlateUntil = 0.22;
constexpr QColor TitleShadow(0x10, 0x22, 0x3A, 0x90);
constexpr QColor TitleGloss(0xFF, 0xFF, 0xFF, 0x38);
constexpr int TitleNamePixels = 30;
constexpr int TitleMakerPixels = 14;
constexpr qreal TitleNameLeft = 14;
constexpr qreal TitleMakerRightAt = 0.60; // of the width, where the bar is still blue enough for white text

// Welcome picture.
constexpr qreal WelcomeFadeHeight = 96;
constexpr QColor WelcomeText(0x2A, 0x1E, 0x00);
constexpr QColor WelcomeArrow(0x1F, 0x5F, 0xBF);
constexpr int WelcomeTitlePixels = 32;
constexpr int WelcomeMakerPixels = 20;
constexpr int WelcomeHintPixels = 18;
constexpr qreal WelcomeTitleBaseline = 112;
constexpr qreal WelcomeMakerBaseline = 156;
constexpr qreal WelcomeHintBaseline = 246;
constexpr qreal WelcomeArrowWidth = 5;

// Row bar: an orange core whose edges blur into the white around it.
constexpr qreal RowBarFeather = 9;
constexpr QColor RowBarGlow(0xFF, 0xE0, 0xB0, 0x70);

// Banner: a steel-blue mid-tone on which black bold text reads well, lit from below in the middle.
constexpr QColor BannerBlue(0x6C, 0x9A, 0xC8);
constexpr QColor BannerGlow(0xCF, 0xE3, 0xF6, 0xD0);

// The chart motif of the icon and the logo. Widths are in units of the motif's smaller side / ChartUnitsPerSide.
constexpr qreal ChartUnitsPerSide = 60;
constexpr qreal ChartDetailedFrom = 30; // pixels on the smaller side
constexpr QColor ChartPaper(0xFF, 0xFF, 0xFF);
constexpr QColor ChartBorder(0xB4, 0xBC, 0xC8);
constexpr QColor ChartGrid(0xC4, 0xC9, 0xD1);
constexpr QColor ChartLine = Navy;
constexpr QColor ChartPercent(0xF5, 0x76, 0x18);
constexpr qreal ChartLineUnits = 3.5;
constexpr qreal ChartLineThinnest = 1.5; // pixels, so that the line stays solid on the smallest icons
constexpr qreal ChartHaloUnits = 2;
constexpr qreal ChartPercentHeight = 0.46;        // of the smaller side
constexpr QPointF ChartPercentCentre(0.31, 0.34); // in fractions of the card, from its top left

// Arrows: a hollow white arrow with a one-pixel black outline.
constexpr QColor ArrowPaper(0xF1, 0xF1, 0xF1);
constexpr QColor ArrowFill = White;
constexpr QColor ArrowOutline(0x00, 0x00, 0x00);
constexpr qreal ArrowTip = 3.5; // from the end the arrow points to, on a pixel centre
constexpr qreal ArrowHeadHalfWidth = 8;
constexpr qreal ArrowShaftHalfWidth = 3;
constexpr qreal ArrowMiterLimit = 2; // enough for a right angle, not for the head's 45-degree corners

QFont arial(int pixelSize, QFont::Weight weight, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

QRectF canvas(const QSizeF &size)
{
    return QRectF(QPointF(0, 0), size);
}

// Text whose left end is at x, centred vertically on its capital letters around middle.
QPointF baselineFor(const QFont &font, qreal x, qreal middle)
{
    return QPointF(x, middle + QFontMetricsF(font).capHeight() / 2);
}

void drawShadowedText(QPainter &painter, const QPointF &baseline, const QString &text, const QColor &colour,
                      const QColor &shadow)
{
    painter.setPen(shadow);
    painter.drawText(baseline + QPointF(1, 1), text);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

// Eases t from 0 to 1 along an S-curve that starts and ends flat, so that a gradient shows no edge at either end.
float eased(float t)
{
    return t * t * (3 - 2 * t);
}

// From one colour to another along the S-curve.
void setEasedStops(QGradient &gradient, const QColor &from, const QColor &to)
{
    for (int step = 0; step <= EasedSteps; ++step) {
        const float t = float(step) / EasedSteps;
        const auto mix = [&](float a, float b) { return a + (b - a) * eased(t); };
        gradient.setColorAt(t, QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                                                mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF())));
    }
}

// The colour fading out along the S-curve, as the edge of a blur or of a glow does.
void setFadeStops(QGradient &gradient, const QColor &colour)
{
    QColor gone = colour;
    gone.setAlpha(0);
    setEasedStops(gradient, colour, gone);
}

// Fills core with colour and blurs its edges outwards over feather pixels: four edge strips fade straight outwards
// and the four corners radially, so the edge is equally soft all round. core should lie on whole pixels, so that the pieces
// meet without seams.
void fillFeathered(QPainter &painter, const QRectF &core, qreal feather, const QColor &colour)
{
    painter.fillRect(core, colour);
    const auto fadeStrip = [&](const QRectF &strip, const QPointF &from, const QPointF &to) {
        QLinearGradient fade(from, to);
        setFadeStops(fade, colour);
        painter.fillRect(strip, fade);
    };
    fadeStrip(QRectF(core.left(), core.top() - feather, core.width(), feather), core.topLeft(),
              core.topLeft() - QPointF(0, feather));
    fadeStrip(QRectF(core.left(), core.bottom(), core.width(), feather), core.bottomLeft(),
              core.bottomLeft() + QPointF(0, feather));
    fadeStrip(QRectF(core.left() - feather, core.top(), feather, core.height()), core.topLeft(),
              core.topLeft() - QPointF(feather, 0));
    fadeStrip(QRectF(core.right(), core.top(), feather, core.height()), core.topRight(),
              core.topRight() + QPointF(feather, 0));
    for (const QPointF &corner : {core.topLeft(), core.topRight(), core.bottomLeft(), core.bottomRight()}) {
        QRadialGradient fade(corner, feather);
        setFadeStops(fade, colour);
        const QPointF outward(corner.x() == core.left() ? -feather : 0, corner.y() == core.top() ? -feather : 0);
        painter.fillRect(QRectF(corner + outward, QSizeF(feather, feather)), fade);
    }
}

// Fills an ellipse's bounding box with a radial gradient squeezed into that ellipse.
void fillEllipticalGlow(QPainter &painter, const QRectF &area, const QPointF &centre, const QSizeF &radii,
                        const QColor &colour)
{
    painter.save();
    painter.translate(centre);
    painter.scale(radii.width(), radii.height());
    QRadialGradient glow(QPointF(0, 0), 1);
    setFadeStops(glow, colour);
    const QRectF scaled((area.left() - centre.x()) / radii.width(), (area.top() - centre.y()) / radii.height(),
                        area.width() / radii.width(), area.height() / radii.height());
    painter.fillRect(scaled, glow);
    painter.restore();
}

// A thick curve from start to end that bends towards control, with an arrowhead at end pointing along the curve.
void drawCurvedArrow(QPainter &painter, const QPointF &start, const QPointF &control, const QPointF &end, qreal width,
                     const QColor &colour)
{
    const QPointF along = end - control;
    const QPointF direction = along / std::hypot(along.x(), along.y());
    const QPointF across(-direction.y(), direction.x());
    const qreal headLength = width * 3.4;
    const qreal headHalfWidth = width * 2.1;

    QPainterPath curve(start);
    curve.quadTo(control, end);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    const QPointF tip = end + direction * headLength * 0.75;
    const QPointF back = end - direction * headLength * 0.25;
    QPainterPath head(tip);
    head.lineTo(back + across * headHalfWidth);
    head.lineTo(end);
    head.lineTo(back - across * headHalfWidth);
    head.closeSubpath();
    painter.setPen(QPen(colour, width * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(head);
}

// A coordinate at the centre of the pixel that contains it, so that a line of width 1 covers that pixel exactly.
qreal pixelCentre(qreal coordinate)
{
    return std::floor(coordinate) + 0.5;
}

// The chart's card: white, with a hairline border, rounded by cornerRadius. The border is the card filled in its
// colour with the paper filled inside it, because a stroked one-pixel border leaves its corner pixels half painted.
void drawChartCard(QPainter &painter, const QRectF &card, qreal hairline, qreal cornerRadius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChartBorder);
    painter.drawRoundedRect(card, cornerRadius, cornerRadius);
    const qreal innerRadius = std::max<qreal>(0, cornerRadius - hairline);
    painter.setBrush(ChartPaper);
    painter.drawRoundedRect(card.adjusted(hairline, hairline, -hairline, -hairline), innerRadius, innerRadius);
}

// Three grey grid lines across the card, each on whole pixels.
void drawChartGrid(QPainter &painter, const QRectF &card, qreal hairline)
{
    painter.setPen(QPen(ChartGrid, hairline));
    const qreal onPixels = int(hairline) % 2 ? 0.5 : 0;
    for (const qreal at : {0.3, 0.55, 0.8}) {
        const qreal y = card.top() + std::round(card.height() * at) + onPixels;
        painter.drawLine(QPointF(card.left() + 2 * hairline, y), QPointF(card.right() - 2 * hairline, y));
    }
}

// The zig-zag from the lower left to the upper right, leaving the upper left to the per-cent sign.
void drawChartZigzag(QPainter &painter, const QRectF &card, qreal width)
{
    // In fractions of the card, y growing upwards.
    static constexpr QPointF rises[] = {{0.08, 0.12}, {0.30, 0.32}, {0.46, 0.20},
                                        {0.66, 0.50}, {0.78, 0.40}, {0.93, 0.80}};
    QPolygonF zigzag;
    for (const QPointF &rise : rises)
        zigzag << QPointF(card.left() + card.width() * rise.x(), card.bottom() - card.height() * rise.y());
    painter.setPen(QPen(ChartLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(zigzag);
}

// The per-cent sign, the bold glyph's outline scaled to height and centred on centre, haloed in white.
void drawChartPercent(QPainter &painter, const QPointF &centre, qreal height, qreal halo)
{
    QPainterPath percent;
    percent.addText(QPointF(0, 0), arial(100, QFont::Bold), QStringLiteral("%"));
    const QRectF glyph = percent.boundingRect();
    QTransform placement;
    placement.translate(centre.x(), centre.y());
    placement.scale(height / glyph.height(), height / glyph.height());
    placement.translate(-glyph.center().x(), -glyph.center().y());
    percent = placement.map(percent);

    painter.setPen(QPen(ChartPaper, 2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ChartPaper);
    painter.drawPath(percent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChartPercent);
    painter.drawPath(percent);
}

// The icon's and the logo's motif: a white chart card with three grey grid lines, a navy zig-zag rising to the
// right and an orange per-cent sign above it, haloed in white. Sizes follow the card's smaller side; a small card
// drops the grid, which would only blur the sign and the line.
void drawChartMotif(QPainter &painter, const QRectF &card, qreal cornerRadius)
{
    const qreal side = std::min(card.width(), card.height());
    const qreal unit = side / ChartUnitsPerSide;
    const qreal hairline = std::max<qreal>(1, std::round(unit));
    const bool detailed = side >= ChartDetailedFrom;

    drawChartCard(painter, card, hairline, cornerRadius);
    if (detailed)
        drawChartGrid(painter, card, hairline);
    drawChartZigzag(painter, card, std::max(ChartLineUnits * unit, ChartLineThinnest));
    const QPointF centre(card.left() + card.width() * ChartPercentCentre.x(),
                         card.top() + card.height() * ChartPercentCentre.y());
    drawChartPercent(painter, centre, side * ChartPercentHeight, ChartHaloUnits * unit);
}

// An arrow pointing up: a triangular head on a shaft, its corners on pixel centres so that the one-pixel outline
// covers whole pixels. The outline is filled as a shape rather than stroked, because a one-pixel pen would be drawn
// as a thin line with faint corners.
void drawArrowUp(QPainter &painter, const QSizeF &size)
{
    painter.fillRect(canvas(size), ArrowPaper);

    const qreal middle = pixelCentre(size.width() / 2);
    const qreal shoulders = ArrowTip + ArrowHeadHalfWidth;
    const qreal foot = size.height() - ArrowTip;

    QPainterPath arrow;
    arrow.addPolygon(QPolygonF{{middle, ArrowTip},
                               {middle + ArrowHeadHalfWidth, shoulders},
                               {middle + ArrowShaftHalfWidth, shoulders},
                               {middle + ArrowShaftHalfWidth, foot},
                               {middle - ArrowShaftHalfWidth, foot},
                               {middle - ArrowShaftHalfWidth, shoulders},
                               {middle - ArrowHeadHalfWidth, shoulders},
                               {middle, ArrowTip}});
    arrow.closeSubpath();
    painter.fillPath(arrow, ArrowFill);

    // Square corners stay square; the sharp outer corners of the head are bevelled rather than spiked.
    QPainterPathStroker outline(QPen(ArrowOutline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    outline.setMiterLimit(ArrowMiterLimit);
    painter.fillPath(outline.createStroke(arrow), ArrowOutline);
}

void drawMenuBackground(QPainter &painter, const QSizeF &size)
{
    QLinearGradient diagonal(QPointF(0, 0), QPointF(size.width(), size.height()));
    diagonal.setColorAt(0, SlateBlue);
    diagonal.setColorAt(1, SteelBlue);
    painter.fillRect(canvas(size), diagonal);
}

void drawTitleBanner(QPainter &painter, const QSizeF &size)
{
    QLinearGradient across(QPointF(0, 0), QPointF(size.width(), 0));
    across.setColorAt(0, SlateBlue);
    across.setColorAt(TitleSlateUntil, SlateBlue);
    across.setColorAt(TitleSkyBlueAt, SkyBlue);
    across.setColorAt(1, White);
    painter.fillRect(canvas(size), across);

    QLinearGradient gloss(QPointF(0, 0), QPointF(0, size.height()));
    gloss.setColorAt(0, TitleGloss);
    gloss.setColorAt(0.55, QColor(0xFF, 0xFF, 0xFF, 0));
    painter.fillRect(canvas(size), gloss);

    // The maker's name stands on the product name's baseline, like a signature.
    const QFont name = arial(TitleNamePixels, QFont::Bold, true);
    const QPointF nameBaseline = baselineFor(name, TitleNameLeft, size.height() / 2);
    painter.setFont(name);
    drawShadowedText(painter, nameBaseline, QStringLiteral("Tallimo"), White, TitleShadow);

    const QFont maker = arial(TitleMakerPixels, QFont::Bold);
    const QString makerText = QStringLiteral("Morvane");
    const qreal makerLeft = size.width() * TitleMakerRightAt - QFontMetricsF(maker).horizontalAdvance(makerText);
    painter.setFont(maker);
    drawShadowedText(painter, QPointF(makerLeft, nameBaseline.y()), makerText, White, TitleShadow);
}

void drawWelcome(QPainter &painter, const QSizeF &size)
{
    QLinearGradient fade(QPointF(0, 0), QPointF(0, WelcomeFadeHeight));
    setEasedStops(fade, White, Amber);
    painter.fillRect(canvas(size), fade);

    painter.setPen(WelcomeText);
    const auto centred = [&](const QString &text, int pixels, bool underline, qreal baseline) {
        QFont font = arial(pixels, QFont::Bold);
        font.setUnderline(underline);
        painter.setFont(font);
        const qreal left = (size.width() - QFontMetricsF(font).horizontalAdvance(text)) / 2;
        painter.drawText(QPointF(left, baseline), text);
        return QRectF(left, baseline - QFontMetricsF(font).capHeight(), QFontMetricsF(font).horizontalAdvance(text),
                      QFontMetricsF(font).capHeight());
    };
    centred(QStringLiteral("Welcome to Tallimo"), WelcomeTitlePixels, true, WelcomeTitleBaseline);
    centred(QStringLiteral("Financial calculating by Morvane"), WelcomeMakerPixels, false, WelcomeMakerBaseline);
    const QRectF hint =
        centred(QStringLiteral("Click on a topic to get started."), WelcomeHintPixels, false, WelcomeHintBaseline);

    // The arrow leaves the hint's left end, swings up and points left, towards the menu beside the picture.
    const QPointF start(hint.left() - 12, hint.center().y() + 4);
    const QPointF end(42, hint.center().y() - 26);
    const QPointF control(start.x() - 22, end.y() - 22);
    drawCurvedArrow(painter, start, control, end, WelcomeArrowWidth, WelcomeArrow);
}

void drawRowBar(QPainter &painter, const QSizeF &size)
{
    painter.fillRect(canvas(size), White);
    const QRectF core = canvas(size).adjusted(RowBarFeather, RowBarFeather, -RowBarFeather, -RowBarFeather);
    fillFeathered(painter, core, RowBarFeather, Orange);
    fillEllipticalGlow(painter, core, QPointF(core.center().x(), core.top() + core.height() * 0.3),
                       QSizeF(core.width() * 0.55, core.height() * 0.6), RowBarGlow);
}

void drawResultBand(QPainter &painter, const QSizeF &size)
{
    QLinearGradient diagonal(QPointF(0, 0), QPointF(size.width(), size.height()));
    diagonal.setColorAt(0, Green);
    diagonal.setColorAt(1, Mint);
    painter.fillRect(canvas(size), diagonal);
}

void drawBanner(QPainter &painter, const QSizeF &size)
{
    painter.fillRect(canvas(size), BannerBlue);
    fillEllipticalGlow(painter, canvas(size), QPointF(size.width() / 2, size.height() * 0.95),
                       QSizeF(size.width() * 0.5, size.height() * 0.85), BannerGlow);
}

void drawIcon(QPainter &painter, const QSizeF &size)
{
    drawChartMotif(painter, canvas(size), 0);
}

void drawLogo(QPainter &painter, const QSizeF &size)
{
    drawChartMotif(painter, canvas(size), 0);
}

// The up arrow turned over. Drawing the turned-over shape would round a few edge pixels differently; turning the
// up arrow's own pixels over, at the painter's device pixel ratio, keeps the two exact mirror images.
void drawArrowDown(QPainter &painter, const QSizeF &size)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage up((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    up.setDevicePixelRatio(ratio);
    {
        QPainter upPainter(&up);
        upPainter.setRenderHints(painter.renderHints());
        drawArrowUp(upPainter, size);
    }
    painter.drawImage(canvas(size), up.mirrored(false, true));
}

QImage blankImage(const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

const std::vector<Picture> &pictures()
{
    static const std::vector<Picture> all = {
        {QStringLiteral("menu-background"), MenuBackgroundSize, drawMenuBackground},
        {QStringLiteral("title-banner"), TitleBannerSize, drawTitleBanner},
        {QStringLiteral("welcome"), WelcomeSize, drawWelcome},
        {QStringLiteral("row-bar"), RowBarSize, drawRowBar},
        {QStringLiteral("result-band"), ResultBandSize, drawResultBand},
        {QStringLiteral("banner"), BannerSize, drawBanner},
        {QStringLiteral("icon"), IconSize, drawIcon},
        {QStringLiteral("logo"), LogoSize, drawLogo},
        {QStringLiteral("arrow-up"), ArrowSize, drawArrowUp},
        {QStringLiteral("arrow-down"), ArrowSize, drawArrowDown},
    };
    return all;
}

QImage render(const Picture &picture, int ratio)
{
    QImage image = blankImage(picture.size * ratio);
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        picture.draw(painter, QSizeF(picture.size));
    }
    return image;
}

QImage renderIcon(int side)
{
    QImage image = blankImage(QSize(side, side));
    const int margin = std::max(1, side / 16);
    const int width = side - 2 * margin;
    const int height = int(std::lround(qreal(width) * IconSize.height() / IconSize.width()));
    const QRectF card(margin, (side - height) / 2, width, height);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawChartMotif(painter, card, side / 10.0);
    return image;
}

const std::vector<int> &iconSides()
{
    static const std::vector<int> sides = {16, 24, 32, 48, 64, 128, 256};
    return sides;
}

} // namespace artwork
