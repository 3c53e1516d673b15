// Entry fields of the budget sheet: hand the typed text on leaving, show a refusal's reason.
#include "sheet/ui/SheetEntry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tfx {

SheetEntry::SheetEntry(Shown shown, QWidget *parent)
    : QLineEdit(parent)
    , m_shown(std::move(shown))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void SheetEntry::showValue(const QString &text)
{
    m_shownText = text;
    if (QLineEdit::text() != text)
        setText(text);
}

std::optional<QString> SheetEntry::typedText() const
{
    if (text() == m_shownText)
        return std::nullopt;
    return text();
}

void SheetEntry::taken()
{
    setToolTip(QString());
    showValue(m_shown());
    Q_EMIT stored();
}

void SheetEntry::refuse(const QString &typed, const QString &reason)
{
    showValue(m_shownText);
    const QString message = tr("\"%1\" was not accepted: %2").arg(typed.trimmed(), reason);
    setToolTip(message);
    Q_EMIT refused(message);
}

void SheetEntry::refuseForCorrection(const QString &reason)
{
    const QString typed = text();
    refuse(typed, reason);
    // Typed again over the value shown, so that Ctrl+Z in the entry still brings that value back.
    selectAll();
    insert(typed);
    selectAll();
}

namespace {

QKeyCombination withoutKeypad(const QKeyEvent *key)
{
    return QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
}

} // namespace

bool SheetEntry::isUndoKey(const QKeyEvent *key)
{
    return withoutKeypad(key) == QKeyCombination(Qt::CTRL, Qt::Key_Z);
}

bool SheetEntry::isRedoKey(const QKeyEvent *key)
{
    const QKeyCombination pressed = withoutKeypad(key);
    return pressed == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)
        || pressed == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

bool SheetEntry::event(QEvent *event)
{
    // The entry keeps the undo keys only while it has typing of its own to take back; otherwise they
    // reach the sheet's Undo and Redo, which take back whole saved changes.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isUndoKey(key)) {
            event->setAccepted(isUndoAvailable());
            return true;
        }
        if (isRedoKey(key)) {
            event->setAccepted(isRedoAvailable());
            return true;
        }
    }
    return QLineEdit::event(event);
}

void SheetEntry::keyPressEvent(QKeyEvent *event)
{
    // The line edit knows only the platform's own redo key; the sheet's are the same in an entry.
    if (isRedoKey(event)) {
        redo();
        event->accept();
        return;
    }
    if (isUndoKey(event)) {
        undo();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SheetEntry::focusInEvent(QFocusEvent *event)
{
    // The line edit selects its text when Tab enters it, but a click places the cursor, so typing
    // into "$0.00" gave "1450$0.00". The click that enters the entry selects the whole text too, and
    // typing replaces it; a second click places the cursor.
    m_clickedIn = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void SheetEntry::focusOutEvent(QFocusEvent *event)
{
    m_clickedIn = false;
    m_selectingClick = false;
    const std::optional<QString> typed = isUserFocus(event->reason()) ? typedText() : std::nullopt;
    // Once the value is left, the typing that led to it is no longer the entry's to undo: Ctrl+Z back
    // in this entry takes back the whole saved change. (Setting the text clears the line edit's history.)
    if (isUserFocus(event->reason()) && (isUndoAvailable() || isRedoAvailable()))
        setText(text());
    QLineEdit::focusOutEvent(event);
    if (typed)
        Q_EMIT left(*typed);
}

void SheetEntry::mousePressEvent(QMouseEvent *event)
{
    const bool entering = m_clickedIn;
    m_clickedIn = false;
    if (entering && event->button() == Qt::LeftButton) {
        m_selectingClick = true;
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void SheetEntry::mouseMoveEvent(QMouseEvent *event)
{
    // A drag from the entering click would start a selection of its own from where it landed.
    if (m_selectingClick) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void SheetEntry::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_selectingClick) {
        m_selectingClick = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace tfx
