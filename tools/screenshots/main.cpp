// Takes the README's screenshots of Tallimo's windows, driven as a user would drive them:
//   tallimo-screenshots <folder> [--dark] [--language <language>]
// writes main-window.png (Compound Interest with a result), schedule.png (the schedule of a 200,000 loan at 6 % over
// 360 payments), schedule-page.png (the first page of its PDF, as "Save as PDF…" writes it and a PDF reader shows it:
// pdftoppm, from poppler-utils), schedule-extra.png (the same with 200 more each month, and asked to be paid off
// within 20 years), schedule-rate.png (the same loan fixed for five years, then at 7.5 % from payment 61, its table
// from payment 56),
// invalid-entry.png, help.png and about.png; with --dark, main-window-dark.png and so on, under the
// palette of a dark desktop theme (the PDF's page is the same on paper, and not taken again); with --language de,
// main-window-de.png and so on, in that language (one of the translations, as their files name them).

#include "form1.h"
#include "frmschedule.h"
#include "label.h"
#include "textfield.h"
#include "translation.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

void click(QWidget *control)
{
    const QPointF centre = QRectF(control->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, control->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &event);
    }
}

QWidget *openWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

// The palette that a dark desktop theme (GNOME's, through Qt's GTK platform theme) gives the application.
QPalette darkPalette()
{
    const QColor text(0xF0, 0xF0, 0xF0);
    const QColor window(0x32, 0x32, 0x32);
    QPalette palette(text, window, QColor(0x4B, 0x4B, 0x4B), QColor(0x21, 0x21, 0x21), QColor(0x26, 0x26, 0x26), text,
                     text, QColor(0x24, 0x24, 0x24), window);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

bool save(QWidget *window, const QDir &folder, const QString &fileName)
{
    const QString path = folder.filePath(fileName);
    if (window && window->grab().save(path))
        return true;
    QTextStream(stderr) << "tallimo-screenshots: cannot write " << path << '\n';
    return false;
}

// The first page of the schedule's PDF, as a PDF reader shows it at 96 dots an inch.
bool savePage(const frmSchedule *schedule, const QDir &folder, const QString &fileName)
{
    QTemporaryDir temporary;
    QFile pdf(temporary.filePath(QStringLiteral("schedule.pdf")));
    const QString path = folder.filePath(fileName);
    if (schedule && pdf.open(QIODevice::WriteOnly) && schedule->document().writePdf(&pdf)) {
        pdf.close();
        const QString stem = path.chopped(QStringLiteral(".png").size());
        if (QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QStringLiteral("-singlefile"), pdf.fileName(), stem}) == 0)
            return true;
    }
    QTextStream(stderr) << "tallimo-screenshots: cannot write " << path << " (is poppler-utils installed?)\n";
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
    QStringList arguments = QApplication::arguments().mid(1);
    const bool dark = arguments.removeOne(QStringLiteral("--dark"));
    QString language;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language")); at >= 0 && at + 1 < arguments.size()) {
        language = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    if (arguments.size() != 1 || (!language.isEmpty() && !translation::use(language))) {
        QTextStream(stderr) << "usage: tallimo-screenshots <folder> [--dark] [--language <language>]\n"
                            << "languages: " << translation::languages().join(QLatin1Char(' ')) << '\n';
        return 2;
    }
    if (dark)
        QApplication::setPalette(darkPalette());
    const QString png = (dark ? QStringLiteral("-dark") : QString()) +
                        (language.isEmpty() ? QString() : QLatin1Char('-') + language) + QStringLiteral(".png");
    const QDir folder(arguments.at(0));
    QDir().mkpath(folder.path());

    auto *form = new Form1;
    form->show();
    click(form->control<Label>(QStringLiteral("Label2")));
    const char *typed[] = {"1000", "5", "10", "12"};
    for (int row = 1; row <= 4; ++row)
        form->control<TextField>(QStringLiteral("Text%1").arg(row))->setText(QLatin1String(typed[row - 1]));
    click(form->control<Label>(QStringLiteral("Label14")));
    bool saved = save(form, folder, QLatin1String("main-window") + png);

    // A loan's result, and its schedule from the link under it.
    click(form->control<Label>(QStringLiteral("Label4")));
    const char *loan[] = {"200000", "6", "360"};
    for (int row = 1; row <= 3; ++row)
        form->control<TextField>(QStringLiteral("Text%1").arg(row))->setText(QLatin1String(loan[row - 1]));
    click(form->control<Label>(QStringLiteral("Label14")));
    click(form->control<Label>(QStringLiteral("Label15")));
    QWidget *schedule = openWindow("frmSchedule");
    saved = save(schedule, folder, QLatin1String("schedule") + png) && saved;
    if (!dark)
        saved = savePage(qobject_cast<frmSchedule *>(schedule), folder, QLatin1String("schedule-page") + png) && saved;

    // What 200 more each month changes, and what it takes to be done in 20 years.
    if (schedule) {
        schedule->findChild<TextField *>(QStringLiteral("Text1"))->setText(QStringLiteral("200"));
        schedule->findChild<TextField *>(QStringLiteral("Text5"))->setText(QStringLiteral("20"));
    }
    saved = save(schedule, folder, QLatin1String("schedule-extra") + png) && saved;

    // The same loan fixed for five years, then at 7.5 %.
    if (schedule) {
        for (const char *entry : {"Text1", "Text5"})
            schedule->findChild<TextField *>(QLatin1String(entry))->clear();
        schedule->findChild<TextField *>(QStringLiteral("Text7"))->setText(QStringLiteral("61"));
        schedule->findChild<TextField *>(QStringLiteral("Text8"))->setText(QStringLiteral("7.5"));
        // The table from payment 56, where the fixed rate's last payments meet the new rate's first.
        auto *table = schedule->findChild<QTableView *>(QStringLiteral("Table1"));
        table->scrollTo(table->model()->index(55, 0), QAbstractItemView::PositionAtTop);
    }
    saved = save(schedule, folder, QLatin1String("schedule-rate") + png) && saved;
    if (schedule)
        schedule->close();

    click(form->control<Label>(QStringLiteral("Label4")));
    click(form->control<Label>(QStringLiteral("Label14")));
    saved = save(openWindow("Invalid"), folder, QLatin1String("invalid-entry") + png) && saved;

    click(form->control<Label>(QStringLiteral("Label8")));
    saved = save(openWindow("Form2"), folder, QLatin1String("help") + png) && saved;
    click(form->control<Label>(QStringLiteral("Label7")));
    saved = save(openWindow("frmAbout"), folder, QLatin1String("about") + png) && saved;

    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return saved ? 0 : 1;
}
