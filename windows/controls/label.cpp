#include "label.h"

#include "accessibility.h"
#include "colorsbehind.h"

#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// The text as it is drawn: a carriage return of its own starts a new line, as the text was written for; Qt's text
// layout would drop it. The label's text keeps it.
QString shownText(const QString &text)
{
    QString shown = text;
    return shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

Label::Label(const QString &name, const QString &text, QWidget *parent) : QLabel(text, parent)
{
    accessibility::installInterfaces();
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // Until the window knows what lies behind the label.
    applyForeColor(appearance::buttonText());
}

QColor Label::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::setForeColor(const QColor &color)
{
    m_systemForeColor.reset();
    applyForeColor(color);
}

void Label::setForeColor(appearance::SystemColor color)
{
    m_systemForeColor = color;
    followSystemColors();
}

void Label::followSystemColors()
{
    if (m_systemForeColor)
        applyForeColor(appearance::readableText(*m_systemForeColor, readability::colorsBehind(this)));
}

void Label::applyForeColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::setBorder(Border border)
{
    m_border = border;
    if (border == Border::Sunken) {
        // The frame takes its width from the contents margins, so they are cleared before it is set.
        setContentsMargins(0, 0, 0, 0);
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        // The flat border is painted here in the frame colour, which does not follow the text colour.
        setFrameStyle(QFrame::NoFrame);
        const int margin = border == Border::Flat ? 1 : 0;
        setContentsMargins(margin, margin, margin, margin);
    }
    update();
}

void Label::click()
{
    emit clicked();
}

void Label::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Label::setOneLine(bool oneLine)
{
    m_oneLine = oneLine;
    update();
}

bool Label::isElided() const
{
    return m_oneLine && QFontMetricsF(font(), this).horizontalAdvance(text()) > contentsRect().width();
}

qreal Label::textRaise() const
{
    const QString shown = shownText(text());
    const int width = contentsRect().width();
    if (shown == m_raise.text && width == m_raise.width && font() == m_raise.font)
        return m_raise.by;
    m_raise = {shown, font(), width, 0};
    // The windows' labels all set their text at the top of the box.
    if (!(alignment() & Qt::AlignTop))
        return 0;
    // Only a character that the font's own face lacks is drawn in another face; most texts have none, and need no
    // layout to tell, and those in ASCII not even a look at the face.
    const QList<uint> characters = shown.toUcs4();
    if (std::all_of(characters.cbegin(), characters.cend(), [](uint c) { return c < 0x80; }))
        return 0;
    const QRawFont own = QRawFont::fromFont(font());
    if (std::all_of(characters.cbegin(), characters.cend(),
                    [&own](uint c) { return c < 0x80 || own.supportsCharacter(c); }))
        return 0;
    // The first line as the label lays it out, with every face that draws a glyph of it.
    QTextLayout layout(shown, font(), const_cast<Label *>(this));
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (first.isValid())
        first.setLineWidth(width);
    layout.endLayout();
    if (!first.isValid())
        return 0;
    // Its baseline where the font puts it, but no ink above the top of the box. Which rows of pixels the line's
    // glyphs fill, their outlines and metrics do not tell (the smoothing does), so the line is drawn here as the
    // label will draw it, and the highest row of ink found; the faint edge of the smoothing, less than a quarter
    // covered, is no ink to lose.
    const qreal ratio = devicePixelRatioF();
    const QSizeF lineSize(qMax(qreal(width), first.naturalTextWidth()), first.height());
    QImage probe((lineSize * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    probe.setDevicePixelRatio(ratio);
    probe.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    probe.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    probe.fill(Qt::transparent);
    QPainter painter(&probe);
    painter.setPen(Qt::black);
    first.draw(&painter, QPointF(0, 0));
    painter.end();
    const auto inked = [&probe](int y) {
        const auto *row = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        return std::any_of(row, row + probe.width(), [](QRgb pixel) { return qAlpha(pixel) >= 64; });
    };
    int inkRow = 0;
    while (inkRow < probe.height() && !inked(inkRow))
        ++inkRow;
    // By whole pixels of the screen, so that the glyphs are drawn as they were measured.
    const int taller = int(std::floor((first.ascent() - QFontMetricsF(font(), this).ascent()) * ratio));
    m_raise.by = qMax(0, qMin(taller, inkRow)) / ratio;
    return m_raise.by;
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::paintEvent(QPaintEvent *event)
{
    const qreal raise = textRaise();
    if (text().contains(QLatin1Char('\r')) || (raise > 0 && !isElided())) {
        // Drawn here, not by QLabel: with the line breaks that carriage returns mean, and raised where a taller
        // face draws some of the first line.
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(foreColor());
        painter.drawText(QRectF(contentsRect()).translated(0, -raise), int(alignment()) | Qt::TextWordWrap,
                         shownText(text()));
    } else if (isElided()) {
        // Drawn as the label draws a line of its own, with the end of the text replaced by "…".
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.translate(0, -raise);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
        style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shown,
                              foregroundRole());
    } else {
        QLabel::paintEvent(event);
    }
    if (m_border != Border::Flat)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::contextMenuEvent(QContextMenuEvent *event)
{
    QList<QAction *> shown = actions();
    shown.removeIf([](const QAction *action) { return !action->isVisible(); });
    if (shown.isEmpty()) {
        event->ignore();
        return;
    }
    // Popped up rather than run in a loop of its own, so that no handler waits for the menu to close.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(shown);
    menu->popup(event->globalPos());
}
