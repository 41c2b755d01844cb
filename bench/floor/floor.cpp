// The floor for Tallimo's start-up: what any Qt Widgets window of the main window's shape costs. One frameless,
// fixed-size 678 x 385 window with 25 labels, 4 line edits, one picture from the resource system and one button
// that calculates compound interest from the line edits into the last label (for timing a click). No layouts, no
// style sheets, no fonts or colours of its own.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cmath>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(678, 385);

    auto *picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.bmp")));
    picture->setGeometry(10, 10, 200, 150);

    QLabel *result = nullptr;
    for (int i = 0; i < 25; ++i) {
        result = new QLabel(QStringLiteral("Label number %1:").arg(i + 1), &window);
        result->setGeometry(230 + (i / 13) * 220, 10 + (i % 13) * 28, 210, 24);
    }
    // Principal, yearly rate in percent, compoundings a year, years.
    const std::array<const char *, 4> entries = {"1000.00", "5.00", "12", "10"};
    std::array<QLineEdit *, 4> fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i] = new QLineEdit(QString::fromLatin1(entries[i]), &window);
        fields[i]->setGeometry(10, 170 + int(i) * 44, 200, 28);
    }
    auto *calculate = new QPushButton(QStringLiteral("Calculate"), &window);
    calculate->setGeometry(10, 352, 200, 30);
    QObject::connect(calculate, &QPushButton::clicked, &window, [&] {
        const double principal = fields[0]->text().toDouble();
        const double rate = fields[1]->text().toDouble() / 100;
        const double periods = fields[2]->text().toDouble();
        const double years = fields[3]->text().toDouble();
        result->setText(QLocale().toString(principal * std::pow(1 + rate / periods, periods * years), 'f', 2));
    });
    window.show();
    return app.exec();
}
