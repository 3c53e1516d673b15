// Everything done with the document file: start-up choice, open, save, New, Open, Save As, openOrCreate.
#include "controller/DocumentCommands.h"

#include "budget/ExampleBudget.h"
#include "controller/Recalculation.h"
#include "labels/LineNames.h"
#include "messages/StandardWarning.h"
#include "platform/BudgetFolder.h"
#include "platform/DataFiles.h"
#include "platform/FixedText.h"
#include "store/DocumentFormat.h"
#include "store/StoreStatus.h"
#include "store/WorkingRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tfx {

namespace {

const QString kSettingsSection = QString::fromLatin1(kCurrentFileSection);
const QString kSettingsKey = QString::fromLatin1(kLedgerbookFileKey);
const QString kFilter = QStringLiteral("TFX|*.tfx|ALL|*.*");

// A file too large to be one of our documents is never opened, and the box says so with its size;
// `then` says what the program does instead.
void tellTooLarge(UserInterface &ui, const QString &path, qint64 bytes, const QString &then = QString())
{
    ui.messageBox(QCoreApplication::translate("DocumentCommands", "Can't Open TFX"),
        QCoreApplication::translate(
            "DocumentCommands", "The document %1 was not opened and no file was changed: it is %2.")
                .arg(path, tooLargeDocumentText(bytes))
            + then,
        MessageIcon::Exclamation, ButtonOk, ButtonOk);
}

// Whether the program may make files in `folder`, asked with the rights it runs with rather than those of
// the user who started it: every save makes its journal beside the document.
bool canMakeFilesIn(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace

DocumentCommands::DocumentCommands(ProgramState &state, UserInterface &ui, SettingsFile &settings)
    : m_state(state)
    , m_ui(ui)
    , m_settings(settings)
{ }

DocumentCommands::Borrowed::Borrowed(DocumentCommands &commands)
    : RecordReader(commands.m_store)
    , m_commands(commands)
{
    // The sheet holds the file open without counting itself, so this normally finds it open.
    if (m_commands.m_used == 0)
        m_commands.openOrCreate(IfMissing::Create);
    ++m_commands.m_used;
}

DocumentCommands::Borrowed::~Borrowed()
{
    if (--m_commands.m_used == 0)
        m_commands.m_store.close();
}

void DocumentCommands::checkError(const QString &caption)
{
    showFileErrorBox(m_ui, m_store, caption);
}

void DocumentCommands::createDocument()
{
    // Each step reports its own failure and the next one runs anyway.
    m_store.create(m_state.documentPath);
    checkError(tr("Can't Create File"));
    m_store.open(m_state.documentPath);
    checkError(tr("Can't Open New File"));
    m_state.record.clear();
    m_state.record.stampAsNew(QDateTime::currentDateTime());
    m_store.add(m_state.record);
    checkError(tr("Can't Add First Record"));
    m_store.close();
}

bool DocumentCommands::loadLastDocument()
{
    // Paths are kept whole: cutting a long one to 100 characters would name a different file.
    m_state.documentPath
        = m_settings.read(kSettingsSection, kSettingsKey, QString(), QString::fromLatin1(kSettingsFileName));
    if (!m_state.documentPath.trimmed().isEmpty()) {
        m_store.close();
        m_store.open(m_state.documentPath);
        // Opened, or there but failing for a reason that the open of the document reports.
        if (m_store.errorCode() != FileNotFound && m_store.refusedSize() == 0)
            return false;
        // A remembered budget that is gone, or too large to be one: the user is told, and the start goes
        // on as the first. One that is only missing may be on a disk not plugged in: it stays remembered
        // until the user opens or makes another, so the next start with the disk finds it again.
        m_keepRemembered = m_store.refusedSize() == 0;
        if (m_store.refusedSize() > 0)
            tellTooLarge(m_ui, withoutTrailingBlanks(m_state.documentPath), m_store.refusedSize(),
                QCoreApplication::translate(
                    "DocumentCommands", "  Tallyfox starts as it does the first time."));
        else
            showWarning(m_ui, m_store, Warning::FileAccessError, withoutTrailingBlanks(m_state.documentPath));
    }

    m_state.documentPath = QStringLiteral("Example.tfx");
    m_store.close();
    m_store.open(m_state.documentPath);
    if (m_store.errorCode() == NoError)
        return false;

    m_state.documentPath = QStringLiteral("Newfile.tfx");
    // A Newfile.tfx from an earlier run is a budget someone typed: it is opened, never replaced.
    if (QFileInfo::exists(m_state.documentPath))
        return false;
    createDocument();
    return true;
}

bool DocumentCommands::takeGivenDocument(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        m_ui.messageBox(tr("Open Tallyfox File"),
            tr("There is no file\n%1\nto open.\n\nTallyfox starts with the budget it would open "
               "without it.")
                .arg(QDir::toNativeSeparators(file.absoluteFilePath())),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
        return false;
    }
    if (file.size() > kMaxDocumentBytes) {
        tellTooLarge(m_ui, QDir::toNativeSeparators(file.absoluteFilePath()), file.size(),
            QCoreApplication::translate(
                "DocumentCommands", "\n\nTallyfox starts with the budget it would open without it."));
        return false;
    }
    // Absolute, as the Open dialog gives it: the settings file must name the same file from any folder.
    m_state.documentPath = file.absoluteFilePath();
    return true;
}

bool DocumentCommands::openDocument()
{
    const QString path = withoutTrailingBlanks(m_state.documentPath);
    m_store.open(m_state.documentPath);
    const bool opened = m_store.errorCode() == NoError || m_store.errorCode() == FileAlreadyOpen;
    // A failed open is said at once, naming the document and why; the steps below then fail too and
    // the record stays as it was. A refused journal says which file to move away.
    if (!m_store.refusedJournal().isEmpty()) {
        m_ui.messageBox(tr("Can't Open TFX"),
            tr("The document %1 was not opened and no file was changed: %2.  Move that file "
               "away, then open the document again.")
                .arg(path, m_store.fileErrorText()),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
    } else if (m_store.refusedSize() > 0) {
        tellTooLarge(m_ui, path, m_store.refusedSize());
    } else if (m_store.errorCode() == NewerDocumentFormat) {
        m_ui.messageBox(tr("Can't Open TFX"),
            tr("The document %1 was made by a newer Tallyfox: its format is version %2, and this "
               "Tallyfox reads versions 1 to %3.  Open it with the newer Tallyfox.")
                .arg(path)
                .arg(m_store.newerFormatVersion())
                .arg(kDocumentFormatVersion),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
    } else if (!opened) {
        showWarning(m_ui, m_store, Warning::FileAccessError, path);
    }
    // A budget in a folder that cannot be written opens to look at: no save of a change could reach it.
    // Said once for the document, not again when the sheet reads it anew after the report.
    const QString lookOnly
        = opened && !canMakeFilesIn(QFileInfo(absoluteDocumentPath(path)).absolutePath()) ? path : QString();
    if (!lookOnly.isEmpty() && lookOnly != m_lookOnlyDocument) {
        m_ui.messageBox(tr("Opened to Look At"),
            tr("The folder %1 cannot be written, so no change to %2 could be saved.\n\nTallyfox shows "
               "the budget as it is and takes no changes. To change it, save a copy with File > Save "
               "As in a folder you can write to.")
                .arg(QDir::toNativeSeparators(lookOnlyFolder(lookOnly)), QFileInfo(path).fileName()),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
    }
    m_lookOnlyDocument = lookOnly;
    // Absolute: a name taken against the start folder would name another file at the next start. A
    // file that did not open is not remembered, lest every start fail on it again.
    if (opened && !m_keepRemembered)
        m_settings.write(kSettingsSection, kSettingsKey, absoluteDocumentPath(path),
            QString::fromLatin1(kSettingsFileName));

    m_store.beginTransaction(1000);
    takeWorkingRecord(m_store, m_state.record);
    // The plan settings kept with the budget; a document without them plans as one without settings.
    m_state.planSettings = opened ? m_store.planSettings() : QByteArray();
    // Its own line names are shown while it is open; names that cannot be read are left in the file as
    // they are, and tfx.ini's shown.
    const QByteArray names = opened ? m_store.lineNames() : QByteArray();
    const bool keptBefore = !m_state.lineNames.isEmpty();
    m_state.lineNames = lineNamesFromBytes(names) ? names : QByteArray();
    m_store.commit();
    // tfx.ini's labels, as in force for this run, are set aside while a document's own are shown.
    if (!keptBefore && !m_state.lineNames.isEmpty())
        m_state.installedLabels = m_state.labels.text;
    if (keptBefore || !m_state.lineNames.isEmpty())
        showLineNames(m_state.labels, m_state.installedLabels, m_state.lineNames);

    recalculate(m_state);
    return opened;
}

SaveResult DocumentCommands::saveRecord()
{
    const QString caption = tr("Can't Add Saved Record");
    const auto failed = [this, &caption] {
        checkError(caption);
        return SaveResult {false, m_store.errorCode(), m_store.errorText()};
    };
    m_store.beginTransaction(1000);
    const bool inTransaction = m_store.errorCode() == NoError;
    m_state.snapshot.restoreInto(m_state.record);
    if (!inTransaction) {
        // Without a transaction a save that replaces nothing and then adds would be two separate
        // commits; no save runs outside one.
        return failed();
    }
    // The stored record is deleted and the working record added in one step, in place: a save
    // rewrites only the pages that change. An empty document has nothing to replace and gets its
    // record added.
    m_store.replace(m_state.record);
    if (m_store.errorCode() == RecordNotAvailable)
        m_store.add(m_state.record);
    if (m_store.errorCode() != NoError) {
        SaveResult result = failed();
        // Nothing of a failed save may reach the document, whatever SQLite has undone by itself.
        m_store.rollback();
        return result;
    }
    m_store.commit();
    // A commit that did not happen is a save that did not happen.
    if (m_store.errorCode() != NoError)
        return failed();
    return {true, NoError, QString()};
}

QString DocumentCommands::lookOnlyFolder(const QString &document)
{
    return QFileInfo(absoluteDocumentPath(document)).absolutePath();
}

QString DocumentCommands::whyChangesAreRefused() const
{
    if (m_lookOnlyDocument.isEmpty())
        return {};
    return tr("the folder %1 cannot be written; save a copy with File > Save As to change the budget")
        .arg(QDir::toNativeSeparators(lookOnlyFolder(m_lookOnlyDocument)));
}

bool DocumentCommands::writeInTransaction(
    void (RecordStore::*write)(const QByteArray &), const QByteArray &bytes)
{
    m_store.beginTransaction(1000);
    if (m_store.errorCode() == NoError) {
        (m_store.*write)(bytes);
        if (m_store.errorCode() == NoError)
            m_store.commit();
        else
            m_store.rollback();
    }
    return m_store.errorCode() == NoError;
}

bool DocumentCommands::storePlanSettings(const QByteArray &settings)
{
    if (const QString refused = whyChangesAreRefused(); !refused.isEmpty()) {
        m_ui.messageBox(tr("Can't Store Plan Settings"),
            tr("The plan's settings were not kept with the budget: %1.").arg(refused),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
        return false;
    }
    const bool stored = writeInTransaction(&RecordStore::setPlanSettings, settings);
    if (stored)
        m_state.planSettings = settings;
    checkError(tr("Can't Store Plan Settings"));
    return stored;
}

bool DocumentCommands::storeLineNames(const QByteArray &names)
{
    if (const QString refused = whyChangesAreRefused(); !refused.isEmpty()) {
        m_ui.messageBox(tr("Can't Store Line Names"),
            tr("The line names were not kept with the budget: %1.").arg(refused), MessageIcon::Exclamation,
            ButtonOk, ButtonOk);
        return false;
    }
    const bool stored = writeInTransaction(&RecordStore::setLineNames, names);
    if (stored)
        m_state.lineNames = names;
    checkError(tr("Can't Store Line Names"));
    return stored;
}

std::optional<QString> DocumentCommands::askForPath(
    FileDialogKind kind, const QString &title, const QString &path)
{
    QString chosen = path;
    if (!m_ui.fileDialog(kind, title, kFilter, chosen))
        return std::nullopt;
    // One path from here on, for the file, the title and the settings file alike.
    return withoutTrailingBlanks(chosen);
}

std::optional<QString> DocumentCommands::askForNewPath()
{
    return askForPath(FileDialogKind::Save, tr("Create a New TFX File"), m_state.documentPath);
}

std::optional<QString> DocumentCommands::askForOpenPath()
{
    return askForPath(FileDialogKind::Open, tr("Open a Different TFX File"), m_state.documentPath);
}

std::optional<QString> DocumentCommands::askForSaveAsPath()
{
    std::optional<QString> path
        = askForPath(FileDialogKind::Save, tr("Save TFX File As ..."), m_state.saveAsPath);
    if (path)
        m_state.saveAsPath = *path;
    return path;
}

bool DocumentCommands::openOrGoBack(const QString &previous, bool previousWasOpen)
{
    // The user chose another document: that one is remembered now, unless the sheet goes back.
    const bool keepRemembered = std::exchange(m_keepRemembered, false);
    if (openDocument() || !previousWasOpen || previous == m_state.documentPath)
        return true;
    // The failure has been told; the sheet goes on with the budget it had, where saves still work.
    m_state.documentPath = previous;
    m_keepRemembered = keepRemembered;
    m_store.close();
    openDocument();
    return false;
}

bool DocumentCommands::createNew(const QString &path)
{
    const QString previous = m_state.documentPath;
    const bool wasOpen = m_store.isOpen();
    m_store.close();
    m_state.documentPath = path;
    createDocument();
    return openOrGoBack(previous, wasOpen);
}

bool DocumentCommands::switchTo(const QString &path)
{
    const QString previous = m_state.documentPath;
    const bool wasOpen = m_store.isOpen();
    m_store.close();
    m_state.documentPath = path;
    return openOrGoBack(previous, wasOpen);
}

bool DocumentCommands::saveAs(const QString &path)
{
    m_store.close();
    checkError(tr("Can't Close TFX"));
    m_store.copy(m_state.documentPath, path);
    const bool copied = m_store.errorCode() == NoError;
    checkError(tr("Can't Copy TFX"));
    // A target that could not be written is not switched to: the sheet reopens its own document.
    if (copied) {
        m_state.documentPath = path;
        m_keepRemembered = false;
    }
    openDocument();
    return copied;
}

bool DocumentCommands::fileNew()
{
    const std::optional<QString> path = askForNewPath();
    return path && createNew(*path);
}

bool DocumentCommands::fileOpen()
{
    const std::optional<QString> path = askForOpenPath();
    return path && switchTo(*path);
}

bool DocumentCommands::fileSaveAs()
{
    const std::optional<QString> path = askForSaveAsPath();
    return path && saveAs(*path);
}

std::optional<QString> DocumentCommands::copyExampleBudget()
{
    const QString caption = tr("Open the Example Budget");
    const QStringList candidates = exampleBudgetCandidates();
    const QString example = findDataFile(candidates);
    if (example.isEmpty()) {
        m_ui.messageBox(caption,
            tr("The example budget that comes with Tallyfox is not installed.\nIt belongs in\n%1")
                .arg(QDir::toNativeSeparators(candidates.first())),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
        return std::nullopt;
    }
    const QString folder = budgetFolder();
    QString why;
    const QString copy = copyExampleInto(example, folder, why);
    if (copy.isEmpty()) {
        m_ui.messageBox(caption,
            tr("The example budget could not be copied into\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(folder), why),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
        return std::nullopt;
    }
    return copy;
}

void DocumentCommands::closeDocument()
{
    m_store.close();
}

bool DocumentCommands::createAndOpen(AccessMode openMode)
{
    m_store.create(m_state.documentPath);
    if (m_store.errorCode() != NoError)
        showWarning(m_ui, m_store, Warning::CreateError, withoutTrailingBlanks(m_store.name()));
    m_store.open(m_state.documentPath, openMode);
    if (m_store.errorCode() == NoError)
        return true;
    showWarning(m_ui, m_store, Warning::OpenCreatedError, withoutTrailingBlanks(m_store.name()));
    return false;
}

void DocumentCommands::openOrCreate(IfMissing ifMissing, AccessMode openMode)
{
    m_store.open(m_state.documentPath, openMode);
    if (m_store.errorCode() == FileLocked) {
        m_store.send(QStringLiteral("Recover=10"));
        m_store.open(m_state.documentPath, openMode);
    }
    const QString name = withoutTrailingBlanks(m_store.name());
    switch (m_store.errorCode()) {
    case NoError:
    case FileAlreadyOpen:
        return;
    case FileNotFound:
        if (ifMissing == IfMissing::Create) {
            if (createAndOpen(openMode))
                return;
        } else if (ifMissing == IfMissing::CreationWarning) {
            showWarning(m_ui, m_store, Warning::CreateError, name);
        }
        break;
    case InvalidRecordDeclaration:
        showWarning(m_ui, m_store, Warning::InvalidFile, name);
        break;
    case KeyFileMustBeRebuilt:
        if (showWarning(m_ui, m_store, Warning::InvalidKey, name) == WarningAnswer::Yes) {
            m_store.rebuildKeys();
            if (m_store.errorCode() != NoError)
                showWarning(m_ui, m_store, Warning::KeyRebuildError, name);
            else
                m_store.open(m_state.documentPath, openMode);
        }
        break;
    default:
        break;
    }
    if (m_store.errorCode() != NoError && m_store.errorCode() != FileAlreadyOpen) {
        if (showWarning(m_ui, m_store, Warning::FileAccessError, name) != WarningAnswer::NotShown)
            m_ui.halt(tr("Disk Error"));
    }
}

} // namespace tfx
