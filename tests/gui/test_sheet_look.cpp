// What the sheet shows, measured on its rendered pixels: whole "#" fills and values, the refusal
// note's place, and the contrast of every text under a dark desktop palette.
#include "budget/ExampleBudget.h"
#include "budget/Pictures.h"
#include "controller/SheetControls.h"
#include "labels/Labels.h"
#include "plan/PlanSettingsFormat.h"
#include "sheet/SheetPlanLine.h"
#include "sheet/ui/NumberFormatDialog.h"

#include "support/SheetFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace tfx {
namespace {

// Saves what the test saw when TFX_SHOTS names a folder, for a person to look at.
void keepShot(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("TFX_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

QImage render(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The sheet at its largest: every entry holds the largest value it accepts, every need box ticked.
void fillLargest(BudgetRecord &record)
{
    for (const ControlDef &def : sheetControls()) {
        if (def.binding == Binding::Money)
            record.setDecimal(*def.recordField, Money::fromCents(99'999'999'999)); // $999,999,999.99
        else if (def.binding == Binding::Rate)
            record.setDecimal(*def.recordField, Money::fromUnits(9999)); // 99.99%
        else if (def.binding == Binding::Need)
            record.setByte(*def.recordField, 1);
    }
    record.setIncome(999'999'999);
}

// A control's pixels inside `image` of the canvas.
QImage pixelsOf(const QImage &canvas, const QWidget *control)
{
    return canvas.copy(control->geometry());
}

// Pixels of its text that a control draws on its own (`own`) but that the sheet (`shown`) does not
// show as drawn; `background` is where the control draws no text.
int hiddenTextPixels(const QImage &shown, const QImage &own, QRgb background)
{
    if (shown.size() != own.size())
        return std::max(shown.width() * shown.height(), own.width() * own.height());
    int hidden = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            hidden += own.pixel(x, y) != background && shown.pixel(x, y) != own.pixel(x, y) ? 1 : 0;
    return hidden;
}

// Every value and caption of the sheet shows its whole text: the text fits its box, and nothing else
// is drawn over the box.
void expectWholeTexts(SheetFixture &f, const char *what)
{
    const QImage canvas = render(f.window().canvas());
    keepShot(canvas, QStringLiteral("sheet-%1").arg(QString::fromLatin1(what)));
    for (const ControlDef &def : sheetControls()) {
        if (def.kind != ControlKind::Value && def.kind != ControlKind::Caption)
            continue;
        auto *label = qobject_cast<QLabel *>(f.window().control(def.number));
        ASSERT_NE(label, nullptr) << def.useName.toStdString();
        const QFontMetrics metrics(label->font());
        const QString text = label->text();
        EXPECT_LE(metrics.horizontalAdvance(text), label->contentsRect().width())
            << what << ": " << def.useName.toStdString() << " cuts \"" << text.toStdString() << "\"";
        // What the control draws on its own is what the sheet shows of it.
        EXPECT_EQ(hiddenTextPixels(
                      pixelsOf(canvas, label), render(label), label->palette().color(QPalette::Window).rgb()),
            0)
            << what << ": " << def.useName.toStdString() << " is covered where it shows \""
            << text.toStdString() << "\"";
    }
}

TEST(SheetLook, TheLargestValuesShowWhole)
{
    SheetFixture f;
    fillLargest(f.firstRecord); // the document the start opens
    f.start();
    // Too wide for their pictures: the totals and monthly interests show "#" fills.
    EXPECT_EQ(f.shown(QStringLiteral("?NEEDTOT")), QString(15, QLatin1Char('#')));
    EXPECT_EQ(f.shown(QStringLiteral("?MI1")), QString(15, QLatin1Char('#')));
    EXPECT_EQ(f.shown(QStringLiteral("?MONTHLYDEBT")).trimmed(), QStringLiteral("$833,250,000.00"));
    expectWholeTexts(f, "largest");
}

TEST(SheetLook, NegativeResultsShowWhole)
{
    SheetFixture f;
    BudgetRecord &record = f.firstRecord; // the document the start opens
    record.setIncome(-999'999'999);
    for (const char *name : {"E1", "E2", "DT1", "DT2"})
        record.setDecimal(name, Money::fromCents(99'999'999'999));
    record.setDecimal("DR1", Money::fromUnits(100));
    f.start();
    expectWholeTexts(f, "negative");
}

struct ScreenSize
{
    const char *name;
    int width, height;
};

const ScreenSize kScreens[] = {{"Screen1366", 1366, 768}, {"Screen1920", 1920, 1080}};

class PlanLineFit : public ::testing::TestWithParam<ScreenSize>
{
};

// The line under the income's last row, with the longest plan that ends (1,200 months, a cent a month
// from a linked expense line) beside the largest income: it fits its box and the section, covers no
// other control, and so does the widest text it can ever show, whatever month it ends in.
TEST_P(PlanLineFit, TheLongestLineFitsInsideTheIncomeSection)
{
    const ScreenSize &screen = GetParam();
    SheetFixture f;
    BudgetRecord &record = f.firstRecord;
    record.setIncome(1);
    record.setExpense(Column::Left, 1, Money::fromCents(1));
    record.setBalance(1, Money::fromUnits(12));
    PlanSettings settings;
    setPaidBy(settings, 1, 1);
    f.firstPlanSettings = planSettingsBytes(settings);
    f.start(screen.width, screen.height);

    auto *line = f.window().findChild<QLabel *>(QStringLiteral("PlanLine"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    ASSERT_TRUE(line->text().startsWith(QStringLiteral("With interest: 1200 months, by ")))
        << line->text().toStdString();
    const QImage canvas = render(f.window().canvas());
    keepShot(render(&f.window()), QStringLiteral("planline-%1").arg(QString::fromLatin1(screen.name)));

    const QFontMetrics metrics(line->font());
    const QRect box = line->contentsRect();
    EXPECT_LE(metrics.height(), box.height()) << line->text().toStdString();
    QStringList texts {line->text()};
    DebtPlan longest;
    longest.outcome = DebtPlan::Outcome::PaidOff;
    longest.months = kPlanMonthLimit;
    for (int month = 1; month <= 12; ++month)
        texts << SheetPlanLine::lineText(longest, YearMonth {9999, month});
    for (const DebtPlan::Outcome outcome :
        {DebtPlan::Outcome::Never, DebtPlan::Outcome::BeyondLimit, DebtPlan::Outcome::RequiredAboveAmount}) {
        DebtPlan other;
        other.outcome = outcome;
        texts << SheetPlanLine::lineText(other, YearMonth {2027, 1});
    }
    for (const QString &text : texts)
        EXPECT_LE(metrics.horizontalAdvance(text), box.width())
            << screen.name << ": \"" << text.toStdString() << "\"";

    // Inside the section's picture, clear of its shaded edge, and over no other control.
    const QRect section = f.window().control(QStringLiteral("?PANELTOT"))->geometry();
    EXPECT_TRUE(section.adjusted(4, 4, -4, -4).contains(line->geometry())) << screen.name;
    for (const ControlDef &def : sheetControls()) {
        if (def.kind == ControlKind::Picture)
            continue;
        EXPECT_FALSE(f.window().control(def.number)->geometry().intersects(line->geometry()))
            << screen.name << ": the line lies over " << def.useName.toStdString();
    }
    EXPECT_EQ(
        hiddenTextPixels(pixelsOf(canvas, line), render(line), line->palette().color(QPalette::Window).rgb()),
        0)
        << screen.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, PlanLineFit, ::testing::ValuesIn(kScreens),
    [](const auto &info) { return std::string(info.param.name); });

// The first and last column of `image` holding a pixel other than `background`; {-1, -1} for none.
std::pair<int, int> inkColumns(const QImage &image, QRgb background)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Each value, and each column header with its currency sign, shows every glyph of its text inside its
// box: as much ink as the same label draws with room to spare, and a right-aligned value ends at its
// box's right edge whichever way its currency sign is written.
void expectValuesDrawnWhole(SheetFixture &f, const QString &format)
{
    for (const ControlDef &def : sheetControls()) {
        const bool header = def.kind == ControlKind::Caption && def.text.endsWith(QLatin1Char('$'));
        if (def.kind != ControlKind::Value && !header)
            continue;
        auto *label = qobject_cast<QLabel *>(f.window().control(def.number));
        ASSERT_NE(label, nullptr);
        if (label->text().trimmed().isEmpty())
            continue;
        const std::string what = format.toStdString() + ": " + def.useName.toStdString() + " \""
            + label->text().toStdString() + "\"";
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
            << what;
        const QRgb background = label->palette().color(QPalette::Window).rgb();
        const auto [left, right] = inkColumns(render(label), background);
        const QSize size = label->size();
        label->resize(size.width() * 3, size.height());
        const auto [roomyLeft, roomyRight] = inkColumns(render(label), background);
        label->resize(size);
        EXPECT_EQ(right - left, roomyRight - roomyLeft) << what << " loses glyphs";
        if (def.rightAligned) {
            // Give or take a blank or an invisible sign at the text's end.
            QString inked = label->text();
            while (!inked.isEmpty()
                && (inked.back().isSpace() || inked.back().category() == QChar::Other_Format))
                inked.chop(1);
            const QFontMetrics metrics(label->font());
            const int blank = metrics.horizontalAdvance(label->text()) - metrics.horizontalAdvance(inked);
            EXPECT_GE(right, label->contentsRect().right() - 4 - blank)
                << what << " is not at its box's right edge";
        }
    }
}

TEST(SheetLook, ValuesAndHeadersShowWholeUnderEveryNumberFormat)
{
    // Every format offered, once for each way of writing amounts; and the Arabic ones, which are not
    // offered (their decimal sign cannot be typed) but may be set in tfx.ini by hand.
    QStringList formats;
    QSet<QString> seen;
    for (const NumberFormatChoice &choice : numberFormatChoices()) {
        const NumberFormat format = NumberFormat::fromSetting(choice.setting);
        const QString written = format.example() + format.currencySymbol()
            + formatMoney(Picture::Money17, Money::fromCents(-2887095), format);
        if (!seen.contains(written)) {
            seen.insert(written);
            formats << choice.setting;
        }
    }
    formats << QStringLiteral("ar_EG") << QStringLiteral("ar_SA");

    SheetFixture f;
    QString chosen;
    f.ui().whenEditingLabels([&](Labels &labels) { storeNumberFormat(labels, f.settings(), chosen); });
    f.firstRecord = exampleBudget(); // its Total Debt is 28,870.95
    f.start();
    auto *item = f.window().menuBar()->findChild<QAction *>(QStringLiteral("NumberFormat"));
    ASSERT_NE(item, nullptr);
    for (const QString &format : formats) {
        chosen = format;
        item->trigger();
        ASSERT_EQ(f.state().numbers.setting(), format);
        expectValuesDrawnWhole(f, format);
        if (format.startsWith(QLatin1String("ar_")) || format == QLatin1String("de_CH"))
            keepShot(render(f.window().canvas()), QStringLiteral("sheet-") + format);
    }
    // The largest values, under the formats whose signs are longest: a document that holds them, opened.
    BudgetRecord largest;
    fillLargest(largest);
    f.ui().confirmNextFileDialog(f.writeDocument(QStringLiteral("Largest.tfx"), largest));
    f.window().menuItem(MenuFileOpen)->trigger();
    ASSERT_EQ(f.state().record, largest);
    for (const char *format : {"de_CH", "ar_EG", "ar_SA"}) {
        chosen = QString::fromLatin1(format);
        item->trigger();
        expectValuesDrawnWhole(f, chosen + QStringLiteral(", largest"));
        expectWholeTexts(f, format);
    }
}

// The bounding box of the pixels in which two renderings differ.
QRect differingArea(const QImage &a, const QImage &b)
{
    QRect area;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

struct RefusalCase
{
    const char *name;
    const char *entry;
    const char *typed;
    int width, height; // of the window
};

const RefusalCase kRefusals[] = {
    {"RateOfTheFirstDebtRow", "?MOV:DR10", "777.7", 1200, 800},
    {"RateInTheMiddle", "?MOV:DR4", "777.7", 1200, 800},
    {"RateOfTheLastDebtRow", "?MOV:DR9", "777.7", 1200, 800},
    {"BalanceOfTheLastDebtRow", "?MOV:DT9", "abc", 1200, 800},
    {"FirstAmount", "?MOV:E1", "abc", 1200, 800},
    {"LastAmountOfTheRightColumn", "?MOV:E215", "99999999999999", 1200, 800},
    {"Income", "?MOV:INCOME", "x", 1200, 800},
    {"RateInASmallWindow", "?MOV:DR4", "777.7", 800, 500},
};

class RefusalNote : public ::testing::TestWithParam<RefusalCase>
{
};

// `a` lies wholly inside `b`.
bool within(const QRect &a, const QRect &b)
{
    return b.contains(a.topLeft()) && b.contains(a.bottomRight());
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `image` have: what a text stands on.
QRgb mostCommon(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (const auto &[rgb, count] : counts) {
        if (count > most) {
            best = rgb;
            most = count;
        }
    }
    return best;
}

struct Measured
{
    QRgb background = 0;
    QRgb ink = 0;
    double ratio = 1.0;
};

// The background of a piece of the rendered sheet, and the pixel that stands out from it most: the
// core of the text's strokes.
Measured measure(const QImage &piece)
{
    Measured m;
    m.background = mostCommon(piece);
    m.ink = m.background;
    for (int y = 0; y < piece.height(); ++y) {
        for (int x = 0; x < piece.width(); ++x) {
            const double ratio = contrast(piece.pixel(x, y), m.background);
            if (ratio > m.ratio) {
                m.ratio = ratio;
                m.ink = piece.pixel(x, y);
            }
        }
    }
    return m;
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xF0));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Dark, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, QColor(0x10, 0x10, 0x10));
    return dark;
}

// The desktop's style and palette for the lifetime of the object.
class DesktopTheme
{
public:
    DesktopTheme(const QString &style, const QPalette &palette)
        : m_style(QApplication::style()->name())
        , m_palette(QApplication::palette())
    {
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(palette);
    }
    ~DesktopTheme()
    {
        QApplication::setStyle(QStyleFactory::create(m_style));
        QApplication::setPalette(m_palette);
    }
    DesktopTheme(const DesktopTheme &) = delete;
    DesktopTheme &operator=(const DesktopTheme &) = delete;

private:
    QString m_style;
    QPalette m_palette;
};

QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

struct ThemeCase
{
    const char *name;
    QPalette (*palette)();
    int width, height; // of the window: the usual screen sizes
};

const ThemeCase kThemes[] = {
    {"FusionDark1920", &darkPalette, 1920, 1080},
    {"FusionDark1366", &darkPalette, 1366, 768},
    {"FusionLight1920", &lightPalette, 1920, 1080},
    {"FusionLight1366", &lightPalette, 1366, 768},
};

class SheetContrast : public ::testing::TestWithParam<ThemeCase>
{
};

TEST_P(SheetContrast, EveryTextStandsOutFromItsBackground)
{
    const DesktopTheme theme(QStringLiteral("Fusion"), GetParam().palette());
    SheetFixture f;
    fillLargest(f.firstRecord);
    // Some need boxes clear, so both states are looked at; an entry with its text selected, as the
    // focus leaves it.
    for (const char *name : {"C1", "C3", "C25", "C214"})
        f.firstRecord.setByte(name, 0);
    f.start(GetParam().width, GetParam().height);
    f.tabTo(QStringLiteral("?MOV:DT3"));
    const QImage canvas = render(f.window().canvas());
    keepShot(render(&f.window()), QStringLiteral("window-%1").arg(QString::fromLatin1(GetParam().name)));

    for (const ControlDef &def : sheetControls()) {
        QWidget *w = f.window().control(def.number);
        const std::string name = def.useName.toStdString();
        switch (def.kind) {
        case ControlKind::Caption:
        case ControlKind::Value: {
            // "Months" after a count that reads "Never" is hidden: there is no text to measure.
            if (def.binding == Binding::MonthsWord && static_cast<QLabel *>(w)->text().isEmpty())
                break;
            const Measured m = measure(pixelsOf(canvas, w));
            EXPECT_GE(m.ratio, 4.5) << name << ": ink " << std::hex << m.ink << " on " << m.background;
            break;
        }
        case ControlKind::Entry: {
            // Inside the frame: the field's own background and its text.
            const QImage inside = canvas.copy(w->geometry().adjusted(3, 3, -3, -3));
            const Measured m = measure(inside);
            EXPECT_GE(m.ratio, 4.5) << name << ": ink " << std::hex << m.ink << " on " << m.background;
            break;
        }
        case ControlKind::NeedBox: {
            auto *box = static_cast<QCheckBox *>(w);
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()
                                        ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                        .translated(box->pos())
                                        .adjusted(2, 2, -2, -2);
            const Measured m = measure(canvas.copy(indicator));
            // A light box on the pale section, not a dark bar; its tick stands out from it.
            EXPECT_GE(luminance(m.background), 0.6) << name << ": box " << std::hex << m.background;
            if (box->isChecked()) {
                EXPECT_GE(m.ratio, 4.5) << name << ": tick " << std::hex << m.ink << " on " << m.background;
            }
            break;
        }
        case ControlKind::Picture:
            break;
        }
    }
    // The line under the income, which says "never" for these figures.
    auto *line = f.window().findChild<QLabel *>(QStringLiteral("PlanLine"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    const Measured m = measure(pixelsOf(canvas, line));
    EXPECT_GE(m.ratio, 4.5) << "PlanLine: ink " << std::hex << m.ink << " on " << m.background;
}

TEST_P(RefusalNote, CoversNoEntryOrNeedBoxAndStaysReadable)
{
    const RefusalCase &c = GetParam();
    SheetFixture f;
    f.start(c.width, c.height);
    const QString name = QString::fromLatin1(c.entry);
    f.typeInto(name, QString::fromLatin1(c.typed));
    f.tab();
    QLabel *note = f.window().refusalNote();
    ASSERT_TRUE(note->isVisible()) << c.name;
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);

    // What the note hides: where the sheet differs with and without it.
    QWidget *canvas = f.window().canvas();
    const QImage withNote = render(canvas);
    note->hide();
    const QImage without = render(canvas);
    note->show();
    keepShot(withNote, QStringLiteral("refusal-%1").arg(QString::fromLatin1(c.name)));
    const QRect hidden = differingArea(withNote, without);
    ASSERT_FALSE(hidden.isEmpty()) << c.name;

    for (const ControlDef &def : sheetControls()) {
        if (def.kind != ControlKind::Entry && def.kind != ControlKind::NeedBox)
            continue;
        const QWidget *w = f.window().control(def.number);
        EXPECT_FALSE(hidden.intersects(w->geometry()))
            << c.name << ": the note covers " << def.useName.toStdString()
            << (w == focus ? " (it has the focus)" : "");
    }
    // On screen, whole, and its text dark on light.
    QScrollArea *scroll = f.window().scrollArea();
    const QRect onScreen(canvas->mapFrom(scroll->viewport(), QPoint(0, 0)), scroll->viewport()->size());
    EXPECT_TRUE(within(hidden, onScreen)) << c.name;
    EXPECT_GE(measure(withNote.copy(hidden)).ratio, 4.5) << c.name;
    EXPECT_EQ(note->text(), f.window().lastRefusal());
    // No line of it cut off.
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << c.name;
    EXPECT_TRUE(within(note->geometry(), onScreen)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusalNote, ::testing::ValuesIn(kRefusals),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Themes, SheetContrast, ::testing::ValuesIn(kThemes),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tfx
