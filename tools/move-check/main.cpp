// A program that does nothing but hand the drag of a picture to the compositor, to tell what Qt does after such a
// move from what Tallimo does. Its one window holds a handle with the move pointer, whose left press asks the
// compositor to move the window, and a button with the hand pointer. Run with WAYLAND_DEBUG=1, its requests show the
// pointer's picture (each wl_pointer.set_cursor's hotspot). Under Qt 6.4 on Wayland the compositor keeps the release
// that ends the move: afterwards the mouse's moves over the button still go to the handle, the left button still
// counts as held, and the pointer keeps the move pointer over the button. With compositormove::releaseTakenPress(),
// as Tallimo runs, the moves go to the button, no button is held and the pointer shows the hand.
//
//   tallimo-move-check [release]    prints "ready" once shown; then, for each line read, what the last mouse move
//                                   went to and the buttons held: "moves to button, held none"
//
// tools/move-check/run.py runs it on a headless sway, moves and drags the pointer and reads its answers and requests.

#include "compositormove.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Hands a left press to the compositor, as Tallimo's drag pictures do on Wayland.
class Handle final : public QLabel {
public:
    Handle(bool release, QWidget *parent) : QLabel(QStringLiteral("handle"), parent), m_release(release)
    {
        setObjectName(QStringLiteral("handle"));
        setCursor(Qt::SizeAllCursor);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QWindow *window = this->window()->windowHandle();
        if (event->button() == Qt::LeftButton && window->startSystemMove() && m_release)
            compositormove::releaseTakenPress(window, *event);
    }

private:
    bool m_release;
};

// Keeps the name of the control that the last mouse move went to.
class MoveWitness final : public QObject {
public:
    using QObject::QObject;
    QString lastReceiver = QStringLiteral("nothing");

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            lastReceiver = watched->objectName();
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool release = argc > 1 && QLatin1String(argv[1]) == QLatin1String("release");

    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFixedSize(300, 100);
    auto *layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *handle = new Handle(release, &window);
    auto *button = new QLabel(QStringLiteral("button"), &window);
    button->setObjectName(QStringLiteral("button"));
    button->setCursor(Qt::PointingHandCursor);
    for (QLabel *control : {static_cast<QLabel *>(handle), button}) {
        control->setAlignment(Qt::AlignCenter);
        control->setMouseTracking(true);
        layout->addWidget(control);
    }
    auto *witness = new MoveWitness(&app);
    handle->installEventFilter(witness);
    button->installEventFilter(witness);
    window.show();

    // Each line read asks for an answer; the end of the input ends the program.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
        std::printf("moves to %s, held %s\n", qPrintable(witness->lastReceiver), held ? "left" : "none");
        std::fflush(stdout);
    });
    QTimer::singleShot(0, &app, [] {
        std::printf("ready %s on %s\n", qPrintable(QLibraryInfo::version().toString()),
                    qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
    });
    return app.exec();
}
