// An entry of the budget sheet: shows its field through its picture and stores a changed value on leaving.
#pragma once

#include <QLineEdit>

#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace tfx {

// A menu (opened by mouse, Alt or a mnemonic) or another window taking or giving back the focus is not
// the user moving between controls.
inline bool isUserFocus(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
        && reason != Qt::ActiveWindowFocusReason;
}

// Kept free of the record headers: moc cannot read <compare>.
class SheetEntry : public QLineEdit
{
    Q_OBJECT
public:
    // `store` stores typed text and returns an empty text, or returns why it refused it.
    using Store = std::function<QString(const QString &text)>;
    // `shown` gives the text the field shows now.
    using Shown = std::function<QString()>;

    SheetEntry(Store store, Shown shown, QWidget *parent);

    // Shows `text` as the field's current value (what a later change is compared with).
    void showValue(const QString &text);
    // Stores the text if the user changed it; true when a changed value was stored.
    bool commit();

    // The sheet's undo keys: Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y for redo.
    static bool isUndoKey(const QKeyEvent *key);
    static bool isRedoKey(const QKeyEvent *key);

Q_SIGNALS:
    void stored();
    // The user left the entry and its changed value was stored.
    void accepted();
    void refused(const QString &message);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Store m_store;
    Shown m_shown;
    QString m_shownText;
    bool m_clickedIn = false; // the focus came with a mouse press not yet seen
    bool m_selectingClick = false; // that press selected the whole text; its move and release are ours
};

} // namespace tfx
