// The budget sheet window: menus and controls built from the window tables, bound to the program state.
#pragma once

#include "controller/ProgramView.h"
#include "controller/SheetDispatch.h"
#include "messages/ui/DialogUnits.h"

#include <QHash>
#include <QMainWindow>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QTimer;
class QScrollArea;

namespace tfx {

class Controller;
class SheetEntry;
class SheetPlanLine;
struct Answer;
struct ControlDef;
struct ProgramState;
struct TypedEntry;

// Kept free of the record headers: moc cannot read <compare>.

// The window shows the controller's state and sends it every command and entry event; it redraws when
// the controller says what changed.
class BudgetSheetWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit BudgetSheetWindow(Controller &controller, QWidget *parent = nullptr);
    ~BudgetSheetWindow() override;

    // Shows anew what the controller says changed (ViewChange values or-ed together).
    void showChanges(unsigned changes);
    // Redraws every control from the program state.
    void redisplay();

    QAction *debtPlanItem() const { return m_debtPlanItem; }
    // Texts without the mnemonic ("Undo Rent: $450.50 → $500.00"); a disabled item does not take its key.
    void setEditItems(const QString &undoText, bool canUndo, const QString &redoText, bool canRedo);
    QAction *undoItem() const { return m_undoItem; }
    QAction *redoItem() const { return m_redoItem; }
    // The entry with the window's focus, or null when the focus is elsewhere.
    SheetEntry *focusedEntry() const;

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
    // The document's file changed on disk: the focused entry's typed text goes to the controller, which
    // asks the user what becomes of it.
    void documentChangedOutside();

    // The next close request is let through (shutdown), instead of going to the controller.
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
    // The line under the income's last row that says when the debts are paid off with interest; a
    // click on it opens the plan, as Ctrl+L does.
    void buildPlanLine();
    void placePlanLine();
    void showPlanLine();
    QWidget *createControl(const ControlDef &def);
    int naturalWidth(const ControlDef &def, QWidget *widget) const;
    // A menu command: the focused entry's typed text goes with it.
    void send(Command command);
    // The typed text of `entry`, when it has one.
    static std::optional<TypedEntry> typedIn(const SheetEntry *entry);
    // What the window does with an answer: the text typed into `entry` shown as taken or refused.
    void act(SheetEntry *entry, const std::optional<TypedEntry> &typed, const Answer &answer);
    void updateEditItems();
    // The File menu's list of the budgets opened last, from the controller.
    void updateRecentItems();
    void openRecent(int index);
    bool moveAlongColumn(QWidget *from, const QKeyEvent &key);
    void showRefusal(QWidget *entry, const QString &message);
    void placeRefusalNote(const QWidget *entry);
    QSize refusalNoteSize(int width) const;

    Controller &m_controller;
    const ProgramState &m_state;
    QFont m_windowFont;
    DialogUnits m_units;
    QAction *m_undoItem = nullptr;
    QAction *m_redoItem = nullptr;
    QAction *m_debtPlanItem = nullptr;
    QAction *m_recentSeparator = nullptr;
    std::vector<QAction *> m_recentItems;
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
    QLabel *m_planLine = nullptr;
    std::unique_ptr<SheetPlanLine> m_planLineText;
};

} // namespace tfx
