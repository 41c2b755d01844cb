#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace translation {

namespace {

// Where the build puts Tallimo's translations into the program (translations/CMakeLists.txt), one file a language:
// tallimo_de.qm, tallimo_pt_BR.qm.
const QLatin1String builtIn(":/translations");
const QLatin1String prefix("tallimo_");
const QLatin1String suffix(".qm");
const QLatin1String separator("_");

QPointer<QTranslator> installedOwn;
QPointer<QTranslator> installedQt;

void removeInstalled()
{
    for (QPointer<QTranslator> *installed : {&installedOwn, &installedQt}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete installed->data();
        }
    }
}

// Installs Tallimo's translation, loaded, and Qt's own for the same language where Qt has one; without it, Qt's few
// texts stay in English.
void install(QTranslator *own, const QString &language)
{
    removeInstalled();
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), separator,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installedQt = qt;
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(own);
    installedOwn = own;
}

} // namespace

QStringList languages()
{
    // Picked out by hand rather than by a name filter, whose wildcard QDir would compile into a regular expression.
    QStringList found;
    for (const QString &file : QDir(builtIn).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(prefix) && file.endsWith(suffix))
            found.append(file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()));
    }
    return found;
}

QString languageFor(const QStringList &preferred)
{
    // Looked up only once a language other than English is asked for.
    QStringList available;
    for (const QString &name : preferred) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            break;
        if (available.isEmpty())
            available = languages();
        QString tried = name;
        tried.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (;;) {
            if (available.contains(tried))
                return tried;
            const qsizetype cut = tried.lastIndexOf(QLatin1Char('_'));
            if (cut <= 0)
                break;
            tried.truncate(cut);
        }
        if (locale.language() != QLocale::C && available.contains(locale.name()))
            return locale.name();
    }
    return QString();
}

QString followSession()
{
    const QString language = languageFor(QLocale::system().uiLanguages());
    if (!language.isEmpty())
        use(language);
    return language;
}

bool use(const QString &language)
{
    if (language.isEmpty()) {
        removeInstalled();
        return true;
    }
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!languages().contains(language) || !own->load(prefix + language + suffix, builtIn)) {
        delete own;
        return false;
    }
    install(own, language);
    return true;
}

} // namespace translation
