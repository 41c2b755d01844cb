#pragma once

#include "appearance.h"

#include <QLabel>

#include <optional>

// A label of a window: transparent unless given a background colour, its text at the top of its box and wrapped at
// word boundaries, an optional single border, and a click (a press and release of the left button on it). Labels
// without a text colour of their own are in the system's button-text colour, where it can be read on what lies
// behind them.
class Label final : public QLabel {
    Q_OBJECT

public:
    enum class Border { None, Flat, Sunken };

    Label(const QString &name, const QString &text, QWidget *parent);

    QColor foreColor() const;
    // A fixed text colour, which no change of the desktop's palette touches.
    void setForeColor(const QColor &color);
    // One of the system's colours, readable on what lies behind the label (see followSystemColors()).
    void setForeColor(appearance::SystemColor color);
    // A text in a system colour takes the colour that the desktop's palette now gives, where it can be read.
    void followSystemColors();
    // Makes the label opaque in the given colour.
    void setBackColor(const QColor &color);
    void setBorder(Border border);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyForeColor(const QColor &color);

    std::optional<appearance::SystemColor> m_systemForeColor = appearance::SystemColor::ButtonText;
    Border m_border = Border::None;
    bool m_leftPressed = false;
};
