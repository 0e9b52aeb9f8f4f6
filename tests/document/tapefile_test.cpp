// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "document/htmlexport.h"
#include "document/invariants.h"
#include "document/keycontroller.h"
#include "document/keyscript.h"
#include "document/tapecalculator.h"
#include "document/tapedocument.h"
#include "document/tapefile.h"
#include "document/textencoding.h"
#include "support/tapetestutil.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallix {
namespace {

namespace fs = std::filesystem;
using test::narrow;

class Files : public test::TempFolder
{
protected:
    static std::vector<std::u16string> lines(const TapeCalculator &tape)
    {
        std::vector<std::u16string> out;
        for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
            out.emplace_back(tape.lineAt(i)->text());
        }
        return out;
    }
};

TEST_F(Files, NewNativeFileHasTheHeaderInKeyOrder)
{
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(u"Hello\nworld");
    ASSERT_TRUE(tape.save(newFileIdentifier(), path("a.tlx")));
    const std::string bytes = readBytes(path("a.tlx"));
    const std::regex expected("\xEF\xBB\xBF<QRBCalculatorHeader>\n"
                              "CARETLINE=0\nCARETLINEOFFSET=0\nCFGVER=1\nDECIMALS=2\nDECSEP=,\nEXTSYN=0\n"
                              "THOUSEP=\\.\nTXTMODE=0\nTXTSTYLE=0\nUUID=[0-9A-F]{32}\nVARINFO=\n"
                              "</QRBCalculatorHeader>\n"
                              "Hello\nworld");
    EXPECT_TRUE(std::regex_match(bytes, expected)) << bytes;
}

TEST_F(Files, TheIdentifierStaysWithItsFile)
{
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(u"x = 1");
    ASSERT_TRUE(tape.save(newFileIdentifier(), path("a.tlx")));
    const std::u16string first = tape.file().value(u"UUID");
    ASSERT_EQ(first.size(), 32u);
    ASSERT_TRUE(tape.file().saveToCurrentPath());
    EXPECT_EQ(tape.file().value(u"UUID"), first);
    ASSERT_TRUE(tape.save(newFileIdentifier(), path("b.tlx")));
    EXPECT_NE(tape.file().value(u"UUID"), first);
    EXPECT_EQ(tape.file().value(u"EXTSYN"), u"1");
    EXPECT_EQ(tape.file().value(u"VARINFO"), u"x(0,+)");

    // Opened again, the file keeps its identifier.
    TapeCalculator again(u',', u'.', true, false);
    ASSERT_TRUE(again.load(path("b.tlx")));
    const std::u16string kept = again.file().value(u"UUID");
    ASSERT_TRUE(again.file().saveToCurrentPath());
    EXPECT_EQ(again.file().value(u"UUID"), kept);
}

TEST_F(Files, AVariablesShortcutAndOperatorTextComeBackAsTheFileGaveThem)
{
    for (const char *info : {"x(3,+)", "x(3,-)", "x(3,)", "x(10,any text)"}) {
        SCOPED_TRACE(info);
        TapeCalculator tape(u',', u'.', true, false);
        const std::string file =
            std::string("<QRBCalculatorHeader>\nVARINFO=") + info + "\n</QRBCalculatorHeader>\nx = 1\n+ x";
        ASSERT_TRUE(tape.loadBytes(file, "in.tlx"));
        ASSERT_TRUE(tape.save(newFileIdentifier(), path("out.tlx")));
        EXPECT_EQ(narrow(tape.file().value(u"VARINFO")), info);
    }
}

TEST_F(Files, UnknownHeaderKeysAreKept)
{
    writeBytes(path("k.tlx"), "<QRBCalculatorHeader>\nAAA=first\nZZZ=last\nCFGVER=1\n</QRBCalculatorHeader>\n+ 1");
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("k.tlx")));
    ASSERT_TRUE(tape.file().saveToCurrentPath());
    const std::string bytes = readBytes(path("k.tlx"));
    EXPECT_NE(bytes.find("AAA=first\n"), std::string::npos);
    EXPECT_NE(bytes.find("ZZZ=last\n"), std::string::npos);
    EXPECT_LT(bytes.find("AAA="), bytes.find("CARETLINE="));
}

TEST_F(Files, SeparatorsOfTheFileAreConvertedOnOpen)
{
    writeBytes(path("dot.tlx"), "<QRBCalculatorHeader>\nDECSEP=.\nTHOUSEP=,\nDECIMALS=3\n</QRBCalculatorHeader>\n"
                                " +      1,234.500\n +          1.000\n ---------------\n +      1,235.500");
    TapeCalculator tape(u',', u'.', true, false);
    ASSERT_TRUE(tape.load(path("dot.tlx")));
    EXPECT_EQ(tape.settings().decimalSeparator, u',');
    EXPECT_EQ(tape.settings().decimals, 2);
    EXPECT_EQ(tape.lineAt(0)->text(), u" +      1.234,50");
    EXPECT_EQ(tape.lineAt(3)->text(), u" +      1.235,50");
    EXPECT_FALSE(tape.undoStack().canUndo());
}

// A file written with the two separators the other way round from the document's: only the numbers
// of calculated lines change their separators (comments and text lines keep theirs), percent hints
// too, and the tape reads afterwards as if it had been typed with the document's separators.
TEST_F(Files, SeparatorsTheOtherWayRoundAreSwappedInNumbersOnly)
{
    const struct {
        const char *name;
        std::string body;
        char16_t decimal;
        char16_t thousands;
        std::vector<std::u16string> expected;
        std::vector<std::pair<std::u16string, std::u16string>> variables; // name, value as laid out
    } cases[] = {
        {"comma file, point document",
         "<QRBCalculatorHeader>\nDECSEP=,\nTHOUSEP=.\nDECIMALS=2\n</QRBCalculatorHeader>\n"
         "Prices 1.5 and 2,5\nRate = 1,5\n +      1.234,50 rent 1,5\n + Rate\n *         19,5%\n"
         " -          5% discount 0,5\n ---------------\n +      1.000,00 = Total\n + Total 2,5\n"
         "x = 2,5 * Rate\n + 12.345.678,9\n",
         u'.',
         u',',
         {u"Prices 1.5 and 2,5", u"Rate = 1.5", u" +      1,234.50 rent 1,5", u" +          Rate",
          u" *         19.50% | *0.20 ", u" -          5.00% | -61.74  discount 0,5", u" ---------------",
          u" +      1,173.05 = Total", u" +         Total 2,5", u"x = 2.5 * Rate", u" + 12,345,678.9", u""},
         {{u"Rate", u"1.50"}, {u"Total", u"1,173.05"}, {u"x", u"3.75"}}},
        {"point file, comma document",
         "<QRBCalculatorHeader>\nDECSEP=.\nTHOUSEP=,\nDECIMALS=2\n</QRBCalculatorHeader>\n"
         "Rate = 0.5\n +      1,000.25 fee 1.5\n + Rate\n ---------------\n +          0.00\n",
         u',',
         u'.',
         {u"Rate = 0,5", u" +      1.000,25 fee 1.5", u" +          Rate", u" ---------------", u" +      1.000,75",
          u""},
         {{u"Rate", u"0,50"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("swap.tlx"), c.body);
        TapeCalculator tape(c.decimal, c.thousands, true, false);
        ASSERT_TRUE(tape.load(path("swap.tlx")));
        EXPECT_EQ(tape.settings().decimalSeparator, c.decimal);
        EXPECT_EQ(tape.settings().thousandsSeparator, c.thousands);
        EXPECT_EQ(lines(tape), c.expected);
        for (const auto &[name, value] : c.variables) {
            const Variable *variable = tape.findVariable(name);
            ASSERT_NE(variable, nullptr) << narrow(name);
            EXPECT_EQ(tape.variableValueText(*variable), value) << narrow(name);
        }
        EXPECT_EQ(checkInvariants(tape), "");
        EXPECT_FALSE(tape.undoStack().canUndo());

        // The same lines in a file written with the document's separators open to the same tape.
        std::string same = "<QRBCalculatorHeader>\nDECSEP=" + narrow(std::u16string(1, c.decimal)) +
                           "\nTHOUSEP=" + narrow(std::u16string(1, c.thousands)) +
                           "\nDECIMALS=2\n</QRBCalculatorHeader>\n";
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            same += narrow(c.expected[i]) + (i + 1 < c.expected.size() ? "\n" : "");
        }
        writeBytes(path("same.tlx"), same);
        TapeCalculator direct(c.decimal, c.thousands, true, false);
        ASSERT_TRUE(direct.load(path("same.tlx")));
        ASSERT_EQ(lines(direct), lines(tape));
        for (std::int32_t i = 0; i < tape.lineCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tape.lineAt(i)->type(), direct.lineAt(i)->type());
            EXPECT_EQ(tape.lineAt(i)->error(), direct.lineAt(i)->error());
            EXPECT_TRUE(tape.lineAt(i)->value().sameRepresentation(direct.lineAt(i)->value()));
        }
    }
}

TEST_F(Files, PlainTextKeepsItsLineEndsAndIsNotCalculated)
{
    writeBytes(path("notes.txt"), "+ 1\r\n+ 2\r\n-----\r\n+ 0");
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("notes.txt")));
    EXPECT_EQ(tape.file().kind(), FileKind::PlainText);
    EXPECT_EQ(tape.file().encoding(), TextEncoding::Utf8);
    EXPECT_EQ(tape.file().lineSeparator(), u"\r\n");
    EXPECT_FALSE(tape.settings().calculating);
    EXPECT_EQ(lines(tape), (std::vector<std::u16string>{u"+ 1", u"+ 2", u"-----", u"+ 0"}));
    ASSERT_TRUE(tape.file().saveToCurrentPath());
    EXPECT_EQ(readBytes(path("notes.txt")), "+ 1\r\n+ 2\r\n-----\r\n+ 0");
}

TEST_F(Files, EveryEncodingReadsAndWritesBackUnchanged)
{
    const struct {
        const char *name;
        std::string bytes;
        TextEncoding encoding;
        const char16_t *firstLine;
    } cases[] = {
        {"le.txt", std::string("\xFF\xFE", 2) + encodeUtf16(u"\u03A9 \U0001F600\nx", false),
         TextEncoding::Utf16LittleEndian, u"\u03A9 \U0001F600"},
        {"be.txt", std::string("\xFE\xFF", 2) + encodeUtf16(u"\u20AC\r\ny", true), TextEncoding::Utf16BigEndian,
         u"\u20AC"},
        {"bom.txt",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\n",
         TextEncoding::Utf8WithMark, u"caf\u00E9"},
        {"plain.txt", "ascii only\n\n", TextEncoding::Utf8, u"ascii only"},
        {"ansi.txt",
         "Gr\xFC\xDF"
         "e \x80 \x81\n",
         TextEncoding::Ansi, u"Gr\u00FC\u00DFe \u20AC \u0081"},
        {"lone.txt", std::string("\xFF\xFE", 2) + encodeUtf16(std::u16string(1, u'\xD800') + u"z", false),
         TextEncoding::Utf16LittleEndian, nullptr},
    };
    for (const auto &c : cases) {
        writeBytes(path(c.name), c.bytes);
        TapeCalculator tape(u'.', u',', true, false);
        ASSERT_TRUE(tape.load(path(c.name))) << c.name;
        EXPECT_EQ(tape.file().encoding(), c.encoding) << c.name;
        if (c.firstLine) {
            EXPECT_EQ(tape.lineAt(0)->text(), c.firstLine) << c.name;
        }
        ASSERT_TRUE(tape.file().saveToCurrentPath()) << c.name;
        EXPECT_EQ(readBytes(path(c.name)), c.bytes) << c.name;
    }
}

TEST_F(Files, NativeFilesRoundTripExactly)
{
    for (const bool fixed : {false, true}) {
        TapeCalculator tape(u',', u'.', true, false);
        tape.setText(u"Price = 2,5\n+ Price\n* 4\n+ 19%\n");
        tape.setInputStyle(fixed ? InputStyle::FixedDecimals : InputStyle::Standard);
        ASSERT_TRUE(tape.save(newFileIdentifier(), path("r.tlx")));
        const std::string written = readBytes(path("r.tlx"));
        TapeCalculator again(u',', u'.', true, false);
        ASSERT_TRUE(again.load(path("r.tlx")));
        ASSERT_TRUE(again.file().saveToCurrentPath());
        EXPECT_EQ(readBytes(path("r.tlx")), written);
    }
}

TEST_F(Files, SavingAsPlainTextKeepsTheTextAsSaved)
{
    TapeCalculator tape(u',', u'.', true, false);
    ASSERT_TRUE(tape.loadBytes("1\nnote", "in.nwd"));
    const std::u16string before = tape.text(u"\n");
    ASSERT_TRUE(tape.save(u"", path("out.txt")));
    EXPECT_FALSE(tape.settings().calculating);
    EXPECT_EQ(tape.settings().textMode, TextMode::TextEditor);
    EXPECT_EQ(tape.text(u"\n"), before);
    TapeCalculator again(u',', u'.', true, false);
    ASSERT_TRUE(again.load(path("out.txt")));
    EXPECT_EQ(again.text(u"\n"), before);
}

TEST_F(Files, PlainTextBeginningWithTheHeaderOpensAsANativeFile)
{
    // The kind comes from the content before the extension: such a text, saved as plain text, is a
    // native file when it is opened again, and calculated.
    TapeCalculator tape(u',', u'.', true, false);
    ASSERT_TRUE(tape.loadBytes("<QRBCalculatorHeader>notes\n+ 1\n+ 2\n---------------\n+ 0", "in.txt"));
    EXPECT_EQ(tape.file().kind(), FileKind::Native);
    ASSERT_TRUE(tape.save(u"", path("out.txt")));
    EXPECT_EQ(tape.file().kind(), FileKind::PlainText);
    TapeCalculator again(u',', u'.', true, false);
    ASSERT_TRUE(again.load(path("out.txt")));
    EXPECT_EQ(again.file().kind(), FileKind::Native);
    EXPECT_TRUE(again.settings().calculating);
    EXPECT_EQ(again.lineAt(4)->value().toScientificString(), "3.00");
}

TEST_F(Files, NewerFormatsAreRefused)
{
    writeBytes(path("new.tlx"), "<QRBCalculatorHeader>\nCFGVER=2\n</QRBCalculatorHeader>\n+ 1");
    TapeCalculator tape(u'.', u',', true, false);
    tape.setText(u"kept");
    EXPECT_FALSE(tape.load(path("new.tlx")));
    EXPECT_EQ(tape.lineAt(0)->text(), u"kept");
    EXPECT_FALSE(tape.load(path("missing.tlx")));
    EXPECT_FALSE(tape.load(m_folder.string()));
}

TEST_F(Files, OpeningFailuresSayWhyAndChangeNothing)
{
    writeBytes(path("new.tlx"), "<QRBCalculatorHeader>\nCFGVER=2\n</QRBCalculatorHeader>\n+ 1");
    // Too large without taking room on the disk: a file with a hole.
    writeBytes(path("large.txt"), "");
    ASSERT_EQ(::truncate(path("large.txt").c_str(), TapeFile::MaxFileBytes + 1), 0);
    writeBytes(path("lines.txt"), std::string(TapeFile::MaxLines, '\n'));
    const struct {
        std::string path;
        FileError kind;
        const char *says;
    } cases[] = {
        {path("missing.tlx"), FileError::NotFound, "missing.tlx does not exist"},
        {path("no/such/folder.tlx"), FileError::NotFound, "does not exist"},
        {m_folder.string(), FileError::IsFolder, "is a folder"},
        {path("new.tlx"), FileError::NewerVersion, "new.tlx was written by a newer version of Tallix (format 2)"},
        {path("large.txt"), FileError::TooLarge, "large.txt is too large to open (64.0 MiB); files of up to 64 MiB"},
        {path("lines.txt"), FileError::TooLarge, "lines.txt is too large to open (4,000,001 lines)"},
        {"/dev/zero", FileError::Other, "/dev/zero is not a file but a pipe, a device or a socket"},
    };
    for (const auto &c : cases) {
        TapeCalculator tape(u'.', u',', true, false);
        tape.setText(u"kept");
        EXPECT_FALSE(tape.load(c.path)) << c.path;
        EXPECT_EQ(tape.file().lastErrorKind(), c.kind) << c.path;
        EXPECT_NE(tape.file().lastError().find(c.says), std::string::npos) << tape.file().lastError();
        EXPECT_EQ(tape.text(u"\n"), u"kept") << c.path;
    }
}

TEST_F(Files, OnlyFilesAreOpenedAndAPipeIsRefusedWithoutWaiting)
{
    writeBytes(path("real.tlx"), "+ 1");
    ASSERT_EQ(::symlink(path("real.tlx").c_str(), path("link.tlx").c_str()), 0);
    ASSERT_EQ(::mkfifo(path("pipe.tlx").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(path("pipe.tlx").c_str(), path("pipe-link.tlx").c_str()), 0);
    {
        TapeCalculator tape(u'.', u',', true, false);
        EXPECT_TRUE(tape.load(path("link.tlx"))) << tape.file().lastError();
    }
    for (const std::string name : {"pipe.tlx", "pipe-link.tlx"}) {
        SCOPED_TRACE(name);
        // Nothing ever writes into the pipe: a read that opened it would wait for ever, so it runs
        // aside and a writer ends the wait should it hang.
        auto refused = std::async(std::launch::async, [&] {
            TapeCalculator tape(u'.', u',', true, false);
            tape.setText(u"kept");
            const bool loaded = tape.load(path(name));
            return !loaded && tape.file().lastErrorKind() == FileError::Other &&
                   tape.file().lastError().find("is not a file but a pipe") != std::string::npos &&
                   tape.text(u"\n") == u"kept";
        });
        if (refused.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            const int writer = ::open(path("pipe.tlx").c_str(), O_WRONLY);
            ::close(writer);
            ADD_FAILURE() << "opening the pipe waited for a writer";
        }
        EXPECT_TRUE(refused.get());
    }
    // The command-line tool reads pipes and devices on purpose; an endless one is cut at the limit.
    TapeCalculator tape(u'.', u',', true, false);
    tape.file().acceptOnlyFiles(false);
    EXPECT_FALSE(tape.load("/dev/zero"));
    EXPECT_EQ(tape.file().lastErrorKind(), FileError::TooLarge);
    EXPECT_NE(tape.file().lastError().find("/dev/zero is too large to open (more than 64.0 MiB)"), std::string::npos);
}

TEST_F(Files, TheLimitsOfAFileAreInclusive)
{
    TapeCalculator tape(u'.', u',', true, false);
    std::u16string text;
    EXPECT_TRUE(tape.file().decode(std::string(TapeFile::MaxLines - 1, '\n'), "a.txt", text));
    EXPECT_FALSE(tape.file().decode(std::string(TapeFile::MaxLines, '\n'), "a.txt", text));
    EXPECT_TRUE(tape.file().decode(std::string(TapeFile::MaxFileBytes, 'x'), "a.txt", text));
    EXPECT_FALSE(tape.file().decode(std::string(TapeFile::MaxFileBytes + 1, 'x'), "a.txt", text));
}

TEST_F(Files, AFileTheUserMayNotReadSaysSo)
{
    // The administrator's file for another user, or the user's own without read permission.
    writeBytes(path("secret.tlx"), "+ 1");
    ASSERT_EQ(::chmod(path("secret.tlx").c_str(), ::geteuid() == 0 ? 0600 : 0200), 0);
    const int kind = test::runAsSavingUser([&] {
        TapeCalculator tape(u'.', u',', true, false);
        const bool refused =
            !tape.load(path("secret.tlx")) && tape.file().lastError().find("permission to read") != std::string::npos;
        return refused ? static_cast<int>(tape.file().lastErrorKind()) : 100;
    });
    EXPECT_EQ(kind, static_cast<int>(FileError::NoPermission));
}

TEST_F(Files, ALossyFileIsOnlyReplacedWhenAsked)
{
    const std::string bytes = "\xEF\xBB\xBF"
                              "1 caf\xE9\n+2\n";
    writeBytes(path("l.txt"), bytes);
    ASSERT_EQ(::link(path("l.txt").c_str(), path("hard.txt").c_str()), 0);
    fs::create_symlink("l.txt", m_folder / "soft.txt");
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("l.txt")));
    ASSERT_TRUE(tape.file().lossy());
    // Save, and Save As onto the same file under any of its names, are refused.
    EXPECT_FALSE(tape.file().saveToCurrentPath());
    EXPECT_EQ(tape.file().lastErrorKind(), FileError::LossyText);
    EXPECT_NE(tape.file().lastError().find("not valid text"), std::string::npos) << tape.file().lastError();
    for (const char *name : {"l.txt", "hard.txt", "soft.txt"}) {
        EXPECT_FALSE(tape.save(u"", path(name))) << name;
        EXPECT_EQ(tape.file().lastErrorKind(), FileError::LossyText) << name;
    }
    EXPECT_EQ(readBytes(path("l.txt")), bytes);
    EXPECT_EQ(tape.file().path(), path("l.txt"));
    // Asked for, it is replaced.
    ASSERT_TRUE(tape.file().saveToCurrentPath(true));
    EXPECT_EQ(readBytes(path("l.txt")), "\xEF\xBB\xBF"
                                        "1 caf\xEF\xBF\xBD\n+2\n");
    EXPECT_FALSE(tape.file().lossy());
    EXPECT_TRUE(tape.file().saveToCurrentPath());

    // Saved under another name, the original stays as it was.
    writeBytes(path("m.txt"), bytes);
    TapeCalculator other(u'.', u',', true, false);
    ASSERT_TRUE(other.load(path("m.txt")));
    ASSERT_TRUE(other.save(u"", path("copy.txt")));
    EXPECT_EQ(readBytes(path("m.txt")), bytes);
}

TEST_F(Files, ATextSavedAsANativeFileIsCalculated)
{
    const std::string text = "5\n+ 3\n---------------\n+ 0\nnote";
    writeBytes(path("notes.txt"), text);
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("notes.txt")));
    ASSERT_EQ(tape.settings().textMode, TextMode::TextEditor);

    // A save that fails leaves the text and its mode as they were.
    EXPECT_FALSE(tape.save(u"", path("no/such/folder/notes.tlx")));
    EXPECT_EQ(tape.text(u"\n"), u"5\n+ 3\n---------------\n+ 0\nnote");
    EXPECT_EQ(tape.settings().textMode, TextMode::TextEditor);
    EXPECT_FALSE(tape.settings().calculating);

    ASSERT_TRUE(tape.save(newFileIdentifier(), path("notes.tlx")));
    EXPECT_TRUE(tape.settings().calculating);
    EXPECT_EQ(tape.settings().textMode, TextMode::Calculator);
    const std::vector<std::u16string> calculated = {u" +          5.00", u" +          3.00", u" ---------------",
                                                    u" +          8.00", u"note"};
    EXPECT_EQ(lines(tape), calculated);
    const std::string written = readBytes(path("notes.tlx"));
    EXPECT_NE(written.find("TXTMODE=0\n"), std::string::npos);
    EXPECT_NE(written.find("</QRBCalculatorHeader>\n +          5.00\n"), std::string::npos) << written;
    TapeCalculator again(u'.', u',', true, false);
    ASSERT_TRUE(again.load(path("notes.tlx")));
    EXPECT_TRUE(again.settings().calculating);
    EXPECT_EQ(lines(again), calculated);
}

TEST_F(Files, LeavingALineTypedBeforeASaveKeepsTheDocumentMeaningWhatItsFileMeans)
{
    // Saved while the caret is still on the line typed last, which is not laid out yet. Leaving the
    // line lays it out, which changes its spaces, operator and digits but not what the tape says: the
    // document stays unmodified, so it must still mean what its file means, line by line.
    const std::u16string scripts[] = {
        u"1{Enter}2{Enter}555 x",
        u"1234.5",
        u"12{Enter}+ 19%",
        u"Price = 10.5",
        u"7 note",
        u"5{Enter}{Enter}{Up}{Up}{End}1",
        u"1{Enter}2{Enter}{Up}{Up}{End}0",
        u"Price = 2{Enter}Price * 3{Enter}{Up}{End}1",
    };
    for (const std::u16string &script : scripts) {
        SCOPED_TRACE(narrow(script));
        TapeDocument document;
        KeyController keys(document);
        auto type = [&](std::u16string_view keysText) {
            std::vector<KeyAction> actions;
            std::string error;
            ASSERT_TRUE(parseKeyScript(keysText, actions, error)) << error;
            for (const KeyAction &action : actions) {
                runKeyAction(action, document, keys);
            }
        };
        type(u"Budget{Enter}");
        type(script);
        ASSERT_TRUE(document.tape().save(newFileIdentifier(), path("left.tlx")));
        document.setModified(false);
        type(u"{Ctrl+Home}");
        EXPECT_FALSE(document.isModified());
        TapeDocument reread;
        ASSERT_TRUE(reread.tape().load(path("left.tlx")));
        const TapeCalculator &shown = document.tape();
        const TapeCalculator &read = reread.tape();
        ASSERT_EQ(read.lineCount(), shown.lineCount()) << narrow(shown.text(u"\n"));
        for (std::int32_t i = 0; i < shown.lineCount(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i) + ": \"" + narrow(shown.lineAt(i)->text()) + "\" read as \"" +
                         narrow(read.lineAt(i)->text()) + "\"");
            EXPECT_EQ(read.lineAt(i)->type(), shown.lineAt(i)->type());
            EXPECT_EQ(read.lineAt(i)->error(), shown.lineAt(i)->error());
            EXPECT_EQ(read.lineAt(i)->value(), shown.lineAt(i)->value());
        }
        EXPECT_EQ(narrow(read.grandTotalText()), narrow(shown.grandTotalText()));
    }
}

TEST_F(Files, AHeaderWithoutClosingLineEndsAtAnEmptyLine)
{
    writeBytes(path("h.tlx"), "<QRBCalculatorHeader>\nDECIMALS=2\nnot a key\n=x\ny=\n\nbody line");
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("h.tlx")));
    EXPECT_EQ(lines(tape), std::vector<std::u16string>{u"body line"});
    EXPECT_EQ(tape.file().header().size(), 1u);
}

TEST_F(Files, NumwiseConfigLine)
{
    writeBytes(path("n.nwd"), "# Numwise Config Line. Do not edit! Config: x; 3 rest\r\n+ 1;5\r\n+ 2");
    TapeCalculator tape(u',', u'.', true, false);
    TapeFile &file = tape.file();
    std::u16string text;
    ASSERT_TRUE(file.read(path("n.nwd"), text));
    EXPECT_EQ(file.kind(), FileKind::Sibling);
    EXPECT_EQ(tape.settings().decimalSeparator, u';');
    EXPECT_EQ(tape.settings().thousandsSeparator, u' ');
    EXPECT_EQ(tape.settings().decimals, 3);
    EXPECT_EQ(text, u"+ 1;5\r\n+ 2"); // the config line goes with its CR LF as one break
}

TEST_F(Files, CaretFromTheHeaderStaysInside)
{
    writeBytes(path("c.tlx"), "<QRBCalculatorHeader>\nCARETLINE=-5\nCARETLINEOFFSET=99999999999\n"
                              "</QRBCalculatorHeader>\nabc\ndef");
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("c.tlx")));
    EXPECT_EQ(tape.caret(), (TapePosition{0, 3}));
}

TEST_F(Files, InvalidUtf8AfterAMarkStaysVisibleAndTheFileIsLossy)
{
    const struct {
        std::string bytes;
        std::u16string firstLine;
    } cases[] = {
        {"\xEF\xBB\xBFok \xFF\xFE end", u"ok \uFFFD\uFFFD end"},
        {"\xEF\xBB\xBF"
         "1 caf\xE9\n+2",
         u"1 caf\uFFFD"},
        // Overlong forms would otherwise pass for the characters they imitate ('/' and NUL).
        {"\xEF\xBB\xBF"
         "a\xC0\xAF"
         "b",
         u"a\uFFFD\uFFFDb"},
        {"\xEF\xBB\xBF"
         "a\xF8\x80\x80\x80"
         "b",
         u"a\uFFFD\uFFFD\uFFFD\uFFFDb"},
    };
    for (const auto &c : cases) {
        writeBytes(path("broken.txt"), c.bytes);
        TapeCalculator tape(u'.', u',', true, false);
        ASSERT_TRUE(tape.load(path("broken.txt")));
        EXPECT_EQ(tape.lineAt(0)->text(), c.firstLine) << c.bytes;
        EXPECT_TRUE(tape.file().lossy()) << c.bytes;
    }
}

TEST_F(Files, OverlongFormsWithoutAMarkAreReadAsTheCodePageAndKept)
{
    const std::string bytes = "a\xC0\xAF"
                              "b \xE0\x80\xAF";
    writeBytes(path("overlong.txt"), bytes);
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("overlong.txt")));
    EXPECT_EQ(tape.file().encoding(), TextEncoding::Ansi);
    EXPECT_FALSE(tape.file().lossy());
    EXPECT_EQ(tape.lineAt(0)->text(), u"a\u00C0\u00AFb \u00E0\u20AC\u00AF");
    ASSERT_TRUE(tape.file().saveToCurrentPath());
    EXPECT_EQ(readBytes(path("overlong.txt")), bytes);
}

TEST_F(Files, LoneSurrogatesAreWrittenAsReplacementCharacters)
{
    TapeCalculator tape(u'.', u',', true, false);
    tape.setCalculating(false);
    tape.setText(std::u16string(u"a") + u'\xDC00' + u"b\nnext");
    ASSERT_TRUE(tape.save(u"", path("s.tlx")));
    const std::string bytes = readBytes(path("s.tlx"));
    EXPECT_NE(bytes.find("a\xEF\xBF\xBD"
                         "b\nnext"),
              std::string::npos);
}

TEST_F(Files, TextBeyondTheCodePageIsSavedAsUtf8)
{
    TapeCalculator tape(u'.', u',', true, false);
    tape.setCalculating(false);
    tape.setText(u"caf\u00E9 \u2192 \u221E");
    ASSERT_TRUE(tape.save(u"", path("u.txt")));
    EXPECT_EQ(readBytes(path("u.txt")), "caf\xC3\xA9 \xE2\x86\x92 \xE2\x88\x9E");
    TapeCalculator other(u'.', u',', true, false);
    other.setCalculating(false);
    other.setText(u"caf\u00E9");
    ASSERT_TRUE(other.save(u"", path("w.text")));
    EXPECT_EQ(readBytes(path("w.text")), "caf\xE9");
}

TEST_F(Files, TextThatWouldBeMisreadIsSavedSoThatItReadsBack)
{
    const std::u16string texts[] = {
        u"\u00C3\u00A9 looks like UTF-8 in Windows-1252", // C3 A9
        u"\uFEFFstarts with a mark character",
        u"\u00EF\u00BB\u00BF starts with the bytes of a mark",
    };
    int n = 0;
    for (const std::u16string &text : texts) {
        TapeCalculator tape(u'.', u',', true, false);
        tape.setCalculating(false);
        tape.setText(text);
        const std::string file = path("t" + std::to_string(n++) + ".txt");
        ASSERT_TRUE(tape.save(u"", file));
        TapeCalculator again(u'.', u',', true, false);
        ASSERT_TRUE(again.load(file));
        EXPECT_EQ(again.text(u"\n"), text) << file;
    }
}

TEST_F(Files, AFailedSaveLeavesTheOldFile)
{
    TapeCalculator tape(u'.', u',', true, false);
    tape.setText(u"first");
    ASSERT_TRUE(tape.save(u"", path("keep.txt")));
    ::chmod(path("keep.txt").c_str(), 0640);
    tape.setText(u"second " + std::u16string(100, u'x'));
    // A full disk (here: files may not grow beyond 64 bytes): the save fails with a reason, and the old
    // file is untouched.
    const int failed = test::runInChildProcess(
        [&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{64, 64};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                return 2;
            }
            return !tape.file().saveToCurrentPath() && !tape.file().lastError().empty() ? 0 : 1;
        },
        false);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(readBytes(path("keep.txt")), "first");
    ASSERT_TRUE(tape.file().saveToCurrentPath());
    EXPECT_EQ(readBytes(path("keep.txt")), "second " + std::string(100, 'x'));
    struct stat info {
    };
    ASSERT_EQ(::stat(path("keep.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // No temporary files are left behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(m_folder)) {
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(Files, SavingThroughALinkKeepsTheLink)
{
    TapeCalculator tape(u'.', u',', true, false);
    tape.setText(u"one");
    ASSERT_TRUE(tape.save(u"", path("real.txt")));
    fs::create_symlink(path("real.txt"), path("link.txt"));
    TapeCalculator viaLink(u'.', u',', true, false);
    ASSERT_TRUE(viaLink.load(path("link.txt")));
    viaLink.setText(u"two");
    ASSERT_TRUE(viaLink.file().saveToCurrentPath());
    EXPECT_TRUE(fs::is_symlink(path("link.txt")));
    EXPECT_EQ(readBytes(path("real.txt")), "two");
}

TEST_F(Files, HostileBytesOpenWithoutHarm)
{
    const std::string inputs[] = {
        "",
        "\xEF\xBB\xBF",
        "\xFF\xFE",
        "\xFE\xFF\x00",
        std::string("\0\0\0+ 1\0", 8),
        "\xC3",
        "\xF0\x9F\x98",
        "<QRBCalculatorHeader>",
        "<QRBCalculatorHeader>\n" + std::string(20000, 'k') + "=v\n",
    };
    int n = 0;
    for (const std::string &bytes : inputs) {
        for (const char *ext : {".tlx", ".txt", ".nwd"}) {
            const std::string p = path("hostile" + std::to_string(n++) + ext);
            writeBytes(p, bytes);
            TapeCalculator tape(u'.', u',', true, false);
            ASSERT_TRUE(tape.load(p)) << p;
            EXPECT_GE(tape.lineCount(), 1);
            EXPECT_TRUE(tape.file().saveToCurrentPath()) << p;
        }
    }
    std::string manyKeys = "<QRBCalculatorHeader>\n";
    for (int i = 0; i < 5000; ++i) {
        manyKeys += "KEY" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    }
    writeBytes(path("keys.tlx"), manyKeys + "</QRBCalculatorHeader>\n+ 5");
    TapeCalculator tape(u'.', u',', true, false);
    ASSERT_TRUE(tape.load(path("keys.tlx")));
    EXPECT_EQ(tape.file().header().size(), 5000u);
}

TEST(Html, SpansByTokenRole)
{
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(u"+ 5\n- 66,00 a <b> & c\n---------------\n+ 0\n\nPrice = 2");
    const std::u16string html = tapeHtml(tape);
    const std::string text = narrow(html);
    EXPECT_EQ(text.rfind("<html>\n<head>\n<meta charset=\"UTF-8\"><style>body { font-family: Helvetica", 0), 0u);
    EXPECT_NE(text.find("<span class=\"operator negative\">-</span>"), std::string::npos);
    EXPECT_NE(text.find("<span class=\"number negative\">66,00</span>"), std::string::npos);
    EXPECT_NE(text.find("<span class=\"comment\">a &lt;b&gt; &amp; c</span><br>\n"), std::string::npos);
    EXPECT_NE(text.find("<span class=\"number negative sum\">61,00</span>"), std::string::npos);
    EXPECT_NE(text.find("<span class=\"indent\"> </span><span class=\"divider\">---------------</span>"),
              std::string::npos);
    EXPECT_NE(text.find("<br>\n<br>\n<span class=\"variable\">Price</span>"), std::string::npos);
    EXPECT_NE(text.find("{{color-negative}}"), std::string::npos);
    const std::string coloured = narrow(documentHtml(tape));
    EXPECT_NE(coloured.find(".negative { color: #EE2222; }"), std::string::npos);
    EXPECT_NE(coloured.find(".percent-hint { color: #6C849E; }"), std::string::npos);
    EXPECT_EQ(coloured.find("{{"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 14), "</body></html>");
}

TEST_F(Files, HtmlExportIsUtf8WithCrLf)
{
    TapeCalculator tape(u',', u'.', true, false);
    tape.setText(u"+ 1\n+ 2");
    std::string error;
    ASSERT_TRUE(exportHtml(tape, htmlPathFor(path("Budget.tlx")), {}, error));
    const std::string bytes = readBytes(path("Budget.tlx.html"));
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF<html>\r\n<head>\r\n", 0), 0u);
    EXPECT_EQ(bytes.find("\n") - 1, bytes.find("\r\n"));
    EXPECT_FALSE(exportHtml(tape, path("no/such/folder/x.html"), {}, error));
    EXPECT_EQ(error, "Unable to open file: " + path("no/such/folder/x.html"));
}

} // namespace
} // namespace tallix
