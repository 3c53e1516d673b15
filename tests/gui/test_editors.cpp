// The two label editors driven as a person uses them: typing, Reset to Defaults, OK and Cancel, and what
// reaches the labels, the captions and tfx.ini.
#include "labels/ui/LabelEditor.h"
#include "messages/ui/DialogUnits.h"
#include "platform/FixedText.h"

#include "support/ModalDriver.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/inotify.h>
#include <unistd.h>

namespace tfx {
namespace {

const QString kIni = QString::fromLatin1(kSettingsFileName);
// Passed as the fallback of a read, so a key that is missing from the file can be told from one
// stored with an empty value. A test that expects an empty string therefore also proves that the
// key was written.
const QString kUnset = QStringLiteral("<not stored>");

// A setting that no entry of the editors shows but that OK writes to the file along with the
// labels.
struct Carried
{
    const char *section;
    const char *key;
    const char *value;
};
// What OK must write for these settings when the file does not hold them.
constexpr Carried kCarriedDefaults[] = {
    {"fieldcurr", "fcurr", "US"},
    {"fielddate", "fdate", "mdy"},
    {"fieldfont", "ffont", "1"},
    {"fieldfontsize", "ffontsize", "1"},
};

// Gives each test its own folder, labels and recorded message boxes, so no stored label leaks from
// one test to the next. A test may write to the settings file first, but must then call
// startProgram() again for the labels in memory to follow, because SetUp() has already loaded
// them.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes the framework skip the test body, so no test runs
        // without a folder of its own.
        ASSERT_TRUE(m_dir.isValid());
        startProgram();
    }

    // What the program does with the labels at start.
    void startProgram()
    {
        // Starts from blank labels so that nothing typed in an earlier run survives. After a
        // second call the labels show what the file holds, which is how the tests tell "in force"
        // from "stored". The captions come last because they are built from the loaded texts.
        m_labels = Labels {};
        loadLabels(m_labels, m_settings);
        deriveCaptions(m_labels);
    }

    // Runs an editor as the sheet does: the editor, then deriveCaptions however it closed.
    void runEditor(LabelEditorRun editor, const std::function<void(LabelEditorDialog &)> &user,
        bool keptWithBudget = false)
    {
        // The editor is modal and does not return until it is closed, so the user's actions are
        // handed over beforehand and run from inside the modal loop.
        ModalDriver driver;
        bool reached = false;
        driver.onNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<LabelEditorDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            reached = true;
            // A failed ASSERT inside the callback leaves just the callback. Control comes back
            // here, and the check below still closes the window.
            user(*dialog);
            // A callback that forgets to close the window, or stops early, would otherwise leave
            // the modal loop running and hang the test. Here it becomes an ordinary failure.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the editor stayed open";
                dialog->done(QDialog::Rejected);
            }
        });
        m_editing = editor(m_labels, m_settings, m_ui, nullptr, keptWithBudget);
        deriveCaptions(m_labels);
        // Without this a test would pass unnoticed if the editor opened no window, since none of
        // the checks in its callback would have run.
        EXPECT_TRUE(reached);
    }

    // Reads label n back through the settings file, not from m_labels, and gives kUnset when the
    // key is not there.
    QString stored(int n) const
    {
        return m_settings.read(Labels::sectionName(n), Labels::keyName(n), kUnset, kIni);
    }
    QString storedSetting(const Carried &c) const
    {
        return m_settings.read(QString::fromLatin1(c.section), QString::fromLatin1(c.key), kUnset, kIni);
    }
    bool iniExists() const { return QFile::exists(m_settings.pathOf(kIni)); }

    // Finds the button by object name and sends it real mouse events, so the click takes the same
    // path as a person's. The ASSERT ends this helper but not the caller.
    static void click(LabelEditorDialog &dialog, const char *button)
    {
        auto *b = dialog.findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Replaces the text by keystrokes instead of setText(), so the length limit of the entry
    // applies as it does to a person. An empty text leaves the entry cleared. The focus stays in
    // entry n afterwards, so the edit is not yet completed by leaving the field.
    static void retype(LabelEditorDialog &dialog, int n, const QString &text)
    {
        QLineEdit *entry = dialog.entry(n);
        ASSERT_NE(entry, nullptr) << n;
        entry->setFocus();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, text);
    }

    // Must stay declared before m_settings, which takes its path: members are initialised in the
    // order of declaration.
    QTemporaryDir m_dir;
    SettingsFile m_settings {m_dir.path()};
    ScriptedUserInterface m_ui;
    Labels m_labels;
    LabelEditing m_editing; // how the last editor was left
};

TEST_F(EditorTest, OkWithoutChangeStoresAllThirtyDefaultsAndTheFourSettingsOnFirstUse)
{
    // The file must not exist yet, so whatever is found in it later can only have come from OK.
    ASSERT_FALSE(iniExists());
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) { click(d, "?OKBUTTON"); });
    // Labels are padded with blanks to their width in memory but are stored without them, so the
    // padding is removed before comparing.
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(stored(n), withoutTrailingBlanks(m_labels.defaults[n])) << n;
    // Labels 31 to 40 belong to the debt editor, and the expense editor must not write them even
    // on first use.
    for (int n = 31; n <= 40; ++n)
        EXPECT_EQ(stored(n), kUnset) << n;
    for (const Carried &c : kCarriedDefaults)
        EXPECT_EQ(storedSetting(c), QString::fromLatin1(c.value)) << c.key;
}

TEST_F(EditorTest, TheFourSettingsGoBackAsLoaded)
{
    // The first two edited by hand; the other two are not in the file and go back as their defaults.
    const Carried expected[] = {
        {"fieldcurr", "fcurr", "EUR"},
        {"fielddate", "fdate", "dmy"},
        {"fieldfont", "ffont", "1"},
        {"fieldfontsize", "ffontsize", "1"},
    };
    for (const Carried &c : {expected[0], expected[1]})
        m_settings.write(
            QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString::fromLatin1(c.value), kIni);
    // SetUp() loaded the settings before the two values were written. Without a second load, OK
    // would have the defaults in memory instead of EUR and dmy.
    startProgram();
    // The debt editor is used here and the expense editor in the test above, so both are shown to
    // write these settings.
    runEditor(editDebtLabels, [](LabelEditorDialog &d) { click(d, "?OKBUTTON"); });
    for (const Carried &c : expected)
        EXPECT_EQ(storedSetting(c), QString::fromLatin1(c.value)) << c.key;
}

TEST_F(EditorTest, ANewLabelAndCancelIsInForceButNotStored)
{
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        retype(d, 5, QStringLiteral("Streaming"));
        click(d, "?CANCELBUTTON");
    });
    EXPECT_EQ(m_labels.text[5], QStringLiteral("Streaming"));
    // The colon follows the last letter directly and the blanks come after it: "Streaming:" has 10
    // characters and is filled up to 20.
    EXPECT_EQ(m_labels.caption[5], QStringLiteral("Streaming:").leftJustified(20));
    // Stronger than asking for label 5 alone: Cancel must not even create the file.
    EXPECT_FALSE(iniExists());

    startProgram(); // the next start shows the stored label again
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[5]), QStringLiteral("Cable"));
}

TEST_F(EditorTest, CancelUndoesNothingTypedEarlier)
{
    m_settings.write(Labels::sectionName(3), Labels::keyName(3), QStringLiteral("Power"), kIni);
    startProgram();
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        EXPECT_EQ(d.entry(3)->text(), QStringLiteral("Power"));
        retype(d, 7, QStringLiteral("Cell"));
        QTest::keyClick(d.entry(7), Qt::Key_Tab); // the entry is completed before Cancel
        // Entry 8 still has the focus when Cancel is clicked, while entry 7 was left with Tab.
        // Both texts must reach the labels.
        retype(d, 8, QStringLiteral("Fibre"));
        click(d, "?CANCELBUTTON");
    });
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[3]), QStringLiteral("Power"));
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[7]), QStringLiteral("Cell"));
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[8]), QStringLiteral("Fibre"));
    // The file exists because of label 3, so the check has to be made by key and not by whether
    // there is a file.
    EXPECT_EQ(stored(7), kUnset);
    EXPECT_EQ(stored(3), QStringLiteral("Power"));
}

TEST_F(EditorTest, ResetThenCancelPutsTheDefaultsInForceWithoutStoringThem)
{
    m_settings.write(Labels::sectionName(3), Labels::keyName(3), QStringLiteral("Power"), kIni);
    m_settings.write(Labels::sectionName(25), Labels::keyName(25), QStringLiteral("Cinema"), kIni);
    startProgram();
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        click(d, "?BUTTON3");
        EXPECT_TRUE(d.isVisible()); // Reset stays in the window
        EXPECT_EQ(d.entry(3)->text(), QStringLiteral("Electric"));
        EXPECT_EQ(d.entry(25)->text(), QStringLiteral("Movies"));
        click(d, "?CANCELBUTTON");
    });
    // Compared without removing blanks, so Reset has to bring back the padding of the defaults
    // too.
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(m_labels.text[n], m_labels.defaults[n]) << n;
    // The file keeps the two custom names although the labels in memory now differ from them.
    // Label 1 was not stored before and still is not, so no default slipped in.
    EXPECT_EQ(stored(3), QStringLiteral("Power"));
    EXPECT_EQ(stored(25), QStringLiteral("Cinema"));
    EXPECT_EQ(stored(1), kUnset);
}

TEST_F(EditorTest, ResetThenOkStoresTheDefaults)
{
    m_settings.write(Labels::sectionName(3), Labels::keyName(3), QStringLiteral("Power"), kIni);
    m_settings.write(Labels::sectionName(33), Labels::keyName(33), QStringLiteral("Chase"), kIni);
    startProgram();
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        // Typed before Reset, so the default of label 9 must win over it. The loop below would
        // find H2O in the file if the typed text were kept.
        retype(d, 9, QStringLiteral("H2O"));
        click(d, "?BUTTON3");
        click(d, "?OKBUTTON");
    });
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(stored(n), withoutTrailingBlanks(m_labels.defaults[n])) << n;
    EXPECT_EQ(stored(33), QStringLiteral("Chase")); // a debt label is not this editor's
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[33]), QStringLiteral("Chase"));
}

TEST_F(EditorTest, AClearedLabelIsStoredEmptyShownAsAColonAndDefaultAgainAtTheNextStart)
{
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        retype(d, 12, QString());
        click(d, "?OKBUTTON");
    });
    // An empty value, not kUnset: the key is written with nothing after it instead of being left
    // out.
    EXPECT_EQ(stored(12), QString());
    EXPECT_EQ(m_labels.caption[12], QStringLiteral(":").leftJustified(20));
    // On loading, an empty stored value counts as no label of one's own, so the default comes
    // back. The empty label thus lasts no longer than the current run.
    startProgram();
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[12]), QStringLiteral("Car Ins."));
    EXPECT_EQ(m_labels.caption[12], QStringLiteral("Car Ins.:").leftJustified(20));
}

struct WidthCase
{
    int label;
    // The most characters the entry takes, which is also the width of the label in memory.
    int width;
};

class EditorWidth : public EditorTest, public ::testing::WithParamInterface<WidthCase>
{
};

TEST_P(EditorWidth, EntriesStopAtTheLabelWidth)
{
    const WidthCase c = GetParam();
    // 21 characters, longer than either width in the cases. Width 9 must leave ABCDEFGHI and width
    // 15 must leave ABCDEFGHIJKLMNO.
    const QString typed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");
    auto editor = c.label <= 30 ? editExpenseLabels : editDebtLabels;
    runEditor(editor, [&](LabelEditorDialog &d) {
        retype(d, c.label, typed);
        EXPECT_EQ(d.entry(c.label)->text(), typed.left(c.width));
        QTest::keyClick(d.entry(c.label), Qt::Key_Return); // Enter in an entry presses OK
    });
    EXPECT_EQ(stored(c.label), typed.left(c.width));
    // No blanks are removed here: a text that fills the whole width leaves no room for padding.
    EXPECT_EQ(m_labels.text[c.label], typed.left(c.width));
}

// Label 10 is the wide one and is tried with its neighbours 9 and 11. Labels 1, 30, 31 and 40 are
// the ends of the two editors' ranges. The test name is made from the label alone, so a label may
// appear just once in this list.
INSTANTIATE_TEST_SUITE_P(Labels, EditorWidth,
    ::testing::Values(WidthCase {10, 15}, WidthCase {1, 9}, WidthCase {9, 9}, WidthCase {11, 9},
        WidthCase {30, 9}, WidthCase {31, 9}, WidthCase {40, 9}),
    [](const auto &info) { return "Label" + std::to_string(info.param.label); });

TEST_F(EditorTest, TheLongLabelScrollsInsideItsBox)
{
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        QLineEdit *entry = d.entry(10);
        EXPECT_EQ(entry->width(), d.entry(9)->width()); // same 60-unit box as the others
        // Fifteen wide letters make a text broader than the box, yet all of them must be kept. The
        // limit is a number of characters and not the visible width.
        retype(d, 10, QStringLiteral("WWWWWWWWWWWWWWW"));
        EXPECT_GT(entry->fontMetrics().horizontalAdvance(entry->text()), entry->width());
        EXPECT_EQ(entry->text().size(), 15);
        click(d, "?CANCELBUTTON");
    });
}

TEST_F(EditorTest, TheDebtEditorStoresOnlyLabels31To40)
{
    // Leaves a new expense label in memory but not in the file. If the debt editor stored more
    // than its own labels, this one would show up there.
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        retype(d, 5, QStringLiteral("Streaming"));
        click(d, "?CANCELBUTTON");
    });
    runEditor(editDebtLabels, [](LabelEditorDialog &d) {
        // entry() gives null for a label the editor does not show. Other tests rely on this to
        // tell the two editors apart.
        EXPECT_EQ(d.entry(5), nullptr);
        retype(d, 40, QStringLiteral("House"));
        click(d, "?OKBUTTON");
    });
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(stored(n), kUnset) << n;
    EXPECT_EQ(stored(40), QStringLiteral("House"));
    for (int n = 31; n <= 39; ++n)
        EXPECT_EQ(stored(n), withoutTrailingBlanks(m_labels.defaults[n])) << n;
    EXPECT_EQ(m_labels.caption[40], QStringLiteral("House:").leftJustified(20));
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[5]), QStringLiteral("Streaming"));
}

TEST_F(EditorTest, DebtResetShowsTheDebtDefaults)
{
    const char *const expected[] = {"Car 1", "Car 2", "Visa 1", "Visa 2", "Gas Card", "Amex", "Master 1",
        "Master 2", "Other", "Mortgage"};
    runEditor(editDebtLabels, [&](LabelEditorDialog &d) {
        // All ten entries are changed first, to x31 up to x40. Otherwise the defaults would
        // already be showing and Reset could do nothing without being noticed.
        for (int n = 31; n <= 40; ++n)
            retype(d, n, QStringLiteral("x%1").arg(n));
        click(d, "?BUTTON3");
        for (int n = 31; n <= 40; ++n)
            EXPECT_EQ(d.entry(n)->text(), QString::fromLatin1(expected[n - 31])) << n;
        click(d, "?CANCELBUTTON");
    });
    EXPECT_FALSE(iniExists());
}

struct WindowCase
{
    const char *name;
    LabelEditorRun editor;
    const char *heading;
    // Sizes of the window in dialog units, as is rowStep. The test turns them into pixels with the
    // font of the dialog.
    int width, height;
    // Label numbers from top to bottom. The first of the left column is also where the focus must
    // start.
    std::vector<int> leftColumn, rightColumn;
    int rowStep;
};

class EditorWindow : public EditorTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(EditorWindow, ShowsItsTextsRowsAndFocusAsDefined)
{
    const WindowCase c = GetParam();
    runEditor(c.editor, [&](LabelEditorDialog &d) {
        // Built from the dialog's own font, so the expected pixels follow whatever font the test
        // machine uses.
        const DialogUnits du(d.font());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Set Field Names"));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(d.isModal());
        // The window may be wider than defined but not narrower, while its height must match
        // exactly.
        EXPECT_GE(d.width(), du.x(c.width));
        EXPECT_EQ(d.height(), du.y(c.height));
        // Gives a marker text when the label is absent, so the comparison fails with a readable
        // message instead of following a null pointer.
        const auto text = [&d](const char *name) {
            auto *label = d.findChild<QLabel *>(QString::fromLatin1(name));
            return label ? label->text() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(text("?STRING1"), QString::fromLatin1(c.heading));
        EXPECT_EQ(text("?STRING2"), QStringLiteral("Default Name"));
        EXPECT_EQ(text("?STRING22"), QStringLiteral("Custom Name"));
        EXPECT_EQ(text("?STRING10"), QStringLiteral("Default Name"));
        EXPECT_EQ(text("?STRING23"), QStringLiteral("Custom Name"));
        const QFont heading = d.findChild<QLabel *>(QStringLiteral("?STRING1"))->font();
        EXPECT_EQ(heading.pointSize(), 14);
        EXPECT_TRUE(heading.bold());
        EXPECT_TRUE(d.findChild<QLabel *>(QStringLiteral("?STRING2"))->font().bold());

        // The first entry of the left half has the focus.
        EXPECT_EQ(d.focusWidget(), d.entry(c.leftColumn.front()));
        for (const auto *column : {&c.leftColumn, &c.rightColumn}) {
            for (std::size_t row = 0; row < column->size(); ++row) {
                const int n = (*column)[row];
                QLineEdit *entry = d.entry(n);
                ASSERT_NE(entry, nullptr) << n;
                // The first row is at 43 units and each further one is a step lower. The last
                // expense row is at 43 + 16 * 14 = 267, the last debt row at 43 + 15 * 4 = 103.
                EXPECT_EQ(entry->y(), du.y(43 + c.rowStep * static_cast<int>(row))) << n;
                EXPECT_EQ(entry->x(), d.entry(column->front())->x()) << n;
                EXPECT_EQ(entry->width(), du.x(60));
                // The default beside it: read-only text on the same row.
                auto *shown = d.findChild<QLabel *>(QStringLiteral("?DEF%1").arg(n));
                ASSERT_NE(shown, nullptr) << n;
                // The default is shown with at most nine characters, also beside label 10, whose
                // entry takes fifteen.
                EXPECT_EQ(shown->text(), withoutTrailingBlanks(m_labels.defaults[n]).left(9));
                EXPECT_EQ(shown->geometry().center().y(), entry->geometry().center().y());
                EXPECT_LT(shown->geometry().right(), entry->x());
            }
        }
        EXPECT_LT(d.entry(c.leftColumn.front())->x(), d.entry(c.rightColumn.front())->x());

        // The three buttons in a row, captions whole, none overlapping.
        auto *cancel = d.findChild<QPushButton *>(QStringLiteral("?CANCELBUTTON"));
        auto *reset = d.findChild<QPushButton *>(QStringLiteral("?BUTTON3"));
        auto *ok = d.findChild<QPushButton *>(QStringLiteral("?OKBUTTON"));
        // Fatal, because the lines below use all three pointers.
        ASSERT_TRUE(cancel && reset && ok);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(reset->text(), QStringLiteral("Reset to Defaults"));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_LT(cancel->geometry().right(), reset->x());
        EXPECT_LT(reset->geometry().right(), ok->x());
        for (QPushButton *b : {cancel, reset, ok})
            EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
        EXPECT_LE(ok->geometry().right(), d.width());
        EXPECT_LE(ok->geometry().bottom(), d.height());
        click(d, "?CANCELBUTTON");
    });
}

// Label 40 heads the left debt column, ahead of 31, so the rows do not simply follow the label
// numbers. The name of a case becomes part of the test name and must be letters and digits.
INSTANTIATE_TEST_SUITE_P(Editors, EditorWindow,
    ::testing::Values(WindowCase {"Expense", editExpenseLabels, "Set Expense Field Names", 353, 328,
                          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                          {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, 16},
        WindowCase {"Debt", editDebtLabels, "Set Debt Field Names", 353, 183, {40, 31, 32, 33, 34},
            {35, 36, 37, 38, 39}, 15}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditorTest, EscapeActsAsCancel)
{
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        retype(d, 2, QStringLiteral("Lease"));
        // The key goes to the entry still being edited, so the text must be taken over without the
        // focus having moved first.
        QTest::keyClick(d.entry(2), Qt::Key_Escape);
    });
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[2]), QStringLiteral("Lease"));
    EXPECT_FALSE(iniExists());
}

// How often a file of `directory` was put in place whole (created under its name or renamed over
// it: an atomic replacement), counted from the watch's start until `count()`.
class Replacements
{
public:
    // The watch starts here, so an object must be created before the action it is to count.
    // Non-blocking mode lets count() stop once the waiting events are used up, where a plain read
    // would wait for more.
    Replacements(const QString &directory, const QString &name)
        : m_fd(inotify_init1(IN_NONBLOCK))
        , m_name(name.toLocal8Bit())
    {
        EXPECT_GE(m_fd, 0);
        // A save through a temporary file ends in a move to the final name, and a first save may
        // create that name directly. Writing into the existing file causes neither event and is
        // not counted.
        EXPECT_GE(
            inotify_add_watch(m_fd, QFile::encodeName(directory).constData(), IN_MOVED_TO | IN_CREATE), 0);
    }
    ~Replacements() { ::close(m_fd); }
    // Reads the events waiting since the last call and adds them to the running total, so a later
    // call gives the sum and not just the new ones.
    int count()
    {
        // Aligned for the event structure because the events are read in place through a cast
        // pointer.
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                // The name is absent when len is 0. Comparing it also leaves out a temporary file
                // created in the same folder during a save.
                if (event->len && m_name == event->name)
                    ++m_count;
                // Events vary in size: the name follows the fixed part and takes len bytes,
                // padding included.
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    QByteArray m_name;
    int m_count = 0;
};

TEST_F(EditorTest, OkStoresEveryLabelInOneReplacementOfTheFile)
{
    for (auto editor : {editExpenseLabels, editDebtLabels}) {
        // A new watch for each editor, started before it opens, so each count covers a single OK.
        Replacements replaced(m_settings.directory(), kIni);
        runEditor(editor, [](LabelEditorDialog &d) {
            // The debt editor has no entry 5, so label 35 is renamed there.
            retype(d, d.entry(5) ? 5 : 35, QStringLiteral("Renamed"));
            click(d, "?OKBUTTON");
        });
        // Thirty or ten labels and the four settings must arrive together. Storing them one by one
        // would count a replacement for each write.
        EXPECT_EQ(replaced.count(), 1);
        EXPECT_TRUE(m_ui.boxes().empty());
    }
    // Read after both editors have stored, so the second OK is shown to keep what the first one
    // wrote.
    EXPECT_EQ(stored(5), QStringLiteral("Renamed"));
    EXPECT_EQ(stored(35), QStringLiteral("Renamed"));
    EXPECT_EQ(stored(30), QStringLiteral("Other"));
    // OK again without a change: nothing to replace.
    Replacements replaced(m_settings.directory(), kIni);
    // The values are the same as those in the file, so OK must leave it alone instead of writing
    // an identical copy.
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) { click(d, "?OKBUTTON"); });
    EXPECT_EQ(replaced.count(), 0);
}

// OK that cannot write says so and why; the file keeps every byte, and the labels typed stay in force.
TEST_F(EditorTest, OkThatCannotWriteSaysSoAndKeepsTheLabelsInMemory)
{
    m_settings.write(Labels::sectionName(5), Labels::keyName(5), QStringLiteral("Cable TV"), kIni);
    const QByteArray before = test::fileBytes(m_settings.pathOf(kIni));
    {
        // The folder is locked and not the file, because replacing a file by renaming needs write
        // access to its folder. The block ends the lock before the results are examined.
        const test::ReadOnlyDirectory locked(m_settings.directory());
        // If the lock had no effect, OK would succeed and the test would prove nothing about
        // failure.
        ASSERT_TRUE(locked.isEffective());
        runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
            retype(d, 5, QStringLiteral("Lease"));
            retype(d, 6, QStringLiteral("Landline"));
            click(d, "?OKBUTTON");
        });
    }
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    const auto &box = m_ui.boxes()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Can't Store Labels"));
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
    EXPECT_TRUE(box.text.contains(m_settings.pathOf(kIni))) << box.text.toStdString();
    // The message must hold clearly more than the path, so that there is room for a reason.
    EXPECT_GT(box.text.size(), m_settings.pathOf(kIni).size() + 40);
    EXPECT_EQ(test::fileBytes(m_settings.pathOf(kIni)), before);
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[5]), QStringLiteral("Lease"));
    EXPECT_EQ(withoutTrailingBlanks(m_labels.text[6]), QStringLiteral("Landline"));
    EXPECT_EQ(m_labels.caption[5].trimmed(), QStringLiteral("Lease:"));
}

// What the box says about the next start is what the next start shows: the labels the file holds
// when it is left readable, the defaults when it cannot be read at all (a file past the size limit).
TEST_F(EditorTest, OkThatCannotWriteSaysWhatTheNextStartShows)
{
    const struct
    {
        const char *what;
        bool oversized;
        const char *reason;
        const char *nextStart;
    } cases[] = {
        {"a read-only folder", false, "", "the next start shows the labels stored before"},
        {"a file past the size limit", true, "4 MiB", "the next start shows the default labels"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // m_ui keeps its boxes across the cases of this loop, so the new box is counted against
        // the number already there.
        const std::size_t boxesBefore = m_ui.boxes().size();
        // Each case begins with a file that holds label 5 alone, not with what the case before
        // left behind.
        QFile::remove(m_settings.pathOf(kIni));
        m_settings.write(Labels::sectionName(5), Labels::keyName(5), QStringLiteral("Cable TV"), kIni);
        if (c.oversized) {
            QFile file(m_settings.pathOf(kIni));
            ASSERT_TRUE(file.open(QIODevice::Append));
            // The filler alone is as large as the limit, so with the label in front of it the file
            // is past it. The label is still in there but can no longer be loaded. The file object
            // closes at the end of this block, which puts the bytes on disk before the editor
            // runs.
            file.write(QByteArray(SettingsFile::kMaxFileSize, ';'));
        }
        // Optional because just one case needs the lock, and because it can then be released at a
        // chosen point.
        std::optional<test::ReadOnlyDirectory> locked;
        if (!c.oversized) {
            locked.emplace(m_settings.directory());
            ASSERT_TRUE(locked->isEffective());
        }
        runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
            retype(d, 5, QStringLiteral("Lease"));
            click(d, "?OKBUTTON");
        });
        // Released before the next case, which has to remove and rewrite the file in this folder.
        locked.reset();
        ASSERT_EQ(m_ui.boxes().size(), boxesBefore + 1);
        const auto &box = m_ui.boxes().back();
        EXPECT_EQ(box.caption, QStringLiteral("Can't Store Labels"));
        EXPECT_EQ(box.text.count(m_settings.pathOf(kIni)), 1) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.reason))) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.nextStart))) << box.text.toStdString();
        // And so it does.
        Labels next;
        // Loaded into fresh labels, as m_labels still holds the typed "Lease", which says nothing
        // about the next start.
        loadLabels(next, m_settings);
        EXPECT_EQ(withoutTrailingBlanks(next.text[5]),
            c.oversized ? QStringLiteral("Cable") : QStringLiteral("Cable TV"));
    }
}

// A value in Windows-1252 from an older settings file is shown as meant, and OK without touching it
// writes it back byte for byte.
TEST_F(EditorTest, AnOlderSettingsFilesBytesAreShownRightAndKeptByOk)
{
    // The bytes e9, 80, 93 and 94 stand for é, the euro sign and the two curly quotes in
    // Windows-1252. None of them is valid UTF-8 where it stands, so reading the file as UTF-8
    // alone would damage them.
    const QByteArray older = "[field1]\nf1=Caf\xe9\n[field2]\nf2=\x80 Rent\n[field16]\nf16=\x93Gro\x94\n";
    QFile file(m_settings.pathOf(kIni));
    ASSERT_TRUE(QDir().mkpath(m_settings.directory()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(older);
    file.close();
    startProgram();
    runEditor(editExpenseLabels, [](LabelEditorDialog &d) {
        EXPECT_EQ(d.entry(1)->text(), QStringLiteral("Caf\u00e9"));
        EXPECT_EQ(d.entry(2)->text(), QStringLiteral("\u20ac Rent"));
        EXPECT_EQ(d.entry(16)->text(), QStringLiteral("\u201cGro\u201d"));
        // A real change, so the file has to be rewritten around the old bytes.
        retype(d, 3, QStringLiteral("Power"));
        click(d, "?OKBUTTON");
    });
    const QByteArray after = test::fileBytes(m_settings.pathOf(kIni));
    // The old content must come first and unchanged. The labels that were not in the file are
    // added after it.
    EXPECT_TRUE(after.startsWith(older)) << after.toStdString();
    EXPECT_EQ(stored(3), QStringLiteral("Power"));
    EXPECT_EQ(m_labels.caption[1].trimmed(), QStringLiteral("Caf\u00e9:"));
}

// A character stored as two UTF-16 units fits an entry whole or not at all, and a label cut to its
// width on loading never ends in half of one.
TEST_F(EditorTest, ACharacterOfTwoUnitsIsNeverSplit)
{
    const QString house = QStringLiteral("\U0001F3E0");
    // "Electric" is 8 units and the house is 2, together 10 for a width of 9. A plain cut at 9
    // would keep half of the house, so the whole character is dropped and a blank fills the place.
    m_settings.write(Labels::sectionName(3), Labels::keyName(3), QStringLiteral("Electric") + house, kIni);
    startProgram();
    EXPECT_EQ(m_labels.text[3], QStringLiteral("Electric "));
    runEditor(editExpenseLabels, [&](LabelEditorDialog &d) {
        QLineEdit *entry = d.entry(3);
        entry->setFocus();
        entry->end(false);
        entry->insert(house); // one unit left: it does not fit
        EXPECT_EQ(entry->text(), QStringLiteral("Electric"));
        retype(d, 4, QStringLiteral("Gas"));
        // retype() leaves the cursor at the end, so the house goes after "Gas". That makes 3 + 2 =
        // 5 units, well within 9.
        d.entry(4)->insert(house); // fits whole
        EXPECT_EQ(d.entry(4)->text(), QStringLiteral("Gas") + house);
        click(d, "?OKBUTTON");
    });
    EXPECT_EQ(m_labels.text[3], QStringLiteral("Electric "));
    EXPECT_EQ(stored(4), QStringLiteral("Gas") + house);
    // Looks at each unit of the labels: half of a pair is accepted only in a label that holds the
    // whole house, as label 4 does.
    for (int n = 1; n <= 30; ++n)
        for (const QChar c : m_labels.text[n])
            EXPECT_FALSE(c.isSurrogate() && !m_labels.text[n].contains(house)) << n;
}

} // namespace
} // namespace tfx
