// Line-preserving reader and writer of the settings file: one value per call, atomic replacement.
#include "labels/SettingsFile.h"
#include "platform/FixedText.h"
#include "platform/UserInterface.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <utility>

namespace tfx {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.sliced(b, e - b);
}

// A section name is what stands between "[" and "]"; a missing "]" ends it at the line's end.
// Both checks take names without the blanks around them.
bool validSectionName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (c == QLatin1Char(']') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.isNull())
            return false;
    return true;
}

bool validKeyName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('[')) || name.startsWith(QLatin1Char(';'))
        || name.startsWith(QLatin1Char('#')))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('=') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.isNull())
            return false;
    return true;
}

bool sameName(QByteArrayView inFile, const QString &wanted)
{
    return QString::fromUtf8(inFile).compare(wanted, Qt::CaseInsensitive) == 0;
}

enum class LineKind { Other, Section, Key };

// One line of the file as byte offsets into the whole text.
struct Line
{
    qsizetype begin = 0;
    qsizetype end = 0; // before the line break ("\n" or "\r\n")
    qsizetype nextBegin = 0; // after the line break
    LineKind kind = LineKind::Other;
    QByteArrayView name; // section or key name, blanks around it removed
    qsizetype valueBegin = 0; // keys: the first byte after "="
};

// Walks the lines of `data`, skipping a UTF-8 byte-order mark at the start.
class LineReader
{
public:
    explicit LineReader(QByteArrayView data)
        : m_data(data)
    {
        if (m_data.startsWith(QByteArrayView("\xEF\xBB\xBF")))
            m_pos = 3;
    }

    bool next(Line &line)
    {
        if (m_pos >= m_data.size())
            return false;
        line = Line {};
        line.begin = m_pos;
        const qsizetype nl = m_data.indexOf('\n', m_pos);
        line.nextBegin = nl < 0 ? m_data.size() : nl + 1;
        line.end = nl < 0 ? m_data.size() : nl;
        if (line.end > line.begin && m_data[line.end - 1] == '\r')
            --line.end;
        m_pos = line.nextBegin;

        const QByteArrayView text = trimmed(m_data.sliced(line.begin, line.end - line.begin));
        if (text.isEmpty() || text.front() == ';' || text.front() == '#')
            return true;
        if (text.front() == '[') {
            const qsizetype close = text.indexOf(']');
            line.kind = LineKind::Section;
            line.name = trimmed(text.sliced(1, (close < 0 ? text.size() : close) - 1));
            return true;
        }
        // Searched within the line only: a search running on into the lines below would make a
        // file of lines without "=" quadratic to read.
        const qsizetype eq = m_data.sliced(line.begin, line.end - line.begin).indexOf('=');
        if (eq >= 0) {
            line.kind = LineKind::Key;
            line.name = trimmed(m_data.sliced(line.begin, eq));
            line.valueBegin = line.begin + eq + 1;
        }
        return true;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

// Windows-1252, what older settings files hold: Latin-1 but for 0x80..0x9F (five of which are unused
// and stay as Latin-1 control characters). Qt reaches this code page only through ICU, so it is here.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A value as text: UTF-8 when its bytes are valid UTF-8, else Windows-1252.
QString decodeValue(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += QChar(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// The value of a key line: verbatim, without trailing blanks.
QString valueOf(QByteArrayView data, const Line &line)
{
    qsizetype e = line.end;
    while (e > line.valueBegin && (isBlank(data[e - 1]) || data[e - 1] == '\r'))
        --e;
    return decodeValue(data.sliced(line.valueBegin, e - line.valueBegin));
}

// The text encodings a settings file is read in and written back in. UTF-16 files begin with their
// byte-order mark (Windows editors write them); the lines are worked on as UTF-8 either way.
enum class FileEncoding { Bytes, Utf16LE, Utf16BE };

constexpr char kUtf16LEMark[] = "\xFF\xFE";
constexpr char kUtf16BEMark[] = "\xFE\xFF";

QString tooLargeText()
{
    return QCoreApplication::translate(
        "tfx::SettingsFile", "it is larger than %1 MiB, the most Tallyfox reads")
        .arg(SettingsFile::kMaxFileSize / (qint64(1024) * 1024));
}

// The UTF-16 decoder passes half a character through; UTF-8 has no way to hold one.
bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

// Reads a whole settings file into `data` (UTF-16 turned into UTF-8); false when it is not a readable
// regular file of bounded size, and then `why` (when given) says what is wrong with it.
bool loadFile(const QString &path, QByteArray &data, FileEncoding &encoding, QString *why = nullptr)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir())
        return refuse(QCoreApplication::translate("tfx::SettingsFile", "it is a folder, not a file"));
    if (!info.isFile())
        return refuse(QCoreApplication::translate("tfx::SettingsFile", "it is not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // Refuse an oversized file before reading it, and allocate only what the file holds.
    const qint64 size = file.size();
    if (size > SettingsFile::kMaxFileSize)
        return refuse(tooLargeText());
    data = file.read(size + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    // One byte more than the size means the file is growing under us: not a file to trust.
    if (data.size() > size)
        return refuse(QCoreApplication::translate("tfx::SettingsFile", "it grew while it was read"));

    encoding = FileEncoding::Bytes;
    if (data.startsWith(kUtf16LEMark))
        encoding = FileEncoding::Utf16LE;
    else if (data.startsWith(kUtf16BEMark))
        encoding = FileEncoding::Utf16BE;
    if (encoding == FileEncoding::Bytes)
        return true;
    QStringDecoder utf16(
        encoding == FileEncoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf16(QByteArrayView(data).sliced(2));
    // Written back, a broken character would come out as another one: such a file is left alone.
    if (utf16.hasError() || data.size() % 2 != 0 || hasLoneSurrogate(text))
        return refuse(QCoreApplication::translate("tfx::SettingsFile", "its UTF-16 text is damaged"));
    data = text.toUtf8();
    return true;
}

// The bytes of the file for `data`, in the file's own encoding.
QByteArray encoded(const QByteArray &data, FileEncoding encoding)
{
    if (encoding == FileEncoding::Bytes)
        return data;
    const bool little = encoding == FileEncoding::Utf16LE;
    QStringEncoder utf16(
        little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless);
    return QByteArray(little ? kUtf16LEMark : kUtf16BEMark) + QByteArray(utf16(QString::fromUtf8(data)));
}

} // namespace

SettingsFile::SettingsFile(QString directory)
    : m_directory(std::move(directory))
{ }

QString SettingsFile::defaultDirectory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The base directory rules ignore a relative value.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/tallyfox");
}

QString SettingsFile::pathOf(const QString &file) const
{
    QString name = withoutTrailingBlanks(file);
    if (name.contains(QLatin1Char('/')))
        return name;
    return m_directory + QLatin1Char('/') + name;
}

QString SettingsFile::read(
    const QString &section, const QString &key, const QString &def, const QString &file) const
{
    return snapshot(file).read(section, key, def);
}

SettingsFile::Snapshot SettingsFile::snapshot(const QString &file) const
{
    Snapshot taken;
    const QString name = withoutTrailingBlanks(file);
    FileEncoding encoding = FileEncoding::Bytes;
    if (!name.isEmpty() && !loadFile(pathOf(name), taken.m_data, encoding))
        taken.m_data.clear();
    return taken;
}

bool SettingsFile::isReadable(const QString &file) const
{
    const QString name = withoutTrailingBlanks(file);
    QByteArray data;
    FileEncoding encoding = FileEncoding::Bytes;
    return !name.isEmpty() && loadFile(pathOf(name), data, encoding);
}

QString SettingsFile::Snapshot::read(const QString &section, const QString &key, const QString &def) const
{
    const QString wantedSection = section.trimmed();
    const QString wantedKey = key.trimmed();
    QString fallback = withoutTrailingBlanks(def);
    if (!validSectionName(wantedSection) || !validKeyName(wantedKey))
        return fallback;

    LineReader lines(m_data);
    Line line;
    bool inSection = false;
    while (lines.next(line)) {
        if (line.kind == LineKind::Section)
            inSection = sameName(line.name, wantedSection);
        else if (line.kind == LineKind::Key && inSection && sameName(line.name, wantedKey))
            return valueOf(m_data, line);
    }
    return fallback;
}

namespace {

// `data` with one value written as SettingsFile::write describes; false for names no read could find.
enum class Applied { Invalid, Unchanged, Changed };

// Sets one key in the file's text. A key that already holds the value, as a read gives it, keeps
// its bytes (a value in an older code page stays as it was written).
Applied applyEntry(QByteArray &data, const SettingsEntry &entry)
{
    const QString wantedSection = entry.section.trimmed();
    const QString wantedKey = entry.key.trimmed();
    if (!validSectionName(wantedSection) || !validKeyName(wantedKey))
        return Applied::Invalid;

    // A line break inside a value would turn the rest of it into lines of their own.
    QString cleanValue = entry.value;
    for (QChar &c : cleanValue)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.isNull())
            c = QLatin1Char(' ');
    const QString wantedValue = withoutTrailingBlanks(cleanValue);
    const QByteArray newValue = wantedValue.toUtf8();

    QByteArray eol = "\n";
    if (const qsizetype nl = data.indexOf('\n'); nl > 0 && data[nl - 1] == '\r')
        eol = "\r\n";

    // The first key that a read would find is the one replaced; otherwise the key goes at the end
    // of the first section of that name, otherwise a new section goes at the end of the file.
    LineReader lines(data);
    Line line;
    bool inSection = false;
    bool seenSection = false;
    bool inFirstSection = false;
    qsizetype insertAt = -1;
    while (lines.next(line)) {
        if (line.kind == LineKind::Section) {
            inSection = sameName(line.name, wantedSection);
            inFirstSection = inSection && !seenSection;
            seenSection = seenSection || inSection;
            if (inFirstSection)
                insertAt = line.nextBegin;
        } else if (line.kind == LineKind::Key && inSection) {
            if (sameName(line.name, wantedKey)) {
                if (valueOf(data, line) == wantedValue)
                    return Applied::Unchanged;
                data = data.left(line.valueBegin) + newValue + data.mid(line.end);
                return Applied::Changed;
            }
            if (inFirstSection)
                insertAt = line.nextBegin;
        }
    }
    const QByteArray keyLine = wantedKey.toUtf8() + '=' + newValue + eol;
    if (insertAt >= 0) {
        const bool needsBreak = insertAt == data.size() && !data.isEmpty() && !data.endsWith('\n');
        data = data.left(insertAt) + (needsBreak ? eol : QByteArray()) + keyLine + data.mid(insertAt);
    } else {
        if (!data.isEmpty() && !data.endsWith('\n'))
            data += eol;
        data += '[' + wantedSection.toUtf8() + ']' + eol + keyLine;
    }
    return Applied::Changed;
}

} // namespace

SettingsWrite SettingsFile::write(
    const QString &section, const QString &key, const QString &value, const QString &file)
{
    return write(std::vector<SettingsEntry> {{section, key, value}}, file);
}

SettingsWrite SettingsFile::write(
    const std::vector<SettingsEntry> &entries, const QString &file, QString *why)
{
    const QString name = withoutTrailingBlanks(file);
    QString reason;
    const SettingsWrite result = replaceFile(entries, name, reason);
    if (result != SettingsWrite::Failed)
        return result;
    if (why) {
        *why = reason;
    } else if (m_ui && !m_toldFailure && !name.isEmpty()) {
        // A program that cannot keep its settings would otherwise forget them without a word; once
        // is enough, every later write fails the same way.
        m_toldFailure = true;
        m_ui->messageBox(QCoreApplication::translate("tfx::SettingsFile", "Settings Not Saved"),
            QCoreApplication::translate("tfx::SettingsFile",
                "Tallyfox cannot write its settings file %1: %2.\n\nThe last budget and the labels will not "
                "be remembered for the next start.")
                .arg(QDir::toNativeSeparators(QFileInfo(pathOf(name)).absoluteFilePath()), reason),
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
    }
    return result;
}

SettingsWrite SettingsFile::replaceFile(
    const std::vector<SettingsEntry> &entries, const QString &name, QString &why)
{
    const auto failed = [&why](const QString &reason) {
        why = reason;
        return SettingsWrite::Failed;
    };
    if (name.isEmpty())
        return failed(QCoreApplication::translate("tfx::SettingsFile", "no settings file is named"));
    const QString path = pathOf(name);
    QByteArray data;
    FileEncoding encoding = FileEncoding::Bytes;
    // An existing file we cannot read whole is left as it is rather than replaced. A dangling link
    // counts as missing: the write creates the file it names.
    QString unreadable;
    if (QFileInfo::exists(path) && !loadFile(path, data, encoding, &unreadable))
        return failed(unreadable);
    bool anyValid = false;
    bool anyChanged = false;
    for (const SettingsEntry &entry : entries) {
        const Applied applied = applyEntry(data, entry);
        anyValid = anyValid || applied != Applied::Invalid;
        anyChanged = anyChanged || applied == Applied::Changed;
    }
    if (!anyValid)
        return failed(QCoreApplication::translate("tfx::SettingsFile", "no valid section and key"));
    // A file that already holds every value is not rewritten.
    if (!anyChanged)
        return SettingsWrite::Written;

    data = encoded(data, encoding);
    // A file past the read limit would be ignored whole at the next start, labels and last document
    // with it: the write is refused instead, and the user told why.
    if (data.size() > kMaxFileSize) {
        if (m_ui) {
            m_ui->messageBox(QCoreApplication::translate("tfx::SettingsFile", "Settings Not Saved"),
                QCoreApplication::translate("tfx::SettingsFile",
                    "The settings file %1 would grow beyond %2 MiB, more than Tallyfox reads back, so the "
                    "change was not saved and the file was left as it was.  Remove what does not belong in "
                    "that file to make room.")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))
                    .arg(kMaxFileSize / (qint64(1024) * 1024)),
                MessageIcon::Exclamation, ButtonOk, ButtonOk);
        }
        return SettingsWrite::TooLarge;
    }
    // A file its owner made read-only is not replaced, whoever runs the program.
    if (const QFileInfo existing(path);
        existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
        return failed(QCoreApplication::translate("tfx::SettingsFile", "it is read-only"));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(QCoreApplication::translate("tfx::SettingsFile", "its folder cannot be made"));
    QSaveFile saver(path);
    if (!saver.open(QIODevice::WriteOnly))
        return failed(saver.errorString());
    // QSaveFile::commit() does not notice a buffered write that fails for lack of space, and would
    // replace the file with an empty one: flush first, and keep the old file unless that worked.
    if (saver.write(data) != data.size() || !saver.flush()) {
        const QString reason = saver.errorString();
        saver.cancelWriting();
        return failed(reason);
    }
    return saver.commit() ? SettingsWrite::Written : failed(saver.errorString());
}

} // namespace tfx
