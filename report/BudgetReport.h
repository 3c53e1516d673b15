// TFXREPORT: reads the document, lays out the budget report, previews it and prints it on request.
#pragma once

#include "budget/BudgetRecord.h"
#include "budget/DocumentCommands.h"
#include "budget/ProgramState.h"
#include "messages/UserInterface.h"
#include "report/FilteredRead.h"
#include "report/PageImages.h"
#include "report/PagePrinter.h"
#include "report/ReportEngine.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>

class QWidget;

namespace tfx {

class ProgressWindow;
class ReportPreview;

class BudgetReport
{
public:
    BudgetReport(
        ProgramState &state, DocumentCommands &documents, UserInterface &ui, QWidget *parent = nullptr);

    void TFXREPORT();

    // Where pages go when the user chooses Print; tests point its printer lookup elsewhere.
    PagePrinter &printer() { return m_printer; }
    PagePrinter::Outcome lastPrint() const { return m_lastPrint; }
    // Timer events that printed bands during the last run.
    int timerSlices() const { return m_timerSlices; }

    // Called once each window is up, before its event loop runs (tests press its buttons from here).
    std::function<void(ProgressWindow &)> progressOpened;
    std::function<void(ReportPreview &)> previewOpened;

    // Fixed figures of the read.
    static constexpr std::int32_t RECORDSTOPROCESS = 10000;
    static constexpr std::int32_t RECORDSPERCYCLE = 1000;

private:
    void windowOpened();
    void timerTick();
    void cancelAccepted();
    void GETNEXTRECORD();
    void VALIDATERECORD();
    void PROCEDURERETURN();
    void REPORTPREVIEW();
    void closeProgressWindow();

    ProgramState &m_state;
    DocumentCommands &m_documents;
    UserInterface &m_ui;
    QWidget *m_parent;
    PagePrinter m_printer;
    PagePrinter::Outcome m_lastPrint = PagePrinter::Outcome::NotPrinted;
    int m_timerSlices = 0;

    // Procedure state, local to one call.
    std::int32_t LOCALRESPONSE = 2;
    bool FILESOPENED = false;
    std::int32_t RECORDSPROCESSED = 0;
    std::uint8_t PERCENTPROGRESS = 0;
    std::uint8_t PROGRESSTHERMOMETER = 0;
    std::uint8_t RECORDSTATUS = 0;
    QStringList PRINTPREVIEWQUEUE;
    PageImages m_images;
    ReportEngine REPORT;
    BudgetRecord m_record; // the document's record buffer as the read fills it
    BudgetResults m_results;
    FilteredRead *m_read = nullptr;
    QPointer<ProgressWindow> PROGRESSWINDOW;
};

} // namespace tfx
