// Undo and redo of saved changes: the records and line names as they were before each save, in words.
#pragma once

#include "budget/BudgetRecord.h"
#include "labels/Labels.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace tfx {

// One history per document. A step keeps only the bytes its save changed, yet taking a step back
// restores exactly what the document held before that save, whatever fields the save changed.
class RecordHistory
{
    Q_DECLARE_TR_FUNCTIONS(RecordHistory)

public:
    static constexpr std::size_t kMaxSteps = 1000;

    // Starts a new history at the record and the line names (empty for none) the document holds now
    // (start-up, New, Open, Save As).
    void reset(const BudgetRecord &saved, const QByteArray &names = {});
    // A save wrote `saved`. When it differs from the record saved before, that record becomes the step
    // Undo goes back to and the redo side is dropped; returns whether a step was added. Beyond
    // kMaxSteps the oldest step is forgotten.
    bool recordSaved(const BudgetRecord &saved);
    // The document was read again (after the report). The history goes on when the document still holds
    // the record saved last, and starts again at `read` when it does not: its steps would no longer
    // lead back from what the document holds.
    void reread(const BudgetRecord &read);
    // The document's own line names were stored as `names` (empty: removed). When they differ from the
    // ones saved before, those become a step as a record does; returns whether a step was added.
    bool namesSaved(const QByteArray &names);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    std::size_t undoSteps() const { return m_undo.size(); }
    std::size_t redoSteps() const { return m_redo.size(); }

    // One step back or forward: the record to show and save (it is then the record saved last), or
    // nothing when there is no step to take. A step of the line names gives the record as it stands and
    // changes lastSavedNames(), which are then the names to keep.
    std::optional<BudgetRecord> undo();
    std::optional<BudgetRecord> redo();

    // What Undo and Redo would do, in the user's words: "Undo Rent: $450.50 → $500.00",
    // "Redo Grocery need"; just "Undo" or "Redo" when there is nothing to take back.
    QString undoText(const Labels &labels) const;
    QString redoText(const Labels &labels) const;

    const BudgetRecord &lastSaved() const { return m_saved; }
    const QByteArray &lastSavedNames() const { return m_savedNames; }
    // Memory held by the history: the record saved last and what each step keeps.
    std::size_t bytesHeld() const;

private:
    // The bytes one save changed, as runs of [offset, length, the bytes of the record before XOR
    // after]: the same step turns either record into the other, so it serves Undo and Redo alike. A
    // step of the line names keeps the names on its other side instead, swapped as it is taken.
    struct Step
    {
        std::vector<std::uint8_t> runs;
        bool names = false;
        QByteArray otherNames;
    };
    using Steps = std::deque<Step>; // the step to take next last

    static std::vector<std::uint8_t> stepBetween(const BudgetRecord &a, const BudgetRecord &b);
    static BudgetRecord applied(const Step &step, const BudgetRecord &record);
    // Takes the last step of `from` from the record saved last, and keeps it on `to` to come back by.
    std::optional<BudgetRecord> take(Steps &from, Steps &to);
    // The change the last step of `steps` makes, named from where the history stands.
    QString nextChange(const Steps &steps, bool forward, const Labels &labels) const;

    BudgetRecord m_saved;
    QByteArray m_savedNames;
    Steps m_undo; // oldest first
    Steps m_redo;
};

// Names the change from `before` to `after` by the lines' labels and the values through the sheet's
// pictures: "Rent: $450.50 → $500.00", "Grocery need", "Car 1 rate: 18.00% → 19.00%", or, when several
// fields changed, "3 changes (Rent, Grocery need, Income)". The values follow the labels' number
// format, as the sheet does: "Rent: 450,50 € → 500,00 €" under de_DE.
QString describeChange(const BudgetRecord &before, const BudgetRecord &after, const Labels &labels);

} // namespace tfx
