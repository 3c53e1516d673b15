// Entry fields of the budget sheet: store on leaving, refuse with a visible reason.
#include "sheet/SheetEntry.h"

#include <QFocusEvent>

namespace tfx {

SheetEntry::SheetEntry(Store store, Shown shown, QWidget *parent)
    : QLineEdit(parent)
    , m_store(std::move(store))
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

bool SheetEntry::commit()
{
    if (text() == m_shownText)
        return false;
    const QString reason = m_store(text());
    if (reason.isEmpty()) {
        setToolTip(QString());
        showValue(m_shown());
        Q_EMIT stored();
        return true;
    }
    // Refused: the field keeps its value, and the entry says so and why.
    const QString typed = text();
    showValue(m_shownText);
    const QString message = QStringLiteral("\"%1\" was not accepted: %2").arg(typed.trimmed(), reason);
    setToolTip(message);
    Q_EMIT refused(message);
    return false;
}

void SheetEntry::focusOutEvent(QFocusEvent *event)
{
    const bool changed = isUserFocus(event->reason()) && commit();
    QLineEdit::focusOutEvent(event);
    if (changed)
        Q_EMIT accepted();
}

} // namespace tfx
