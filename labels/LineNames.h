// The line names a budget keeps with itself: their bytes in the document, and laid over the labels.
#pragma once

#include "labels/Labels.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace tfx {

// The forty names by label number (index 0 unused), as the labels hold them.
using LineNames = std::array<QString, Labels::kCount + 1>;

// What the user left a label editor with: OK or not, and whether the names go with the budget
// ("Keep these names with this budget") instead of into tfx.ini.
struct LabelEditing
{
    bool accepted = false;
    bool keepWithBudget = false;
};

// The forty labels in force as the document keeps them (a JSON text, trailing blanks removed).
QByteArray lineNamesBytes(const Labels &labels);
// The names kept in `bytes`, each cut to its label's width; nothing when `bytes` is empty or is not
// forty names of ours (damaged, or written by someone else), and the labels then stay tfx.ini's.
std::optional<LineNames> lineNamesFromBytes(const QByteArray &bytes);

// The labels in force for a document: its own names when `kept` holds valid ones, else `installed`
// (tfx.ini's, as in force for this run). A blank name takes its default, as a blank in tfx.ini does;
// the captions are derived anew.
void showLineNames(Labels &labels, const LineNames &installed, const QByteArray &kept);

// Names the change between the kept names `before` and `after` (empty for none): "Car 1 → Car loan"
// when one name changed, else "line names".
QString describeNamesChange(const QByteArray &before, const QByteArray &after);

} // namespace tfx
