// The scripted user interface that other tests rely on: answers, records and the halt exception.
#include "support/QtPrinters.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace tfx;

// The scripted answers are used up first, one for each box. After that a box is answered with its
// own default button.
TEST(ScriptedUserInterface, AnswersInOrderThenWithTheDefaultButton)
{
    ScriptedUserInterface ui;
    ui.answerNext(ButtonNo);
    ui.answerNext(ButtonCancel);
    EXPECT_EQ(ui.messageBox("A", "a", MessageIcon::Question, ButtonYes | ButtonNo, ButtonYes), ButtonNo);
    EXPECT_EQ(
        ui.messageBox("B", "b", MessageIcon::Stop, ButtonRetry | ButtonCancel, ButtonRetry), ButtonCancel);
    EXPECT_EQ(ui.messageBox("C", "c", MessageIcon::Exclamation, ButtonOk | ButtonCancel, ButtonOk), ButtonOk);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    ASSERT_EQ(ui.boxes().size(), 3u);
    // The second box is looked at because its answer, Cancel, differs from its default, Retry: a
    // mix-up of the two would show.
    const auto &b = ui.boxes()[1];
    EXPECT_EQ(b.caption, "B");
    EXPECT_EQ(b.text, "b");
    EXPECT_EQ(b.icon, MessageIcon::Stop);
    EXPECT_EQ(b.buttons, ButtonRetry | ButtonCancel);
    EXPECT_EQ(b.defaultButton, ButtonRetry);
    EXPECT_EQ(b.answer, ButtonCancel);
}

TEST(ScriptedUserInterface, AnAnswerTheBoxDoesNotOfferFailsTheTest)
{
    ScriptedUserInterface ui;
    ui.answerNext(ButtonYes);
    // The macro from gtest-spi catches the failure raised inside the call and passes only if there
    // is exactly one and its message contains this text.
    EXPECT_NONFATAL_FAILURE(ui.messageBox("Only OK", "t", MessageIcon::Exclamation, ButtonOk, ButtonOk),
        "not a button of the box \"Only OK\"");
}

TEST(ScriptedUserInterface, FileDialogsConfirmOrCancelAsScripted)
{
    ScriptedUserInterface ui;
    ui.confirmNextFileDialog("/tmp/new.tfx");
    ui.cancelNextFileDialog();
    QString path = "old.tfx";
    EXPECT_TRUE(ui.fileDialog(FileDialogKind::Save, "Save As", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, "/tmp/new.tfx");
    // The scripted cancel leaves the path as the first dialog set it.
    EXPECT_FALSE(ui.fileDialog(FileDialogKind::Open, "Open", "TFX|*.tfx|ALL|*.*", path));
    EXPECT_EQ(path, "/tmp/new.tfx");
    EXPECT_FALSE(ui.fileDialog(FileDialogKind::Open, "Open", "TFX|*.tfx", path)) << "unscripted: cancel";
    ASSERT_EQ(ui.fileDialogs().size(), 3u);
    EXPECT_EQ(ui.fileDialogs()[0].kind, FileDialogKind::Save);
    EXPECT_EQ(ui.fileDialogs()[0].title, "Save As");
    // Recorded before the scripted answer replaced the path.
    EXPECT_EQ(ui.fileDialogs()[0].pathOnEntry, "old.tfx");
    EXPECT_TRUE(ui.fileDialogs()[0].confirmed);
    EXPECT_EQ(ui.fileDialogs()[2].filter, "TFX|*.tfx");
    EXPECT_FALSE(ui.fileDialogs()[2].confirmed);
}

TEST(ScriptedUserInterface, HaltRecordsAndThrowsBeepsAndUrlsAreCounted)
{
    ScriptedUserInterface ui;
    // The halt must not return to its caller, so it leaves by an exception that carries the text.
    // Reaching the line after the call is the failure.
    try {
        ui.halt("Disk Error");
        ADD_FAILURE() << "halt returned";
    } catch (const ScriptedHalt &h) {
        EXPECT_EQ(h.text, "Disk Error");
    }
    EXPECT_EQ(ui.halts(), QStringList {"Disk Error"});
    ui.beep();
    ui.beep();
    ui.openUrl("https://example.com");
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_EQ(ui.openedUrls(), QStringList {"https://example.com"});
    // Neither the halt, the beeps nor the opened address count as message boxes.
    EXPECT_TRUE(ui.boxes().empty());
}

TEST(ScriptedUserInterface, NamesNoPrinterUntilATestNamesOne)
{
    ScriptedUserInterface ui;
    EXPECT_EQ(ui.defaultPrinterName(), QString());
    ui.setDefaultPrinter("Office Laser");
    EXPECT_EQ(ui.defaultPrinterName(), "Office Laser");
    // A null name takes the printer away again.
    ui.setDefaultPrinter(QString());
    EXPECT_EQ(ui.defaultPrinterName(), QString());
}
