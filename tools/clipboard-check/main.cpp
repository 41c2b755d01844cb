// A program that does nothing but put texts on the clipboard, to tell what Qt does with them from what Tallimo
// does. It counts the QMimeData objects that are still alive after each step: on X11 the clipboard deletes each
// text when the next one replaces it (1 alive after any number of copies); under Qt 6.4 on Wayland every text ever
// copied stays (5 alive after 5 copies) until the program ends, and a sanitizer build then reports them as leaks.
//
//   tallimo-clipboard-check copy N      N x QClipboard::setText() on the clipboard, as the result field's Copy does
//   tallimo-clipboard-check select N    N x Ctrl+A in a line edit, which puts its text on the primary selection
//   ... [free]                          the same with clipboard::freeTextsNoLongerOffered(), as Tallimo runs
//
// tools/clipboard-check/run.py runs it on a headless sway and on Xvfb.

#include "clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

namespace {

int alive = 0;

// Counts a QMimeData while it lives. The clipboard's own are counted, not a type of this program's, so that each
// text goes on the clipboard exactly as Tallimo's go.
void countMimeData(QObject *object)
{
    ++alive;
    QObject::connect(object, &QObject::destroyed, [] { --alive; });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("copy");
    const int count = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 1;
    if (argc > 3 && QLatin1String(argv[3]) == QLatin1String("free"))
        clipboard::freeTextsNoLongerOffered();

    QLineEdit field(QStringLiteral("1,647.01"));
    field.show();
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Each text the clipboard takes is counted while it lives.
    QObject::connect(clipboard, &QClipboard::changed, [clipboard](QClipboard::Mode changed) {
        const QMimeData *data = clipboard->mimeData(changed);
        if (data && !data->property("counted").toBool() &&
            (changed == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection())) {
            const_cast<QMimeData *>(data)->setProperty("counted", true);
            countMimeData(const_cast<QMimeData *>(data));
        }
    });
    QTimer::singleShot(500, &app, [&] {
        for (int i = 0; i < count; ++i) {
            if (mode == QLatin1String("copy")) {
                clipboard->setText(QStringLiteral("$ %1.00").arg(i));
            } else {
                field.deselect();
                QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
                QCoreApplication::sendEvent(&field, &selectAll);
            }
        }
        std::printf("%s on %s: %d x %s, %d QMimeData alive\n", qPrintable(QLibraryInfo::version().toString()),
                    qPrintable(QGuiApplication::platformName()), count, qPrintable(mode), alive);
        QTimer::singleShot(300, &app, &QCoreApplication::quit);
    });
    const int status = app.exec();
    std::printf("after the event loop: %d QMimeData alive\n", alive);
    return status;
}
