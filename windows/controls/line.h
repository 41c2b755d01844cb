#pragma once

#include <QWidget>

// A straight line of a given width and colour between two points in twips, with round ends. It is drawn centred
// on those points, so a line along the window's edge shows half of its width. It takes no mouse events.
class Line final : public QWidget {
    Q_OBJECT

public:
    Line(const QString &name, QPoint from, QPoint to, int widthInPixels, const QColor &color, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF m_from;
    QPointF m_to;
    int m_width;
    QColor m_color;
};
