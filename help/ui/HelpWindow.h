// The program's own help window: the HTML guide tfx.hlp in a browser pane with a keyword search.
#pragma once

#include "help/HelpFile.h"

#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace tfx {

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(const QStringList &candidates = helpFileCandidates(), QWidget *parent = nullptr);

    // Shows the window at the guide's contents, search pane hidden.
    void showContents();
    // Shows the window with the keyword search open and the keyword field focused.
    void showSearch();

    // Empty when the help file was not found.
    QString helpFile() const { return m_helpFile; }
    QTextBrowser *browser() const { return m_browser; }

private:
    void filterIndex(const QString &text);
    void showSelectedKeyword();
    void reportMissingFile(const QStringList &candidates);
    void present();
    QUrl urlOf(const QString &anchor) const; // the help file at `anchor`
    QUrl contentsUrl() const;

    QString m_helpFile;
    QTextBrowser *m_browser = nullptr;
    QWidget *m_searchPane = nullptr;
    QLineEdit *m_keyword = nullptr;
    QListWidget *m_keywords = nullptr;
    bool m_placed = false; // centred once; later it opens where the user left it
};

// The help commands of the sheet: one help window per sheet, kept as the sheet's child and reused. The
// sheet's `exitItem` takes its key (Ctrl+Q) in the help window too, so the program ends from there.
void showHelpContents(QWidget &sheet, QAction *exitItem);
void showHelpSearch(QWidget &sheet, QAction *exitItem);

} // namespace tfx
