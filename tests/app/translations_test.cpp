// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// The translation files against the string table, and the interface languages as the program loads them.
#include "document/tapedocument.h"
#include "engine/tapeline.h"
#include "engine/variable.h"
#include "platform/localefacts.h"
#include "resources/languages.h"
#include "resources/strings.h"
#include "tests/app/apptestutil.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tallix {
namespace {

// ---- Reading a Qt Linguist file ----

struct TsMessage {
    // Name of the most recent <name> element before the message, which the reader copies into
    // every message that follows it.
    QString context;
    QString source;
    // In the "Tallix" context this holds the string table number as decimal text, which the tests
    // read back with toUInt().
    QString comment;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished translation
    // One entry per <numerusform> of a plural translation, otherwise exactly one entry holding the
    // translation's direct text.
    QStringList translations;
};

struct TsFile {
    QString language;
    QList<TsMessage> messages;
    // Empty when the file opened and parsed without error; otherwise it names the path and the
    // reason.
    QString error;
};

// A <byte value="xd"/> the reader stands on: a control character of the text.
QChar byteElement(QXmlStreamReader &xml)
{
    // The value is hexadecimal when prefixed with 'x' and decimal otherwise: "x9" and "9" both
    // give the code 9.
    const QStringView value = xml.attributes().value(QLatin1String("value"));
    const bool hex = value.startsWith(u'x');
    const QChar c(static_cast<char16_t>(value.mid(hex ? 1 : 0).toUInt(nullptr, hex ? 16 : 10)));
    // Consumes the byte element's end tag so that the caller's loop doesn't mistake it for the end
    // of the enclosing element.
    xml.skipCurrentElement();
    return c;
}

// The text of the element the reader stands on.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    // Stops at the first end element, which is the enclosing element's own because byteElement
    // consumes each nested byte's end tag.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            text += byteElement(xml);
        }
    }
    return text;
}

// Collects every message in document order. A parse error keeps the messages read so far and fills
// in error.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // Scans start elements only. <TS> gives the language, <name> sets the context for the
    // following messages, and <message> is read as a whole.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            TsMessage m;
            m.context = context;
            // readNextStartElement() returns false at the message's end tag, so this walks the
            // message's child elements and nothing more.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    m.source = elementText(xml);
                } else if (xml.name() == u"comment") {
                    m.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    // A plural translation holds its forms in elements of their own.
                    QString direct;
                    // Reads mixed content by hand, unlike readElementText(), so that nested
                    // numerusform and byte elements can be handled.
                    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
                        if (xml.isCharacters()) {
                            direct += xml.text();
                        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
                            m.translations.append(elementText(xml));
                        } else if (xml.isStartElement() && xml.name() == u"byte") {
                            direct += byteElement(xml);
                        }
                    }
                    // The direct text counts only when no plural forms were found. It is appended
                    // even when empty, so the emptiness test can report it.
                    if (m.translations.isEmpty()) {
                        m.translations.append(direct);
                    }
                } else {
                    // Skips children such as locations whole, so that their text and attributes
                    // never reach the message.
                    xml.skipCurrentElement();
                }
            }
            ts.messages.append(m);
        }
    }
    // An XML error makes the whole file fail the tests, which assert that error is empty.
    if (xml.hasError()) {
        ts.error = path + QStringLiteral(": ") + xml.errorString();
    }
    return ts;
}

QString tsPath(int language)
{
    // TALLIX_SOURCE_DIR is pasted into the literal at compile time, so the tests read the .ts
    // sources in the tree rather than installed files.
    return QStringLiteral(TALLIX_SOURCE_DIR "/resources/translations/tallix_%1.ts").arg(languageCode(language));
}

// ---- What a text must keep ----

// The printf-style placeholders of a text in order ("%%" is no placeholder).
QString placeholders(const QString &text)
{
    QString found;
    // Stops one short of the end, so a trailing lone '%' is ignored. Example: "%d of %s, 100%%"
    // gives "ds", and "%1" adds nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%') {
            continue;
        }
        const QChar k = text[i + 1];
        if (k == u'%') {
            // Skips the second '%' so that "%%d" counts as a literal percent followed by 'd', not
            // as a placeholder.
            ++i;
        } else if (k == u's' || k == u'd' || k == u'u') {
            found += k;
            ++i;
        }
    }
    return found;
}

// Every "&x" of a text in order: the codes of a header or footer, or a label's mnemonic ("&&" is a
// literal ampersand and shows as "&").
QString ampersandCodes(const QString &text)
{
    QString codes;
    // Example: "Save &As" gives "A", and "A && B" gives "&", because the pair is consumed as one
    // code.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            codes += text[i + 1];
            ++i;
        }
    }
    return codes;
}

// The letters a label underlines (its mnemonics), case-folded.
QString mnemonics(const QString &label)
{
    // Literal "&&" pairs yield '&', which is removed here, so "Fish && &Chips" gives "c".
    return ampersandCodes(label).remove(u'&').toLower();
}

int count(const QString &text, QChar c)
{
    // Narrowed to int so that both sides of the EXPECT_EQ comparisons share one type.
    return static_cast<int>(text.count(c));
}

// The texts of the header and footer, whose ampersands are codes rather than mnemonics.
const std::set<unsigned> HeaderFooterTexts = {1006, 1007, 1008};

// Labels shown together in one menu: their mnemonics must differ.
const std::vector<std::vector<unsigned>> Menus = {
    // The application menu.
    {57603, 57604, 57600, 57601, 57602, 57607, 57608, 57609, 40401, 40403, 46010, 339, 57664, 33038, 57665},
    // The editing commands, with the find commands and the tape's context menu.
    {57634, 57635, 57637, 57642, 57643, 57644, 57636, 32788, 32785},
};

// Texts that read the same in every language: the names of the languages in their own tongue, the
// memory keys, the arrows of the print preview, the maker's name and the footer's file path.
const std::set<unsigned> Untranslated = {34001, 34002, 34003, 34004, 34005, 34006, 34007, 40106,
                                         40507, 40508, 40509, 40510, 58114, 58115, 46005, 1008};

// Later duplicates of a number overwrite earlier ones, and a comment that isn't a number lands
// under 0. Only the first plural form is kept.
std::map<unsigned, QString> translationsOf(const TsFile &ts)
{
    std::map<unsigned, QString> byNumber;
    for (const TsMessage &m : ts.messages) {
        if (m.context == u"Tallix" && !m.translations.isEmpty()) {
            byNumber[m.comment.toUInt()] = m.translations.front();
        }
    }
    return byNumber;
}

QString englishOf(unsigned id)
{
    // Linear search through the string table. An unknown id gives an empty string, which then
    // fails any comparison against a real text.
    for (const StringTableEntry &e : stringTable()) {
        if (e.id == id) {
            return e.source;
        }
    }
    return {};
}

// ---- The translation files ----

TEST(TranslationFiles, EveryLanguageTranslatesExactlyTheStringTable)
{
    // Keys are (English source, id as text), matching the (source, comment) pairs of the .ts
    // messages.
    QSet<QPair<QString, QString>> table;
    for (const StringTableEntry &e : stringTable()) {
        table.insert({e.source, QString::number(e.id)});
    }
    // Guards against an empty or truncated table, which would let every check below pass
    // vacuously.
    ASSERT_GT(table.size(), 250);
    const std::map<int, QString> fileLanguages = {{7, QStringLiteral("de")},     {12, QStringLiteral("fr")},
                                                  {16, QStringLiteral("it")},    {10, QStringLiteral("es")},
                                                  {22, QStringLiteral("pt_BR")}, {25, QStringLiteral("ru")}};
    // The hard-coded map must cover every translated language, so adding a language without
    // extending it fails here.
    ASSERT_EQ(translatedLanguages().size(), static_cast<qsizetype>(fileLanguages.size()));
    for (const int language : translatedLanguages()) {
        SCOPED_TRACE(languageCode(language).toStdString());
        const TsFile ts = readTs(tsPath(language));
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        EXPECT_EQ(ts.language, fileLanguages.at(language));
        QSet<QPair<QString, QString>> carried;
        for (const TsMessage &m : ts.messages) {
            const std::string where = (m.context + u' ' + m.comment + u' ' + m.source).toStdString();
            // Every message in every context must be finished, not unfinished, vanished or
            // obsolete.
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << where;
            for (const QString &t : m.translations) {
                EXPECT_FALSE(t.isEmpty()) << "untranslated: " << where;
            }
            // Other contexts are not compared against the table, but they still had to pass the
            // two checks above.
            if (m.context != u"Tallix") {
                continue;
            }
            const QPair<QString, QString> key{m.source, m.comment};
            EXPECT_FALSE(carried.contains(key)) << "twice: " << where;
            carried.insert(key);
            EXPECT_TRUE(table.contains(key)) << "no longer used: " << where;
        }
        // The reverse direction: every table entry must appear in the file, with the same English
        // source.
        for (const auto &key : table) {
            EXPECT_TRUE(carried.contains(key))
                << "missing: " << key.second.toStdString() << ' ' << key.first.toStdString();
        }
    }
}

TEST(TranslationFiles, TranslationsKeepPlaceholdersLineBreaksAndCodes)
{
    for (const int language : translatedLanguages()) {
        SCOPED_TRACE(languageCode(language).toStdString());
        const TsFile ts = readTs(tsPath(language));
        for (const TsMessage &m : ts.messages) {
            // Used only for "Tallix" messages below, where the comment is the string table number.
            const unsigned id = m.comment.toUInt();
            for (const QString &t : m.translations) {
                const std::string where = (m.comment + u' ' + t).toStdString();
                EXPECT_EQ(placeholders(t), placeholders(m.source)) << where;
                EXPECT_EQ(count(t, u'\n'), count(m.source, u'\n')) << where;
                EXPECT_EQ(count(t, u'\r'), count(m.source, u'\r')) << where;
                // A trailing space must survive translation, because the program appends more text
                // to such a label.
                EXPECT_EQ(t.endsWith(u' '), m.source.endsWith(u' ')) << "a label the program adds to: " << where;
                // Header and footer codes must match the English in order, since each "&x" is a
                // formatting code rather than a mnemonic.
                if (m.context == u"Tallix" && HeaderFooterTexts.count(id) != 0) {
                    EXPECT_EQ(ampersandCodes(t), ampersandCodes(m.source)) << where;
                    continue;
                }
                const QString marks = mnemonics(t);
                // Compares counts only, so a translation may move its mnemonic to a different
                // letter.
                EXPECT_EQ(marks.size(), mnemonics(m.source).size()) << where;
                for (const QChar c : marks) {
                    EXPECT_TRUE(c.isLetterOrNumber()) << "a mnemonic must be a letter or digit: " << where;
                }
            }
        }
    }
}

TEST(TranslationFiles, MnemonicsDifferWithinAMenu)
{
    for (const int language : translatedLanguages()) {
        SCOPED_TRACE(languageCode(language).toStdString());
        const std::map<unsigned, QString> texts = translationsOf(readTs(tsPath(language)));
        for (const auto &menu : Menus) {
            std::map<QChar, unsigned> taken;
            for (const unsigned id : menu) {
                // Every id of a menu must exist in the file, and each label must carry exactly one
                // mnemonic.
                ASSERT_EQ(texts.count(id), 1u) << id;
                const QString marks = mnemonics(texts.at(id));
                ASSERT_EQ(marks.size(), 1) << id << ' ' << texts.at(id).toStdString();
                // emplace fails on a mnemonic already taken. The returned iterator then points to
                // the earlier label, so the message can name both.
                const auto [it, fresh] = taken.emplace(marks.front(), id);
                EXPECT_TRUE(fresh) << texts.at(id).toStdString() << " and " << texts.at(it->second).toStdString()
                                   << " share their mnemonic";
            }
        }
    }
}

TEST(TranslationFiles, NamesStayAndTheTaxButtonsAgreeWithTheirRate)
{
    // Requires exactly two digits: "+19%" captures "19", while "+7%" or "+19,5%" fails the
    // assertion.
    const QRegularExpression addRate(QStringLiteral("^\\+(\\d\\d)%$"));
    for (const int language : translatedLanguages()) {
        SCOPED_TRACE(languageCode(language).toStdString());
        const std::map<unsigned, QString> texts = translationsOf(readTs(tsPath(language)));
        for (const unsigned id : Untranslated) {
            // at() throws if the file lacks the id, which the test reports as a failure.
            EXPECT_EQ(texts.at(id), englishOf(id)) << id;
        }
        // The default buttons type a rate into the tape: "+19%" adds it, "/1.19" takes it out again.
        const QRegularExpressionMatch rate = addRate.match(texts.at(1025));
        ASSERT_TRUE(rate.hasMatch()) << texts.at(1025).toStdString();
        // With the capture "19", text 1028 must be exactly "/1.19".
        EXPECT_EQ(texts.at(1028), QStringLiteral("/1.") + rate.captured(1));
        EXPECT_NE(texts.at(1023), texts.at(1026));
        // Texts 1023 and 1026 must differ from each other and be at most six characters each.
        EXPECT_LE(texts.at(1023).size(), 6);
        EXPECT_LE(texts.at(1026).size(), 6);
    }
}

TEST(TranslationFiles, TheLineErrorsAreTranslatedAsTheEngineWordsThem)
{
    const QList<StringTableEntry> table = stringTable();
    // Walks every LineError code from 0 through LineTooLong. Each has the string table id 2100
    // plus its code.
    for (int code = 0; code <= static_cast<int>(LineError::LineTooLong); ++code) {
        const unsigned id = 2100 + static_cast<unsigned>(code);
        const std::u16string_view message = lineErrorMessage(static_cast<LineError>(code));
        EXPECT_EQ(englishOf(id), QString::fromUtf16(message.data(), static_cast<qsizetype>(message.size()))) << id;
        // Holds only while the loaded language gives these texts in English.
        EXPECT_EQ(resourceString(id), englishOf(id)) << id;
    }
    EXPECT_EQ(resourceString(2100 + static_cast<unsigned>(LineError::LineTooLong) + 1),
              QStringLiteral("??? %1 ???").arg(2100 + static_cast<unsigned>(LineError::LineTooLong) + 1));
}

// ---- Loading a language ----

class InterfaceLanguage : public ::testing::Test
{
protected:
    // Returns to language 9 after each test, so later tests start with English texts whatever a
    // test loaded.
    void TearDown() override { loadInterfaceLanguage(9); }

    static QString cancelButtonText()
    {
        // A real button box is built so that its text comes through Qt's own translations, not the
        // program's string table.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }
};

TEST_F(InterfaceLanguage, EachLanguageSpeaksItsOwnWordsAndQtsToo)
{
    const struct {
        int language;
        const char16_t *save;
        const char16_t *divisionByZero;
        const char16_t *cancel; // Qt's own standard button
    } cases[] = {
        {7, u"Speichern", u"Division durch null", u"Abbrechen"}, {12, u"Enregistrer", u"Division par zéro", u"Annuler"},
        {16, u"Salva", u"Divisione per zero", u"Annulla"},       {10, u"Guardar", u"División por cero", u"Cancelar"},
        {22, u"Salvar", u"Divisão por zero", u"Cancelar"},       {25, u"Сохранить", u"Деление на ноль", u"Отмена"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Loading succeeds and leaves no error message for each translated language.
        ASSERT_TRUE(loadInterfaceLanguage(c.language)) << lastLanguageError().toStdString();
        EXPECT_TRUE(lastLanguageError().isEmpty()) << lastLanguageError().toStdString();
        EXPECT_EQ(interfaceLanguage(), c.language);
        EXPECT_EQ(resourceString(2003), QString::fromUtf16(c.save));
        EXPECT_EQ(resourceString(2100 + static_cast<unsigned>(LineError::DivisionByZero)),
                  QString::fromUtf16(c.divisionByZero));
        // Qt's standard buttons follow the language too, so loading a language installs Qt's
        // translations as well.
        EXPECT_EQ(cancelButtonText(), QString::fromUtf16(c.cancel));
        // Text 34002 is in Untranslated, so it reads "Deutsch" in every language.
        EXPECT_EQ(resourceString(34002), QStringLiteral("Deutsch"));
        EXPECT_EQ(resourceString(12345), QStringLiteral("??? 12345 ???"));
    }
    // Loading 9 reports false, because there is nothing to load, yet it sets no error and restores
    // the English texts.
    EXPECT_FALSE(loadInterfaceLanguage(9));
    EXPECT_TRUE(lastLanguageError().isEmpty());
    EXPECT_EQ(interfaceLanguage(), 9);
    EXPECT_EQ(resourceString(2003), QStringLiteral("Save"));
    EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel"));
}

TEST_F(InterfaceLanguage, AMissingOrDamagedTranslationLeavesEnglishAndSaysWhy)
{
    // The French .qm built into the resources is the source of both the damaged copies and the
    // intact one.
    QFile built(QStringLiteral(":/translations/tallix_fr.qm"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray good = built.readAll();
    const struct {
        const char *name;
        bool present;
        QByteArray bytes;
        const char *reason;
    } cases[] = {
        {"missing", false, {}, "missing"},
        {"empty", true, {}, "damaged"},
        {"not a translation", true, QByteArray("<TS version=\"2.1\"/>"), "damaged"},
        {"cut short", true, good.left(good.size() / 2), "damaged"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, under the test profile's home, so that no case sees another's
        // file.
        QTemporaryDir folder(test::homeFolder() + QStringLiteral("/qm-XXXXXX"));
        if (c.present) {
            test::writeFile(folder.filePath(QStringLiteral("tallix_fr.qm")), c.bytes);
        }
        // German was in use: a language that fails leaves English, not the language before.
        ASSERT_TRUE(loadInterfaceLanguage(7));
        // The second argument makes the loader look in this folder instead of the built-in
        // resources.
        EXPECT_FALSE(loadInterfaceLanguage(12, folder.path()));
        EXPECT_TRUE(lastLanguageError().contains(QLatin1String(c.reason))) << lastLanguageError().toStdString();
        // The error names the full path that was tried, as well as the reason.
        EXPECT_TRUE(lastLanguageError().contains(folder.filePath(QStringLiteral("tallix_fr.qm"))));
        EXPECT_EQ(interfaceLanguage(), 9);
        EXPECT_EQ(resourceString(2003), QStringLiteral("Save"));
        EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel"));
        // The built-in welcome text falls back to English with the rest.
        EXPECT_TRUE(textResource(343).startsWith(QStringLiteral("Welcome to Tallix")));
    }
    // The same file whole loads from that folder.
    QTemporaryDir folder(test::homeFolder() + QStringLiteral("/qm-XXXXXX"));
    test::writeFile(folder.filePath(QStringLiteral("tallix_fr.qm")), good);
    EXPECT_TRUE(loadInterfaceLanguage(12, folder.path()));
    EXPECT_EQ(resourceString(2003), QStringLiteral("Enregistrer"));
}

TEST_F(InterfaceLanguage, ALanguageWithoutTranslationStaysEnglish)
{
    // Language 25 is loaded first, so the English result below cannot be the state left by an
    // earlier test.
    ASSERT_TRUE(loadInterfaceLanguage(25));
    EXPECT_FALSE(loadInterfaceLanguage(19)); // Dutch
    // The error message includes the language number it could not serve.
    EXPECT_TRUE(lastLanguageError().contains(QStringLiteral("19"))) << lastLanguageError().toStdString();
    EXPECT_EQ(interfaceLanguage(), 9);
    EXPECT_EQ(resourceString(2003), QStringLiteral("Save"));
    EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel"));
    // Neither 19 nor 9 has a file code: one has no translation, the other needs none.
    EXPECT_TRUE(languageCode(19).isEmpty());
    EXPECT_TRUE(languageCode(9).isEmpty());
}

TEST_F(InterfaceLanguage, QtsOwnTextsLoadOnTheirOwn)
{
    // Installs only Qt's translations: the Qt button changes while the program's own strings stay
    // English.
    ASSERT_TRUE(loadQtTranslations(12)) << lastLanguageError().toStdString();
    EXPECT_EQ(cancelButtonText(), QStringLiteral("Annuler"));
    EXPECT_EQ(resourceString(2003), QStringLiteral("Save"));
    // A failed Qt load leaves Qt in English and reports an error.
    EXPECT_FALSE(loadQtTranslations(19));
    EXPECT_FALSE(lastLanguageError().isEmpty());
    EXPECT_EQ(cancelButtonText(), QStringLiteral("Cancel"));
    // Unlike loadInterfaceLanguage(9), asking for 9 here returns true and leaves no error.
    EXPECT_TRUE(loadQtTranslations(9));
    EXPECT_TRUE(lastLanguageError().isEmpty());
}

TEST_F(InterfaceLanguage, TheWelcomeAndTutorialTextsFollowTheLanguage)
{
    const struct {
        int language;
        const char16_t *welcome;
        const char16_t *tutorial;
    } cases[] = {
        {9, u"Welcome to Tallix", u"Variables in Tallix"},
        {7, u"Willkommen bei Tallix", u"Variablen in Tallix"},
        {12, u"Bienvenue dans Tallix", u"Les variables dans Tallix"},
        {16, u"Benvenuto in Tallix", u"Le variabili in Tallix"},
        {10, u"¡Bienvenido a Tallix", u"Variables en Tallix"},
        {22, u"Bem-vindo ao Tallix", u"Variáveis no Tallix"},
        {25, u"Добро пожаловать в Tallix", u"Переменные в Tallix"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // The return value is ignored because language 9 is included, and loading it reports
        // false.
        loadInterfaceLanguage(c.language);
        EXPECT_TRUE(textResource(343).startsWith(QString::fromUtf16(c.welcome)));
        EXPECT_TRUE(textResource(344).startsWith(QString::fromUtf16(c.tutorial)));
        // Every newline must be preceded by a carriage return. A bare "\n" anywhere after the
        // first character matches the pattern.
        EXPECT_FALSE(textResource(343).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }
}

// The lines of a built-in text that take part in calculations, as the program types the text into a
// new tape: their kind, value and error.
std::vector<std::string> calculationsOf(const QString &text)
{
    QString typed = text;
    // The placeholders are filled with '.' and ',' in every language, so the numbers parse the
    // same way whatever the translation.
    typed.replace(QStringLiteral("<DECIMALSEPARATOR>"), QStringLiteral("."));
    typed.replace(QStringLiteral("<THOUSANDSEPARATOR>"), QStringLiteral(","));
    TapeDocument document;
    // Types the whole text into a fresh document, as the program does, and then reads back the
    // lines it produced.
    document.typeText(typed.toStdU16String(), false);
    const TapeCalculator &tape = document.tape();
    std::vector<std::string> lines;
    for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
        const TapeLine *line = tape.lineAt(i);
        // Plain lines without an error are prose, and they are left out so that only calculations
        // are compared.
        if (line->type() == LineType::Plain && line->error() == LineError::None) {
            continue;
        }
        // Example: a line of type 1 with value 3 and no error reads "1 " plus the scientific form
        // of 3 plus " 0", followed by " name=value" when the line sets a variable.
        std::string seen = std::to_string(static_cast<int>(line->type())) + ' ' + line->value().toScientificString() +
                           ' ' + std::to_string(static_cast<int>(line->error()));
        if (const Variable *variable = line->variable()) {
            seen += ' ' + QString::fromStdU16String(variable->name).toStdString() + '=' +
                    variable->value.toScientificString();
        }
        lines.push_back(seen);
    }
    return lines;
}

TEST_F(InterfaceLanguage, TranslatedTextsCalculateWhatTheEnglishOnesDo)
{
    // English is loaded explicitly so that the reference results don't depend on which language a
    // previous test left.
    loadInterfaceLanguage(9);
    const std::vector<std::string> welcome = calculationsOf(textResource(343));
    const std::vector<std::string> tutorial = calculationsOf(textResource(344));
    // Minimum sizes keep the comparison meaningful if the English texts lost their calculations.
    ASSERT_GE(welcome.size(), 15u);
    ASSERT_GE(tutorial.size(), 7u);
    // The separators of numbers in the prose are filled in too.
    const QString separator = QStringLiteral("SEPARATOR>");
    const qsizetype welcomeSeparators = textResource(343).count(separator);
    const qsizetype tutorialSeparators = textResource(344).count(separator);
    for (const int language : translatedLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(loadInterfaceLanguage(language));
        // Vectors are compared in order, so a translation must keep the same calculations in the
        // same sequence.
        EXPECT_EQ(calculationsOf(textResource(343)), welcome);
        EXPECT_EQ(calculationsOf(textResource(344)), tutorial);
        EXPECT_EQ(textResource(343).count(separator), welcomeSeparators);
        EXPECT_EQ(textResource(344).count(separator), tutorialSeparators);
    }
}

// ---- Which language the user's locale asks for ----

TEST(LocaleLanguage, LocaleNamesGiveTheInterfaceLanguage)
{
    const struct {
        const char16_t *name;
        int language;
    } cases[] = {
        {u"de_DE.UTF-8", 7},  {u"de_AT", 7},         {u"de-CH", 7},
        {u"fr_FR.UTF-8", 12}, {u"fr_CA", 12},        {u"it_IT@euro", 16},
        {u"es_ES.UTF-8", 10}, {u"es_419", 10},       {u"pt_BR", 22},
        {u"pt_PT.UTF-8", 22}, {u"ru_RU.KOI8-R", 25}, {u"ru", 25},
        {u"en_US.UTF-8", 9},  {u"en_GB", 9},         {u"C", 9},
        {u"C.UTF-8", 9},      {u"POSIX", 9},         {u"nl_NL.UTF-8", 0},
        {u"sr_RS@latin", 0},  {u"zz_ZZ", 0},         {u"", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(interfaceLanguageOfLocaleName(QString::fromUtf16(c.name)), c.language)
            << QString::fromUtf16(c.name).toStdString();
    }
}

TEST(LocaleLanguage, TheFirstPreferredLanguageWithTextsWins)
{
    const struct {
        QStringList languages;
        int language;
    } cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, 7},
        {{QStringLiteral("nl"), QStringLiteral("it"), QStringLiteral("it-IT")}, 16},
        {{QStringLiteral("en-US"), QStringLiteral("ru")}, 9},
        {{QStringLiteral("nl-NL"), QStringLiteral("sv")}, 9},
        {{QStringLiteral("C")}, 9},
        {{}, 9},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(interfaceLanguageOf(c.languages), c.language) << c.languages.join(u',').toStdString();
    }
    // The locale facts carry the same mapping. A locale with no translation, ja_JP, gives 9.
    EXPECT_EQ(localeFacts(QLocale(QStringLiteral("pt_BR"))).uiLanguage, 22);
    EXPECT_EQ(localeFacts(QLocale(QStringLiteral("ru_RU"))).uiLanguage, 25);
    EXPECT_EQ(localeFacts(QLocale(QStringLiteral("ja_JP"))).uiLanguage, 9);
}

} // namespace
} // namespace tallix
