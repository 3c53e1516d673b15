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
    // Only marked for translation here; the constructor passes it to tr(), which finds it because
    // the marked context is this dialog's class name.
    const char *text;
};

// Every line stands at x 12; y in dialog units.
constexpr NoticeLine kNoticeLines[] = {
    {27, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "A New TFX File was opened using the name")},
    {37, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "'NewFile.tfx'.")},
    {57, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "If you would like to rename this file, use the")},
    {67, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "File Menu command 'Save Tallyfox File As..'")},
    {77, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "and give the file a different name.")},
    {97, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "If you would like to open an existing file, use the")},
    {107, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "File Menu command 'Open Tallyfox File'.")},
    {127, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "When you open this program in the future, it will")},
    {137, QT_TRANSLATE_NOOP("tfx::NewFileNotice", "automatically open the last TFX file you used.")},
};

} // namespace

// Places the heading and lines first while tracking how far right they reach, then derives the
// window's width from that and recentres the button.
NewFileNotice::NewFileNotice(QWidget *parent)
    : QDialog(parent, kSystemMenuDialog)
{
    setObjectName(QStringLiteral("NEWFILEOPENED"));
    setWindowTitle(tr("New File Opened"));
    setWindowIcon(noticeIcon());
    setModal(true);
    QFont font = windowFont();
    font.setBold(true);
    // Set before the labels are made so that they inherit the bold face; the dialog units are
    // measured from the same font, which keeps positions and text in proportion.
    setFont(font);
    const DialogUnits du(font);

    auto *heading = new QLabel(tr("First Time User"), this);
    heading->setObjectName(QStringLiteral("?HEADING"));
    heading->setFont(arielFont(14, true, false));
    setTextColour(heading, Qt::red);
    heading->adjustSize();
    heading->move(du.point(60, 8));

    // Starts from the heading, which may itself reach further right than the lines do.
    int right = heading->geometry().right();
    for (const NoticeLine &line : kNoticeLines) {
        auto *label = new QLabel(tr(line.text), this);
        // Sizes the label to its translated text; without this the right edge read below would not
        // reflect the text's real width.
        label->adjustSize();
        label->move(du.point(12, line.y));
        right = std::max(right, label->geometry().right());
    }

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("?OK"));
    ok->setDefault(true);
    // Placed for the defined width of 202 units; the move below corrects it if the window turns
    // out wider.
    ok->setGeometry(du.rect(80, 157, 40, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // A substituted face can be wider than the one the window was drawn for; widen rather than clip.
    setFixedSize(std::max(du.x(202), right + du.x(12)), du.y(180));
    // Shifts the button by half of what the window gained, so it has to come after the size is
    // fixed. At an average width of 6, 202 units are 303 pixels; a window of 343 moves it 20 to
    // the right, an unwidened one 0.
    ok->move(ok->x() + (width() - du.x(202)) / 2, ok->y());
    ok->setFocus();
}

void showNewFileOpened(QWidget *parent)
{
    NewFileNotice notice(parent);
    // Blocks in its own event loop until the dialog closes. The result is dropped because OK and
    // the close box mean the same here.
    notice.exec();
}

} // namespace tfx
