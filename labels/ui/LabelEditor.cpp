// The label editors: one window shape read from a layout table, working in place on the labels.
#include "labels/ui/LabelEditor.h"
#include "platform/FixedText.h"

#include "messages/ui/DialogUnits.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace tfx {

namespace {

// The column headers stand at the same places in both editors.
struct HeaderText
{
    const char *name;
    const char *text;
    int x;
};

constexpr HeaderText kHeaders[] = {
    {"?STRING2", QT_TRANSLATE_NOOP("tfx::LabelEditorDialog", "Default Name"), 10},
    {"?STRING22", QT_TRANSLATE_NOOP("tfx::LabelEditorDialog", "Custom Name"), 85},
    {"?STRING10", QT_TRANSLATE_NOOP("tfx::LabelEditorDialog", "Default Name"), 195},
    {"?STRING23", QT_TRANSLATE_NOOP("tfx::LabelEditorDialog", "Custom Name"), 272},
};
constexpr int kHeaderY = 29;
constexpr int kHeadingX = 101;
constexpr int kHeadingY = 6;
constexpr int kEntryWidth = 60;
constexpr int kEntryHeight = 10;
constexpr int kButtonHeight = 14;
constexpr int kCancelWidth = 36;
constexpr int kResetWidth = 67;
constexpr int kOkWidth = 35;
constexpr int kDefaultShownWidth = 9;
// The choice to keep the names with the budget stands above the buttons, from Cancel's left edge.
constexpr int kKeepAboveButtons = 16;

// A substituted face may need more room than the button widths of the definition: widen a button about
// its centre, then move its neighbours apart so that they keep at least `gap` between them.
void keepCaptionsWhole(QPushButton *left, QPushButton *middle, QPushButton *right, int gap)
{
    for (QPushButton *button : {left, middle, right}) {
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * gap;
        if (needed > button->width()) {
            const QRect box = button->geometry();
            button->setGeometry(box.center().x() - needed / 2, box.y(), needed, box.height());
        }
    }
    if (left->geometry().right() + gap >= middle->x())
        left->move(middle->x() - gap - left->width(), left->y());
    if (middle->geometry().right() + gap >= right->x())
        right->move(middle->geometry().right() + gap + 1, right->y());
}

// Refuses an edit that would leave half of a character stored as two UTF-16 units, as a paste or a
// key cut off at the entry's length would: such a character fits whole or not at all.
class WholeCharacters : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &text, int &) const override
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            else if (text.at(i).isSurrogate())
                return Invalid;
        }
        return Acceptable;
    }
};

std::vector<int> numbers(int from, int to)
{
    std::vector<int> result;
    for (int n = from; n <= to; ++n)
        result.push_back(n);
    return result;
}

} // namespace

const LabelEditorLayout &expenseEditorLayout()
{
    static const LabelEditorLayout layout {
        QT_TRANSLATE_NOOP("tfx::LabelEditorDialog", "Set Expense Field Names"),
        353,
        328,
        43,
        16,
        {numbers(1, 15), 16, 81},
        {numbers(16, 30), 194, 268},
        297,
        97,
        141,
        225,
    };
    return layout;
}

const LabelEditorLayout &debtEditorLayout()
{
    // Label 40 heads the left half, as debt line 10 heads the debt section of the sheet.
    static const LabelEditorLayout layout {
        QT_TRANSLATE_NOOP("tfx::LabelEditorDialog", "Set Debt Field Names"),
        353,
        183,
        43,
        15,
        {{40, 31, 32, 33, 34}, 13, 79},
        {numbers(35, 39), 194, 268},
        155,
        94,
        138,
        222,
    };
    return layout;
}

LabelEditorDialog::LabelEditorDialog(const LabelEditorLayout &layout, Labels &labels, SettingsFile &settings,
    UserInterface &ui, QWidget *parent, bool keptWithBudget)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_labels(labels)
    , m_settings(settings)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("LabelEditor"));
    setWindowTitle(tr("Set Field Names"));
    setModal(true);
    setFont(windowFont());
    const DialogUnits du(font());
    QFont bold = font();
    bold.setBold(true);

    QLabel *heading = placeText(
        this, "?STRING1", tr(layout.heading), headingFont(14, true, false), du.point(kHeadingX, kHeadingY));
    setTextColour(heading, QColor(0x00, 0x00, 0x80));
    for (const HeaderText &header : kHeaders)
        placeText(this, header.name, tr(header.text), bold, du.point(header.x, kHeaderY));

    int right = 0;
    for (const LabelEditorColumn *column : {&layout.left, &layout.right}) {
        int y = layout.firstRowY;
        for (const int n : column->labels) {
            const QRect box = du.rect(column->entryX, y, kEntryWidth, kEntryHeight);
            auto *shown
                = new QLabel(withoutTrailingBlanks(m_labels.defaults[n].left(kDefaultShownWidth)), this);
            shown->setObjectName(QStringLiteral("?DEF%1").arg(n));
            shown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            shown->adjustSize();
            shown->setGeometry(du.x(column->defaultX), box.y(), shown->width(), box.height());

            auto *entry = new QLineEdit(this);
            entry->setObjectName(QStringLiteral("?FIELD%1").arg(n));
            entry->setMaxLength(Labels::labelWidth(n));
            entry->setValidator(new WholeCharacters(entry));
            entry->setGeometry(box);
            // Heard as the line it names: the default name stays while the custom one is typed over.
            const QString line = withoutTrailingBlanks(m_labels.defaults[n]);
            entry->setAccessibleName(tr("Custom name for %1").arg(line));
            entry->setAccessibleDescription(tr("Up to %1 characters, shown on the sheet in place of %2")
                                                .arg(Labels::labelWidth(n))
                                                .arg(line));
            // A completed entry reaches its label at once, as the buttons below also make sure.
            connect(entry, &QLineEdit::editingFinished, this, [this, n, entry] { storeEntry(n, entry); });
            m_entries.emplace_back(n, entry);
            right = std::max(right, box.right());
            y += layout.rowStep;
        }
    }

    const auto button = [this, &du, &layout](const char *name, const char *text, int x, int width) {
        auto *b = new QPushButton(tr(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(du.rect(x, layout.buttonY, width, kButtonHeight));
        return b;
    };
    QPushButton *cancel = button("?CANCELBUTTON", QT_TR_NOOP("Cancel"), layout.cancelX, kCancelWidth);
    QPushButton *reset = button("?BUTTON3", QT_TR_NOOP("Reset to Defaults"), layout.resetX, kResetWidth);
    QPushButton *ok = button("?OKBUTTON", QT_TR_NOOP("OK"), layout.okX, kOkWidth);
    keepCaptionsWhole(cancel, reset, ok, du.x(4));
    m_keep = new QCheckBox(tr("Keep these names with this budget"), this);
    m_keep->setObjectName(QStringLiteral("?KEEPWITHBUDGET"));
    m_keep->setChecked(keptWithBudget);
    m_keep->adjustSize();
    m_keep->move(cancel->x(), du.y(layout.buttonY - kKeepAboveButtons));
    // Enter in an entry presses OK; a focused button still answers Enter itself.
    ok->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &LabelEditorDialog::reject);
    connect(reset, &QPushButton::clicked, this, &LabelEditorDialog::resetToDefaults);
    connect(ok, &QPushButton::clicked, this, &LabelEditorDialog::accept);

    setFixedSize(std::max(du.x(layout.width), right + du.x(10)), du.y(layout.height));
    showLabels();
    m_entries.front().second->setFocus();
}

LabelEditing LabelEditorDialog::editing() const
{
    return {result() == QDialog::Accepted, m_keep->isChecked()};
}

QLineEdit *LabelEditorDialog::entry(int n) const
{
    for (const auto &[label, edit] : m_entries) {
        if (label == n)
            return edit;
    }
    return nullptr;
}

void LabelEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen, not over the sheet.
    centreOnScreen(*this);
}

void LabelEditorDialog::storeEntry(int n, const QLineEdit *edit)
{
    m_labels.text[n] = fitLabel(edit->text(), Labels::labelWidth(n));
}

void LabelEditorDialog::storeEntries()
{
    for (const auto &[n, edit] : m_entries)
        storeEntry(n, edit);
}

void LabelEditorDialog::showLabels()
{
    for (const auto &[n, edit] : m_entries) {
        edit->setText(withoutTrailingBlanks(m_labels.text[n]));
        edit->setCursorPosition(0);
    }
}

void LabelEditorDialog::resetToDefaults()
{
    for (const auto &[n, edit] : m_entries)
        m_labels.text[n] = m_labels.defaults[n];
    showLabels();
}

void LabelEditorDialog::accept()
{
    storeEntries();
    // Names kept with the budget are the caller's to store; tfx.ini is left as it is.
    if (m_keep->isChecked()) {
        QDialog::accept();
        return;
    }
    int first = Labels::kCount;
    int last = 1;
    for (const auto &[n, edit] : m_entries) {
        first = std::min(first, n);
        last = std::max(last, n);
    }
    // All labels of this editor, changed or not, and the four carried settings as they were loaded,
    // in one replacement of the file: all are stored or none.
    // A file that would grow too large is told by the settings file itself.
    QString error;
    if (storeLabels(m_labels, m_settings, first, last, &error) == SettingsWrite::Failed) {
        const QString file = QString::fromLatin1(kSettingsFileName);
        // The file was left as it was: the next start reads it as it is now, or, when it cannot be
        // read at all, starts with the default labels.
        const QString nextStart = m_settings.isReadable(file)
            ? tr("the next start shows the labels stored before")
            : tr("the next start shows the default labels");
        m_ui.messageBox(tr("Can't Store Labels"),
            tr("The labels could not be stored in %1: %2.  They are used until Tallyfox ends; %3.")
                .arg(QDir::toNativeSeparators(QFileInfo(m_settings.pathOf(file)).absoluteFilePath()), error,
                    nextStart),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
    }
    QDialog::accept();
}

void LabelEditorDialog::reject()
{
    // What was typed stays in force; only the settings file is left alone.
    storeEntries();
    QDialog::reject();
}

LabelEditing editExpenseLabels(
    Labels &labels, SettingsFile &settings, UserInterface &ui, QWidget *parent, bool keptWithBudget)
{
    LabelEditorDialog editor(expenseEditorLayout(), labels, settings, ui, parent, keptWithBudget);
    editor.exec();
    return editor.editing();
}

LabelEditing editDebtLabels(
    Labels &labels, SettingsFile &settings, UserInterface &ui, QWidget *parent, bool keptWithBudget)
{
    LabelEditorDialog editor(debtEditorLayout(), labels, settings, ui, parent, keptWithBudget);
    editor.exec();
    return editor.editing();
}

} // namespace tfx
