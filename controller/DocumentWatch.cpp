// Notices when the file at the document's path is no longer the file the program opened or last wrote.
#include "controller/DocumentWatch.h"

#include <QFileInfo>

namespace tfx {

namespace {

// How long the file must stay still after a notice before it is looked at.
constexpr int kSettleMs = 250;

} // namespace

DocumentWatch::DocumentWatch(std::function<void()> noticed)
    : m_noticed(std::move(noticed))
{
    m_settle.setSingleShot(true);
    QObject::connect(&m_settle, &QTimer::timeout, &m_watcher, [this] {
        if (m_noticed)
            m_noticed();
    });
    const auto onNotice = [this](const QString &) {
        watchAgain();
        m_settle.start(kSettleMs);
    };
    QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_watcher, onNotice);
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_watcher, onNotice);
}

void DocumentWatch::follow(const QString &path)
{
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (absolute != m_path) {
        if (!m_watcher.files().isEmpty())
            m_watcher.removePaths(m_watcher.files());
        if (!m_watcher.directories().isEmpty())
            m_watcher.removePaths(m_watcher.directories());
        m_path = absolute;
    }
    m_known = fileIdentityOf(m_path);
    watchAgain();
}

void DocumentWatch::watchAgain()
{
    if (m_path.isEmpty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

DocumentWatch::Change DocumentWatch::change() const
{
    if (m_path.isEmpty())
        return Change::None;
    const FileIdentity now = fileIdentityOf(m_path);
    if (now == m_known)
        return Change::None;
    return now.exists ? Change::Changed : Change::Gone;
}

} // namespace tfx
