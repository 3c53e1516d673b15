// The program's two built-in window icons: the sheet's own and the one of the about box and notice.
#pragma once

#include <QIcon>

namespace tfx {

inline constexpr const char *kProgramIconResource = ":/tallyfox.svg";
inline constexpr const char *kNoticeIconResource = ":/tallyfox-notice.svg";

// The budget sheet's icon (the program's tfx.ico).
QIcon programIcon();
// The second icon, shown by the about box and the first-use notice.
QIcon noticeIcon();
// An icon drawn from an SVG resource in the usual pixel sizes; empty when the resource is missing.
QIcon iconFromSvg(const char *resource);

} // namespace tfx
