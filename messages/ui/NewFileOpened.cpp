// The first-use notice: a red heading, nine fixed lines and an OK button.
#include "messages/ui/NewFileOpened.h"

#include "messages/ui/DialogUnits.h"
#include "messages/ui/WindowIcons.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tfx {

namespace {

struct NoticeLine
{
    int y;
    const char *text;
};

// Every line stands at x 12; y in dialog units.
constexpr NoticeLine kNoticeLines[] = {
    {27, "A New TFX File was opened using the name"},
    {37, "'NewFile.tfx'."},
    {57, "If you would like to rename this file, use the"},
    {67, "File Menu command 'Save Tallyfox File As..'"},
    {77, "and give the file a different name."},
    {97, "If you would like to open an existing file, use the"},
    {107, "File Menu command 'Open Tallyfox File'."},
    {127, "When you open this program in the future, it will"},
    {137, "automatically open the last TFX file you used."},
};

} // namespace

NewFileNotice::NewFileNotice(QWidget *parent)
    : QDialog(parent, kSystemMenuDialog)
{
    setObjectName(QStringLiteral("NEWFILEOPENED"));
    setWindowTitle(QStringLiteral("New File Opened"));
    setWindowIcon(noticeIcon());
    setModal(true);
    QFont font = windowFont();
    font.setBold(true);
    setFont(font);
    const DialogUnits du(font);

    auto *heading = new QLabel(QStringLiteral("First Time User"), this);
    heading->setObjectName(QStringLiteral("?HEADING"));
    heading->setFont(arielFont(14, true, false));
    setTextColour(heading, Qt::red);
    heading->adjustSize();
    heading->move(du.point(60, 8));

    int right = heading->geometry().right();
    for (const NoticeLine &line : kNoticeLines) {
        auto *label = new QLabel(QString::fromLatin1(line.text), this);
        label->adjustSize();
        label->move(du.point(12, line.y));
        right = std::max(right, label->geometry().right());
    }

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("?OK"));
    ok->setDefault(true);
    ok->setGeometry(du.rect(80, 157, 40, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // A substituted face can be wider than the one the window was drawn for; widen rather than clip.
    setFixedSize(std::max(du.x(202), right + du.x(12)), du.y(180));
    ok->move(ok->x() + (width() - du.x(202)) / 2, ok->y());
    ok->setFocus();
}

void showNewFileOpened(QWidget *parent)
{
    NewFileNotice notice(parent);
    notice.exec();
}

} // namespace tfx
