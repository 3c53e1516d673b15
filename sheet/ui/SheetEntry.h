// An entry of the budget sheet: shows its field through its picture and hands a changed text on leaving.
#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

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
    // `shown` gives the text the field shows now.
    using Shown = std::function<QString()>;

    SheetEntry(Shown shown, QWidget *parent);

    // Shows `text` as the field's current value (what a later change is compared with).
    void showValue(const QString &text);
    // The text typed over the value shown, when the user changed it.
    std::optional<QString> typedText() const;
    // The program took the typed text: the entry shows the field's value through its picture.
    void taken();
    // The program refused the `typed` text for `reason`: the field keeps its value, and the entry says
    // so and why.
    void refuse(const QString &typed, const QString &reason);
    // The program refused the typed text and the user goes back to correct it: the entry keeps it,
    // selected, and says why.
    void refuseForCorrection(const QString &reason);

    // The sheet's undo keys: Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y for redo.
    static bool isUndoKey(const QKeyEvent *key);
    static bool isRedoKey(const QKeyEvent *key);

Q_SIGNALS:
    void stored();
    // The user left the entry with a changed text, for the program to take.
    void left(const QString &typed);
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
    Shown m_shown;
    QString m_shownText;
    bool m_clickedIn = false; // the focus came with a mouse press not yet seen
    bool m_selectingClick = false; // that press selected the whole text; its move and release are ours
};

} // namespace tfx
