// Notices when the file at the document's path is no longer the file the program opened or last wrote.
#pragma once

#include "store/FileIdentity.h"

#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>

#include <functional>

namespace tfx {

class DocumentWatch
{
public:
    enum class Change {
        None, // the file is the one we opened or last wrote (or was missing then and still is)
        Changed, // another file is there, or ours was written by another program
        Gone, // the file we had is no longer at the path: deleted or moved away
    };

    // `noticed` is called from the event loop once the file or its folder has changed on disk and then
    // stayed still for a moment (a copy being written is noticed once it is whole); it may be our own
    // write, which change() then tells apart.
    explicit DocumentWatch(std::function<void()> noticed);

    // The file at `path` is the document now: just opened, or just written by us.
    void follow(const QString &path);
    // We wrote the document we follow: what is on disk now is ours.
    void wroteIt() { follow(m_path); }
    // What became of the file since follow(), checked on disk now.
    Change change() const;
    QString path() const { return m_path; }
    // Calls `noticed` again from the event loop, for a notice that came while it could not be taken.
    void noticeLater() { m_settle.start(0); }

private:
    // A rename over the file drops the watch on it, so the folder is watched too and the file's watch
    // taken again at each notice.
    void watchAgain();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    std::function<void()> m_noticed;
    QString m_path;
    FileIdentity m_known;
};

} // namespace tfx
