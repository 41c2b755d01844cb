#pragma once

#include <QAbstractButton>

// A push button drawn as the windows' bordered labels are (a thin black border, the text centred, in the system's
// window-text colour where it is readable), that takes the keyboard focus from Tab and a click: Space and Enter
// press it, and a dotted frame inside the border shows that it has the focus. Assistive technology sees Qt's own
// push button, with its Press action. A button that cannot be pressed is drawn in grey, with the arrow pointer.
class Button final : public QAbstractButton {
    Q_OBJECT

public:
    Button(const QString &name, const QString &text, QWidget *parent);

    // Takes the text colour that the desktop's palette now makes readable on the light face behind it.
    void followSystemColors();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
};
