// Everything done with the document file: start-up choice, open, save, New, Open, Save As, openOrCreate.
#pragma once

#include "controller/ProgramState.h"
#include "labels/SettingsFile.h"
#include "platform/UserInterface.h"
#include "store/RecordReader.h"
#include "store/RecordStore.h"

#include <QCoreApplication>

#include <optional>

namespace tfx {

// What openOrCreate does when the document is not there.
enum class IfMissing {
    AccessWarning, // the access warning "could not be opened", which ends the program
    Create, // create it empty and open it
    CreationWarning, // the creation warning, which ends the program, without trying to create it
};

// What a save did: the document holds the record now, or the store's code and text of why not (the
// user has been told in a box).
struct SaveResult
{
    bool saved = false;
    StoreCode errorCode = StoreCode::NoError;
    QString errorText;
};

class DocumentCommands
{
    Q_DECLARE_TR_FUNCTIONS(DocumentCommands)

public:
    DocumentCommands(ProgramState &state, UserInterface &ui, SettingsFile &settings);

    // Start-up steps 1-5: remembered document, else Example.tfx, else a new Newfile.tfx.
    // Returns true when a new document was created (NEWFILE).
    bool loadLastDocument();
    // A document named on the command line, taken as File > Open takes the file it was given: it becomes
    // documentPath, as an absolute path, for the openDocument that follows. A name that is no file
    // is reported and not taken (false); the start then goes on as without it.
    bool takeGivenDocument(const QString &path);
    // Opens the document at documentPath and recalculates (OPENLEDGERBOOK). True when it could be
    // opened; a failure is told to the user at once. A document that opened is remembered for the next
    // start, except one the start fell back on because the remembered one was missing.
    bool openDocument();
    // Writes the snapshot into the document (SAVERECORD); a failure is told to the user at once.
    SaveResult saveRecord();
    // Keeps the plan settings `settings` (as plan/PlanSettingsFormat writes them) with the budget: a
    // version-1 document becomes version 2. A failure is said in a box and leaves the document as it was.
    bool storePlanSettings(const QByteArray &settings);
    // Keeps the line names `names` (as labels/LineNames writes them) with the budget, making it version
    // 3; empty `names` removes the ones kept. The labels in force are the caller's to set. A failure is
    // said in a box and leaves the document and lineNames as they were.
    bool storeLineNames(const QByteArray &names);

    // The file dialogs of New, Open and Save As: the path chosen, without trailing blanks, or nothing
    // when the user cancelled. Save As remembers its path for the next time (saveAsPath).
    std::optional<QString> askForNewPath();
    std::optional<QString> askForOpenPath();
    std::optional<QString> askForSaveAsPath();
    // Each of the three returns whether the sheet went on to the document at `path`: false when it went
    // back to (or stayed on) the one it had, whose history then goes on.
    // New: creates `path` and opens it; when that fails, goes back to the document open before.
    bool createNew(const QString &path);
    // Open: closes the document and opens `path`, which becomes documentPath; when that fails, goes
    // back to the document open before.
    bool switchTo(const QString &path);
    // Save As: copies the document to `path` and opens the copy; a target that could not be written is
    // not switched to, and the document is opened again.
    bool saveAs(const QString &path);
    // New, Open and Save As in one: true when the user confirmed the dialog and the sheet went on to the
    // chosen document, false when the dialog was cancelled or the sheet stayed on its own.
    bool fileNew();
    bool fileOpen();
    bool fileSaveAs();
    // Help > "Open the Example Budget": a fresh copy of the installed example in the budget folder, for
    // switchTo; the installed example itself is never opened. Nothing when no copy could be made (told).
    std::optional<QString> copyExampleBudget();
    void closeDocument();

    // The report's open-or-create (CHECKOPEN): opens documentPath in `openMode` (OPENMODE; the caller's
    // choice, OVERRIDEOPENMODE, or the standard mode), doing with a missing document what `ifMissing`
    // says (OVERRIDECREATE); may end the program through the warnings.
    void openOrCreate(
        IfMissing ifMissing = IfMissing::AccessWarning, AccessMode openMode = AccessMode::ReadWriteDenyWrite);

    // Why no change to the document can be kept, for the note beside a refused entry: it lies in a folder
    // that cannot be written, so it was opened to look at (the user was told at the open). Empty when
    // changes are taken.
    QString whyChangesAreRefused() const;

    // Whether the document file is open; the sheet holds it open between commands.
    bool isDocumentOpen() const { return m_store.isOpen(); }
    // The file layer's report of the last operation on the document file.
    const StoreStatus &status() const { return m_store; }

    // The document lent to one reader for as long as this object lives (the report's run). Each
    // borrowing counts as a use; the first, when none is counted, opens the document through
    // openOrCreate(IfMissing::Create), which finds it open when the sheet holds it, and the last one to
    // end closes it.
    class Borrowed : public RecordReader
    {
    public:
        explicit Borrowed(DocumentCommands &commands);
        ~Borrowed() override;
        Borrowed(const Borrowed &) = delete;
        Borrowed &operator=(const Borrowed &) = delete;

        // Hints for the reads ahead ("QUICKSCAN=on", "QUICKSCAN=off").
        void send(const QString &option) { m_store.send(option); }

    private:
        DocumentCommands &m_commands;
    };

private:
    // openOrCreate's routine (CREATEFILE), opening in openOrCreate's openMode; true when the created file
    // opened (openOrCreate then returns at once).
    bool createAndOpen(AccessMode openMode);
    // Create, open, clear and stamp the record, add it, close: a new document at documentPath.
    void createDocument();
    void checkError(const QString &caption);
    // One of the store's whole-document writes in a transaction of its own; true when it is committed.
    bool writeInTransaction(void (RecordStore::*write)(const QByteArray &), const QByteArray &bytes);
    // A file dialog of New, Open or Save As starting at `path`; on confirmation the path without
    // trailing blanks.
    std::optional<QString> askForPath(FileDialogKind kind, const QString &title, const QString &path);
    // The folder of `document`, as the boxes name it.
    static QString lookOnlyFolder(const QString &document);
    // Opens documentPath; when that fails, goes back to the document that was open before. False when
    // it went back.
    bool openOrGoBack(const QString &previous, bool previousWasOpen);

    ProgramState &m_state;
    UserInterface &m_ui;
    SettingsFile &m_settings;
    RecordStore m_store; // (LEDGERBOOK)
    int m_used = 0; // the borrowings that have not ended (LEDGERBOOK::USED)
    // The remembered document was missing at the start: tfx.ini keeps naming it until the user goes
    // on to another document.
    bool m_keepRemembered = false;
    // The open document, when it lies in a folder that cannot be written: shown, never changed.
    QString m_lookOnlyDocument;
};

} // namespace tfx
