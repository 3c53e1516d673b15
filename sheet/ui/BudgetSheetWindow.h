// The budget sheet window: menus and controls built from the window tables, bound to the program state.
#pragma once

#include "controller/SheetDisplay.h"
#include "messages/ui/DialogUnits.h"
#include "sheet/SheetDispatch.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QTimer;
class QScrollArea;

namespace tfx {

class SheetEntry;
struct ControlDef;
struct ProgramState;

// Kept free of the record headers: moc cannot read <compare>.

class BudgetSheetWindow : public QMainWindow, public SheetDisplay
{
    Q_OBJECT
public:
    using EventHandler = std::function<void(int control, SheetEvent event)>;

    explicit BudgetSheetWindow(ProgramState &state, QWidget *parent = nullptr);
    ~BudgetSheetWindow() override;

    // Every menu item and control event goes to `handler`.
    void setEventHandler(EventHandler handler) { m_handler = std::move(handler); }
    // The two help items are served without the dispatch.
    void setHelpHandlers(std::function<void()> contents, std::function<void()> search);
    // "Debt-Free Plan..." is served without the dispatch too.
    void setDebtPlanHandler(std::function<void()> handler);
    QAction *debtPlanItem() const { return m_debtPlanItem; }
    // "Currency and Number Format..." is served without the dispatch too.
    void setNumberFormatHandler(std::function<void()> handler) { m_numberFormat = std::move(handler); }
    // Help > "Open the Example Budget", likewise without a number of the window definition.
    void setExampleHandler(std::function<void()> example) { m_exampleBudget = std::move(example); }

    // The Edit menu's items are served without the dispatch too; `aboutToShow` runs as the menu opens.
    struct EditHandlers
    {
        std::function<void()> undo;
        std::function<void()> redo;
        std::function<void()> aboutToShow;
    };
    void setEditHandlers(EditHandlers handlers) { m_editHandlers = std::move(handlers); }
    // Texts without the mnemonic ("Undo Rent: $450.50 → $500.00"); a disabled item does not take its key.
    void setEditItems(const QString &undoText, bool canUndo, const QString &redoText, bool canRedo);
    QAction *undoItem() const { return m_undoItem; }
    QAction *redoItem() const { return m_redoItem; }
    // The entry with the window's focus, or null when the focus is elsewhere.
    SheetEntry *focusedEntry() const;

    void setTitle(const QString &title) override;
    void redisplay() override;
    bool takeFocusedEntry() override;

    const DialogUnits &dialogUnits() const { return m_units; }
    // Sets every control listed in the base layout from its base box x K (thousandths), truncated.
    void placeControls(int kThousandths);
    // Width of the sheet's client area in pixels.
    int clientWidth() const;

    QWidget *control(int number) const;
    QWidget *control(const QString &useName) const;
    QAction *menuItem(int number) const;
    QScrollArea *scrollArea() const { return m_scroll; }
    QWidget *canvas() const { return m_canvas; }

    // The sheet opens ready for typing: the first control has the focus and its text selected, as Tab
    // would leave it.
    void focusFirstControl();

    // The next close request is let through (shutdown), instead of going to the dispatch.
    void allowClose() { m_closeAllowed = true; }
    // The last refused entry text and why, as the user was told it.
    QString lastRefusal() const { return m_lastRefusal; }
    // The note beside the entry that tells why a value was refused; hidden when there is none.
    QLabel *refusalNote() const { return m_refusalNote; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildControls();
    QWidget *createControl(const ControlDef &def);
    int naturalWidth(const ControlDef &def, QWidget *widget) const;
    void post(int control, SheetEvent event);
    bool moveAlongColumn(QWidget *from, const QKeyEvent &key);
    void showRefusal(QWidget *entry, const QString &message);
    void placeRefusalNote(const QWidget *entry);
    QSize refusalNoteSize(int width) const;

    ProgramState &m_state;
    QFont m_windowFont;
    DialogUnits m_units;
    EventHandler m_handler;
    std::function<void()> m_helpContents;
    std::function<void()> m_helpSearch;
    EditHandlers m_editHandlers;
    QAction *m_undoItem = nullptr;
    QAction *m_redoItem = nullptr;
    std::function<void()> m_debtPlan;
    QAction *m_debtPlanItem = nullptr;
    std::function<void()> m_numberFormat;
    std::function<void()> m_exampleBudget;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_canvas = nullptr;
    std::vector<QWidget *> m_controls; // index = number - 12
    std::vector<QAction *> m_menuItems; // index = number
    std::vector<QWidget *> m_focusOrder; // the controls that take the focus, in window order
    struct ColumnMove
    {
        QWidget *up = nullptr;
        QWidget *down = nullptr;
    };
    QHash<QWidget *, ColumnMove> m_columnMoves; // Up, Down and Enter, as the columns run on the screen
    bool m_closeAllowed = false;
    QString m_lastRefusal;
    QLabel *m_refusalNote = nullptr;
    QTimer *m_refusalTimer = nullptr;
};

} // namespace tfx
