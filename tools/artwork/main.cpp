// Writes Tallimo's artwork into a folder, normally assets/:
//   tallimo-artwork <assets-folder>
// Every drawn picture goes out as name.png at its own size and name@2x.png drawn at device pixel ratio 2, and the
// application icon as icon-<side>.png for a desktop installation. Run by hand after changing a drawing, then commit
// the PNG files with the change.

#include "artwork.h"
#include "guide.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTextStream>

namespace {

bool save(const QImage &image, const QDir &folder, const QString &fileName)
{
    const QString path = folder.filePath(fileName);
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "tallimo-artwork: cannot write " << path << '\n';
    return false;
}

bool writeDrawnPictures(const QDir &folder)
{
    bool written = true;
    // The pictures are opaque: saved without an alpha channel, their files are smaller.
    const auto opaque = [](const artwork::Picture &picture, int ratio) {
        return artwork::render(picture, ratio).convertToFormat(QImage::Format_RGB32);
    };
    for (const artwork::Picture &picture : artwork::pictures()) {
        written = save(opaque(picture, 1), folder, picture.name + QStringLiteral(".png")) && written;
        written = save(opaque(picture, 2), folder, picture.name + QStringLiteral("@2x.png")) && written;
    }
    return written;
}

bool writeGuide(const QDir &folder)
{
    return save(renderGuide(1), folder, QStringLiteral("guide.png")) &&
           save(renderGuide(2), folder, QStringLiteral("guide@2x.png"));
}

bool writeDesktopIcons(const QDir &folder)
{
    bool written = true;
    for (const int side : artwork::iconSides())
        written = save(artwork::renderIcon(side), folder, QStringLiteral("icon-%1.png").arg(side)) && written;
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text and windows needs an application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: tallimo-artwork <assets-folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "tallimo-artwork: cannot create " << folder.path() << '\n';
        return 1;
    }

    // The guide shows the main window as drawn with the pictures embedded when this program was built: after
    // changing those, build and run it once more.
    const bool drawn = writeDrawnPictures(folder);
    const bool icons = writeDesktopIcons(folder);
    const bool guide = writeGuide(folder);
    return drawn && icons && guide ? 0 : 1;
}
