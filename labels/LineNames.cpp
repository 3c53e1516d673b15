// The line names a budget keeps: written as a JSON text of forty names, read back only when whole.
#include "labels/LineNames.h"

#include "platform/FixedText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace tfx {

namespace {

// lineNamesBytes and lineNamesFromBytes share this key; with another one, names already kept in
// documents would no longer be found.
const QString kNamesKey = QStringLiteral("names");

} // namespace

QByteArray lineNamesBytes(const Labels &labels)
{
    QJsonArray names;
    // Label n goes to element n - 1: label 1 to element 0, label 40 to element 39.
    for (int n = 1; n <= Labels::kCount; ++n)
        names.append(withoutTrailingBlanks(labels.text[std::size_t(n)]));
    return QJsonDocument(QJsonObject {{kNamesKey, names}}).toJson(QJsonDocument::Compact);
}

std::optional<LineNames> lineNamesFromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue value = document.object().value(kNamesKey);
    // A shorter or longer array is refused whole, since a name's position is all that ties it to
    // its label.
    if (!value.isArray() || value.toArray().size() != Labels::kCount)
        return std::nullopt;
    const QJsonArray array = value.toArray();
    LineNames names;
    for (int n = 1; n <= Labels::kCount; ++n) {
        const QJsonValue name = array.at(n - 1);
        if (!name.isString())
            return std::nullopt;
        // Puts back the blanks removed on writing: label 10 comes out 15 characters wide, the
        // others 9.
        names[std::size_t(n)] = fitLabel(name.toString(), Labels::labelWidth(n));
    }
    return names;
}

void showLineNames(Labels &labels, const LineNames &installed, const QByteArray &kept)
{
    const std::optional<LineNames> own = lineNamesFromBytes(kept);
    for (int n = 1; n <= Labels::kCount; ++n) {
        const auto i = std::size_t(n);
        labels.text[i] = own ? (*own)[i] : installed[i];
        // A blank name is all blanks here, not empty, hence the stripping. Only the budget's own
        // names are replaced by defaults; installed ones are taken as they are.
        if (withoutTrailingBlanks(labels.text[i]).isEmpty() && own)
            labels.text[i] = labels.defaults[i];
    }
    deriveCaptions(labels);
}

QString describeNamesChange(const QByteArray &before, const QByteArray &after)
{
    const std::optional<LineNames> from = lineNamesFromBytes(before);
    const std::optional<LineNames> to = lineNamesFromBytes(after);
    if (from && to) {
        int changed = 0;
        int which = 0;
        for (int n = 1; n <= Labels::kCount; ++n) {
            // Both sides were fitted to the same width, so names that differ only in trailing
            // blanks count as equal.
            if ((*from)[std::size_t(n)] != (*to)[std::size_t(n)]) {
                ++changed;
                which = n;
            }
        }
        // With one change, `which` is that label; with more it is merely the last. No change, or a
        // side without valid names, gets the general text below. Both names go into one arg()
        // call, so a "%2" inside the first is not replaced.
        if (changed == 1)
            return QStringLiteral("%1 → %2").arg(withoutTrailingBlanks((*from)[std::size_t(which)]),
                withoutTrailingBlanks((*to)[std::size_t(which)]));
    }
    return QCoreApplication::translate("tfx::LineNames", "line names");
}

} // namespace tfx
