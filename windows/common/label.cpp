#include "label.h"

#include "readability.h"

#include <QMouseEvent>
#include <QPainter>

Label::Label(const QString &name, const QString &text, QWidget *parent) : QLabel(text, parent)
{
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
    if (text().contains(QLatin1Char('\r'))) {
        // A carriage return of its own starts a new line, as the text was written for; Qt's text layout would
        // drop it, so such a text is drawn here with the line breaks it means. The label's text keeps it.
        QFrame::paintEvent(event);
        QString shown = text();
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QPainter painter(this);
        painter.setPen(foreColor());
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, shown);
    } else {
        QLabel::paintEvent(event);
    }
    if (m_border != Border::Flat)
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
