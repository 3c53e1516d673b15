// Where budgets live: the Tallyfox folder in the user's documents folder, the program's current directory.
#pragma once

#include <QString>

namespace tfx {

// The user's budget folder: "Tallyfox" in the documents folder (XDG_DOCUMENTS_DIR, else ~/Documents).
QString budgetFolder();

// Creates `folder` when it is missing and makes it the current directory, so that the fixed names
// "Newfile.tfx" and "Example.tfx" and a bare remembered name mean the same files however the
// program was started. False (and the current directory unchanged) when that cannot be done.
bool enterBudgetFolder(const QString &folder = budgetFolder());

} // namespace tfx
