// Reading and writing tfx.ini: defaults, verbatim values, preserved lines, atomic and bounded access.
#include "labels/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace tfx;

namespace {

// A bare file name, which pathOf places in the settings directory. Tests pass it with blanks added
// where those must be ignored.
const QString kIni = QStringLiteral("tfx.ini");

// Each test gets a settings directory inside a fresh temporary one. The inner directory is not
// created here, so a test starts with neither directory nor file. The order of the two members
// matters: m_settings is built from the path of m_dir.
class SettingsFileTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    SettingsFile m_settings {m_dir.path() + QStringLiteral("/tallyfox")};

    QString iniPath() const { return m_settings.pathOf(kIni); }
    // Writes the bytes past SettingsFile, so a test can set up any contents, well formed or not.
    // Opening truncates what was there, and the file is closed on return, before anything reads
    // it.
    void put(const QByteArray &bytes)
    {
        QDir().mkpath(m_settings.directory());
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents() const { return test::fileBytes(iniPath()); }
    // The default is a text that no test stores, so a missing key can be told from one that is
    // present but empty.
    QString get(const char *section, const char *key) const
    {
        return m_settings.read(
            QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("<def>"), kIni);
    }
};

} // namespace

TEST_F(SettingsFileTest, MissingFileSectionOrKeyGivesTheDefaultWithoutTrailingBlanks)
{
    // The default goes through the same trimming as a stored value.
    EXPECT_EQ(m_settings.read("field1", "f1", "Mortgage   ", kIni), "Mortgage");
    EXPECT_FALSE(QFile::exists(iniPath())) << "a read must not create the file";
    put("[field1]\nf1=Rent\n");
    EXPECT_EQ(get("field2", "f2"), "<def>");
    EXPECT_EQ(get("field1", "f2"), "<def>");
    EXPECT_EQ(get("field1", "f1"), "Rent");
}

TEST_F(SettingsFileTest, SnapshotReadsTheContentsAsTheyWereWhenTaken)
{
    // Taken while there is no file. It keeps giving defaults even after the file has been made.
    const SettingsFile::Snapshot none = m_settings.snapshot(kIni);
    put("[field1]\nf1=Rent  \n[FIELD2]\nF2=Water\n");
    // Trailing blanks of the file name are dropped here too. The contents are held from now on, so
    // the next put does not reach this snapshot.
    const SettingsFile::Snapshot taken = m_settings.snapshot(kIni + QStringLiteral("  "));
    put("[field1]\nf1=Well\n");

    EXPECT_EQ(none.read("field1", "f1", "<def>  "), "<def>");
    EXPECT_EQ(taken.read("field1", "f1", "<def>"), "Rent");
    EXPECT_EQ(taken.read("field2", "f2", "<def>"), "Water");
    EXPECT_EQ(taken.read("field3", "f3", "<def>"), "<def>");
    EXPECT_EQ(get("field1", "f1"), "Well") << "a read of the file loads it anew";
    // An empty file name gives a snapshot without contents, not an error.
    EXPECT_EQ(m_settings.snapshot(QString()).read("field1", "f1", "<def>"), "<def>");
}

TEST_F(SettingsFileTest, FirstWriteCreatesDirectoryFileSectionAndKey)
{
    // The blanks at the end go, the one inside the name stays.
    m_settings.write("CurrentFile", "LedgerbookFile", "/home/u/My Budget.tfx   ", kIni);
    EXPECT_EQ(contents(), "[CurrentFile]\nLedgerbookFile=/home/u/My Budget.tfx\n");
    EXPECT_EQ(get("CurrentFile", "LedgerbookFile"), "/home/u/My Budget.tfx");
}

TEST_F(SettingsFileTest, TrailingBlanksOfNamesAreIgnored)
{
    m_settings.write("field3   ", "f3  ", "Electric", "tfx.ini   ");
    EXPECT_EQ(contents(), "[field3]\nf3=Electric\n");
    EXPECT_EQ(m_settings.read("field3 ", "f3 ", "", "tfx.ini "), "Electric");
}

TEST_F(SettingsFileTest, WriteKeepsEveryOtherLineCommentAndOrder)
{
    const QByteArray before = "; written by hand\n"
                              "[Other Program]\n"
                              "colour = blue   \n"
                              "\n"
                              "[field9]\n"
                              "# the water bill\n"
                              "f9=Water\n"
                              "\n"
                              "[CurrentFile]\n"
                              "LedgerbookFile=old.tfx\n"
                              "; trailing comment\n";
    // The file mixes sections the program knows with a foreign one, comments, blank lines and odd
    // spacing, none of which a write may tidy up.
    put(before);
    m_settings.write("field9", "f9", "Well", kIni); // replaced in place
    // A new key goes right after the last key of its section, ahead of the comment that follows
    // it. A new section goes after everything else.
    m_settings.write("CurrentFile", "extra", "1", kIni); // added to its section
    m_settings.write("field19", "f19", "School", kIni); // new section at the end
    m_settings.write("CurrentFile", "LedgerbookFile", "new.tfx", kIni);
    EXPECT_EQ(contents(),
        "; written by hand\n"
        "[Other Program]\n"
        "colour = blue   \n"
        "\n"
        "[field9]\n"
        "# the water bill\n"
        "f9=Well\n"
        "\n"
        "[CurrentFile]\n"
        "LedgerbookFile=new.tfx\n"
        "extra=1\n"
        "; trailing comment\n"
        "[field19]\n"
        "f19=School\n");
    EXPECT_EQ(get("field9", "f9"), "Well");
    EXPECT_EQ(get("field19", "f19"), "School");
}

TEST_F(SettingsFileTest, FileWithoutFinalLineBreakGetsOneBeforeNewLines)
{
    put("[field1]\nf1=Rent");
    // Without the added line break the new key would run on into the value: "f1=Rentf2=x".
    m_settings.write("field1", "f2", "x", kIni);
    m_settings.write("field5", "f5", "Cable", kIni);
    EXPECT_EQ(contents(), "[field1]\nf1=Rent\nf2=x\n[field5]\nf5=Cable\n");
}

TEST_F(SettingsFileTest, CrLfFilesKeepTheirLineBreaks)
{
    // The file starts with a UTF-8 byte order mark. If it were taken as part of the first line,
    // [field1] would not be found. It has to survive the write as well.
    put("\xEF\xBB\xBF[field1]\r\nf1=Rent  \r\n");
    EXPECT_EQ(get("field1", "f1"), "Rent");
    m_settings.write("field1", "f1", "Lease", kIni);
    // The lines of a new section take the line breaks that the file already uses.
    m_settings.write("field2", "f2", "Phone", kIni);
    EXPECT_EQ(contents(), "\xEF\xBB\xBF[field1]\r\nf1=Lease\r\n[field2]\r\nf2=Phone\r\n");
}

TEST_F(SettingsFileTest, ValuesReadBackVerbatim)
{
    // Values with characters that mean something in an ini file or that some readers strip, such
    // as quotes, comment signs, brackets and leading blanks. They are stored without escaping and
    // must come back unchanged.
    const QStringList values = {
        "Car, Ins.",
        "A=B",
        "\"quoted\"",
        "'single'",
        "  leading",
        "a;b # c",
        "[not a section]",
        "50% off",
        "Café",
        "tab\there",
        "=",
        "",
    };
    for (const QString &v : values) {
        m_settings.write("field12", "f12", v, kIni);
        // The empty text has to come back as empty and not as the default: a key without a value
        // is still present.
        EXPECT_EQ(m_settings.read("field12", "f12", "<def>", kIni), v) << v.toStdString();
    }
    EXPECT_EQ(contents(), "[field12]\nf12=\n") << "one key replaced each time";
}

TEST_F(SettingsFileTest, LineBreaksInsideAValueCannotAddLines)
{
    // Each line break character becomes one blank, so "\n" gives one and "\r\n" two. Left as they
    // were, they would make a second section with a key of its own.
    m_settings.write("field1", "f1", "Rent\n[CurrentFile]\r\nLedgerbookFile=evil.tfx", kIni);
    EXPECT_EQ(get("CurrentFile", "LedgerbookFile"), "<def>");
    EXPECT_EQ(get("field1", "f1"), "Rent [CurrentFile]  LedgerbookFile=evil.tfx");
}

TEST_F(SettingsFileTest, NamesMatchWithoutRegardToCase)
{
    put("[FIELD1]\nF1=Rent\n[currentfile]\nLEDGERBOOKFILE=a.tfx\n");
    EXPECT_EQ(get("field1", "f1"), "Rent");
    EXPECT_EQ(get("CurrentFile", "LedgerbookFile"), "a.tfx");
    // The key is found whatever its case, and the names keep the spelling the file has.
    m_settings.write("Field1", "f1", "Lease", kIni);
    EXPECT_EQ(contents(), "[FIELD1]\nF1=Lease\n[currentfile]\nLEDGERBOOKFILE=a.tfx\n");
}

TEST_F(SettingsFileTest, FirstOfDuplicateSectionsOrKeysWins)
{
    put("[field1]\nf1=First\nf1=Second\n[field1]\nf1=Third\nf2=OnlyInSecond\n");
    EXPECT_EQ(get("field1", "f1"), "First");
    EXPECT_EQ(get("field1", "f2"), "OnlyInSecond") << "duplicate sections are searched in order";
    // Replaces the first f1 only, the one that reads find. A new key likewise goes into the first
    // of the two sections, after its last key.
    m_settings.write("field1", "f1", "New", kIni);
    m_settings.write("field1", "f3", "Added", kIni);
    EXPECT_EQ(contents(), "[field1]\nf1=New\nf1=Second\nf3=Added\n[field1]\nf1=Third\nf2=OnlyInSecond\n");
    EXPECT_EQ(get("field1", "f1"), "New");
}

TEST_F(SettingsFileTest, MalformedLinesAreSkipped)
{
    // Names are trimmed and text after the closing bracket is ignored, so "[ field4 ]  trailing
    // words" opens field4 and "  f4  " is the key f4.
    put("junk without equals\n"
        "=value without key\n"
        "[field2\n" // missing "]": still opens the section
        "f2=Rent\n"
        "[]\n"
        "f3=Nowhere\n"
        "  [ field4 ]  trailing words\n"
        "  f4  =Cable\n");
    EXPECT_EQ(get("field2", "f2"), "Rent");
    EXPECT_EQ(get("field3", "f3"), "<def>");
    EXPECT_EQ(get("field4", "f4"), "Cable");
}

TEST_F(SettingsFileTest, BinaryJunkAndHugeLinesAreReadWithoutHarm)
{
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator rng(7);
    QByteArray junk(200000, '\0');
    for (char &c : junk)
        c = char(rng.bounded(256));
    const QByteArray longLine(1000000, 'x');
    // The junk comes first and last, so the two sections have to be found after it and the file
    // ends in it.
    put(junk + "\n[field7]\nf7=Mobile\n" + longLine + "\n[field8]\nf8=" + longLine + "\n" + junk);
    EXPECT_EQ(get("field7", "f7"), "Mobile");
    // A value of a million characters comes back in full, not cut to some buffer size.
    EXPECT_EQ(get("field8", "f8").size(), longLine.size());
    m_settings.write("field7", "f7", "Cell", kIni);
    EXPECT_EQ(get("field7", "f7"), "Cell");
    EXPECT_TRUE(contents().startsWith(junk)) << "the junk around it stays as it was";
}

TEST_F(SettingsFileTest, OversizedFileGivesDefaultsAndIsLeftAlone)
{
    QByteArray big = "[field1]\nf1=Rent\n";
    // Far above kMaxFileSize. The key sits at the very start, so a default shows that the file was
    // not read even in part.
    big += QByteArray(qsizetype(50) * 1024 * 1024, 'z');
    put(big);
    EXPECT_EQ(get("field1", "f1"), "<def>");
    m_settings.write("field1", "f1", "Lease", kIni);
    // Rewriting from contents that were not read would lose the user's lines, so the write has to
    // leave the file as it is.
    EXPECT_EQ(contents().size(), big.size());
    EXPECT_TRUE(contents().startsWith("[field1]\nf1=Rent\n"));
}

// A file just under the read limit: the program's own writes may fill it up to the limit, never past
// it, and a refused write is told to the user and changes nothing.
TEST_F(SettingsFileTest, AWriteThatWouldPushTheFilePastTheReadLimitIsRefusedAndTold)
{
    ScriptedUserInterface ui;
    m_settings.reportTo(&ui);
    // Ends with the start of a comment, so the padding that follows is one long comment line and
    // no setting.
    const QByteArray head = "[CurrentFile]\nLedgerbookFile=old.tfx\n[field2]\nf2=Water\n; ";
    // The padding fills up to 10 bytes below the limit; the further 1 taken off makes room for the
    // final line break.
    QByteArray file = head + QByteArray(SettingsFile::kMaxFileSize - 10 - head.size() - 1, 'p') + '\n';
    ASSERT_EQ(file.size(), SettingsFile::kMaxFileSize - 10);
    put(file);

    struct Case
    {
        const char *what;
        std::vector<SettingsEntry> entries;
        SettingsWrite result;
    };
    // There are 10 bytes to spare. From "old.tfx" (7 bytes) to "old-1234567890.tfx" (18) is 11 too
    // many, to "old-123456789.tfx" (17) just 10. The two values together add 6 + 6 = 12. The
    // refused rows come first, since each needs the file at its starting size.
    const Case cases[] = {
        {"a new section", {{"field1", "f1", "Rent"}}, SettingsWrite::TooLarge},
        {"a value 11 bytes longer", {{"CurrentFile", "LedgerbookFile", "old-1234567890.tfx"}},
            SettingsWrite::TooLarge},
        {"two values that fit one at a time but not together",
            {{"field2", "f2", "Water123456"}, {"CurrentFile", "LedgerbookFile", "old.tfx123456"}},
            SettingsWrite::TooLarge},
        {"a value 10 bytes longer, filling the file to the limit",
            {{"CurrentFile", "LedgerbookFile", "old-123456789.tfx"}}, SettingsWrite::Written},
        {"a shorter value", {{"CurrentFile", "LedgerbookFile", "a.tfx"}}, SettingsWrite::Written},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = contents();
        const std::size_t boxesBefore = ui.boxes().size();
        EXPECT_EQ(m_settings.write(c.entries, kIni), c.result);
        if (c.result == SettingsWrite::TooLarge) {
            EXPECT_EQ(contents(), before) << "a refused write changed the file";
            ASSERT_EQ(ui.boxes().size(), boxesBefore + 1);
            const auto &box = ui.boxes().back();
            EXPECT_EQ(box.caption, QStringLiteral("Settings Not Saved"));
            EXPECT_EQ(box.icon, MessageIcon::Exclamation);
            EXPECT_TRUE(box.text.contains(iniPath())) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QStringLiteral("4 MiB"))) << box.text.toStdString();
        } else {
            EXPECT_EQ(ui.boxes().size(), boxesBefore);
            EXPECT_LE(contents().size(), SettingsFile::kMaxFileSize);
            // In both rows that are written, the last entry is the one for LedgerbookFile.
            EXPECT_EQ(get("CurrentFile", "LedgerbookFile"), c.entries.back().value)
                << "the file must stay readable";
        }
        EXPECT_EQ(get("field2", "f2"), "Water");
    }
    // The file was full to the limit when the last row replaced 17 bytes with the 5 of "a.tfx".
    EXPECT_EQ(contents().size(), SettingsFile::kMaxFileSize - 12);

    // The single-value write is the same write, and without a user to tell it still refuses.
    m_settings.reportTo(nullptr);
    const QByteArray before = contents();
    // The section line, the key and 11 characters with their line breaks take 24 bytes, but 12 are
    // free.
    EXPECT_EQ(m_settings.write("field1", "f1", QString(11, QLatin1Char('x')), kIni), SettingsWrite::TooLarge);
    EXPECT_EQ(contents(), before);
}

// The file itself stays writable: only the directory forbids the atomic replacement, and the write
// must not fall back to rewriting the file in place.
TEST_F(SettingsFileTest, UnwritableDirectoryLeavesTheFileIntact)
{
    put("[field1]\nf1=Rent\n");
    {
        const test::ReadOnlyDirectory locked(m_settings.directory());
        // If the lock did not hold, the writes would succeed and the test would say nothing about
        // a refused replacement.
        ASSERT_TRUE(locked.isEffective());
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << "the file itself must stay writable";
        file.close();

        m_settings.write("field1", "f1", "Lease", kIni); // fails, reports nothing
        m_settings.write("field2", "f2", "Phone", kIni);
        EXPECT_EQ(contents(), "[field1]\nf1=Rent\n");
        EXPECT_EQ(get("field1", "f1"), "Rent");
    }
    EXPECT_EQ(contents(), "[field1]\nf1=Rent\n");
    // Hidden files are listed too, since a temporary file may have a name that starts with a dot.
    EXPECT_EQ(QDir(m_settings.directory()).entryList(QDir::Files | QDir::Hidden), QStringList {"tfx.ini"})
        << "no temporary file is left behind";
}

TEST_F(SettingsFileTest, DirectoryThatCannotBeCreatedLosesTheWriteSilently)
{
    // An ordinary file stands where the parent directory would have to be, so creating the
    // settings directory fails whatever the permissions are.
    QFile blocker(m_dir.path() + "/notadir");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsFile settings(m_dir.path() + "/notadir/tallyfox");
    settings.write("field1", "f1", "Rent", kIni);
    EXPECT_EQ(settings.read("field1", "f1", "", kIni), "");
}

TEST_F(SettingsFileTest, AFileThatIsADirectoryIsNotReplaced)
{
    // Makes a directory that bears the name of the settings file.
    QDir().mkpath(iniPath());
    m_settings.write("field1", "f1", "Rent", kIni);
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
    EXPECT_EQ(get("field1", "f1"), "<def>");
}

TEST_F(SettingsFileTest, ASymlinkedFileStaysALinkAndItsTargetIsUpdated)
{
    QFile target(m_dir.path() + "/dotfiles-tfx.ini");
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("[field1]\nf1=Rent\n");
    target.close();
    QDir().mkpath(m_settings.directory());
    // The settings file is a link to a file elsewhere, as people have it who keep their
    // configuration files in one place. Renaming a new file onto the link would replace the link
    // and leave the target stale.
    ASSERT_TRUE(QFile::link(target.fileName(), iniPath()));
    m_settings.write("field1", "f1", "Lease", kIni);
    EXPECT_TRUE(QFileInfo(iniPath()).isSymLink());
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "[field1]\nf1=Lease\n");
}

// Bytes that are not UTF-8 come from older settings files in Windows-1252; valid UTF-8 stays UTF-8.
TEST_F(SettingsFileTest, ValuesThatAreNotUtf8AreReadAsWindows1252)
{
    // Each value is tried as UTF-8 first and taken as Windows-1252 only if that fails. A lone 0xE9
    // is not valid UTF-8 and gives é, while the pair C3 A9 is valid and gives the same letter.
    const struct
    {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"Caf\xe9", QStringLiteral("Caf\u00e9")}, {"\x80 5", QStringLiteral("\u20ac 5")},
        {"\x93Gro\x94 \x96\x9f", QStringLiteral("\u201cGro\u201d \u2013\u0178")},
        {"\x81\x8d", QStringLiteral("\u0081\u008d")}, // unused in the code page: kept as they are
        {"Caf\xc3\xa9", QStringLiteral("Caf\u00e9")}, // UTF-8
        {"\xf0\x9f\x8f\xa0", QStringLiteral("\U0001F3E0")},
        {"\xc3", QStringLiteral("\u00c3")}, // a cut UTF-8 sequence is not UTF-8
    };
    for (const auto &c : cases) {
        put("[field1]\nf1=" + c.bytes + "\n");
        EXPECT_EQ(get("field1", "f1"), c.text) << c.bytes.toHex().toStdString();
    }
}

// A value written that the key already holds, as a read gives it, leaves the file byte for byte; a
// changed value is written as UTF-8 and every other line stays.
TEST_F(SettingsFileTest, WritingTheValueAKeyHoldsKeepsItsBytes)
{
    // Here 0xE9 and 0x80 are é and the euro sign in Windows-1252, and f1 has two blanks at the end
    // that a rewrite would drop.
    const QByteArray older = "[field1]\nf1=Caf\xe9  \n[field2]\nf2=\x80\n";
    put(older);
    m_settings.write("field1", "f1", QStringLiteral("Caf\u00e9"), kIni);
    EXPECT_EQ(contents(), older);
    // Compared after trimming, so the blanks added to the new value do not make it a change.
    m_settings.write("field2", "f2", QStringLiteral("\u20ac  "), kIni);
    EXPECT_EQ(contents(), older);
    // Only the line of f1 turns into UTF-8, and it loses its blanks. The byte 0x80 in f2 stays,
    // since that line is not written.
    m_settings.write("field1", "f1", QStringLiteral("Caf\u00e8"), kIni);
    EXPECT_EQ(contents(), "[field1]\nf1=Caf\xc3\xa8\n[field2]\nf2=\x80\n");
}

// Many values go in one replacement: all of them, or (when the file cannot be replaced) none, and
// then the caller learns why.
TEST_F(SettingsFileTest, AWriteOfManyValuesIsAllOrNothing)
{
    put("[field1]\nf1=Rent\n");
    // One entry replaces a value and two need new sections, so a write that stopped halfway would
    // show in the contents.
    const std::vector<SettingsEntry> entries
        = {{"field1", "f1", "Lease"}, {"field2", "f2", "Phone"}, {"fieldcurr", "fcurr", "US"}};
    {
        const test::ReadOnlyDirectory locked(m_settings.directory());
        ASSERT_TRUE(locked.isEffective());
        QString error;
        EXPECT_EQ(m_settings.write(entries, kIni, &error), SettingsWrite::Failed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(contents(), "[field1]\nf1=Rent\n");
    }
    QString error;
    EXPECT_EQ(m_settings.write(entries, kIni, &error), SettingsWrite::Written) << error.toStdString();
    EXPECT_EQ(contents(), "[field1]\nf1=Lease\n[field2]\nf2=Phone\n[fieldcurr]\nfcurr=US\n");
    // A file that is not one to replace is left alone, and that is a failure too.
    put(QByteArray(SettingsFile::kMaxFileSize + 1, 'x'));
    // The result is Failed and not TooLarge: the file is over the limit already, before anything
    // is added. TooLarge is for a readable file that the write itself would push past it.
    EXPECT_EQ(m_settings.write(entries, kIni, &error), SettingsWrite::Failed);
    EXPECT_TRUE(error.contains(QStringLiteral("4 MiB"))) << error.toStdString();
    EXPECT_FALSE(error.contains(iniPath())) << "the caller names the file: " << error.toStdString();
    EXPECT_EQ(contents().size(), SettingsFile::kMaxFileSize + 1);
}

// A settings file that cannot be written is told once, at the first write that fails, with what it is
// that will be lost; a write whose caller asks for the reason is that caller's to tell.
TEST(SettingsFileFailures, AFileThatCannotBeWrittenIsToldOnceAtTheFirstFailedWrite)
{
    // Like the fixture's helper, but with the path passed in, since every case has a directory of
    // its own.
    const auto put = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const struct
    {
        const char *what;
        // Puts the obstacle at the path of the settings file and creates the folders it needs.
        std::function<void(const QString &)> make;
        const char *reason; // part of the box's text
        // Has a default, so only the row that needs a locked folder names it.
        bool readOnlyFolder = false;
    } cases[] = {
        {"a read-only folder", [&](const QString &ini) { put(ini, "[field1]\nf1=Rent\n"); }, "", true},
        {"a read-only file",
            [&](const QString &ini) {
                put(ini, "[field1]\nf1=Rent\n");
                // Replacing a file by renaming needs write access to its folder only, so the
                // rename would get past this permission. The file's own mode has to be looked at
                // for the write to be refused.
                ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
            },
            "it is read-only"},
        {"a folder in its place", [](const QString &ini) { QDir().mkpath(ini); }, "folder"},
        {"a FIFO in its place",
            [](const QString &ini) {
                QDir().mkpath(QFileInfo(ini).absolutePath());
                // Opening a FIFO to read waits for a writer, so code that opened it without
                // looking at its kind first could hang here.
                ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
            },
            "not a regular file"},
        {"a file over the size limit",
            [&](const QString &ini) { put(ini, QByteArray(SettingsFile::kMaxFileSize + 1, ';')); }, "4 MiB"},
        {"damaged UTF-16",
            [&](const QString &ini) {
                // After the mark FF FE and the line "[f]" come the bytes 00 D8, a high surrogate,
                // followed by "a" instead of its other half. The length is given because the text
                // contains zero bytes, and the literal is split so that "a" is not read as a
                // further digit of \xD8.
                put(ini,
                    QByteArray("\xFF\xFE[\0f\0]\0\n\0\x00\xD8"
                               "a\0\n\0",
                        16));
            },
            "UTF-16"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        SettingsFile settings(dir.path() + QStringLiteral("/tallyfox"));
        const QString ini = settings.pathOf(kIni);
        ScriptedUserInterface ui;
        settings.reportTo(&ui);
        c.make(ini);
        // Only a regular file is read for the comparison: the folder has no bytes and the FIFO
        // would block.
        const QByteArray before = QFileInfo(ini).isFile() ? test::fileBytes(ini) : QByteArray();
        // Locked only after the file has been made in the folder, and held in an optional so that
        // it can be released before the end of the case.
        std::optional<test::ReadOnlyDirectory> locked;
        if (c.readOnlyFolder) {
            locked.emplace(settings.directory());
            ASSERT_TRUE(locked->isEffective());
        }

        QString why;
        // This write passes a place for the reason, so no box appears, and it does not use up the
        // one telling: the next write still shows its box.
        EXPECT_EQ(settings.write({{"field1", "f1", "Lease"}}, kIni, &why), SettingsWrite::Failed);
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(ui.boxes().empty()) << "a caller that asks why tells the user itself";

        // The first failed write that leaves the telling to SettingsFile.
        EXPECT_EQ(settings.write(kCurrentFileSection, kLedgerbookFileKey, "/home/a/tb.tfx", kIni),
            SettingsWrite::Failed);
        ASSERT_EQ(ui.boxes().size(), 1u);
        const auto &box = ui.boxes()[0];
        EXPECT_EQ(box.caption, QStringLiteral("Settings Not Saved"));
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        // The path stands in the text once, so the reason given with it must not name the file
        // again.
        EXPECT_EQ(box.text.count(ini), 1) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.reason))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QStringLiteral("last budget and the labels will not be remembered")))
            << box.text.toStdString();

        EXPECT_EQ(settings.write("fieldcurr", "fcurr", "DE", kIni), SettingsWrite::Failed);
        EXPECT_EQ(ui.boxes().size(), 1u) << "told once";
        locked.reset();
        if (!before.isEmpty()) {
            EXPECT_EQ(test::fileBytes(ini), before) << "the file is left as it was";
        }
    }
}

// A UTF-16 file, as Windows editors write it, is read and written back in UTF-16 with its mark; the
// lines not written keep every character.
TEST_F(SettingsFileTest, AUtf16FileIsReadAndStaysUtf16)
{
    // Contains letters outside ASCII and a character outside the basic plane, which takes a
    // surrogate pair in UTF-16, so a conversion that handled 16-bit units one by one would show.
    const QString text = QStringLiteral(
        "; Haushalt \u00e4\u00f6\r\n[field1]\r\nf1=Miete\r\n[field9]\r\nf9=Wasser\U0001F4A7\r\n");
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        SCOPED_TRACE(encoding == QStringEncoder::Utf16LE ? "little-endian" : "big-endian");
        const QByteArray mark = encoding == QStringEncoder::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
        // Builds the expected bytes without SettingsFile: the mark is put in front by hand and the
        // text is encoded in the byte order of this round.
        const auto bytes = [&](const QString &t) {
            QStringEncoder utf16(encoding, QStringEncoder::Flag::Stateless);
            return mark + QByteArray(utf16(t));
        };
        put(bytes(text));
        EXPECT_EQ(get("field1", "f1"), "Miete");
        EXPECT_EQ(get("field9", "f9"), QStringLiteral("Wasser\U0001F4A7"));
        EXPECT_TRUE(m_settings.isReadable(kIni));

        EXPECT_EQ(
            m_settings.write("field1", "f1", QStringLiteral("Pacht \u20ac"), kIni), SettingsWrite::Written);
        EXPECT_EQ(m_settings.write(kCurrentFileSection, kLedgerbookFileKey, "/home/b/tb.tfx", kIni),
            SettingsWrite::Written);
        // The new section too is written in the file's encoding and with its CR LF line breaks.
        // The mark appears once, at the start.
        EXPECT_EQ(contents(),
            bytes(
                QStringLiteral("; Haushalt \u00e4\u00f6\r\n[field1]\r\nf1=Pacht \u20ac\r\n[field9]\r\n"
                               "f9=Wasser\U0001F4A7\r\n[CurrentFile]\r\nLedgerbookFile=/home/b/tb.tfx\r\n")));
        EXPECT_EQ(get("field1", "f1"), QStringLiteral("Pacht \u20ac"));
        EXPECT_EQ(get("CurrentFile", "LedgerbookFile"), "/home/b/tb.tfx");
    }
}

TEST(SettingsFileLocation, FollowsXdgConfigHome)
{
    // The variable belongs to the whole process, so it is put back below for the tests that run
    // later. Nothing in between ends the test early.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/xdg-test");
    EXPECT_EQ(SettingsFile::defaultDirectory(), "/tmp/xdg-test/tallyfox");
    // Without the variable the place is .config in the home directory, the default of the XDG base
    // directory rules.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsFile::defaultDirectory(), QDir::homePath() + "/.config/tallyfox");
    // Those rules accept absolute paths only, so a relative one counts as not set.
    qputenv("XDG_CONFIG_HOME", "relative/dir");
    EXPECT_EQ(SettingsFile::defaultDirectory(), QDir::homePath() + "/.config/tallyfox");
    qputenv("XDG_CONFIG_HOME", saved);

    SettingsFile settings("/some/dir");
    // A bare name is placed in the settings directory after its trailing blanks are dropped. An
    // absolute one is used as it is.
    EXPECT_EQ(settings.pathOf("tfx.ini  "), "/some/dir/tfx.ini");
    EXPECT_EQ(settings.pathOf("/abs/other.ini"), "/abs/other.ini");
}
