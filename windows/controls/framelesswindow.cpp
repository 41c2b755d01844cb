#include "framelesswindow.h"

#include "accessibility.h"
#include "label.h"
#include "textfield.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

FramelessWindow::FramelessWindow(const QString &name, int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_client(new ClientArea(this))
{
    accessibility::installInterfaces();
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);

    const int width = twips::toPixels(clientWidth);
    const int height = twips::toPixels(clientHeight);
    m_client->setGeometry(1, 1, width, height);
    QPalette white = m_client->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_client->setPalette(white);
    m_client->setAutoFillBackground(true);
    setFixedSize(width + 2, height + 2);

    // Without a window manager a new window lands at the top-left corner, so it is placed before it is shown.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // A change of the desktop's palette is told to the application (QEvent::ApplicationPaletteChange).
    QCoreApplication::instance()->installEventFilter(this);
}

void FramelessWindow::showInFront()
{
    if (!isVisible()) {
        show();
        return;
    }
    raise();
    activateWindow();
}

Label *FramelessWindow::addLabel(const QString &name, const twips::Rect &rect, const QString &text, const QFont &font)
{
    auto *label = new Label(name, text, m_client);
    label->setFont(font);
    twips::place(label, rect);
    return label;
}

Picture *FramelessWindow::addPicture(const QString &name, const twips::Rect &rect, const QString &bitmap,
                                     Picture::Fit fit)
{
    auto *picture = new Picture(name, bitmap, fit, m_client);
    twips::place(picture, rect);
    return picture;
}

void FramelessWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool FramelessWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Polish)
        followSystemColors();
    return handled;
}

bool FramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt 6.4 leaves the palettes of open windows as they were when the application's palette changes; the window
    // takes the application's palette afresh, and its controls with it.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        setPalette(QPalette());
    return QWidget::eventFilter(watched, event);
}

void FramelessWindow::changeEvent(QEvent *event)
{
    // The palettes that followSystemColors() gives the controls send their changes to the controls alone.
    if (event->type() == QEvent::PaletteChange)
        followSystemColors();
    QWidget::changeEvent(event);
}

void FramelessWindow::followSystemColors()
{
    for (Label *label : m_client->findChildren<Label *>(Qt::FindDirectChildrenOnly))
        label->followSystemColors();
    for (TextField *field : m_client->findChildren<TextField *>(Qt::FindDirectChildrenOnly))
        field->followSystemColors();
}

void FramelessWindow::stackBackToFront(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        control<QWidget>(QString::fromLatin1(name))->raise();
}

QList<QWidget *> FramelessWindow::readingOrder() const
{
    QList<QWidget *> rest = m_client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    rest.removeIf([](const QWidget *control) { return control->isWindow(); });
    QList<QWidget *> order;
    for (const QStringList &group : m_readingGroups) {
        QList<QWidget *> controls;
        for (const QString &name : group) {
            if (QWidget *control = this->control<QWidget>(name); control && rest.removeOne(control))
                controls.append(control);
        }
        order += accessibility::inReadingOrder(controls);
    }
    return order + accessibility::inReadingOrder(rest);
}
