// Where budgets live: the Tallyfox folder in the user's documents folder, the program's current directory.
#pragma once

#include <QString>

namespace tfx {

// The user's budget folder: "Tallyfox" in the documents folder (XDG_DOCUMENTS_DIR, else ~/Documents).
// A documents folder that is not an absolute path is ignored, as the base directory rules ignore a
// relative XDG_CONFIG_HOME: taken against the current directory, it would name another folder after
// every start.
QString budgetFolder();

// `path` as the settings file remembers it: absolute, a relative one taken against the current
// directory as the kernel takes it (joined, not cleaned as text), so that it names the same file
// whatever folder the next start is in.
QString absoluteDocumentPath(const QString &path);

// Creates `folder` when it is missing and makes it the current directory, so that the fixed names
// "Newfile.tfx" and "Example.tfx" and a bare remembered name mean the same files however the
// program was started. False (and the current directory unchanged) when that cannot be done.
bool enterBudgetFolder(const QString &folder = budgetFolder());

} // namespace tfx
