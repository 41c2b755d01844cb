#pragma once

// What every window of the application shares: no title bar, a one-pixel border around a white client area that
// holds the controls, a fixed size, a place in the centre of the screen, an empty task-bar title, and a life from
// its first showing to its closing (closing destroys it; the next one starts afresh).

#include "picture.h"
#include "twips.h"

#include <QAccessible>
#include <QWidget>

class Label;

// The white area inside a window's border, which holds the window's controls. Assistive technology reads them in
// the window's reading order (FramelessWindow::readingOrder()), not in the order they are stacked.
class ClientArea final : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class FramelessWindow : public QWidget {
    Q_OBJECT

public:
    // The size is that of the client area in twips; the border adds one pixel on every side.
    FramelessWindow(const QString &name, int clientWidth, int clientHeight);

    // The white area inside the border; every control is its child, placed in twips from its top-left corner.
    QWidget *client() const { return m_client; }

    // One of the window's controls, looked up by name.
    template <typename Control> Control *control(const QString &name) const
    {
        return m_client->findChild<Control *>(name, Qt::FindDirectChildrenOnly);
    }

    // Shows the window, or brings it to the front if it is already shown.
    void showInFront();

    // What assistive technology is told the window is: a frame (Window, the default) or a dialog.
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }

    // The controls in the order assistive technology reads them, as a person reads the window: the reading groups
    // one after the other, then the controls of no group; each group in reading order by the controls' places at
    // this moment (accessibility::inReadingOrder()), so that the order follows controls that move together.
    QList<QWidget *> readingOrder() const;

protected:
    // Adds a control to the client area, named and placed in twips.
    Label *addLabel(const QString &name, const twips::Rect &rect, const QString &text, const QFont &font);
    Picture *addPicture(const QString &name, const twips::Rect &rect, const QString &bitmap,
                        Picture::Fit fit = Picture::Fit::NaturalSize);

    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Gives the controls drawn in the system's colours the colours that the desktop's palette now makes readable
    // on what lies behind them: before the window is first drawn, and whenever the palette changes, as when the
    // desktop switches between a light and a dark theme. The fixed colours of the design are left as they are.
    virtual void followSystemColors();

    // Stacks the controls in the order given, from the back to the front.
    void stackBackToFront(std::initializer_list<const char *> names);

    // Parts of the window that are read each as a whole, in the order given: a menu column before the panel beside
    // it, say. Without groups the window is read as one.
    void setReadingGroups(const QList<QStringList> &groups) { m_readingGroups = groups; }

private:
    ClientArea *m_client;
    QAccessible::Role m_accessibleRole = QAccessible::Window;
    QList<QStringList> m_readingGroups;
};
