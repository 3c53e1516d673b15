// Loading the forty labels and four settings from tfx.ini, and deriving the captions.
#include "labels/Labels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Checks how the forty labels and four further settings travel between a settings file and a
// Labels object. Tests that need a file write its raw bytes into a private temporary folder with
// put(), which has to come before load() fills m_labels and derives the captions. Results are
// compared through pad(), because loaded values are filled with blanks to a fixed width. The
// storing tests go the other way: they change m_labels, call storeLabels for a range of label
// numbers and read the file back.
const QString kIni = QStringLiteral("tfx.ini");

// DEF1..DEF40 as the program's documentation lists them.
const char *const kExpectedDefaults[40] = {
    "Mortgage",
    "Rent",
    "Electric",
    "Nat. Gas",
    "Cable",
    "Phone",
    "Mobile",
    "Internet",
    "Water",
    "Car",
    "Gas",
    "Car Ins.",
    "Car Care",
    "Food",
    "OuttoEat",
    "Grocery",
    "Gifts",
    "Clothes",
    "School",
    "Books",
    "Tuition",
    "DVDs",
    "Music",
    "Games",
    "Movies",
    "Vacation",
    "Boat",
    "Coffee",
    "Hobbies",
    "Other",
    "Car 1",
    "Car 2",
    "Visa 1",
    "Visa 2",
    "Gas Card",
    "Amex",
    "Master 1",
    "Master 2",
    "Other",
    "Mortgage",
};

// leftJustified fills but does not cut, so a longer text comes back whole. pad("Rent", 9) is Rent
// and five blanks.
QString pad(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

class LabelsTest : public ::testing::Test
{
protected:
    // Declared before m_settings, which is built from its path, so the folder is also removed
    // last.
    QTemporaryDir m_dir;
    SettingsFile m_settings {m_dir.path()};
    Labels m_labels;

    // WriteOnly truncates, so the file holds exactly these bytes, and f is flushed and closed on
    // return. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void put(const QByteArray &bytes)
    {
        QFile f(m_settings.pathOf(kIni));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void load()
    {
        // Captions are computed from the label texts, so loading has to come first.
        loadLabels(m_labels, m_settings);
        deriveCaptions(m_labels);
    }
};

} // namespace

TEST_F(LabelsTest, WithoutSettingsFileEveryLabelIsItsDefault)
{
    load();
    for (int n = 1; n <= 40; ++n) {
        // Label 10 is the one wide label, 15 characters against 9. Labels count from 1 and the
        // table from 0, hence n - 1 below.
        const int width = n == 10 ? 15 : 9;
        SCOPED_TRACE(n);
        EXPECT_EQ(m_labels.defaults[n], pad(kExpectedDefaults[n - 1], width));
        EXPECT_EQ(m_labels.text[n], m_labels.defaults[n]);
        // The colon goes before the filling: "Mortgage:" is 9 characters, followed by 11 blanks.
        EXPECT_EQ(m_labels.caption[n], pad(QString(kExpectedDefaults[n - 1]) + ":", 20));
    }
    EXPECT_EQ(m_labels.currency, pad("US", 20));
    EXPECT_EQ(m_labels.dateFormat, pad("mdy", 20));
    EXPECT_EQ(m_labels.font, pad("1", 20));
    EXPECT_EQ(m_labels.fontSize, pad("1", 20));
    EXPECT_EQ(m_labels.defaultCurrency, pad("US", 20));
    // Loading must not create the file it failed to find.
    EXPECT_FALSE(QFile::exists(m_settings.pathOf(kIni)));
}

struct LoadCase
{
    const char *name;
    QByteArray file;
    int label;
    QString expected; // without the blanks that fill it out
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the bytes
// of the struct.
void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class LabelLoading : public LabelsTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(LabelLoading, StoresTheCutAndFilledValueOrTheDefault)
{
    put(GetParam().file);
    load();
    const int n = GetParam().label;
    EXPECT_EQ(m_labels.text[n], pad(GetParam().expected, Labels::labelWidth(n)));
}

// "Car Payment Plan 12" is cut after 15 characters to "Car Payment Pla", while quotes, commas and
// leading blanks count as text. The cases for 9 and 19 and for f40 in [field4] show that section
// and key must both match in full; a shared digit is not enough. The closing lambda turns each
// name into the test's suffix, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LabelLoading,
    ::testing::Values(LoadCase {"Stored", "[field7]\nf7=Cell\n", 7, "Cell"},
        LoadCase {"EmptyValue", "[field7]\nf7=\n", 7, "Mobile"},
        LoadCase {"BlanksOnly", "[field7]\nf7=      \n", 7, "Mobile"},
        LoadCase {"TwelveCharactersForLabel3", "[field3]\nf3=ElectricCoX\n", 3, "ElectricC"},
        LoadCase {
            "TwentyCharactersForLabel10", "[field10]\nf10=Car Payment Plan 12\n", 10, "Car Payment Pla"},
        LoadCase {"FifteenForLabel10Kept", "[field10]\nf10=123456789012345\n", 10, "123456789012345"},
        LoadCase {"LeadingBlanksKept", "[field2]\nf2=  Rent\n", 2, "  Rent"},
        LoadCase {"CommaAndQuotes", "[field12]\nf12=\"Car, I\"\n", 12, "\"Car, I\""},
        LoadCase {"Label19NotFromLabel9", "[field9]\nf9=Well\n", 19, "School"},
        LoadCase {"Label9NotFromLabel19", "[field19]\nf19=College\n", 9, "Water"},
        LoadCase {"Label19OwnKey", "[field9]\nf9=Well\n[field19]\nf19=College\n", 19, "College"},
        LoadCase {"WrongKeyInSection", "[field4]\nf40=Gas\n", 4, "Nat. Gas"},
        LoadCase {"DebtLabel", "[field31]\nf31=Truck\n", 31, "Truck"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LabelsTest, FurtherSettingsLoadCutToTwentyOrTakeTheirDefaults)
{
    // One value of each kind: EUR is stored, the date is blank, the font has 24 characters and
    // loses the last four, and the font size is absent.
    put("[fieldcurr]\nfcurr=EUR\n[fielddate]\nfdate=   \n[fieldfont]\nffont=123456789012345678901234\n");
    load();
    EXPECT_EQ(m_labels.currency, pad("EUR", 20));
    EXPECT_EQ(m_labels.dateFormat, pad("mdy", 20));
    EXPECT_EQ(m_labels.font, "12345678901234567890");
    EXPECT_EQ(m_labels.fontSize, pad("1", 20));
}

TEST_F(LabelsTest, CaptionIsTheLabelWithoutTrailingBlanksAndAColon)
{
    load();
    m_labels.text[1] = pad("Mortgage", 9);
    m_labels.text[2] = pad("  Rent", 9);
    m_labels.text[3] = pad("", 9);
    // A label that fills its whole width has no trailing blank to drop; with the colon it takes 16
    // of the caption's 20 places.
    m_labels.text[10] = "123456789012345";
    deriveCaptions(m_labels);
    EXPECT_EQ(m_labels.caption[1], pad("Mortgage:", 20));
    EXPECT_EQ(m_labels.caption[2], pad("  Rent:", 20));
    EXPECT_EQ(m_labels.caption[3], pad(":", 20));
    EXPECT_EQ(m_labels.caption[10], pad("123456789012345:", 20));
}

// Caption names restart within each group while sections and keys simply follow n: 1 to 15 give
// FE1 to FE15, 16 to 30 give FE21 to FE215, and 31 to 40 give FD1 to FD10.
TEST(LabelNames, CaptionSectionAndKeyNames)
{
    const struct
    {
        int n;
        const char *caption, *section, *key;
    } cases[] = {{1, "FE1", "field1", "f1"}, {15, "FE15", "field15", "f15"}, {16, "FE21", "field16", "f16"},
        {30, "FE215", "field30", "f30"}, {31, "FD1", "field31", "f31"}, {40, "FD10", "field40", "f40"}};
    for (const auto &c : cases) {
        EXPECT_EQ(Labels::captionName(c.n), c.caption);
        EXPECT_EQ(Labels::sectionName(c.n), c.section);
        EXPECT_EQ(Labels::keyName(c.n), c.key);
    }
}

TEST_F(LabelsTest, StoringOneEditorsLabelsKeepsTheOthersAndTheForeignSections)
{
    put("[Other]\nx=1\n[field19]\nf19=College\n[fieldcurr]\nfcurr=EUR\n");
    load();
    m_labels.text[9] = pad("Well", 9);
    m_labels.text[7] = pad("", 9); // blanked in the editor: stored empty
    m_labels.text[33] = pad("Changed", 9); // a debt label, not stored by the expense editor
    // The range limits the labels only. The further settings are written as well, which is why
    // fielddate reads "mdy" below although the file had no such section.
    storeLabels(m_labels, m_settings, 1, 30);

    EXPECT_EQ(m_settings.read("Other", "x", "", kIni), "1");
    EXPECT_EQ(m_settings.read("field9", "f9", "?", kIni), "Well");
    // The fallback "?" tells an empty stored value from a missing key: label 7 is there and empty,
    // label 33 is not there.
    EXPECT_EQ(m_settings.read("field7", "f7", "?", kIni), "");
    EXPECT_EQ(m_settings.read("field19", "f19", "?", kIni), "College");
    EXPECT_EQ(m_settings.read("field33", "f33", "?", kIni), "?");
    EXPECT_EQ(m_settings.read("fieldcurr", "fcurr", "?", kIni), "EUR");
    EXPECT_EQ(m_settings.read("fielddate", "fdate", "?", kIni), "mdy");
    EXPECT_EQ(m_settings.read("fieldfontsize", "ffontsize", "?", kIni), "1");

    // A fresh object, so what it holds can only come from the file or the defaults.
    Labels next;
    loadLabels(next, m_settings);
    EXPECT_EQ(next.text[9], pad("Well", 9));
    EXPECT_EQ(next.text[7], pad("Mobile", 9)) << "a blank stored label is its default again";
    EXPECT_EQ(next.text[19], pad("College", 9));
}

// An editor's labels are stored in one write: near the settings file's limit they all go in, or, when
// together they would not fit, none does and the user is told.
TEST_F(LabelsTest, AnEditorsLabelsAreStoredTogetherOrNotAtAll)
{
    ScriptedUserInterface ui;
    m_settings.reportTo(&ui);
    const QByteArray head = "[field1]\nf1=Rent\n; ";
    // Room for the expense labels as they stand, but not with one of them 2000 characters long.
    QByteArray padding(SettingsFile::kMaxFileSize - 2000 - head.size() - 1, 'p');
    // The file comes to kMaxFileSize - 2000 bytes, counting the newline. Thirty short labels fit
    // into the rest, but a value of 2000 characters uses it up before its own section and key are
    // counted.
    put(head + padding + '\n');
    load();
    const QByteArray before = test::fileBytes(m_settings.pathOf(kIni));

    m_labels.text[9] = pad("Well", 9);
    m_labels.text[30] = QString(2000, QLatin1Char('w')); // longer than any editor lets through
    storeLabels(m_labels, m_settings, 1, 30);
    EXPECT_EQ(test::fileBytes(m_settings.pathOf(kIni)), before) << "some labels were stored without the rest";
    // One message for the whole call, not one for each label.
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, QStringLiteral("Settings Not Saved"));

    // With label 30 short again the same call succeeds, and the box count stays at 1.
    m_labels.text[30] = pad("Other", 9);
    storeLabels(m_labels, m_settings, 1, 30);
    EXPECT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(m_settings.read("field9", "f9", "?", kIni), "Well");
    EXPECT_EQ(m_settings.read("field30", "f30", "?", kIni), "Other");
    EXPECT_EQ(m_settings.read("fieldcurr", "fcurr", "?", kIni), "US");
}
