// A program that does nothing but let the keyboard focus move between two fields of its one window, to tell what
// Qt does on a focus move from what Tallimo does. Run with WAYLAND_DEBUG=1, its requests to the compositor show it:
// under Qt 6.4 on Wayland each move asks for an activation token (get_activation_token) that is never destroyed;
// with activation::askOnlyWhenBroughtForward(), as Tallimo runs, none is asked for.
//
//   tallimo-focus-check N [ask-less]    prints "ready" once the window has the keyboard, then ends after N moves
//
// tools/focus-check/run.py runs it on a headless sway, presses Tab N times and counts the requests.

#include "activation.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int moves = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 6;
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("ask-less"))
        activation::askOnlyWhenBroughtForward();

    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    layout->addWidget(new QLineEdit(&window));
    window.show();

    int moved = -1; // the first focus is the window's own, not a move
    QObject::connect(&app, &QApplication::focusChanged, &app, [&](QWidget *, QWidget *now) {
        if (!now)
            return;
        if (++moved == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        } else if (moved == moves) {
            std::printf("%s on %s: %d moves of the focus\n", qPrintable(QLibraryInfo::version().toString()),
                        qPrintable(QGuiApplication::platformName()), moved);
            // Time for the compositor to answer what the last move asked.
            QTimer::singleShot(300, &app, &QCoreApplication::quit);
        }
    });
    return app.exec();
}
