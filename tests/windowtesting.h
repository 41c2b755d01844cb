#pragma once

// What the window tests share: screenshots kept where a failing run shows them, the deletion of closed windows that
// the event loop would do, the face a text is drawn in, and the help window's scrolling content.

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QString>

#include <array>

// Keeps a screenshot in screenshots/ beside the test and gives its path, for the failure message.
inline QString keepScreenshot(const QImage &image, const QString &name)
{
    QDir().mkpath(QStringLiteral("screenshots"));
    const QString path = QDir().absoluteFilePath(QStringLiteral("screenshots/%1.png").arg(name));
    image.save(path);
    return path;
}

// Closed windows are deleted later, by the event loop; the tests do it at once.
inline void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The face the font's text is drawn in: the family the window asks for, or where the machine lacks it, the face with
// its metrics that stands in for it (Liberation Sans for Arial, Liberation Sans Narrow for Arial Narrow).
inline QString drawnFamily(const QFont &font)
{
    const QString drawn = QFontInfo(font).family();
    if (drawn.startsWith(QLatin1String("Liberation Sans")))
        return QString(drawn).replace(QLatin1String("Liberation Sans"), QLatin1String("Arial"));
    return drawn;
}

// The help window's scrolling content, in the order it is moved, with each control's first top in twips.
struct ScrollingControl {
    const char *name;
    int firstTop;
};
constexpr std::array<ScrollingControl, 14> helpScrollingSet = {{{"Label2", 1080},
                                                                 {"Label3", 1920},
                                                                 {"Label4", 1080},
                                                                 {"Label5", 1920},
                                                                 {"Label9", 3000},
                                                                 {"Label10", 3000},
                                                                 {"Label7", 4200},
                                                                 {"Label8", 4200},
                                                                 {"Label11", 5400},
                                                                 {"Label12", 5400},
                                                                 {"Label13", 6360},
                                                                 {"Label14", 6360},
                                                                 {"LabelLeft", 480},
                                                                 {"Picture1", 7200}}};
