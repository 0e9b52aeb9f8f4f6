// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
// Messages put together below the window layer reach the user in the interface language: the
// settings file's problems and the reasons why kept changes cannot be trusted, while the log keeps
// its English.
#include "app/mainframe.h"
#include "app/tallixapp.h"
#include "platform/settingsstore.h"
#include "resources/languages.h"
#include "services/recoveryjournal.h"
#include "session/config.h"
#include "session/log.h"
#include "session/msgbox.h"
#include "session/settingsproblem.h"
#include "session/tallixdoc.h"
#include "tests/app/apptestutil.h"
#include "tests/support/testprofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace tallix {
namespace {

// Language numbers as loadInterfaceLanguage and the Language setting take them; English is loaded
// again after each German stretch so later tests read English.
constexpr int German = 7;
constexpr int English = 9;

// The settings of a German profile that has been used before.
void writeGermanSettings(const QString &folder)
{
    // The store writes into the folder that TALLIX_CONFIG_DIR points the application at;
    // FirstStart 0 together with the current Version makes this a profile that has been used
    // before.
    SettingsStore settings(folder);
    settings.setDword(SettingsKeys::Settings, QStringLiteral("Language"), German);
    settings.setDword(SettingsKeys::Settings, QStringLiteral("Version"), CConfig::SettingsVersion);
    settings.setDword(SettingsKeys::Settings, QStringLiteral("FirstStart"), 0);
    ASSERT_TRUE(settings.sync());
}

// Types text one character at a time, as keystrokes would, with each newline sent as a carriage
// return; "12+30\n" gives six calls, the last one with '\r'.
void type(CTallixDoc &doc, const QString &text)
{
    for (QChar c : text) {
        doc.core().typeText(std::u16string(1, c == u'\n' ? u'\r' : c.unicode()), false);
    }
}

// The application started as a user starts it, in a profile of its own; the boxes it shows are kept.
class StartedApplication : public ::testing::Test
{
protected:
    StartedApplication()
    {
        // Every box is recorded and answered No, so no start waits for a user and any question the
        // application asks is declined.
        CMsgBox::setResponder([this](const CMsgBox::Shown &shown) {
            boxes.push_back(shown);
            return static_cast<int>(CMsgBox::IdNo);
        });
    }
    ~StartedApplication() override
    {
        CMsgBox::setResponder({});
        loadInterfaceLanguage(English);
    }
    static void closeApp(CTallixApp &app)
    {
        app.mainFrame()->close();
        QCoreApplication::processEvents();
        app.exitInstance();
    }
    const CMsgBox::Shown *boxWith(const QString &part) const
    {
        // Returns the first recorded box whose text holds part, or nullptr; the pointer points
        // into boxes and stays valid only until the vector grows.
        for (const CMsgBox::Shown &b : boxes) {
            if (b.text.contains(part)) {
                return &b;
            }
        }
        return nullptr;
    }

    // Declared before settingsFolder so its path exists when the variable is set; members are
    // destroyed in reverse order, so the variable is restored before the folder is removed.
    QTemporaryDir folder{test::homeFolder() + QStringLiteral("/languagemessages-XXXXXX")};
    test::ScopedEnvironment settingsFolder{"TALLIX_CONFIG_DIR", QFile::encodeName(folder.path()).toStdString()};
    std::vector<CMsgBox::Shown> boxes;
};

TEST_F(StartedApplication, ADamagedSettingsFileOfAGermanProfileIsReportedInGermanAndLoggedInEnglish)
{
    writeGermanSettings(folder.path());
    // One line of it cannot be read.
    const QString file = folder.filePath(QStringLiteral("settings.reg"));
    const QByteArray settings = test::readFile(file);
    // The damaged line is appended right after the file's last newline, so its number is the count
    // of newlines plus one: a file of 5 lines ending in a newline counts 5, and the new line is
    // Zeile 6.
    const QString damagedLine = QStringLiteral("Zeile %1: \"Decimals\"=dword:zz").arg(settings.count('\n') + 1);
    test::writeFile(file, settings + "\"Decimals\"=dword:zz\n");
    // A log left over from an earlier run would let the English checks below pass on old text.
    QFile::remove(logFilePath());
    CTallixApp app;
    // -logging turns the log on for this start, and the checks on the log file below depend on it.
    ASSERT_TRUE(app.initInstance({QStringLiteral("-logging")}));
    ASSERT_TRUE(test::eventually([&] { return boxWith(file) != nullptr; }));
    const CMsgBox::Shown &box = *boxWith(file);
    EXPECT_TRUE(box.text.startsWith(
        QStringLiteral("Die Einstellungsdatei %1 enthält Zeilen, die nicht gelesen werden können").arg(file)))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(damagedLine)) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("Alle anderen Einstellungen wurden übernommen")))
        << box.text.toStdString();
    EXPECT_EQ(box.icon, CMsgBox::Icon::Warning);
    closeApp(app);
    // Once enabled, logging stays on for the rest of the process, so it is switched off before the
    // log is read.
    disableLogging();
    // The log is for the developers: its words stay English.
    const QString log = QString::fromUtf8(test::readFile(logFilePath()));
    EXPECT_TRUE(log.contains(
        QStringLiteral("The settings file %1 has lines that cannot be read; they were left out.").arg(file)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QString(damagedLine).replace(QStringLiteral("Zeile"), QStringLiteral("line"))))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Einstellungsdatei")));
}

TEST_F(StartedApplication, ReasonsWhyKeptChangesCannotBeTrustedAreGivenInGerman)
{
    // A German profile whose last session crashed; two of its kept documents were tampered with.
    writeGermanSettings(folder.path());
    const QString journalFolder = RecoveryJournal::defaultFolder();
    const struct {
        const char *field;
        QJsonValue value;
        const char *reason; // as the German user reads it
    } tampered[] = {
        {"roundLines", QStringLiteral("yes"), "roundLines ist weder wahr noch falsch"},
        {"lineSeparator", QStringLiteral("x"), "lineSeparator ist kein Zeilenumbruch"},
        {"group", 9, "group ist keine ganze Zahl von 0 bis 2"},
    };
    {
        // A default configuration is installed while the documents are built and removed again
        // before the application creates its own.
        CConfig defaults;
        setConfig(&defaults);
        for (const auto &t : tampered) {
            // A fresh journal for each case leaves one kept document per case for the next start
            // to find.
            RecoveryJournal journal(journalFolder);
            CTallixDoc doc;
            doc.setPathName(folder.filePath(QStringLiteral("%1.tlx").arg(QLatin1String(t.field))));
            journal.track(&doc);
            type(doc, QStringLiteral("12+30\n"));
            journal.flush();
            // Cuts the document off from the journal so that nothing it emits afterwards
            // overwrites the metadata edited below.
            QObject::disconnect(&doc, nullptr, &journal, nullptr);
            // The first .json file of the session folder is taken as the document's metadata; an
            // empty path means the journal wrote none, and the test stops there.
            const QString meta = QDir(journal.sessionFolder())
                                     .entryInfoList({QStringLiteral("*.json")}, QDir::Files)
                                     .value(0)
                                     .absoluteFilePath();
            ASSERT_FALSE(meta.isEmpty());
            QJsonObject o = QJsonDocument::fromJson(test::readFile(meta)).object();
            // Only the named field is replaced, with a value of the wrong kind, so each document
            // has exactly one reason not to be trusted.
            o[QLatin1String(t.field)] = t.value;
            test::writeFile(meta, QJsonDocument(o).toJson());
        }
        setConfig(nullptr);
    }
    {
        CTallixApp app;
        // The start finds the kept documents and reports the untrusted ones in a single box, whose
        // text must hold all three reasons.
        ASSERT_TRUE(app.initInstance({}));
        ASSERT_TRUE(
            test::eventually([&] { return boxWith(QStringLiteral("sind nicht vertrauenswürdig")) != nullptr; }));
        const QString text = boxWith(QStringLiteral("sind nicht vertrauenswürdig"))->text;
        for (const auto &t : tampered) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(t.reason))) << text.toStdString();
        }
        closeApp(app);
    }
    // Removed so that later starts do not find these kept documents.
    QDir(journalFolder).removeRecursively();
}

// Each problem of the settings file as the store finds it, worded in German once the language is
// loaded (after the settings were read), and in the log's English.
TEST(SettingsProblemWords, EachProblemIsWordedInTheInterfaceLanguage)
{
    struct Case {
        const char *what;
        std::function<void(const QString &folder)> prepare;
        const char *german;  // a part of the German message
        const char *english; // the same part in English
    };
    // The cases are a settings.reg whose content is not settings, a folder where the file should
    // be, a file with one line that has no value, and a plain file where the settings folder would
    // have to be created.
    const Case cases[] = {
        {"no settings file at all",
         [](const QString &f) { test::writeFile(f + QStringLiteral("/settings.reg"), "\x01 not settings"); },
         "ist beschädigt. Tallix startet mit den Standardeinstellungen", "is damaged. Tallix starts with its default"},
        {"a folder in its place", [](const QString &f) { QDir().mkpath(f + QStringLiteral("/settings.reg")); },
         "kann nicht gelesen werden: Es ist ein Ordner. Tallix startet", "cannot be read: "},
        {"a damaged line",
         [](const QString &f) {
             test::writeFile(f + QStringLiteral("/settings.reg"), "Windows Registry Editor Version 5.00\n\n"
                                                                  "[Software\\velmonte Software GmbH]\n"
                                                                  "\"Feed\"=dword:\n");
         },
         "Zeile 4: \"Feed\"=dword:", "line 4: \"Feed\"=dword:"},
        {"a folder that takes no file",
         [](const QString &f) { test::writeFile(f + QStringLiteral("/blocker"), "a file"); },
         "kann nicht geschrieben werden: Änderungen an den Einstellungen werden nicht gespeichert.",
         "cannot be written: changes to the settings are not kept."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir(test::homeFolder() + QStringLiteral("/problem-XXXXXX"));
        c.prepare(dir.path());
        // In the blocker case the settings are loaded from a folder below a plain file, which can
        // never be created, so the store cannot write.
        const bool blocked = QFileInfo(dir.filePath(QStringLiteral("blocker"))).isFile();
        CConfig settings;
        settings.load(false, false, blocked ? dir.filePath(QStringLiteral("blocker/settings")) : dir.path());
        const SettingsProblem problem = settings.store().problem();
        // Every case must leave the store with a problem; a None here would make the wording
        // checks below prove nothing.
        ASSERT_NE(problem.kind, SettingsProblem::Kind::None);
        const QString english = settings.storeProblem();
        EXPECT_TRUE(english.contains(QLatin1String(c.english))) << english.toStdString();
        // The log's message holds the store's own words, the system's reason among them.
        const QString logged = settingsProblemMessage(problem, true);
        EXPECT_TRUE(logged.contains(settings.store().lastError())) << logged.toStdString();

        // The language is loaded only after the settings were read, so storeProblem has to word
        // the stored problem anew in German instead of returning text made at load time.
        ASSERT_TRUE(loadInterfaceLanguage(German));
        const QString german = settings.storeProblem();
        const QString loggedUnderGerman = settingsProblemMessage(problem, true);
        // English goes back before the checks, so a failed expectation does not leave German
        // loaded for the next case.
        loadInterfaceLanguage(English);
        EXPECT_TRUE(german.contains(QString::fromUtf8(c.german))) << german.toStdString();
        EXPECT_TRUE(german.contains(problem.path)) << german.toStdString();
        // A message ends in a full stop unless it spans several lines, as the damaged-line message
        // does when it lists the lines.
        EXPECT_TRUE(german.endsWith(u'.') || german.contains(u'\n')) << german.toStdString();
        EXPECT_EQ(loggedUnderGerman, logged) << "the log's words do not follow the language";
    }
}

// The system's reasons the user may meet are in the interface language; any other is the system's.
TEST(SettingsProblemWords, CommonSystemReasonsAreTranslated)
{
    struct Case {
        int error;
        const char *german;
    };
    // Errors with a German wording show that wording; ETXTBSY has none, so the German message
    // falls back to the system's reason with a full stop added: Text file busy.
    const Case cases[] = {
        {EACCES, "Zugriff verweigert."},
        {EISDIR, "Es ist ein Ordner."},
        {ENOENT, "Die Datei existiert nicht."},
        {EIO, "Ein-/Ausgabefehler."},
        {EROFS, "Das Dateisystem ist schreibgeschützt."},
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        {ETXTBSY, "Text file busy."},
    };
    ASSERT_TRUE(loadInterfaceLanguage(German));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        SettingsProblem p;
        p.kind = SettingsProblem::Kind::Unreadable;
        p.path = QStringLiteral("/home/ann/.config/settings.reg");
        // readError selects the wording shown under German, and readReason is the system's own
        // text; both are set in every case, so only the error number varies.
        p.readError = c.error;
        p.readReason = QStringLiteral("Text file busy");
        const QString german = settingsProblemMessage(p);
        EXPECT_EQ(german, QStringLiteral("Die Einstellungsdatei /home/ann/.config/settings.reg kann nicht gelesen "
                                         "werden: %1")
                              .arg(QString::fromUtf8(c.german)));
        // The log keeps the system's words.
        EXPECT_EQ(settingsProblemMessage(p, true),
                  QStringLiteral("The settings file /home/ann/.config/settings.reg cannot be read: Text file busy."));
    }
    loadInterfaceLanguage(English);
}

} // namespace
} // namespace tallix
