// The first-use notice that tells the user a new document "Newfile.tfx" was created.
#pragma once

#include <QDialog>

namespace tfx {

class NewFileNotice : public QDialog
{
    Q_OBJECT

public:
    explicit NewFileNotice(QWidget *parent = nullptr);
};

// Shows the notice modally over `parent` and returns when OK (or the close box) has closed it
// (NEWFILEOPENED).
void showNewFileOpened(QWidget *parent = nullptr);

} // namespace tfx
