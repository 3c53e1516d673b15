// A directory nobody may write into while the object lives, even when the tests run as root.
#pragma once

#include <QString>

namespace tfx::test {

// Creates `path` (if needed) and makes it read-only. Root ignores file modes, so for root the
// override capabilities are also taken out of the effective set until the object is destroyed.
class ReadOnlyDirectory
{
public:
    explicit ReadOnlyDirectory(const QString &path);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory &) = delete;
    ReadOnlyDirectory &operator=(const ReadOnlyDirectory &) = delete;

    QString path() const { return m_path; }
    // False when the directory could not be made read-only (then tests of it prove nothing).
    bool isEffective() const { return m_effective; }

private:
    QString m_path;
    bool m_droppedCapabilities = false;
    bool m_effective = false;
};

// The working directory is `path` while the object lives; the old one comes back afterwards.
class ScopedCurrentDirectory
{
public:
    explicit ScopedCurrentDirectory(const QString &path);
    ~ScopedCurrentDirectory();
    ScopedCurrentDirectory(const ScopedCurrentDirectory &) = delete;
    ScopedCurrentDirectory &operator=(const ScopedCurrentDirectory &) = delete;

private:
    QString m_previous;
};

} // namespace tfx::test
