// The help window's scroll, timed from inside: an arrow is held down (a press on it, as a click would give) until
// the content stops, up to the end and back down to the start, a number of times, and every tick of the timers and
// every repaint of the window is timed. Prints
//   - the intervals between ticks, and the drift of each scroll's last tick from its first plus whole 50 ms steps;
//   - the work of each tick: moving the content (the timer's handler) and the repaint that follows (painting the
//     widgets into the back buffer and handing it to the display), in wall time and in this thread's CPU time, the
//     latter without the time the scheduler gives to others meanwhile (on a busy machine, to the display server
//     that the repaint has just woken up).
// Run it on a display, e.g. under xvfb-run; bench/startup.sh does.
//   bench_help_scroll [rounds]     (default 5 rounds)

#include "form2.h"
#include "picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

QElapsedTimer sinceStart;

double nowMs()
{
    return double(sinceStart.nsecsElapsed()) / 1e6;
}

double cpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Timings {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

// Times the delivery of the events that make a tick: the timers' Timer events (the content moves) and the
// window's UpdateRequest event (the repaint).
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    QWidget *window = nullptr;
    QList<QObject *> timers;
    Timings moves;
    Timings repaints;

    bool notify(QObject *receiver, QEvent *event) override
    {
        Timings *timings = nullptr;
        if (receiver == window && event->type() == QEvent::UpdateRequest)
            timings = &repaints;
        else if (event->type() == QEvent::Timer && timers.contains(receiver))
            timings = &moves;
        if (!timings)
            return QApplication::notify(receiver, event);
        const double wall = nowMs();
        const double cpu = cpuMs();
        const bool handled = QApplication::notify(receiver, event);
        timings->wallMs.push_back(nowMs() - wall);
        timings->cpuMs.push_back(cpuMs() - cpu);
        return handled;
    }
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[size_t(std::lround(fraction * double(values.size() - 1)))];
}

void printSpread(const char *what, const std::vector<double> &values)
{
    std::printf("  %-28s median %.3f  p95 %.3f  max %.3f\n", what, percentile(values, 0.5), percentile(values, 0.95),
                percentile(values, 1.0));
}

} // namespace

int main(int argc, char *argv[])
{
    TimedApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    sinceStart.start();

    auto *help = new Form2;
    help->show();
    if (!QTest::qWaitForWindowExposed(help)) {
        std::fprintf(stderr, "bench_help_scroll: the help window was not shown\n");
        return 1;
    }
    QTest::qWait(300);
    app.window = help;
    for (const char *name : {"Timer1", "Timer2"})
        app.timers.append(help->findChild<QTimer *>(QLatin1String(name)));

    std::vector<double> intervals;
    std::vector<double> drifts;
    size_t longest = 0;
    for (int scroll = 0; scroll < 2 * rounds; ++scroll) {
        const bool up = scroll % 2 == 0;
        QTimer *timer = help->findChild<QTimer *>(QLatin1String(up ? "Timer1" : "Timer2"));
        Picture *arrow = help->control<Picture>(QLatin1String(up ? "Image2" : "Image3"));
        std::vector<double> ticks;
        const auto tick = QObject::connect(timer, &QTimer::timeout, timer, [&ticks] { ticks.push_back(nowMs()); });
        QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(10, 10));
        QElapsedTimer limit;
        limit.start();
        while (timer->isActive() && limit.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(10, 10));
        QObject::disconnect(tick);
        QTest::qWait(200);

        longest = std::max(longest, ticks.size());
        for (size_t i = 1; i < ticks.size(); ++i)
            intervals.push_back(ticks[i] - ticks[i - 1]);
        if (ticks.size() > 1)
            drifts.push_back(ticks.back() - ticks.front() - 50.0 * double(ticks.size() - 1));
    }
    if (intervals.empty() || app.repaints.wallMs.empty()) {
        std::fprintf(stderr, "bench_help_scroll: the content did not scroll\n");
        return 1;
    }

    const auto [leastDrift, mostDrift] = std::minmax_element(drifts.begin(), drifts.end());
    std::printf("help scroll on %s: %d rounds up and down, scrolls of up to %zu ticks, %zu repaints (ms)\n",
                qPrintable(QGuiApplication::platformName()), rounds, longest, app.repaints.wallMs.size());
    printSpread("tick interval", intervals);
    std::printf("  %-28s %.3f to %.3f\n", "drift over a scroll", *leastDrift, *mostDrift);
    printSpread("moving the content, wall", app.moves.wallMs);
    printSpread("moving the content, CPU", app.moves.cpuMs);
    printSpread("repaint, wall", app.repaints.wallMs);
    printSpread("repaint, CPU", app.repaints.cpuMs);
    delete help;
    return 0;
}
