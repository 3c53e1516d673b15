// The label editors over the real sheet with "Keep these names with this budget": how the choice opens,
// and what OK with it on or off, or Cancel, leaves in the document, in tfx.ini and on the sheet.
#include "budget/ExampleBudget.h"
#include "labels/LineNames.h"
#include "labels/ui/LabelEditor.h"
#include "platform/DataFiles.h"
#include "store/RecordStore.h"

#include "support/ModalDriver.h"
#include "support/SheetFixture.h"
#include "support/StoredRecords.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>

namespace tfx {
namespace {

const QString kIni = QString::fromLatin1(kSettingsFileName);

// What the user does in the debt editor: renames debt 1, sets the choice, and leaves.
struct EditorCase
{
    const char *name;
    bool documentKeepsNames;
    bool tick; // the choice as the user leaves it
    const char *button;
    // Afterwards:
    std::optional<const char *> keptDebt1; // the document's name for debt 1; nullopt for none
    const char *storedDebt1; // what tfx.ini holds for debt 1
    const char *shownDebt1; // the sheet's caption of debt 1, without its colon
    const char *shownLine2; // the sheet's caption of expense line 2
};

class KeptNames : public ::testing::TestWithParam<EditorCase>
{
protected:
    KeptNames()
    {
        m_fx.settings().write(
            {{QStringLiteral("field31"), QStringLiteral("f31"), QStringLiteral("Credit Ca")},
                {QStringLiteral("field2"), QStringLiteral("f2"), QStringLiteral("Lodging")}},
            kIni);
    }

    // A budget that keeps names of its own, opened with File > Open.
    void openBudgetWithNames()
    {
        const QString path = m_fx.writeDocument(QStringLiteral("Kept.tfx"), BudgetRecord());
        Labels labels = builtInLabels();
        labels.text[31] = fitLabel(QStringLiteral("Car loan"), 9);
        labels.text[2] = fitLabel(QStringLiteral("Flat"), 9);
        RecordStore store;
        store.open(path);
        store.setLineNames(lineNamesBytes(labels));
        ASSERT_EQ(store.errorCode(), NoError);
        store.close();
        m_fx.ui().confirmNextFileDialog(path);
        command("?FILEOPEN")->trigger();
        ASSERT_EQ(m_fx.state().documentPath, path);
    }

    QAction *command(const char *useName)
    {
        auto *action = m_fx.sheet().window().findChild<QAction *>(QString::fromLatin1(useName));
        EXPECT_NE(action, nullptr) << useName;
        return action;
    }
    QByteArray iniBytes() { return test::fileBytes(m_fx.settings().pathOf(kIni)); }
    QString storedDebt1()
    {
        return m_fx.settings().read(QStringLiteral("field31"), QStringLiteral("f31"), QString(), kIni);
    }
    std::optional<LineNames> keptNames() const
    {
        RecordStore store;
        store.open(m_fx.state().documentPath, AccessMode::ReadOnly);
        EXPECT_EQ(store.errorCode(), NoError);
        return lineNamesFromBytes(store.lineNames());
    }

    SheetFixture m_fx {SheetFixture::Windows::Desktop};
};

TEST_P(KeptNames, TheChoiceDecidesWhereOkPutsTheNames)
{
    const EditorCase c = GetParam();
    m_fx.start();
    if (c.documentKeepsNames)
        openBudgetWithNames();
    const QByteArray iniBefore = iniBytes();
    const std::optional<LineNames> keptBefore = keptNames();

    ModalDriver driver;
    bool reached = false;
    driver.onNextModal([&](QWidget *modal) {
        auto *editor = qobject_cast<LabelEditorDialog *>(modal);
        ASSERT_NE(editor, nullptr);
        reached = true;
        auto *keep = editor->findChild<QCheckBox *>(QStringLiteral("?KEEPWITHBUDGET"));
        ASSERT_NE(keep, nullptr);
        EXPECT_EQ(keep->text(), QStringLiteral("Keep these names with this budget"));
        EXPECT_EQ(keep->isChecked(), c.documentKeepsNames) << "it opens as the budget keeps its names";
        EXPECT_EQ(editor->entry(31)->text(),
            c.documentKeepsNames ? QStringLiteral("Car loan") : QStringLiteral("Credit Ca"));
        QLineEdit *entry = editor->entry(31);
        entry->setFocus();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, QStringLiteral("Renamed"));
        if (keep->isChecked() != c.tick)
            QTest::mouseClick(keep, Qt::LeftButton);
        ASSERT_EQ(keep->isChecked(), c.tick);
        auto *button = editor->findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    command("?CUSTOMDEBTFIELDS")->trigger();
    ASSERT_TRUE(reached);

    EXPECT_EQ(m_fx.shown(QStringLiteral("?FD1")), QString::fromLatin1(c.shownDebt1) + QLatin1Char(':'));
    EXPECT_EQ(m_fx.shown(QStringLiteral("?FE2")), QString::fromLatin1(c.shownLine2) + QLatin1Char(':'));
    EXPECT_EQ(storedDebt1(), QString::fromLatin1(c.storedDebt1));
    // tfx.ini is written only by OK with the choice off.
    const bool iniWritten = std::string(c.button) == "?OKBUTTON" && !c.tick;
    EXPECT_EQ(iniBytes() != iniBefore, iniWritten);
    const std::optional<LineNames> kept = keptNames();
    ASSERT_EQ(kept.has_value(), c.keptDebt1.has_value());
    if (kept) {
        EXPECT_EQ((*kept)[31].trimmed(), QString::fromLatin1(*c.keptDebt1));
        EXPECT_EQ(
            (*kept)[2].trimmed(), c.documentKeepsNames ? QStringLiteral("Flat") : QStringLiteral("Lodging"));
    }
    if (std::string(c.button) == "?CANCELBUTTON") {
        EXPECT_EQ(kept.has_value(), keptBefore.has_value());
    }
    EXPECT_TRUE(m_fx.ui().boxes().empty());
}

// The example keeps its two own names and leaves every other line to its default, which the sheet
// shows in the program's language; tfx.ini's names show on neither.
TEST(KeptNamesExample, TheExampleShowsItsOwnNamesAndTheOtherLinesDefaultsInGerman)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tallyfox_de.qm")));
    QCoreApplication::installTranslator(&german);
    {
        SheetFixture fx {SheetFixture::Windows::Desktop};
        fx.settings().write({{QStringLiteral("field31"), QStringLiteral("f31"), QStringLiteral("Credit Ca")},
                                {QStringLiteral("field2"), QStringLiteral("f2"), QStringLiteral("Lodging")}},
            kIni);
        fx.start();
        const QString example = fx.writeDocument(QStringLiteral("Example.tfx"), BudgetRecord());
        ASSERT_TRUE(QFile::remove(example) && QFile::copy(findDataFile(exampleBudgetCandidates()), example));
        fx.ui().confirmNextFileDialog(example);
        fx.controller().run(Command::Open);
        ASSERT_EQ(fx.state().documentPath, example);
        EXPECT_EQ(fx.shown(QStringLiteral("?FD1")), QStringLiteral("Car loan:"));
        EXPECT_EQ(fx.shown(QStringLiteral("?FD9")), QStringLiteral("Stud loan:"));
        EXPECT_EQ(fx.shown(QStringLiteral("?FE2")), QStringLiteral("Miete:"));
        EXPECT_EQ(fx.shown(QStringLiteral("?FD2")), QStringLiteral("Auto 2:"));
    }
    QCoreApplication::removeTranslator(&german);
}

INSTANTIATE_TEST_SUITE_P(Editors, KeptNames,
    ::testing::Values(EditorCase {"WithoutNamesOk", false, false, "?OKBUTTON", std::nullopt, "Renamed",
                          "Renamed", "Lodging"},
        EditorCase {
            "WithoutNamesKept", false, true, "?OKBUTTON", "Renamed", "Credit Ca", "Renamed", "Lodging"},
        EditorCase {"WithoutNamesKeptCancel", false, true, "?CANCELBUTTON", std::nullopt, "Credit Ca",
            "Renamed", "Lodging"},
        EditorCase {"WithNamesKept", true, true, "?OKBUTTON", "Renamed", "Credit Ca", "Renamed", "Flat"},
        // Taken away: the editor's names go to tfx.ini, as its OK always did, and the other lines are
        // tfx.ini's again.
        EditorCase {
            "WithNamesNotKept", true, false, "?OKBUTTON", std::nullopt, "Renamed", "Renamed", "Lodging"},
        EditorCase {
            "WithNamesCancel", true, true, "?CANCELBUTTON", "Car loan", "Credit Ca", "Renamed", "Flat"}),
    [](const ::testing::TestParamInfo<EditorCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace tfx
