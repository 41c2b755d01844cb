#pragma once

// The language the windows speak: the session's own, as QLocale::system().uiLanguages() gives it (LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG on Linux, the display language on Windows), when Tallimo is translated into it, and English
// otherwise. English is the language the texts are written in, so it needs no translation: an English session
// loads nothing. With Tallimo's translation comes Qt's own for the same language, for the texts Qt shows itself
// (a field's context menu), from where Qt keeps its translations (QLibraryInfo::TranslationsPath).

#include <QStringList>

namespace translation {

// The languages Tallimo is translated into, as their translation files name them ("de", "pt_BR"), built into the
// program.
QStringList languages();

// The one of languages() to speak to a person who prefers the given languages, most preferred first, as
// QLocale::uiLanguages() names them ("de-AT", "pt-BR", "ja"): the first that Tallimo is translated into, taken as
// it is ("pt-BR"), shortened ("de-AT" gives "de") or in its usual form ("pt" gives "pt_BR"), up to the first English
// one. An empty text when none comes before English: the windows stay in English.
QString languageFor(const QStringList &preferred);

// Installs the translation of the session's language (languageFor() its preferences), once, before the first window
// is made. Gives the language taken, or an empty text when the windows stay in English; then nothing is loaded.
QString followSession();

// Installs the translation of one of languages(), and Qt's own for it, in place of those installed before; an empty
// language removes them, and the windows made afterwards are in English. Gives false, and installs nothing, for a
// language Tallimo is not translated into.
bool use(const QString &language);

} // namespace translation
