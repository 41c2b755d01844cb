#pragma once

#include <QAccessible>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture of a window: a bitmap drawn stretched to the control or at its natural size from the top-left corner,
// reporting mouse down, move and up with the buttons and the pointer's position within the picture in twips.
class Picture final : public QWidget {
    Q_OBJECT

public:
    enum class Fit { NaturalSize, Stretched };

    // The bitmap is one of the embedded pictures, by file name ("banner.png").
    Picture(const QString &name, const QString &bitmap, Fit fit, QWidget *parent);

    const QPixmap &pixmap() const { return m_pixmap; }

    // What the picture does when used, for assistive technology: a push button, whose press action emits
    // activated(). A picture without one (NoRole) offers no press action.
    QAccessible::Role actionRole() const { return m_actionRole; }
    void setActionRole(QAccessible::Role role) { m_actionRole = role; }

signals:
    // The button that went down or up; for a move, every button held.
    void mouseDown(Qt::MouseButton button, QPointF twips);
    void mouseMove(Qt::MouseButtons buttons, QPointF twips);
    void mouseUp(Qt::MouseButton button, QPointF twips);
    // Assistive technology pressed the picture; what that does is the window's to decide.
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The picture stretched to the control's size.
    const QPixmap &stretched();

    QPixmap m_pixmap;
    QPixmap m_stretched;
    Fit m_fit;
    QAccessible::Role m_actionRole = QAccessible::NoRole;
};

// One of the embedded pictures by file name ("banner.png", "banner@2x.png"): the file's pixels exactly, at a pixel
// ratio of 1; a null image if there is none.
QImage embeddedPicture(const QString &bitmap);

// Loads one of the embedded pictures by file name, in the version drawn for the screen's pixel density.
QPixmap loadPicture(const QString &bitmap);

// One of the embedded pictures as an icon: its own size, and on a dense screen its twice-as-large version too.
QIcon loadIcon(const QString &bitmap);
