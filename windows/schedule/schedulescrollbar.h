#pragma once

#include <QScrollBar>

// The table's scroll bar in the window's own flat look, like the table's header: a grey groove, the handle and the
// two arrow buttons on the light face with a thin line round them, lighter under the pointer and darker while
// pressed. Its parts are where the style puts them, so it is pressed, dragged and read as the style's own. It is
// drawn with plain fills: the style's shaded bar would be the window's only gradient, and the first gradient a
// program draws costs its first drawing about a millisecond.
class ScheduleScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    explicit ScheduleScrollBar(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
