// The list of recent budgets: read from tfx.ini, a budget put first or taken off, written back.
#include "labels/RecentBudgets.h"

#include "labels/SettingsFile.h"
#include "platform/BudgetFolder.h"

#include <QDir>

#include <vector>

namespace tfx {

namespace {

const QString kSection = QString::fromLatin1(kRecentBudgetsSection);
const QString kFile = QString::fromLatin1(kSettingsFileName);

QString keyOf(int slot)
{
    // Slots count from 0, keys from 1: slot 0 is "File1", slot 7 is "File8".
    return QStringLiteral("File%1").arg(slot + 1);
}

} // namespace

RecentBudgets::RecentBudgets(SettingsFile &settings)
    : m_settings(settings)
{ }

void RecentBudgets::load()
{
    m_paths.clear();
    // One snapshot serves all slots, so the list cannot mix two states of the file.
    const SettingsFile::Snapshot file = m_settings.snapshot(kFile);
    for (int slot = 0; slot < kMost; ++slot) {
        const QString path = file.read(kSection, keyOf(slot), QString());
        // A missing or emptied key reads as an empty string, which is no absolute path; gaps close
        // up, so File1 and File3 alone become entries 0 and 1.
        if (QDir::isAbsolutePath(path) && !m_paths.contains(path))
            m_paths.append(path);
    }
}

bool RecentBudgets::opened(const QString &path)
{
    const QString absolute = absoluteDocumentPath(path);
    if (absolute.isEmpty())
        return false;
    // `before` is what this object listed and decides the result; `inFile` is what tfx.ini holds
    // and decides whether to write.
    const QStringList before = m_paths;
    load();
    const QStringList inFile = m_paths;
    // Removing first moves a budget already listed to the front instead of listing it twice; a
    // ninth budget pushes out the oldest.
    m_paths.removeAll(absolute);
    m_paths.prepend(absolute);
    while (m_paths.size() > kMost)
        m_paths.removeLast();
    if (m_paths != inFile)
        store();
    return m_paths != before;
}

bool RecentBudgets::forget(const QString &path)
{
    const QStringList before = m_paths;
    load();
    if (m_paths.removeAll(path) > 0)
        store();
    // Can be true even when `path` was not listed, because load() may have brought in changes from
    // the file.
    return m_paths != before;
}

void RecentBudgets::store()
{
    const SettingsFile::Snapshot file = m_settings.snapshot(kFile);
    std::vector<SettingsEntry> entries;
    for (int slot = 0; slot < kMost; ++slot) {
        const QString value = slot < m_paths.size() ? m_paths.at(slot) : QString();
        // A slot past the list's end is emptied if the file still fills it: going from three
        // budgets to two writes an empty File3, or the old path would return on the next load.
        if (!value.isEmpty() || !file.read(kSection, keyOf(slot), QString()).isEmpty())
            entries.push_back({kSection, keyOf(slot), value});
    }
    if (!entries.empty())
        m_settings.write(entries, kFile);
}

} // namespace tfx
