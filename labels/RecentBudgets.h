// The budgets opened last, newest first, as tfx.ini keeps them in a section of their own.
#pragma once

#include <QStringList>

namespace tfx {

class SettingsFile;

// Where tfx.ini keeps the list: keys "File1" (the newest) to "File8" of this section.
inline constexpr const char *kRecentBudgetsSection = "RecentBudgets";

class RecentBudgets
{
public:
    static constexpr int kMost = 8;

    explicit RecentBudgets(SettingsFile &settings);

    // The list as tfx.ini holds it now: absolute paths only, each once, in the file's order. A value
    // written by hand that names no absolute path would resolve against whatever folder the program
    // starts in, so it is not listed.
    void load();
    const QStringList &paths() const { return m_paths; }
    // The budget at `path` was opened: it goes first, as an absolute path, and the list is written
    // back, taken anew from the file first so that another running copy's budgets are kept. True when
    // the list changed.
    bool opened(const QString &path);
    // The budget at `path` is gone: it leaves the list, taken anew from the file. True when the list
    // changed.
    bool forget(const QString &path);

private:
    // Writes the list in one replacement of the file; keys already holding their value keep their
    // bytes, and a slot that is empty in the file and in the list is not added.
    void store();

    SettingsFile &m_settings;
    QStringList m_paths;
};

} // namespace tfx
