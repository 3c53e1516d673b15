// The budget report: reads the document, lays out the budget report, previews it and prints it on request.
#pragma once

#include "budget/BudgetRecord.h"
#include "controller/DocumentCommands.h"
#include "controller/ProgramState.h"
#include "platform/UserInterface.h"
#include "report/FilteredRead.h"
#include "report/ui/PageImages.h"
#include "report/ui/PagePrinter.h"
#include "report/ui/ReportEngine.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <optional>

class QWidget;

namespace tfx {

class ProgressWindow;

class BudgetReport
{
public:
    BudgetReport(
        ProgramState &state, DocumentCommands &documents, UserInterface &ui, QWidget *parent = nullptr);

    // Runs the whole report once (TFXREPORT).
    void run();

    // What the last run's Print did.
    PagePrinter::Outcome lastPrint() const { return m_lastPrint; }
    // Timer events that printed bands during the last run.
    int timerSlices() const { return m_timerSlices; }

    // The bytes that count as 100 % on the thermometer (RECORDSTOPROCESS).
    static constexpr std::int32_t kRecordsToProcess = 10000;
    // Detail bands printed per timer event at most (RECORDSPERCYCLE).
    static constexpr std::int32_t kRecordsPerCycle = 1000;

private:
    void windowOpened();
    void timerTick();
    void cancelAccepted();
    // Reads one record and moves the thermometer (GETNEXTRECORD).
    void readNextRecord();
    // Gives the document back and sets the program's response (PROCEDURERETURN).
    void finishReport();
    // Runs the preview window over the pages; its answer becomes the program's.
    void showPreview();
    void closeProgressWindow();

    ProgramState &m_state;
    DocumentCommands &m_documents;
    UserInterface &m_ui;
    QWidget *m_parent;
    PagePrinter m_printer;
    PagePrinter::Outcome m_lastPrint = PagePrinter::Outcome::NotPrinted;
    int m_timerSlices = 0;

    // The state of one run, set up again by each run().
    // The run's answer so far; between records Cancelled until the read runs out (LOCALRESPONSE).
    ReportResponse m_response = ReportResponse::Cancelled;
    // The document borrowed for the run, until finishReport gives it back (FILESOPENED).
    std::optional<DocumentCommands::Borrowed> m_document;
    std::int32_t m_recordsProcessed = 0; // bytes of the records read so far (RECORDSPROCESSED)
    std::uint8_t m_percentProgress = 0; // 0 to 100 (PERCENTPROGRESS)
    std::uint8_t m_thermometerShown = 0; // the percentage the bar shows (PROGRESS:THERMOMETER)
    // The finished pages' image names in page order (PRINTPREVIEWQUEUE), one per page (PRINTPREVIEWIMAGE).
    QStringList m_previewQueue;
    PageImages m_images;
    ReportEngine m_engine; // the open report layout (REPORT)
    BudgetRecord m_record; // the document's record buffer as the read fills it
    BudgetResults m_results;
    FilteredRead *m_read = nullptr;
    QPointer<ProgressWindow> m_progressWindow; // (PROGRESSWINDOW)
};

} // namespace tfx
