// Reading and writing single values of the sectioned key-value settings file tfx.ini.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace tfx {

class UserInterface;

struct SettingsEntry
{
    QString section;
    QString key;
    QString value;
};

enum class SettingsWrite {
    Written,
    Failed, // the file could not be read whole or replaced: it stays as it was
    TooLarge, // the file would grow past kMaxFileSize: refused, it stays as it was
};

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
    // line, leading blanks and quotes included, with trailing blanks removed, read as UTF-8 or, when
    // its bytes are not UTF-8 (older files), as Windows-1252. When a section or key occurs more than
    // once, the first occurrence in the file wins.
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

    // Whether reads of `file` find what it holds: false for a file that is missing, not a regular
    // file, unreadable, too large or damaged (every read of it then gives its default).
    bool isReadable(const QString &file) const;

    // Creates file, section and key as needed and replaces the file atomically; every other line
    // stays byte for byte, and a UTF-16 file (with its byte-order mark) stays UTF-16. A failed write
    // leaves the old file as it was. A write that would make the file too large to be read back is
    // told to the user given to reportTo() every time; the first write that fails otherwise is told
    // once, saying what will not be remembered.
    SettingsWrite write(
        const QString &section, const QString &key, const QString &value, const QString &file);
    // Several values, in this order, in one replacement of the file: all are written or none. A key
    // that already holds its value (as read gives it) keeps its bytes, and a file that would not
    // change is not rewritten. On Failed, `why` (when given) says why, without naming the file, and
    // then the caller tells the user instead.
    SettingsWrite write(
        const std::vector<SettingsEntry> &entries, const QString &file, QString *why = nullptr);

    // Where a refused write is reported; none by default.
    void reportTo(UserInterface *ui) { m_ui = ui; }

    // Files larger than this are not settings files of ours: reads give the default, writes
    // leave them alone, and no write makes a file larger.
    static constexpr qint64 kMaxFileSize = qint64(4) * 1024 * 1024;

private:
    SettingsWrite replaceFile(const std::vector<SettingsEntry> &entries, const QString &name, QString &why);

    QString m_directory;
    UserInterface *m_ui = nullptr;
    bool m_toldFailure = false;
};

inline constexpr const char *kSettingsFileName = "tfx.ini";
// Where the document commands remember the last document.
inline constexpr const char *kCurrentFileSection = "CurrentFile";
inline constexpr const char *kLedgerbookFileKey = "LedgerbookFile";

} // namespace tfx
