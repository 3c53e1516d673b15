// The about box: product name, version, author and the button that opens the home page.
#pragma once

#include <QDialog>

namespace tfx {

class UserInterface;

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(UserInterface &ui, QWidget *parent = nullptr);

private:
    UserInterface &m_ui;
};

// Shows the about box modally over `parent` and returns when it has been closed.
void AboutBox(UserInterface &ui, QWidget *parent = nullptr);

} // namespace tfx
