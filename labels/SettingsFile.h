// Reading and writing single values of the sectioned key-value settings file tfx.ini.
#pragma once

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
    QString read(const QString &section, const QString &key, const QString &def, const QString &file) const;
    // Creates file, section and key as needed and replaces the file atomically. Failures are not
    // reported (the old file stays as it was).
    void write(const QString &section, const QString &key, const QString &value, const QString &file);

private:
    QString m_directory;
};

inline constexpr const char *kSettingsFileName = "tfx.ini";

} // namespace tfx
