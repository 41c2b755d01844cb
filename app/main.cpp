#include "activation.h"
#include "clipboard.h"
#include "form1.h"
#include "translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // An empty display name keeps the task-bar titles empty instead of showing the program's name.
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
    // Lets the desktop match the windows to the installed menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLIMO_APP_ID));
    clipboard::freeTextsNoLongerOffered();
    activation::askOnlyWhenBroughtForward();
    // In the session's language, when Tallimo is translated into it; the windows take their texts as they are made.
    translation::followSession();
    (new Form1)->show();
    const int status = app.exec();
    // Windows closed last are deleted on the way out, not left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
