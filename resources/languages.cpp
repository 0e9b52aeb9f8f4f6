// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "resources/languages.h"

#include "platform/crashhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <memory>

namespace tallix {

namespace {

// One translated language: the primary language id the settings store, the code in its file names,
// and the Qt language used to find Qt's own translations.
struct Language {
    int id;
    const char *code;
    QLocale::Language qtLanguage;
};

// Primary language ids as the settings store them, and the names of their files.
constexpr std::array<Language, 6> Languages = {{
    {7, "de", QLocale::German},
    {12, "fr", QLocale::French},
    {16, "it", QLocale::Italian},
    {10, "es", QLocale::Spanish},
    {22, "pt", QLocale::Portuguese},
    {25, "ru", QLocale::Russian},
}};

// English is built in and not listed in Languages, so findLanguage and languageCode give nothing
// for it.
constexpr int English = 9;

const Language *findLanguage(int id)
{
    // A linear search over the six entries; an id not among them, English included, gives null.
    const auto *it = std::find_if(Languages.begin(), Languages.end(), [id](const Language &l) { return l.id == id; });
    return it != Languages.end() ? it : nullptr;
}

// The translators in use. Each is installed on the application while it lives, so that Qt's own
// widgets and dialogs find them too.
struct Loaded {
    std::unique_ptr<QTranslator> tallix;
    std::unique_ptr<QTranslator> qt;
    int language = English;
    QString error;
};

Loaded &loaded()
{
    // The one state of the loaded translations, made on first use and kept until the program ends.
    static Loaded l;
    return l;
}

void install(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> translator)
{
    // The old translator is removed from the application before the unique_ptr deletes it. Without
    // an application instance, the translator is only held in the slot and nothing is installed.
    if (slot && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(slot.get());
    }
    slot = std::move(translator);
    if (slot && QCoreApplication::instance()) {
        QCoreApplication::installTranslator(slot.get());
    }
}

// Qt's own texts in a language; a failure is noted in the state's error.
bool loadQt(int language)
{
    Loaded &state = loaded();
    // Qt's texts are unloaded first, so English and each failure below leave Qt's own widgets
    // English.
    install(state.qt, nullptr);
    if (language == English) {
        return true;
    }
    const Language *l = findLanguage(language);
    if (!l) {
        state.error = QStringLiteral("There are no translations of Qt's own texts for the language %1.").arg(language);
        return false;
    }
    // The language's main country comes first: Qt's Portuguese texts are Brazilian (qtbase_pt_BR).
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(l->qtLanguage), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        state.error = QStringLiteral("Qt's own texts stay English: no qtbase_%1 translation in %2.")
                          .arg(QLatin1String(l->code), folder);
        return false;
    }
    install(state.qt, std::move(translator));
    return true;
}

bool loadLanguageTexts(int language, const QString &folder);

} // namespace

// The ids come in the order of the Languages table, not sorted.
QList<int> translatedLanguages()
{
    QList<int> ids;
    for (const Language &l : Languages) {
        ids.append(l.id);
    }
    return ids;
}

QString languageCode(int language)
{
    const Language *l = findLanguage(language);
    return l ? QString::fromLatin1(l->code) : QString();
}

int languageOfCode(const QString &code)
{
    const auto *it = std::find_if(Languages.begin(), Languages.end(),
                                  [&code](const Language &l) { return code == QLatin1String(l.code); });
    // An unknown or empty code gives English rather than an error.
    return it != Languages.end() ? it->id : English;
}

bool loadInterfaceLanguage(int language)
{
    return loadInterfaceLanguage(language, QStringLiteral(":/translations"));
}

bool loadInterfaceLanguage(int language, const QString &folder)
{
    // The texts are loaded first; then the crash handler is told the language actually in use.
    // After a failure, interfaceLanguage() is 9, whose code is empty.
    const bool ok = loadLanguageTexts(language, folder);
    // The crash handler starts the notice in the language now spoken; it cannot ask after a crash.
    CrashHandler::setNoticeLanguage(languageCode(interfaceLanguage()).toStdString());
    return ok;
}

namespace {

bool loadLanguageTexts(int language, const QString &folder)
{
    Loaded &state = loaded();
    // The old error, the old translation and the language are all reset before the attempt. Each
    // failing return below therefore leaves the interface English with one reason in error.
    state.error.clear();
    install(state.tallix, nullptr);
    state.language = English;
    const Language *l = findLanguage(language);
    if (!l) {
        loadQt(English);
        // English itself returns false like a failure but sets no error.
        if (language != English) {
            state.error = QStringLiteral("There is no translation for the language %1; the interface stays English.")
                              .arg(language);
        }
        return false;
    }
    // For language 7 and the built-in folder, this path is ":/translations/tallix_de.qm".
    const QString path = QDir(folder).filePath(QStringLiteral("tallix_%1.qm").arg(QLatin1String(l->code)));
    auto translator = std::make_unique<QTranslator>();
    if (!QFileInfo::exists(path)) {
        loadQt(English);
        state.error = QStringLiteral("The translation %1 is missing; the interface stays English.").arg(path);
        return false;
    }
    // A file that loads but holds no messages counts as damaged, the same as one that does not
    // load.
    if (!translator->load(path) || translator->isEmpty()) {
        loadQt(English);
        state.error = QStringLiteral("The translation %1 is damaged; the interface stays English.").arg(path);
        return false;
    }
    install(state.tallix, std::move(translator));
    state.language = language;
    // Qt's texts are loaded only after the interface translation succeeded. If they fail, the
    // error is set but the result stays true, since the interface itself is translated.
    loadQt(language);
    return true;
}

} // namespace

QString lastLanguageError()
{
    return loaded().error;
}

int interfaceLanguage()
{
    return loaded().language;
}

const QTranslator *interfaceTranslator()
{
    return loaded().tallix.get();
}

bool loadQtTranslations(int language)
{
    // The error is cleared here because loadQt only ever sets it, never clears it.
    loaded().error.clear();
    return loadQt(language);
}

} // namespace tallix
