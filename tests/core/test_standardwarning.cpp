// The warnings catalogue, lastErrorDescription, showFileErrorBox and the store's standard error texts.
#include "messages/StandardWarning.h"

#include "support/FakeStoreStatus.h"
#include "support/ScriptedUserInterface.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace tfx;

namespace {

// Only inserted into the message texts here. The file layer's state comes from a FakeStoreStatus,
// so no test in this file opens a document at this path.
const QString kPath = QStringLiteral("/home/u/Budget.tfx");

// One row of the catalogue: the first fields set up the call, the rest say what box it must show
// and how it must end. A row ends in one of two ways: with a halt text, or with a returned answer.
struct WarningCase
{
    const char *name;
    Warning id;
    StoreCode code; // the file layer's error code on entry
    // A null string selects the call without an inserted text, as the ViewOpenError row does; an
    // empty but non-null string would still be passed on.
    QString t1;
    int answer; // 0: the default button
    QString caption;
    MessageIcon icon;
    int buttons;
    int defaultButton;
    QString text;
    QString halt; // empty: the call returns
    // Rows that halt carry NotShown here as a filler, since the test compares the answer only when
    // the call came back.
    WarningAnswer result; // when the call returns
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// WarningCase. A failing row is then reported by its name.
void PrintTo(const WarningCase &c, std::ostream *os)
{
    *os << c.name;
}

class Warnings : public ::testing::TestWithParam<WarningCase>
{
};

} // namespace

// Puts the status into the row's error code, scripts the user's button if the row names one, and
// shows the warning. The recorded box is then compared field by field, whether the call returned
// or halted.
TEST_P(Warnings, ShowTheirBoxAndEndOrReturn)
{
    const WarningCase &c = GetParam();
    FakeStoreStatus status;
    status.fail(c.code);
    ScriptedUserInterface ui;
    if (c.answer)
        ui.answerNext(c.answer);

    // Keeps this value when the call halts, because the exception leaves the assignment undone.
    WarningAnswer result = WarningAnswer::NotShown;
    bool halted = false;
    // The scripted interface turns the end of the application into a ScriptedHalt exception.
    // Catching it here lets the box checks below run for halting rows too.
    try {
        result = c.t1.isNull() ? showWarning(ui, status, c.id) : showWarning(ui, status, c.id, c.t1);
    } catch (const ScriptedHalt &h) {
        halted = true;
        EXPECT_EQ(h.text, c.halt);
    }

    // An assertion rather than an expectation: front() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(ui.boxes().size(), 1u);
    const auto &box = ui.boxes().front();
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.buttons, c.buttons);
    EXPECT_EQ(box.defaultButton, c.defaultButton);
    EXPECT_EQ(box.text, c.text);
    // Needed besides the check in the handler, which never runs when a row that should halt
    // returns instead.
    EXPECT_EQ(halted, !c.halt.isEmpty());
    EXPECT_EQ(ui.halts(), c.halt.isEmpty() ? QStringList() : QStringList {c.halt});
    if (!halted) {
        EXPECT_EQ(result, c.result);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalogue, Warnings, ::testing::Values(
    WarningCase {"InvalidFile", Warning::InvalidFile,
        InvalidRecordDeclaration, kPath, 0, "Invalid File", MessageIcon::Exclamation, ButtonOk, ButtonOk,
        "Error: (Invalid Record Declaration (47)) accessing /home/u/Budget.tfx.  Press OK to end this application.",
        "Invalid File!", WarningAnswer::NotShown},
    WarningCase {"InvalidKeyRebuild", Warning::InvalidKey,
        KeyFileMustBeRebuilt, kPath, ButtonYes, "Invalid Key", MessageIcon::Question,
        ButtonYes | ButtonNo, ButtonYes,
        "/home/u/Budget.tfx key file is invalid.  Do you want to rebuild the key?", {}, WarningAnswer::Yes},
    WarningCase {"InvalidKeyDeclined", Warning::InvalidKey,
        KeyFileMustBeRebuilt, kPath, ButtonNo, "Invalid Key", MessageIcon::Question,
        ButtonYes | ButtonNo, ButtonYes,
        "/home/u/Budget.tfx key file is invalid.  Do you want to rebuild the key?", "Invalid Key!",
        WarningAnswer::NotShown},
    WarningCase {"KeyRebuildError", Warning::KeyRebuildError,
        AccessDenied, kPath, 0, "Key Rebuild Error", MessageIcon::Exclamation, ButtonOk,
        ButtonOk,
        "Error: (Access Denied (5)) repairing key for /home/u/Budget.tfx.  Press OK to end this application.",
        "Error Rebuilding Key!", WarningAnswer::NotShown},
    WarningCase {"FileCreationError", Warning::CreateError,
        AccessDenied, kPath, 0, "File Creation Error", MessageIcon::Exclamation, ButtonOk,
        ButtonOk, "Error: (Access Denied (5)) creating /home/u/Budget.tfx.  Press OK to end this application.",
        "File Creation Error!", WarningAnswer::NotShown},
    WarningCase {"OpenCreatedError", Warning::OpenCreatedError,
        FileNotFound, kPath, 0, "File Creation Error", MessageIcon::Exclamation, ButtonOk,
        ButtonOk,
        "Error: (File Not Found (2)) opening created file:/home/u/Budget.tfx.  Press OK to end this application.",
        "File Creation Error!", WarningAnswer::NotShown},
    WarningCase {"FileAccessError", Warning::FileAccessError,
        FileLocked, kPath, 0, "File Access Error", MessageIcon::Exclamation, ButtonOk,
        ButtonOk, "File (/home/u/Budget.tfx) could not be opened.  Error: File Is Already Locked (32).", {},
        WarningAnswer::Ok},
    WarningCase {"RecordRetrievalError", Warning::RecordRetrievalError,
        FileNotOpen, "Ledgerbook", 0, "Record Retrieval Error",
        MessageIcon::Exclamation, ButtonOk, ButtonOk,
        "Error: (File Not Open (37)) attempting to access a record from the Ledgerbook file.  Returning to "
        "previous window.", {}, WarningAnswer::Ok},
    WarningCase {"ViewOpenError", Warning::ViewOpenError,
        FileNotOpen, QString(), 0, "View Open Error", MessageIcon::Exclamation, ButtonOk,
        ButtonOk,
        "Error: (File Not Open (37)) attempting to open the current VIEW. Filter and Range Limits ignored.",
        {}, WarningAnswer::Ok}));
// clang-format on

TEST(StandardWarning, EntryFormsTrimInsertedTextsAndDefaultToEmpty)
{
    FakeStoreStatus status;
    status.fail(AccessDenied);
    ScriptedUserInterface ui;
    // This warning has room for one text, so the second must leave no trace in the box. The blanks
    // after the name must go as well: "a.tfx   " shows as "(a.tfx)".
    showWarning(ui, status, Warning::FileAccessError, "a.tfx   ", "ignored");
    showWarning(ui, status, Warning::FileAccessError, "b.tfx");
    // With no text given, the parentheses stay and are empty.
    showWarning(ui, status, Warning::FileAccessError);
    ASSERT_EQ(ui.boxes().size(), 3u);
    EXPECT_EQ(ui.boxes()[0].text, "File (a.tfx) could not be opened.  Error: Access Denied (5).");
    EXPECT_EQ(ui.boxes()[1].text, "File (b.tfx) could not be opened.  Error: Access Denied (5).");
    EXPECT_EQ(ui.boxes()[2].text, "File () could not be opened.  Error: Access Denied (5).");
}

TEST(StandardWarning, UnknownIdShowsNothing)
{
    FakeStoreStatus status;
    ScriptedUserInterface ui;
    // The cast makes an id that the catalogue has no box for. The caller gets NotShown, and the
    // application is not ended.
    EXPECT_EQ(showWarning(ui, status, static_cast<Warning>(7), kPath), WarningAnswer::NotShown);
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_TRUE(ui.halts().isEmpty());
}

TEST(ErrorText, StandardTextAndCodeOrTheDetailedFormForCode90)
{
    FakeStoreStatus status;
    // Code and text are set by hand rather than through fail(), to give the text trailing blanks.
    // They are trimmed before the number is added.
    status.code = FileNotFound;
    status.text = "File Not Found     ";
    EXPECT_EQ(lastErrorDescription(status), "File Not Found (2)");

    // For this code the description is built from the detail text and detail code, both trimmed,
    // so neither "File System Error" nor 90 appears in it.
    status.code = FileSystemError;
    status.text = standardErrorText(FileSystemError);
    status.detailText = "No space left on device   ";
    status.detailCode = "28  ";
    EXPECT_EQ(lastErrorDescription(status), "No space left on device (28)");

    ScriptedUserInterface ui;
    // A creation error ends the application, hence the expected exception. The box is recorded
    // before that, so its text can still be checked, and it carries the same detailed description.
    EXPECT_THROW(showWarning(ui, status, Warning::CreateError, kPath), ScriptedHalt);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].text,
        "Error: (No space left on device (28)) creating /home/u/Budget.tfx.  Press OK to end this "
        "application.");
}

TEST(ErrorText, IsCutTo150Characters)
{
    FakeStoreStatus status;
    status.code = FileSystemError;
    // 200 characters and " (1)" make 204. The cut applies to the whole description, so the first
    // 150 are all x and the code in parentheses is lost.
    status.detailText = QString(200, 'x');
    status.detailCode = "1";
    EXPECT_EQ(lastErrorDescription(status), QString(150, 'x'));
}

TEST(CheckError, ShowsNothingAfterSuccess)
{
    // The caption alone must not bring up a box: after a success the call does nothing visible.
    FakeStoreStatus status;
    status.succeed();
    ScriptedUserInterface ui;
    showFileErrorBox(ui, status, "Can't Add Saved Record");
    EXPECT_TRUE(ui.boxes().empty());
}

TEST(CheckError, ShowsTenBlanksAndTheErrorTextUnderTheCaption)
{
    FakeStoreStatus status;
    status.fail(FileNotOpen);
    ScriptedUserInterface ui;
    showFileErrorBox(ui, status, "Can't Add Saved Record");
    // Even with code 90 this box takes the plain status text. Unlike lastErrorDescription, it uses
    // no detail text, adds no number and trims nothing.
    status.code = FileSystemError;
    status.text = "File System Error  "; // shown unchanged, trailing blanks included
    showFileErrorBox(ui, status, "Can't Copy TFX");
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[0].caption, "Can't Add Saved Record");
    EXPECT_EQ(ui.boxes()[0].text, "          File Not Open");
    EXPECT_EQ(ui.boxes()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(ui.boxes()[0].buttons, ButtonOk);
    EXPECT_EQ(ui.boxes()[0].defaultButton, ButtonOk);
    EXPECT_EQ(ui.boxes()[1].text, "          File System Error  ");
    // This box only informs: the caller carries on after either error.
    EXPECT_TRUE(ui.halts().isEmpty());
}

// Covers both ends of the lookup too: 0, meaning no error, has an empty text, and a number outside
// the table, such as 12345, gives "Unknown Error".
TEST(StandardErrorText, TextsOfTheCodesTheProgramUses)
{
    // By number: the warnings show the number beside the text, so both stay as they are.
    const struct
    {
        int code;
        const char *text;
    } cases[] = {{0, ""}, {2, "File Not Found"}, {5, "Access Denied"}, {32, "File Is Already Locked"},
        {33, "Record Not Available"}, {37, "File Not Open"}, {46, "Key File Must Be Rebuilt"},
        {47, "Invalid Record Declaration"}, {52, "File Already Open"}, {90, "File System Error"},
        {12345, "Unknown Error"}};
    // The code is added to the failure message because the texts alone would not tell which row
    // failed.
    for (const auto &c : cases)
        EXPECT_EQ(standardErrorText(static_cast<StoreCode>(c.code)), c.text) << c.code;
}
