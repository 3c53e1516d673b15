// Builds the budget sheet from its tables, shows the variables and reports events to the dispatch.
#include "sheet/ui/BudgetSheetWindow.h"

#include "budget/Pictures.h"
#include "controller/Controller.h"
#include "controller/ProgramState.h"
#include "controller/SheetBindings.h"
#include "controller/SheetControls.h"
#include "labels/RecentBudgets.h"
#include "plan/PlanModel.h"
#include "sheet/SheetAccessibility.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetPlanLine.h"
#include "sheet/ui/SheetEntry.h"
#include "sheet/ui/TextStyles.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

// The pictures live in the library's resources, which a static library must register itself.
static void initSheetResources()
{
    Q_INIT_RESOURCE(tallyfox);
}

namespace tfx {

namespace {

// A numbered item goes to the controller as the command of its number; the others (Undo, Redo, the plan,
// the number format, help and the example) have no use name and no number, only their command.
enum class ItemKind { Numbered, Separator, Unnumbered };

struct MenuRow
{
    int number; // 0: the menu has no number
    const char *useName;
    const char *text;
};

struct MenuItemRow
{
    int menu; // index into kMenus
    ItemKind kind;
    int number;
    const char *useName;
    const char *text;
    QKeySequence::StandardKey key = QKeySequence::UnknownKey; // the desktop's usual key for the command
    const char *fallbackKey = ""; // where the desktop has none
    Command command = Command::Exit; // of an unnumbered item
};

using Key = QKeySequence;

const MenuRow kMenus[] = {
    {MenuFile, "?FILE", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&File")},
    {0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Edit")},
    {0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Report")},
    {0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Customize Labels")},
    {MenuHelp, "?HELP", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Help")},
};

const MenuItemRow kMenuItems[] = {
    {0, ItemKind::Numbered, MenuFileNew, "?FILENEW",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&New Tallyfox File..."), Key::New, "Ctrl+N"},
    {0, ItemKind::Numbered, MenuFileOpen, "?FILEOPEN",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Open Tallyfox File ..."), Key::Open, "Ctrl+O"},
    {0, ItemKind::Numbered, MenuFileSaveAs, "?FILESAVEAS",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Save Tallyfox File As ..."), Key::SaveAs,
        "Ctrl+Shift+S"},
    {0, ItemKind::Separator, 0, "", ""},
    {0, ItemKind::Numbered, MenuFileExit, "?FILEEXIT", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "E&xit"),
        Key::Quit, "Ctrl+Q"},
    // Undo and Redo are the sheet's own, outside the window definition: no use names, no control
    // numbers. Their keys are set with them, the same on every desktop.
    {1, ItemKind::Unnumbered, 0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Undo"), Key::UnknownKey,
        "", Command::Undo},
    {1, ItemKind::Unnumbered, 0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Redo"), Key::UnknownKey,
        "", Command::Redo},
    {2, ItemKind::Numbered, MenuReport, "?TFXREPORT",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Print Tallyfox Report"), Key::Print, "Ctrl+P"},
    {2, ItemKind::Unnumbered, 0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Debt-Free Plan..."),
        Key::UnknownKey, "Ctrl+L", Command::DebtPlan},
    {2, ItemKind::Unnumbered, 0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Print Budget Details..."),
        Key::UnknownKey, "", Command::BudgetDetails},
    {3, ItemKind::Numbered, MenuCustomExpense, "?CUSTOMEXPENSEFIELDS",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Set up Custom Expense Labels")},
    {3, ItemKind::Numbered, MenuCustomDebt, "?CUSTOMDEBTFIELDS",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Set up Custom Debt Labels")},
    {3, ItemKind::Unnumbered, 0, "",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Currency and Number Format..."), Key::UnknownKey, "",
        Command::NumberFormat},
    {4, ItemKind::Unnumbered, 0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "How to Use Tallyfox ..."),
        Key::HelpContents, "F1", Command::HelpContents},
    {4, ItemKind::Unnumbered, 0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Search Tallyfox Help..."),
        Key::UnknownKey, "", Command::HelpSearch},
    {4, ItemKind::Unnumbered, 0, "", QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "Open the Example Budget"),
        Key::UnknownKey, "", Command::ExampleBudget},
    {4, ItemKind::Separator, 0, "", ""},
    {4, ItemKind::Numbered, MenuHomePage, "?TALLYFOX",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "&Go to Tallyfox Home Page...")},
    {4, ItemKind::Separator, 0, "", ""},
    {4, ItemKind::Separator, 0, "", ""},
    {4, ItemKind::Numbered, MenuHelpAbout, "?HELPABOUT",
        QT_TRANSLATE_NOOP("tfx::BudgetSheetWindow", "About Tallyfox ...")},
};

constexpr int kIncomeEntryWidth = 60; // dialog units; the base layout leaves the income entry's width alone
constexpr int kCanvasMargin = 5; // dialog units right of and below the arrangement
constexpr int kRefusalNoteWidth = 160; // dialog units
constexpr int kRefusalNoteMilliseconds = 8000;
constexpr int kSectionEdge = 6; // pixels of a section picture's shaded edge

void paintSection(QWidget *widget, Section section)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, sectionColor(section));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void applyStyle(QWidget *widget, TextStyle style, const QFont &plainFont)
{
    widget->setFont(styleFont(style, plainFont));
    const QColor color = styleColor(style);
    if (color.isValid())
        setTextColour(widget, color);
}

} // namespace

BudgetSheetWindow::BudgetSheetWindow(Controller &controller, QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_controller(controller)
    , m_state(controller.state())
    , m_windowFont(windowFont())
    , m_units(m_windowFont)
{
    initSheetResources();
    setObjectName(QStringLiteral("BudgetSheet"));
    setFont(m_windowFont);
    buildMenus();

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("SheetScrollArea"));
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("SheetCanvas"));
    m_canvas->setPalette(sheetPalette());
    m_refusalNote = new QLabel(m_canvas);
    m_refusalNote->setObjectName(QStringLiteral("RefusalNote"));
    m_refusalNote->setTextFormat(Qt::PlainText);
    m_refusalNote->setWordWrap(true);
    m_refusalNote->setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; color: black; "
                                                "border: 1px solid #7D8CA3; padding: 2px; }"));
    m_refusalNote->hide();
    m_refusalTimer = new QTimer(this);
    m_refusalTimer->setSingleShot(true);
    m_refusalTimer->setInterval(kRefusalNoteMilliseconds);
    connect(m_refusalTimer, &QTimer::timeout, m_refusalNote, &QWidget::hide);
    buildControls();
    buildPlanLine();
    m_scroll->setWidget(m_canvas);
    setCentralWidget(m_scroll);

    // On every screen the sheet shows the scaled arrangement; the overlapping positions of the
    // window definition are never used.
    placeControls(kResolutionK);
    BudgetSheetWindow::redisplay();
}

BudgetSheetWindow::~BudgetSheetWindow() = default;

void BudgetSheetWindow::buildMenus()
{
    m_menuItems.assign(MenuHelpAbout + 1, nullptr);
    std::vector<QMenu *> menus;
    for (const MenuRow &row : kMenus) {
        QMenu *menu = menuBar()->addMenu(tr(row.text));
        menu->setObjectName(QString::fromLatin1(row.useName));
        // The Help menu shows two separators in a row.
        menu->setSeparatorsCollapsible(false);
        if (row.number)
            menu->menuAction()->setProperty("controlNumber", row.number);
        menus.push_back(menu);
    }
    for (const MenuItemRow &row : kMenuItems) {
        QMenu *menu = menus[static_cast<std::size_t>(row.menu)];
        if (row.kind == ItemKind::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(tr(row.text));
        // The menu shows the key beside the item, and the key triggers the same action.
        QList<QKeySequence> keys = QKeySequence::keyBindings(row.key);
        if (keys.isEmpty() && *row.fallbackKey)
            keys.append(QKeySequence(QString::fromLatin1(row.fallbackKey)));
        action->setShortcuts(keys);
        if (row.kind == ItemKind::Numbered) {
            action->setObjectName(QString::fromLatin1(row.useName));
            action->setProperty("controlNumber", row.number);
            m_menuItems[static_cast<std::size_t>(row.number)] = action;
            if (const std::optional<Command> command = menuCommand(row.number))
                connect(action, &QAction::triggered, this, [this, c = *command] { send(c); });
            continue;
        }
        const Command command = row.command;
        connect(action, &QAction::triggered, this, [this, command] { send(command); });
        switch (command) {
        case Command::Undo:
            m_undoItem = action;
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
            action->setEnabled(false);
            // The texts say what would be taken back at the moment the menu opens.
            connect(menu, &QMenu::aboutToShow, this, &BudgetSheetWindow::updateEditItems);
            break;
        case Command::Redo:
            m_redoItem = action;
            action->setShortcuts(
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
            action->setEnabled(false);
            break;
        case Command::DebtPlan:
            action->setObjectName(QStringLiteral("DebtFreePlan"));
            m_debtPlanItem = action;
            break;
        case Command::BudgetDetails:
            action->setObjectName(QStringLiteral("BudgetDetails"));
            break;
        case Command::NumberFormat:
            action->setObjectName(QStringLiteral("NumberFormat"));
            break;
        case Command::ExampleBudget:
            action->setObjectName(QStringLiteral("OpenExampleBudget"));
            break;
        default:
            break;
        }
    }
    // A budget whose income is 0 prints nothing, not even a message; the sheet has no status bar, so
    // the item itself says it, lest it be taken for a dead key.
    if (QAction *report = m_menuItems[MenuReport]) {
        report->setToolTip(tr("Prints nothing while the Monthly Income is 0: type the income first."));
        for (QMenu *menu : menus)
            menu->setToolTipsVisible(menu->actions().contains(report));
    }
    // The budgets opened last, after the File menu's own items; shown once there are any. Without a
    // status bar the full path is the tooltip as well as the status tip.
    QMenu *file = menus.front();
    m_recentSeparator = file->addSeparator();
    m_recentSeparator->setObjectName(QStringLiteral("RecentBudgetsSeparator"));
    for (int i = 0; i < RecentBudgets::kMost; ++i) {
        QAction *item = file->addAction(QString());
        item->setObjectName(QStringLiteral("RecentBudget%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, i] { openRecent(i); });
        m_recentItems.push_back(item);
    }
    file->setToolTipsVisible(true);
    updateRecentItems();
}

void BudgetSheetWindow::updateRecentItems()
{
    const QStringList &paths = m_controller.recentBudgets();
    m_recentSeparator->setVisible(!paths.isEmpty());
    for (int i = 0; i < int(m_recentItems.size()); ++i) {
        QAction *item = m_recentItems[std::size_t(i)];
        item->setVisible(i < paths.size());
        if (i >= paths.size())
            continue;
        const QString path = QDir::toNativeSeparators(paths.at(i));
        // An "&" in a file name is shown, not taken for the mnemonic, which is the item's number.
        QString name = QFileInfo(paths.at(i)).fileName();
        item->setText(
            QStringLiteral("&%1 %2").arg(i + 1).arg(name.replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setStatusTip(path);
        item->setToolTip(path);
    }
}

void BudgetSheetWindow::openRecent(int index)
{
    SheetEntry *entry = focusedEntry();
    const std::optional<TypedEntry> typed = typedIn(entry);
    act(entry, typed, m_controller.openRecent(index, typed));
}

void BudgetSheetWindow::send(Command command)
{
    SheetEntry *entry = focusedEntry();
    // Reached from the menu while an entry still has typing of its own: that goes first, as Ctrl+Z in
    // the entry would do.
    if (command == Command::Undo && entry && entry->isUndoAvailable()) {
        entry->undo();
        return;
    }
    if (command == Command::Redo && entry && entry->isRedoAvailable()) {
        entry->redo();
        return;
    }
    const std::optional<TypedEntry> typed = typedIn(entry);
    act(entry, typed, m_controller.run(command, typed));
}

void BudgetSheetWindow::documentChangedOutside()
{
    SheetEntry *entry = focusedEntry();
    const std::optional<TypedEntry> typed = typedIn(entry);
    act(entry, typed, m_controller.outsideChange(typed));
}

std::optional<TypedEntry> BudgetSheetWindow::typedIn(const SheetEntry *entry)
{
    if (!entry)
        return std::nullopt;
    const std::optional<QString> text = entry->typedText();
    if (!text)
        return std::nullopt;
    return TypedEntry {entry->property("controlNumber").toInt(), *text};
}

void BudgetSheetWindow::act(SheetEntry *entry, const std::optional<TypedEntry> &typed, const Answer &answer)
{
    if (!entry || !typed)
        return;
    if (answer.backToEntry)
        entry->refuseForCorrection(answer.refusal);
    else if (!answer.refusal.isEmpty())
        entry->refuse(typed->text, answer.refusal);
    else if (answer.typedTaken)
        entry->taken();
}

void BudgetSheetWindow::showChanges(unsigned changes)
{
    if (changes & NumberFormatChanged) {
        placeControls(kResolutionK);
        changes |= FiguresChanged;
    }
    if (changes & FiguresChanged)
        redisplay();
    if (changes & TitleChanged)
        setWindowTitle(m_controller.title());
    if (changes & HistoryChanged)
        updateEditItems();
    if (changes & RecentChanged)
        updateRecentItems();
}

void BudgetSheetWindow::updateEditItems()
{
    const SheetEntry *entry = focusedEntry();
    const bool typingToUndo = entry && entry->isUndoAvailable();
    const bool typingToRedo = entry && entry->isRedoAvailable();
    const RecordHistory &history = m_controller.history();
    setEditItems(typingToUndo ? tr("Undo Typing") : history.undoText(m_state.labels),
        typingToUndo || history.canUndo(),
        typingToRedo ? tr("Redo Typing") : history.redoText(m_state.labels),
        typingToRedo || history.canRedo());
}

void BudgetSheetWindow::setEditItems(
    const QString &undoText, bool canUndo, const QString &redoText, bool canRedo)
{
    // The texts name labels the user chose: an "&" in them is shown, not taken for a mnemonic.
    const auto itemText = [](QString text) {
        return QStringLiteral("&") + text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    m_undoItem->setText(itemText(undoText));
    m_undoItem->setEnabled(canUndo);
    m_redoItem->setText(itemText(redoText));
    m_redoItem->setEnabled(canRedo);
}

SheetEntry *BudgetSheetWindow::focusedEntry() const
{
    // The entry keeps being the window's focus while its menu is open.
    return qobject_cast<SheetEntry *>(focusWidget());
}

void BudgetSheetWindow::buildControls()
{
    const auto controls = sheetControls();
    m_controls.reserve(controls.size());
    for (const ControlDef &def : controls) {
        QWidget *widget = createControl(def);
        widget->setObjectName(def.useName);
        widget->setProperty("controlNumber", def.number);
        m_controls.push_back(widget);
        if (def.kind == ControlKind::Entry || def.kind == ControlKind::NeedBox) {
            widget->installEventFilter(this);
            m_focusOrder.push_back(widget);
        }
    }
    // The section pictures lie behind every other control, and the fixed captions above the values,
    // whose pictures may reach into a caption's box with leading blanks.
    for (const ControlDef &def : controls) {
        if (def.kind == ControlKind::Picture)
            control(def.number)->lower();
        else if (def.kind == ControlKind::Caption)
            control(def.number)->raise();
    }
    // Tab follows the window order.
    for (std::size_t i = 1; i < m_focusOrder.size(); ++i)
        QWidget::setTabOrder(m_focusOrder[i - 1], m_focusOrder[i]);
    // The arrows follow the columns as the sheet shows them.
    for (const std::vector<QString> &column : columnOrders()) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            ColumnMove &move = m_columnMoves[control(column[i])];
            move.up = i > 0 ? control(column[i - 1]) : nullptr;
            move.down = i + 1 < column.size() ? control(column[i + 1]) : nullptr;
        }
    }
}

QWidget *BudgetSheetWindow::createControl(const ControlDef &def)
{
    switch (def.kind) {
    case ControlKind::Caption:
    case ControlKind::Value: {
        auto *label = new QLabel(m_canvas);
        label->setTextFormat(Qt::PlainText);
        label->setText(def.binding == Binding::None ? captionText(def) : QString());
        // Text sits at the top of its box, as a static text of the window definition does.
        label->setAlignment((def.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        applyStyle(label, def.style, m_windowFont);
        paintSection(label, def.section);
        return label;
    }
    case ControlKind::Picture: {
        auto *picture = new QLabel(m_canvas);
        picture->setPixmap(QPixmap(def.text));
        picture->setScaledContents(true);
        return picture;
    }
    case ControlKind::Entry: {
        auto *entry = new SheetEntry([this, &def] { return displayText(def, m_state); }, m_canvas);
        connect(entry, &SheetEntry::refused, this,
            [this, entry](const QString &message) { showRefusal(entry, message); });
        connect(entry, &SheetEntry::stored, m_refusalNote, &QWidget::hide);
        connect(entry, &SheetEntry::left, this, [this, entry, &def](const QString &text) {
            const TypedEntry typed {def.number, text};
            act(entry, typed, m_controller.entryAccepted(typed));
        });
        return entry;
    }
    case ControlKind::NeedBox: {
        auto *box = new QCheckBox(m_canvas);
        paintSection(box, def.section);
        // Redisplays block the signal, so only the user's tick or clear arrives here.
        connect(box, &QCheckBox::toggled, this,
            [this, &def](bool ticked) { m_controller.needToggled(def.number, ticked); });
        return box;
    }
    }
    return new QWidget(m_canvas);
}

int BudgetSheetWindow::naturalWidth(const ControlDef &def, QWidget *widget) const
{
    switch (def.kind) {
    case ControlKind::Value: {
        // A value is as wide as its picture filled with its widest characters: digits, or the "#" of
        // a number too wide for it.
        const QFontMetrics metrics(widget->font());
        const int characters = pictureWidth(def.picture, m_state.numbers);
        int widest = 0;
        for (const QChar fill : {QLatin1Char('0'), QLatin1Char('#'), QLatin1Char('$')})
            widest = std::max(widest, metrics.horizontalAdvance(QString(characters, fill)));
        // A currency sign's glyphs may be wider than as many digits ("CHF"), and a sign of another
        // script brings its own font, in which the digits and blanks beside it are laid out too ("៛").
        if (def.picture == Picture::Money15 || def.picture == Picture::Money17) {
            for (const bool negative : {false, true}) {
                const qsizetype room = characters - m_state.numbers.currency(QString(), negative).size();
                for (const QChar fill : {QLatin1Char('0'), QLatin1Char(' ')})
                    widest = std::max(widest,
                        metrics.horizontalAdvance(
                            m_state.numbers.currency(QString(std::max<qsizetype>(0, room), fill), negative)));
            }
        }
        return widest + 2;
    }
    case ControlKind::Entry:
        return m_units.x(kIncomeEntryWidth);
    case ControlKind::Caption:
        // A caption that comes and goes keeps the room of its text; a column header has room for the
        // currency sign it shows.
        if (def.binding != Binding::None)
            return QFontMetrics(widget->font()).horizontalAdvance(captionText(def)) + 2;
        return std::max(widget->sizeHint().width(),
            QFontMetrics(widget->font()).horizontalAdvance(displayText(def, m_state)) + 2);
    case ControlKind::NeedBox:
    case ControlKind::Picture:
        break;
    }
    return widget->sizeHint().width();
}

void BudgetSheetWindow::placeControls(int kThousandths)
{
    struct Placed
    {
        const ControlDef *def;
        QWidget *widget;
        QRect rect;
    };
    std::vector<Placed> placed;
    QRect sectionArea[3];
    for (const LayoutBox &box : scaledLayout(kThousandths)) {
        const ControlDef *found = findControl(box.useName);
        if (!found)
            continue;
        QWidget *widget = control(found->number);
        QRect rect = m_units.rect(box.x, box.y, 0, box.height);
        rect.setWidth(box.width >= 0 ? m_units.x(box.width) : naturalWidth(*found, widget));
        if (found->kind == ControlKind::Picture)
            sectionArea[static_cast<int>(found->section)] = rect;
        placed.push_back({found, widget, rect});
    }

    // A right-aligned value as wide as its widest text would run under a caption that follows it on
    // its row (" Months"): it keeps its right edge before that caption and grows to the left.
    for (Placed &p : placed) {
        if (p.def->kind != ControlKind::Value || !p.def->rightAligned)
            continue;
        for (const Placed &caption : placed) {
            if (caption.def->kind == ControlKind::Caption && caption.rect.intersects(p.rect)
                && caption.rect.left() > p.rect.left())
                p.rect.moveRight(caption.rect.left() - 1);
        }
    }

    // A value left-aligned at its place may run under the caption after it on its row ("Total Debt:"
    // with a long currency sign under "Monthly Interest Payment:"): that caption and the rest of the row
    // move right to clear it, and the sections grow to hold them below.
    for (const Placed &p : placed) {
        if (p.def->kind != ControlKind::Value || p.def->rightAligned)
            continue;
        for (const Placed &caption : placed) {
            if (caption.def->kind != ControlKind::Caption || !caption.rect.intersects(p.rect)
                || caption.rect.left() <= p.rect.left())
                continue;
            const int left = caption.rect.left();
            const int by = p.rect.right() + 1 - left;
            for (Placed &q : placed) {
                if (q.def->kind != ControlKind::Picture && q.rect.top() <= p.rect.bottom()
                    && q.rect.bottom() >= p.rect.top() && q.rect.left() >= left)
                    q.rect.translate(by, 0);
            }
        }
    }

    // The widest texts of the two sections on the right (the monthly interests and their total, or
    // their "#" fills) reach past the sections' edge: both sections grow to the right alike until
    // every text fits inside. The expense section has the others beside it; its texts stop inside.
    const auto index = [](Section section) { return static_cast<int>(section); };
    int rightEdge
        = std::max(sectionArea[index(Section::Income)].right(), sectionArea[index(Section::Debt)].right());
    for (const Placed &p : placed) {
        if ((p.def->kind == ControlKind::Value || p.def->kind == ControlKind::Caption)
            && p.def->section != Section::Expense)
            rightEdge = std::max(rightEdge, p.rect.right() + kSectionEdge);
    }
    for (const Section section : {Section::Income, Section::Debt})
        sectionArea[index(section)].setRight(rightEdge);

    QRect extent;
    for (Placed &p : placed) {
        const QRect &area = sectionArea[index(p.def->section)];
        if (p.def->kind == ControlKind::Picture) {
            p.rect = area;
        } else if ((p.def->kind == ControlKind::Value || p.def->kind == ControlKind::Caption)
            && area.isValid() && p.rect.right() > area.right() - kSectionEdge) {
            p.rect.setRight(std::max(p.rect.left(), area.right() - kSectionEdge));
        }
        p.widget->setGeometry(p.rect);
        extent |= p.rect;
    }
    placePlanLine();
    m_canvas->setFixedSize(
        extent.right() + 1 + m_units.x(kCanvasMargin), extent.bottom() + 1 + m_units.y(kCanvasMargin));
}

void BudgetSheetWindow::buildPlanLine()
{
    m_planLineText = std::make_unique<SheetPlanLine>();
    m_planLine = new QLabel(m_canvas);
    m_planLine->setObjectName(QStringLiteral("PlanLine"));
    m_planLine->setTextFormat(Qt::PlainText);
    m_planLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyStyle(m_planLine, TextStyle::IncomeCaption, m_windowFont);
    paintSection(m_planLine, Section::Income);
    m_planLine->setCursor(Qt::PointingHandCursor);
    m_planLine->setToolTip(tr("Opens the debt-free plan (Ctrl+L)"));
    // Not in the Tab order, which the window order fixes: the click leaves the focus where it was,
    // so the plan takes the value typed there as Ctrl+L does.
    m_planLine->setFocusPolicy(Qt::NoFocus);
    m_planLine->installEventFilter(this);
    m_planLine->hide();
}

void BudgetSheetWindow::placePlanLine()
{
    const LayoutBox box = scaleBox(planLineBox());
    QRect rect = m_units.rect(box.x, box.y, 0, box.height);
    // As far as the section's picture, which may have grown for wide amounts, leaves room inside its
    // shaded edge.
    const QRect section = control(QStringLiteral("?PANELTOT"))->geometry();
    rect.setRight(section.right() - kSectionEdge);
    rect.setBottom(std::min(rect.bottom(), section.bottom() - kSectionEdge));
    m_planLine->setGeometry(rect);
    m_planLine->raise();
}

void BudgetSheetWindow::showPlanLine()
{
    const QString text = m_planLineText->text(m_state, currentMonth());
    if (m_planLine->text() != text)
        m_planLine->setText(text);
    const AccessibleText spoken = planLineAccessibleText(text);
    if (m_planLine->accessibleName() != spoken.name)
        m_planLine->setAccessibleName(spoken.name);
    if (m_planLine->accessibleDescription() != spoken.description)
        m_planLine->setAccessibleDescription(spoken.description);
    m_planLine->setVisible(!text.isEmpty());
}

void BudgetSheetWindow::focusFirstControl()
{
    QWidget *first = m_focusOrder.front();
    first->setFocus(Qt::TabFocusReason);
    if (auto *entry = qobject_cast<QLineEdit *>(first))
        entry->selectAll();
}

int BudgetSheetWindow::clientWidth() const
{
    return width();
}

void BudgetSheetWindow::redisplay()
{
    const auto controls = sheetControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlDef &def = controls[i];
        QWidget *widget = m_controls[i];
        // A screen reader hears the line's label as the sheet shows it now.
        const AccessibleText spoken = accessibleText(def, m_state);
        if (widget->accessibleName() != spoken.name)
            widget->setAccessibleName(spoken.name);
        if (widget->accessibleDescription() != spoken.description)
            widget->setAccessibleDescription(spoken.description);
        switch (def.kind) {
        case ControlKind::Caption:
        case ControlKind::Value: {
            auto *label = static_cast<QLabel *>(widget);
            // The pictures pad and align left to right; an amount whose currency sign is written right
            // to left would else be laid out from the other side of its box and lose its digits.
            QString text = displayText(def, m_state);
            if (text.isRightToLeft())
                text.prepend(QChar(0x200E)); // LEFT-TO-RIGHT MARK
            if (label->text() != text)
                label->setText(text);
            break;
        }
        case ControlKind::Entry:
            static_cast<SheetEntry *>(widget)->showValue(displayText(def, m_state));
            break;
        case ControlKind::NeedBox: {
            auto *box = static_cast<QCheckBox *>(widget);
            const bool ticked = needTicked(def, m_state);
            if (box->isChecked() != ticked) {
                const QSignalBlocker blocker(box);
                box->setChecked(ticked);
            }
            break;
        }
        case ControlKind::Picture:
            break;
        }
    }
    showPlanLine();
}

QWidget *BudgetSheetWindow::control(int number) const
{
    if (number < kFirstControlNumber || number > kLastControlNumber)
        return nullptr;
    return m_controls[static_cast<std::size_t>(number - kFirstControlNumber)];
}

QWidget *BudgetSheetWindow::control(const QString &useName) const
{
    const ControlDef *def = findControl(useName);
    return def ? control(def->number) : nullptr;
}

QAction *BudgetSheetWindow::menuItem(int number) const
{
    if (number < 0 || number >= static_cast<int>(m_menuItems.size()))
        return nullptr;
    return m_menuItems[static_cast<std::size_t>(number)];
}

void BudgetSheetWindow::showRefusal(QWidget *entry, const QString &message)
{
    // A note on the sheet rather than a message box: a box would take the focus in mid-Tab.
    m_lastRefusal = message;
    m_refusalNote->setText(message);
    placeRefusalNote(entry);
    m_refusalNote->show();
    m_refusalNote->raise();
    m_refusalTimer->start();
}

void BudgetSheetWindow::placeRefusalNote(const QWidget *entry)
{
    // The note may cover no entry or need box (the focus is on one of them), and preferably no text;
    // of the places that leave them free, the one nearest the refused entry within the part of the
    // sheet on screen. Narrower notes, with more lines, fit into smaller empty areas nearer by.
    QRect area = QRect(m_canvas->mapFrom(m_scroll->viewport(), QPoint(0, 0)), m_scroll->viewport()->size())
        & m_canvas->rect();
    if (area.width() < m_units.x(kRefusalNoteWidth) || area.height() < m_units.y(40))
        area = m_canvas->rect();
    static constexpr int gap = 2;
    const QPoint target = entry->geometry().center();
    const int step = std::max(2, m_units.x(4));
    std::vector<QRect> texts;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const QWidget *w = m_controls[i];
        if (qobject_cast<const QLabel *>(w) && !qobject_cast<const QLabel *>(w)->pixmap().isNull())
            continue; // a section picture
        if (std::find(m_focusOrder.begin(), m_focusOrder.end(), w) == m_focusOrder.end())
            texts.push_back(w->geometry());
    }
    const auto covers = [](const QRect &note, const QRect &control) {
        return note.adjusted(-gap, -gap, gap, gap).intersects(control);
    };

    QRect best;
    long long bestScore = -1;
    for (const int widthUnits : {kRefusalNoteWidth, kRefusalNoteWidth * 3 / 4, kRefusalNoteWidth / 2}) {
        const QSize size = refusalNoteSize(m_units.x(widthUnits));
        for (int y = area.top(); y + size.height() <= area.bottom() + 1; y += step) {
            for (int x = area.left(); x + size.width() <= area.right() + 1; x += step) {
                const QRect note(QPoint(x, y), size);
                if (std::any_of(m_focusOrder.begin(), m_focusOrder.end(),
                        [&](const QWidget *w) { return covers(note, w->geometry()); }))
                    continue;
                const long long dx = note.center().x() - target.x();
                const long long dy = note.center().y() - target.y();
                long long score = dx * dx + dy * dy;
                if (std::any_of(texts.begin(), texts.end(), [&](const QRect &t) { return covers(note, t); }))
                    score += 1LL << 40;
                if (bestScore < 0 || score < bestScore) {
                    bestScore = score;
                    best = note;
                }
            }
        }
    }
    if (bestScore < 0) {
        // Nowhere free of the controls (a tiny window): beside the entry, as near as the sheet allows.
        best = QRect(QPoint(entry->geometry().right() + gap, entry->y()),
            refusalNoteSize(m_units.x(kRefusalNoteWidth)));
        best.moveRight(std::min(best.right(), m_canvas->width() - 1));
    }
    m_refusalNote->setFixedSize(best.size());
    m_refusalNote->move(best.topLeft());
}

QSize BudgetSheetWindow::refusalNoteSize(int width) const
{
    // Tall enough for every line the text wraps into at that width.
    return {width, m_refusalNote->heightForWidth(width)};
}

void BudgetSheetWindow::closeEvent(QCloseEvent *event)
{
    if (m_closeAllowed) {
        event->accept();
        return;
    }
    event->ignore();
    SheetEntry *entry = focusedEntry();
    const std::optional<TypedEntry> typed = typedIn(entry);
    act(entry, typed, m_controller.closeRequested(typed));
}

bool BudgetSheetWindow::moveAlongColumn(QWidget *from, const QKeyEvent &key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const auto found = m_columnMoves.constFind(from);
    const bool inColumn = found != m_columnMoves.constEnd();
    QWidget *to = nullptr;
    Qt::FocusReason reason = Qt::TabFocusReason;
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        to = inColumn ? found->down : nullptr;
        break;
    case Qt::Key_Up:
        if (!inColumn)
            return false;
        to = found->up;
        reason = Qt::BacktabFocusReason;
        break;
    default:
        return false;
    }
    // Leaving by an arrow is leaving like Tab: the entry stores, the next control is selected and
    // its text selected for typing over.
    if (to) {
        to->setFocus(reason);
        return true;
    }
    // At a column's end (and in the income, which stands in no column) the focus stays, but the
    // typed value is taken as Tab would take it; otherwise totals and file kept the old value.
    auto *entry = qobject_cast<SheetEntry *>(from);
    if (!entry)
        return inColumn;
    if (const std::optional<TypedEntry> typed = typedIn(entry))
        act(entry, typed, m_controller.entryAccepted(*typed));
    return true;
}

bool BudgetSheetWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_planLine) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *click = static_cast<QMouseEvent *>(event);
            if (click->button() == Qt::LeftButton
                && m_planLine->rect().contains(click->position().toPoint())) {
                send(Command::DebtPlan);
                return true;
            }
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress)
        if (moveAlongColumn(static_cast<QWidget *>(watched), *static_cast<QKeyEvent *>(event)))
            return true;
    // "Selected": the control receives the focus. Runs before the control's own focus handling, so an
    // entry entered by Tab selects its text after the sheet has been redisplayed.
    if (event->type() == QEvent::FocusIn) {
        if (isUserFocus(static_cast<QFocusEvent *>(event)->reason()))
            m_controller.selected(watched->property("controlNumber").toInt());
        // On a screen smaller than the arrangement the control with the focus is scrolled into view.
        if (auto *widget = qobject_cast<QWidget *>(watched))
            m_scroll->ensureWidgetVisible(widget);
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tfx
