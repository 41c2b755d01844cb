#include "label.h"

#include "accessibility.h"
#include "readability.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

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
    } else if (isElided()) {
        // Drawn as the label draws a line of its own, with the end of the text replaced by "…".
        QFrame::paintEvent(event);
        QPainter painter(this);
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
