#include "systemsettings.h"

#include <QLocale>
#include <QSet>

calc::RegionalSettings systemRegionalSettings()
{
    return regionalSettingsOf(QLocale::system());
}

QPageSize::PageSizeId systemPaperSize()
{
    // The locale that sets the paper, as the C library chooses it: LC_ALL, else LC_PAPER, else LANG. Its territory
    // decides, by the common locale data's list of where Letter is the paper (the same as the C library's locales),
    // so that the answer does not hang on which locales the machine has compiled.
    QByteArray name;
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    static const QSet<QLocale::Territory> letter = {
        QLocale::UnitedStates, QLocale::Canada,     QLocale::Mexico,     QLocale::Belize,    QLocale::Chile,
        QLocale::Colombia,     QLocale::CostaRica,  QLocale::Guatemala,  QLocale::Nicaragua, QLocale::Panama,
        QLocale::Philippines,  QLocale::PuertoRico, QLocale::ElSalvador, QLocale::Venezuela};
    const QLocale locale(QString::fromLocal8Bit(name.left(name.indexOf('.'))));
    return letter.contains(locale.territory()) ? QPageSize::Letter : QPageSize::A4;
}
