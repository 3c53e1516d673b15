// Reading and writing single values of the sectioned key-value settings file tfx.ini.
#pragma once

#include <QByteArray>
#include <QString>

namespace tfx {

class SettingsFile
{
public:
    // Bare file names are resolved in `directory`; the default is the per-user place.
    explicit SettingsFile(QString directory = defaultDirectory());

    // $XDG_CONFIG_HOME/tallyfox, or ~/.config/tallyfox when the variable is unset.
    static QString defaultDirectory();
    QString directory() const { return m_directory; }
    QString pathOf(const QString &file) const;

    // Trailing blanks are removed from all four texts. A missing file, section or key gives `def`.
    // Names match without regard to case; the value is everything after the first "=" of the
    // line, leading blanks and quotes included, with trailing blanks removed. When a section or
    // key occurs more than once, the first occurrence in the file wins.
    QString read(const QString &section, const QString &key, const QString &def, const QString &file) const;

    // A file's contents taken in one load, for a run of reads such as the start-up load.
    class Snapshot
    {
    public:
        // As SettingsFile::read, on the contents as they were when taken.
        QString read(const QString &section, const QString &key, const QString &def) const;

    private:
        friend class SettingsFile;
        QByteArray m_data;
    };
    // A file that is missing, unreadable or too large gives a snapshot in which every read gives
    // its default.
    Snapshot snapshot(const QString &file) const;

    // Creates file, section and key as needed and replaces the file atomically; every other line
    // stays byte for byte. Failures are not reported (the old file stays as it was).
    void write(const QString &section, const QString &key, const QString &value, const QString &file);

    // Files larger than this are not settings files of ours: reads give the default, writes
    // leave them alone.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

private:
    QString m_directory;
};

inline constexpr const char *kSettingsFileName = "tfx.ini";
// Where the document commands remember the last document.
inline constexpr const char *kCurrentFileSection = "CurrentFile";
inline constexpr const char *kLedgerbookFileKey = "LedgerbookFile";

} // namespace tfx
