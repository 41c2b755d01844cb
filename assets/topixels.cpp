// Turns a picture file into the ready-to-draw form the program embeds (see pixels.h), at build time:
//   tallimo-topixels <picture.png> <picture.pixels>

#include "pixels.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: tallimo-topixels <picture.png> <picture.pixels>\n";
        return 2;
    }
    const QString from = QString::fromLocal8Bit(argv[1]);
    const QString to = QString::fromLocal8Bit(argv[2]);
    const QImage image(from);
    if (image.isNull()) {
        QTextStream(stderr) << "tallimo-topixels: cannot read " << from << '\n';
        return 1;
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(pixels::encode(image)) < 0 || !out.flush()) {
        QTextStream(stderr) << "tallimo-topixels: cannot write " << to << '\n';
        return 1;
    }
    return 0;
}
