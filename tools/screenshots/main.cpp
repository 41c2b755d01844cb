// Takes the README's screenshots of Tallimo's windows, driven as a user would drive them:
//   tallimo-screenshots <folder>
// writes main-window.png (Compound Interest with a result), invalid-entry.png, help.png and about.png.

#include "form1.h"
#include "label.h"
#include "textfield.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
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

bool save(QWidget *window, const QDir &folder, const char *fileName)
{
    const QString path = folder.filePath(QLatin1String(fileName));
    if (window && window->grab().save(path))
        return true;
    QTextStream(stderr) << "tallimo-screenshots: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QLatin1String(""));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: tallimo-screenshots <folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    QDir().mkpath(folder.path());

    auto *form = new Form1;
    form->show();
    click(form->control<Label>(QStringLiteral("Label2")));
    const char *typed[] = {"1000", "5", "10", "12"};
    for (int row = 1; row <= 4; ++row)
        form->control<TextField>(QStringLiteral("Text%1").arg(row))->setText(QLatin1String(typed[row - 1]));
    click(form->control<Label>(QStringLiteral("Label14")));
    bool saved = save(form, folder, "main-window.png");

    click(form->control<Label>(QStringLiteral("Label4")));
    click(form->control<Label>(QStringLiteral("Label14")));
    saved = save(openWindow("Invalid"), folder, "invalid-entry.png") && saved;

    click(form->control<Label>(QStringLiteral("Label8")));
    saved = save(openWindow("Form2"), folder, "help.png") && saved;
    click(form->control<Label>(QStringLiteral("Label7")));
    saved = save(openWindow("frmAbout"), folder, "about.png") && saved;

    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return saved ? 0 : 1;
}
