// The about box: product name, version, author and the button that opens the home page.
#pragma once

#include <QDialog>

namespace tfx {

class UserInterface;

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // `homePage` is the address the link button shows and opens.
    AboutDialog(UserInterface &ui, const QString &homePage, QWidget *parent = nullptr);

private:
    UserInterface &m_ui;
    QString m_homePage;
};

// Shows the about box modally over `parent` and returns when it has been closed.
void AboutBox(UserInterface &ui, const QString &homePage, QWidget *parent = nullptr);

} // namespace tfx
