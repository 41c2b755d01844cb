// The floor for the help window's scroll: what a bare 50 ms timer costs in a Qt Widgets window. A frameless window
// of the help window's size (558 x 460) that, while a mouse button is held on it, moves its text up one step every
// 50 ms with a precise timer, for at most 66 steps (as long as the help window's longest scroll), and repaints.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class TimerFloor final : public QWidget {
public:
    TimerFloor() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setFixedSize(558, 460);
        m_timer.setInterval(50);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            ++m_step;
            update();
            if (m_step % 66 == 0)
                m_timer.stop();
        });
    }

protected:
    void mousePressEvent(QMouseEvent *) override { m_timer.start(); }
    void mouseReleaseEvent(QMouseEvent *) override { m_timer.stop(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        for (int line = 0; line < 30; ++line)
            painter.drawText(10, 20 + line * 16 - (m_step * 7) % 16, QStringLiteral("Line %1").arg(line + m_step / 2));
    }

private:
    QTimer m_timer;
    int m_step = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TimerFloor window;
    window.show();
    return app.exec();
}
