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

    // Fixed figures of the read (RECORDSTOPROCESS, RECORDSPERCYCLE).
    static constexpr std::int32_t kRecordsToProcess = 10000;
    static constexpr std::int32_t kRecordsPerCycle = 1000;

private:
    void windowOpened();
    void timerTick();
    void cancelAccepted();
    // Reads one record and moves the thermometer (GETNEXTRECORD).
    void readNextRecord();
    // Gives the document back and sets the program's response (PROCEDURERETURN).
    void finishReport();
    // Runs the preview window over the pages (REPORTPREVIEW).
    void showPreview();
    void closeProgressWindow();

    ProgramState &m_state;
    DocumentCommands &m_documents;
    UserInterface &m_ui;
    QWidget *m_parent;
    PagePrinter m_printer;
    PagePrinter::Outcome m_lastPrint = PagePrinter::Outcome::NotPrinted;
    int m_timerSlices = 0;

    // Procedure state, local to one call (LOCALRESPONSE, RECORDSPROCESSED, PERCENTPROGRESS,
    // PROGRESSTHERMOMETER, PRINTPREVIEWQUEUE, REPORT, PROGRESSWINDOW).
    ReportResponse m_response = ReportResponse::Cancelled;
    // The document borrowed for the run, until finishReport gives it back (FILESOPENED).
    std::optional<DocumentCommands::Borrowed> m_document;
    std::int32_t m_recordsProcessed = 0;
    std::uint8_t m_percentProgress = 0;
    std::uint8_t m_thermometerShown = 0;
    QStringList m_previewQueue;
    PageImages m_images;
    ReportEngine m_engine;
    BudgetRecord m_record; // the document's record buffer as the read fills it
    BudgetResults m_results;
    FilteredRead *m_read = nullptr;
    QPointer<ProgressWindow> m_progressWindow;
};

} // namespace tfx
