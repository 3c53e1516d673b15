// The preview's two small modal dialogs: jump to a page, and the grid's size.
#pragma once

#include <QDialog>

class QSpinBox;
class QStatusBar;

namespace tfx {

// "Jump to a Report Page": a page number from 1 to the page count.
class JumpToPageDialog : public QDialog
{
    Q_OBJECT
public:
    JumpToPageDialog(int currentPage, int totalPages, QWidget *parent = nullptr);
    int page() const; // the page accepted (JUMPPAGE)
    QSpinBox *pageSpin() const { return m_page; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSpinBox *m_page;
    QStatusBar *m_status;
};

// "Change the Report Display": the grid's size, edited in place.
class SelectDisplayDialog : public QDialog
{
    Q_OBJECT
public:
    SelectDisplayDialog(int &pagesAcross, int &pagesDown, QWidget *parent = nullptr);
    QSpinBox *acrossSpin() const { return m_across; }
    QSpinBox *downSpin() const { return m_down; }

private:
    QSpinBox *m_across;
    QSpinBox *m_down;
};

namespace preview {

// The page chosen with OK (RETURNPAGE), or `currentPage` (INPUT:CURRENTPAGE) when the dialog is left any
// other way, Escape included; `totalPages` is the last page (INPUT:TOTALPAGES) (PREVIEW:JUMPTOPAGE).
int askJumpPage(int currentPage, int totalPages, QWidget *parent = nullptr);
// The two variables (INPUT:PAGESACROSS, INPUT:PAGESDOWN) hold whatever the spin boxes last accepted when
// the dialog closes (PREVIEW:SELECTDISPLAY).
void askDisplaySize(int &pagesAcross, int &pagesDown, QWidget *parent = nullptr);

} // namespace preview

} // namespace tfx
