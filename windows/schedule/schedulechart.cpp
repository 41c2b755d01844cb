#include "schedulechart.h"

#include "appearance.h"
#include "numbers.h"

#include <QAccessibleWidget>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

const QColor white(0xFF, 0xFF, 0xFF);
const QColor grid(0xD8, 0xD8, 0xD8);

// A step of 1, 2 or 5 times a power of ten, at least the given one.
double niceStep(double raw)
{
    if (!(raw > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (raw <= factor * power * (1 + 1e-9))
            return factor * power;
    }
    return 10 * power;
}

// Positions laid on the device's pixels: an edge on a pixel's boundary, a line of a whole number of pixels centred
// so that both its edges are on boundaries.
class DevicePixels final {
public:
    explicit DevicePixels(qreal ratio) : m_ratio(ratio > 0 ? ratio : 1) {}
    qreal edge(qreal at) const { return std::round(at * m_ratio) / m_ratio; }
    // The width of a line of about one logical pixel: one device pixel or more, whole.
    qreal lineWidth() const { return std::max<qreal>(1, std::round(m_ratio)) / m_ratio; }
    qreal line(qreal at) const
    {
        const qreal pixels = std::max<qreal>(1, std::round(m_ratio));
        const qreal offset = std::fmod(pixels, 2) == 1 ? 0.5 : 0;
        return (std::floor(at * m_ratio) + offset) / m_ratio;
    }

private:
    qreal m_ratio;
};

// The chart as assistive technology sees it: a chart, named and described by the window.
QAccessibleInterface *chartInterface(const QString &, QObject *object)
{
    if (auto *chart = qobject_cast<ScheduleChart *>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    return nullptr;
}

} // namespace

ScheduleChart::ScheduleChart(const QString &name, QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(name);
}

void ScheduleChart::setPanels(QList<Panel> panels, const calc::RegionalSettings &settings)
{
    m_panels = std::move(panels);
    m_settings = settings;
    update();
}

QString ScheduleChart::axisText(double value, double step, Unit unit, const calc::RegionalSettings &settings)
{
    if (unit == Unit::Dollars)
        return QString::fromStdString(calc::formatUnits(std::llround(value), 0, settings, "$ "));
    const int decimals = step >= 1 ? 0 : std::min(4, int(std::ceil(-std::log10(step))));
    return QString::fromStdString(calc::formatFixed(value, decimals, settings, "", " %"));
}

void ScheduleChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), white);
    m_drawnWords.clear();
    paint(painter, rect(), m_panels, m_settings, &m_drawnWords);
}

void ScheduleChart::paint(QPainter &painter, const QRectF &area, const QList<Panel> &panels,
                          const calc::RegionalSettings &settings, QList<DrawnWords> *drawnWords)
{
    if (panels.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal gap = 10;
    const qsizetype count = panels.size();
    const qreal height = (area.height() - gap * (count - 1)) / count;
    if (count > 1 && height < area.width() * 0.2) {
        const qreal width = (area.width() - 2 * gap * (count - 1)) / count;
        for (qsizetype i = 0; i < count; ++i)
            paintPanel(painter, QRectF(area.left() + i * (width + 2 * gap), area.top(), width, area.height()),
                       panels[i], settings, drawnWords);
        return;
    }
    for (qsizetype i = 0; i < count; ++i)
        paintPanel(painter, QRectF(area.left(), area.top() + i * (height + gap), area.width(), height), panels[i],
                   settings, drawnWords);
}

void ScheduleChart::paintPanel(QPainter &painter, const QRectF &box, const Panel &panel,
                               const calc::RegionalSettings &settings, QList<DrawnWords> *drawnWords)
{
    QList<DrawnWords> unkept;
    QList<DrawnWords> &words = drawnWords ? *drawnWords : unkept;
    // The pixels drawn on: the screen's, or an image's that the chart is rendered into (the painter's device is then
    // still the widget). A page (a PDF or a printer) has none to lay edges on: there they are kept to a hundredth.
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    const bool onPage = dynamic_cast<const QPagedPaintDevice *>(painter.device());
    const DevicePixels device(onPage ? 100 : target->devicePixelRatioF());
    const QColor text = appearance::readableText(appearance::SystemColor::ButtonText, {white});
    // The fonts of the window's own texts, which are drawn already: 9 points, and 9.75 bold for the title. On a page
    // they are measured as the font is designed, unhinted, as the same on every system as the document's own.
    QFont small = appearance::arial(9);
    QFont title = appearance::arial(9.75, appearance::Weight::Bold);
    if (onPage) {
        small.setHintingPreference(QFont::PreferNoHinting);
        title.setHintingPreference(QFont::PreferNoHinting);
    }
    const QFontMetricsF metrics(small, painter.device());
    const QFontMetricsF titleMetrics(title, painter.device());

    // The title at the left, the parts' names with their colours at the right, or on a line of their own under the
    // title where the two do not fit side by side.
    painter.setPen(text);
    painter.setFont(title);
    // A title wider than a narrow panel takes more lines.
    const QRectF titleRoom = titleMetrics.boundingRect(QRectF(box.left(), box.top(), box.width(), box.height()),
                                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, panel.title);
    const bool titleWraps = titleRoom.height() > titleMetrics.height() * 1.5;
    painter.drawText(QRectF(box.left(), box.top(), box.width(), titleRoom.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, panel.title);
    words.append({panel.title, QRectF(box.left(), box.top(), titleRoom.width(), titleRoom.height())});
    painter.setFont(small);
    const qreal square = std::round(metrics.ascent() * 0.7);
    // The names of the parts, each after a square of its colour, and of the value to compare with, after a short
    // dashed line: beside the title, or on lines of their own under it where they do not fit there, each line
    // right-aligned.
    const bool compared = !panel.reference.isEmpty();
    struct Entry {
        QString name;
        QColor colour; // none for the dashed line
        qreal width;
    };
    QList<Entry> entries;
    const qreal dashes = square * 2;
    // A panel of one part and nothing to compare needs no names beside its title.
    for (const Part &part : panel.parts) {
        if (panel.parts.size() > 1 || compared)
            entries.append({part.name, part.colour, square + 4 + metrics.horizontalAdvance(part.name)});
    }
    if (compared)
        entries.append({panel.referenceName, QColor(), dashes + 4 + metrics.horizontalAdvance(panel.referenceName)});
    qreal besideTitle = titleMetrics.horizontalAdvance(panel.title) + 10;
    for (const Entry &entry : entries)
        besideTitle += entry.width + 10;
    // The title's line, then the legend's lines below it when it does not fit beside the title.
    QList<QList<Entry>> lines{{}};
    if (besideTitle <= box.width() && !titleWraps) {
        lines.last() = entries;
    } else {
        qreal width = 0;
        lines.append(QList<Entry>());
        for (const Entry &entry : entries) {
            if (!lines.last().isEmpty() && width + 10 + entry.width > box.width()) {
                lines.append(QList<Entry>());
                width = 0;
            }
            width += (lines.last().isEmpty() ? 0 : 10) + entry.width;
            lines.last().append(entry);
        }
    }
    const QPen referencePen(text, device.lineWidth(), Qt::DashLine, Qt::FlatCap);
    // The legend's own lines start under the title's, however many it takes.
    const qreal titleBottom = box.top() + std::max(titleRoom.height(), titleMetrics.height());
    qreal legendTop = box.top();
    qreal headTop = titleBottom;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QList<Entry> &line = lines[at];
        if (at == 1)
            legendTop = titleBottom;
        qreal right = box.right();
        for (auto entry = line.crbegin(); entry != line.crend(); ++entry) {
            const qreal nameWidth = metrics.horizontalAdvance(entry->name);
            painter.drawText(QRectF(right - nameWidth, legendTop, nameWidth, titleMetrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, entry->name);
            const qreal left = device.edge(right - nameWidth - (entry->colour.isValid() ? square : dashes) - 4);
            if (entry->colour.isValid()) {
                painter.fillRect(
                    QRectF(left, device.edge(legendTop + (titleMetrics.height() - square) / 2), square, square),
                    entry->colour);
            } else {
                const qreal y = device.line(legendTop + titleMetrics.height() / 2);
                painter.setPen(referencePen);
                painter.drawLine(QPointF(left, y), QPointF(left + dashes, y));
                painter.setPen(text);
            }
            words.append({entry->name, QRectF(left, legendTop, right - left, titleMetrics.height())});
            right = left - 10;
        }
        headTop = std::max(headTop, legendTop + titleMetrics.height());
        legendTop += titleMetrics.height();
    }

    // The scale: from 0 (amounts) or a step below the least value (rates, which differ little) to a step above the
    // greatest, in about four steps.
    double least = std::numeric_limits<double>::max(), greatest = 0;
    for (const QList<double> &point : panel.values) {
        double total = 0;
        for (const double value : point)
            total += value;
        least = std::min(least, total);
        greatest = std::max(greatest, total);
    }
    for (const double value : panel.reference)
        greatest = std::max(greatest, value);
    if (panel.values.isEmpty())
        least = 0;
    double floor = 0;
    // About four steps, fewer where the panel is too low for four amounts one above the other with room between.
    const qreal plotHeight = box.bottom() - metrics.height() - 4 - (headTop + 6);
    const int aimed = std::clamp(int(plotHeight / (metrics.height() * 1.6)), 1, 4);
    double step = niceStep(greatest / aimed);
    if (panel.unit == Unit::Percent && least > 0) {
        step = niceStep(std::max(greatest - least, greatest * 1e-4) / aimed);
        floor = std::max(0.0, std::floor(least / step) * step - step);
    }
    const int steps = std::max(1, int(std::ceil((greatest - floor) / step - 1e-9)));
    const double top = floor + steps * step;

    qreal labelWidth = 0;
    for (int i = 0; i <= steps; ++i)
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(axisText(floor + i * step, step, panel.unit, settings)));
    const QRectF plot(QPointF(box.left() + labelWidth + 6, headTop + 6),
                      QPointF(box.right() - 2, box.bottom() - metrics.height() - 4));
    const auto yOf = [&](double value) { return plot.bottom() - (value - floor) / (top - floor) * plot.height(); };

    // Grid lines and their amounts.
    for (int i = 0; i <= steps; ++i) {
        const double value = floor + i * step;
        const qreal y = device.line(yOf(value));
        painter.setPen(QPen(i == 0 ? text : grid, device.lineWidth()));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(box.left(), y - metrics.height() / 2, labelWidth, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, axisText(value, step, panel.unit, settings));
    }

    const int points = int(panel.values.size());
    if (points == 0)
        return;
    const qreal slot = plot.width() / points;
    if (points <= mostBars) {
        // Bars, each part on the one before. Their edges lie on the device's pixels already, and drawn without
        // antialiasing they stay there exactly, where a position a hair past a pixel's edge (5/4 of a pixel does not
        // sum exactly in binary) would blend that pixel's colour.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < points; ++i) {
            const qreal left = device.edge(plot.left() + slot * i + slot * 0.15);
            const qreal right = std::max(left + 1, device.edge(plot.left() + slot * (i + 1) - slot * 0.15));
            double below = 0;
            for (qsizetype p = 0; p < panel.values[i].size() && p < panel.parts.size(); ++p) {
                const double above = below + panel.values[i][p];
                const qreal bottom = device.edge(yOf(std::max(below, floor)));
                const qreal upper = device.edge(yOf(std::max(above, floor)));
                const QColor colour = i == panel.markedPoint ? panel.markedColour : panel.parts[p].colour;
                if (bottom > upper)
                    painter.fillRect(QRectF(QPointF(left, upper), QPointF(right, bottom)), colour);
                below = above;
            }
        }
        painter.setRenderHint(QPainter::Antialiasing);
    } else {
        // Areas through the points' middles, each part on the one before.
        QList<double> below(points, 0.0);
        for (qsizetype p = 0; p < panel.parts.size(); ++p) {
            QPainterPath area;
            for (int i = 0; i < points; ++i) {
                const QPointF at(plot.left() + slot * (i + 0.5),
                                 yOf(std::max(floor, below[i] + panel.values[i].value(p))));
                i == 0 ? area.moveTo(at) : area.lineTo(at);
            }
            for (int i = points - 1; i >= 0; --i)
                area.lineTo(plot.left() + slot * (i + 0.5), yOf(std::max(floor, below[i])));
            area.closeSubpath();
            painter.fillPath(area, panel.parts[p].colour);
            for (int i = 0; i < points; ++i)
                below[i] += panel.values[i].value(p);
        }
    }

    // The value to compare with, over the parts: a dashed step across the bars' slots, or a dashed line through the
    // points' middles.
    if (compared) {
        painter.setPen(referencePen);
        painter.setBrush(Qt::NoBrush);
        QPainterPath outline;
        for (int i = 0; i < points && i < panel.reference.size(); ++i) {
            const qreal y = device.line(yOf(std::max(panel.reference[i], floor)));
            if (points <= mostBars) {
                const QPointF left(device.edge(plot.left() + slot * i), y);
                i == 0 ? outline.moveTo(left) : outline.lineTo(left);
                outline.lineTo(device.edge(plot.left() + slot * (i + 1)), y);
            } else {
                const QPointF at(plot.left() + slot * (i + 0.5), y);
                i == 0 ? outline.moveTo(at) : outline.lineTo(at);
            }
        }
        painter.drawPath(outline);
        painter.setPen(text);
    }

    // The points' labels, as many as fit side by side: every so many, the first and the last always. The digits
    // being all of one width, labels that differ only in their digits are as wide: one of each shape is measured.
    QSet<QString> shapes;
    for (QString label : panel.labels) {
        for (QChar &character : label) {
            if (character.isDigit())
                character = QLatin1Char('0');
        }
        shapes.insert(label);
    }
    qreal widest = 0;
    for (const QString &shape : shapes)
        widest = std::max(widest, metrics.horizontalAdvance(shape));
    const int every = std::max(1, int(std::ceil((widest + 8) / slot)));
    const int labels = int(std::min<qsizetype>(points, panel.labels.size()));
    QList<int> labelled;
    if (panel.firstNumber > 0) {
        // Years at the multiples of an even step, 1, 2, 5, 10, 20, 25, 50, 100 and so on, at least every so many.
        int step = 1;
        for (int power = 1; step < every; power *= 10) {
            for (const int factor : {1, 2, 5, 10, 20, 25, 50}) {
                step = factor * power;
                if (step >= every)
                    break;
            }
        }
        for (int i = 0; i < labels; ++i) {
            if ((panel.firstNumber + i) % step == 0)
                labelled.append(i);
        }
        if (labelled.isEmpty() && labels > 0)
            labelled.append(0);
    } else {
        // Every so many, the first and the last always.
        for (int i = 0; i < labels; i += every)
            labelled.append(i);
        if (const int last = labels - 1; last > 0 && labelled.last() != last) {
            if (last - labelled.last() < every && labelled.size() > 1)
                labelled.removeLast();
            labelled.append(last);
        }
    }
    for (const int i : labelled) {
        const qreal width = metrics.horizontalAdvance(panel.labels[i]) + 2;
        QFont font = small;
        font.setBold(i == panel.markedPoint);
        painter.setFont(font);
        // Under its point, but inside the chart at either end.
        const qreal left = std::clamp(plot.left() + slot * (i + 0.5) - width / 2, box.left(), box.right() - width);
        painter.drawText(QRectF(left, plot.bottom() + 3, width, metrics.height()), Qt::AlignCenter, panel.labels[i]);
    }
}
