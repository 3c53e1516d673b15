// The about box; its link button hands the home page to the browser and leaves the box open.
#include "messages/ui/AboutBox.h"

#include "messages/HomePage.h"
#include "messages/ui/DialogUnits.h"
#include "messages/ui/WindowIcons.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tfx {

AboutDialog::AboutDialog(UserInterface &ui, const QString &homePage, QWidget *parent)
    : QDialog(parent, kSystemMenuDialog)
    , m_ui(ui)
    , m_homePage(homePage)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Tallyfox"));
    setWindowIcon(noticeIcon());
    setModal(true);
    setFont(windowFont());
    const DialogUnits du(font());
    setFixedSize(du.size(240, 160));

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setGeometry(du.rect(5, 5, 230, 132));

    QFont bold = font();
    bold.setBold(true);
    // Texts stand on the white panel behind them; labels draw no background of their own.
    QLabel *title
        = placeText(this, "?STRING12", tr("Tallyfox v2.1"), arielFont(14, true, false), du.point(13, 19));
    setTextColour(title, QColor(0x00, 0x00, 0x80));
    placeText(this, "?STRING14", tr("Written by:"), bold, du.point(100, 48));
    placeText(this, nullptr, tr("The Tallyfox Authors"), bold, du.point(110, 60));

    auto *link = new QPushButton(m_homePage, this);
    link->setObjectName(QStringLiteral("?LINK"));
    link->setFont(bold);
    setTextColour(link, Qt::blue);
    link->setCursor(Qt::PointingHandCursor);
    link->setAutoDefault(false);
    link->setGeometry(QRect(du.point(53, 97), QSize(du.x(150), link->sizeHint().height())));
    connect(link, &QPushButton::clicked, this, [this] { openHomePage(m_ui, m_homePage); });

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("?OK"));
    ok->setDefault(true);
    // 30 units wide centres the button under the panel, as the definition's placement intends.
    ok->setGeometry(QRect(du.point(105, 142),
        QSize(std::max(du.x(30), ok->minimumSizeHint().width()), ok->sizeHint().height())));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void AboutBox(UserInterface &ui, const QString &homePage, QWidget *parent)
{
    AboutDialog box(ui, homePage, parent);
    box.exec();
}

} // namespace tfx
