// The debt-free plan's window in the real program: the Report menu item, the what-if fields, where to
// cut, the chart and the schedule with real widgets, and the plan's pages through the preview.
#include "app/ui/Application.h"
#include "budget/Calculations.h"
#include "plan/DebtPlan.h"
#include "plan/PlanModel.h"
#include "plan/PlanSettingsFormat.h"
#include "plan/ui/DebtPlanReport.h"
#include "plan/ui/DebtPlanWindow.h"
#include "platform/ui/QtUserInterface.h"
#include "report/ui/ReportPaper.h"
#include "report/ui/ReportPreview.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "store/RecordStore.h"
#include "support/Household.h"
#include "support/ModalDriver.h"
#include "support/PageText.h"
#include "support/PdfPrinter.h"
#include "support/PdfText.h"
#include "support/QuietDesktopWindows.h"
#include "support/ScriptedUserInterface.h"
#include "support/SheetFixture.h"
#include "support/StoredRecords.h"

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace tfx;

namespace {

constexpr YearMonth kDecember2026 {2026, 12};

// The plan window's controls, found by their object names.
struct PlanWidgets
{
    explicit PlanWidgets(QWidget &window)
    {
        find(sentence, "PlanSentence", window);
        find(saving, "PlanSaving", window);
        find(note, "WhatIfNote", window);
        find(order, "PlanOrder", window);
        find(amount, "PlanAmountSource", window);
        find(typed, "PlanTypedAmount", window);
        find(cut, "CutWantsBy", window);
        find(extra, "PayExtra", window);
        find(comparison, "PlanComparison", window);
        find(cuts, "WhereToCut", window);
        find(debts, "PlanDebts", window);
        find(chart, "PlanChart", window);
        find(schedule, "PlanSchedule", window);
        find(print, "PlanPrint", window);
        find(close, "PlanClose", window);
    }

    template<class Widget> void find(Widget *&widget, const char *name, QWidget &window)
    {
        widget = window.findChild<Widget *>(QString::fromLatin1(name));
        if (!widget)
            missing << QString::fromLatin1(name);
    }

    // Chooses the item of `box` that stands for `value`, as the user would.
    template<typename T> static void choose(QComboBox *box, T value)
    {
        const int index = box->findData(QVariant::fromValue(value));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
    }

    QLabel *sentence = nullptr;
    QLabel *saving = nullptr;
    QLabel *note = nullptr;
    QComboBox *order = nullptr;
    QComboBox *amount = nullptr;
    QLineEdit *typed = nullptr;
    QLineEdit *cut = nullptr;
    QLineEdit *extra = nullptr;
    QTableWidget *comparison = nullptr;
    QTableWidget *cuts = nullptr;
    QTableWidget *debts = nullptr;
    QChartView *chart = nullptr;
    QTableView *schedule = nullptr;
    QPushButton *print = nullptr;
    QPushButton *close = nullptr;
    QStringList missing;
};

// "Paying 1,139.00 a month": how the window says what the plan pays each month.
QString paying(Money amount, const NumberFormat &numbers = {})
{
    return QStringLiteral("Paying %1 a month for the debts").arg(planMoneyText(amount, numbers));
}

class DebtPlanMenu : public ::testing::Test
{
protected:
    explicit DebtPlanMenu(const BudgetRecord &household = test::household())
        : settings(dir.path())
    {
        windows.showOver(&sheet.window());
        const QString document = dir.filePath(QStringLiteral("household.tfx"));
        test::writeDocument(document, {household});
        sheet.startUp(document);
    }

    // Runs `check` on the plan's window once the menu item has made it the modal window, then closes it
    // with its button.
    void whenPlanShows(std::function<void(DebtPlanWindow &, PlanWidgets &)> check)
    {
        driver.onNextModal([this, check = std::move(check)](QWidget *modal) {
            auto *window = qobject_cast<DebtPlanWindow *>(modal);
            ASSERT_NE(window, nullptr) << modal->metaObject()->className();
            ++plans;
            PlanWidgets widgets(*window);
            ASSERT_TRUE(widgets.missing.isEmpty()) << widgets.missing.join(QLatin1Char(' ')).toStdString();
            check(*window, widgets);
            QTest::mouseClick(widgets.close, Qt::LeftButton);
        });
    }

    // Runs `check` on a plan window over the sheet built from the sheet's figures as they stand, with
    // December 2026 as its first month.
    void withPlanWindow(const std::function<void(DebtPlanWindow &, PlanWidgets &)> &check)
    {
        const PlanModel model(state.record, state.results, state.labels, state.numbers, kDecember2026);
        DebtPlanWindow window(model, ui, &sheet.window());
        window.show();
        PlanWidgets widgets(window);
        ASSERT_TRUE(widgets.missing.isEmpty()) << widgets.missing.join(QLatin1Char(' ')).toStdString();
        check(window, widgets);
    }

    QAction *planItem() { return sheet.window().debtPlanItem(); }

    QTemporaryDir dir;
    test::ScopedCurrentDirectory here {dir.path()};
    ScriptedUserInterface ui;
    SettingsFile settings;
    QuietDesktopWindows windows {ui};
    Controller controller {windows, settings};
    const ProgramState &state = controller.state();
    BudgetSheet sheet {controller, windows};
    ModalDriver driver;
    int plans = 0;
};

// The plan the window must show for `amount` in the highest rate first order.
DebtPlan expectedPlan(const ProgramState &state, Money amount)
{
    return computePlan(planDebts(state.record, state.labels), amount, PlanOrder::HighestRate, true);
}

void typeInto(QLineEdit *entry, const QString &text)
{
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(entry, char(c.unicode()));
        } else { // "€": a key of its own on the keyboards that have it
            QTest::sendKeyEvent(QTest::Press, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

QString cellText(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

TEST_F(DebtPlanMenu, TheItemFollowsTheReportInTheReportMenuWithCtrlL)
{
    QMenu *report = nullptr;
    for (QAction *menu : sheet.window().menuBar()->actions()) {
        if (menu->text() == QStringLiteral("&Report"))
            report = menu->menu();
    }
    ASSERT_NE(report, nullptr);
    const QList<QAction *> items = report->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Print Tallyfox Report"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("Debt-Free Plan..."));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Print Budget Details..."));
    EXPECT_EQ(items[2]->objectName(), QStringLiteral("BudgetDetails"));
    EXPECT_FALSE(items[2]->property("controlNumber").isValid());
    EXPECT_EQ(items[1], planItem());
    EXPECT_EQ(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    // A new item has no use name, so no number: the numbered items keep theirs.
    EXPECT_FALSE(items[1]->property("controlNumber").isValid());
    EXPECT_EQ(items[0]->property("controlNumber").toInt(), 6);
}

TEST(DebtPlanKey, CtrlLOnTheSheetSavesThenOpensThePlan)
{
    SheetFixture f;
    int savesSeen = -1;
    f.ui().whenShown(QStringLiteral("debtPlan"), [&] { savesSeen = f.saves(); });
    f.start();
    f.typeInto(QStringLiteral("?MOV:E1"), QStringLiteral("5"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(f.ui().windows().last(), QStringLiteral("debtPlan"));
    EXPECT_EQ(savesSeen, 1);
    EXPECT_EQ(f.saves(), 1);
    EXPECT_EQ(f.stored().decimal("E1"), Money::fromUnits(5));
}

TEST_F(DebtPlanMenu, TheSheetTakesTheTypedValueRecalculatesAndSavesBeforeThePlanOpens)
{
    // Typed over the income and not yet left: 4200 becomes 4300.
    ASSERT_EQ(state.results.INCOMEEXPTOT.value, 1139);
    auto *income = sheet.window().findChild<QLineEdit *>(QStringLiteral("?MOV:INCOME"));
    ASSERT_NE(income, nullptr);
    typeInto(income, QStringLiteral("4300"));
    whenPlanShows([this](DebtPlanWindow &, PlanWidgets &window) {
        EXPECT_EQ(state.results.INCOMEEXPTOT.value, 1239);
        EXPECT_EQ(window.amount->itemText(0), QStringLiteral("What is left after all expenses (1,239.00)"));
        EXPECT_TRUE(window.saving->text().startsWith(paying(Money::fromUnits(1239))))
            << window.saving->text().toStdString();
        // Month 1 is this month.
        const DebtPlan plan = computePlan(
            planDebts(state.record, state.labels), Money::fromUnits(1239), PlanOrder::HighestRate, false);
        EXPECT_EQ(window.sentence->text(), planSentence(plan, currentMonth()));
        const test::StoredRecords stored = test::recordsIn(state.documentPath);
        ASSERT_EQ(stored.openCode, NoError);
        ASSERT_FALSE(stored.records.empty());
        EXPECT_EQ(stored.records.back().income(), 4300);
    });
    planItem()->trigger();
    EXPECT_EQ(plans, 1);
    // The entry shows the value taken, and the plan keeps nothing in the document.
    EXPECT_EQ(income->text(), QStringLiteral("$4,300.00"));
    const test::StoredRecords after = test::recordsIn(state.documentPath);
    ASSERT_FALSE(after.records.empty());
    EXPECT_EQ(after.records.back().image(), state.record.image());
}

TEST_F(DebtPlanMenu, SentenceComparisonWhatIfsAndWhereToCut)
{
    withPlanWindow([this](DebtPlanWindow &, PlanWidgets &window) {
        // The household at 1,139 a month, planned in December 2026.
        EXPECT_EQ(window.sentence->text(),
            QStringLiteral("Debt-free in 33 months, by August 2029, paying 2,727.16 in interest"));
        QTableWidget *orders = window.comparison;
        ASSERT_EQ(orders->rowCount(), 3);
        const char *names[] = {"Highest rate first", "Smallest balance first", "Sheet order"};
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(cellText(orders, row, 0), QString::fromLatin1(names[row]));
            EXPECT_EQ(cellText(orders, row, 1), QStringLiteral("33 months"));
            EXPECT_EQ(cellText(orders, row, 2), QStringLiteral("August 2029"));
            EXPECT_EQ(cellText(orders, row, 3), QStringLiteral("2,727.16"));
        }
        EXPECT_EQ(cellText(orders, 0, 4), QStringLiteral("Best"));

        // Each debt: paid off one after the other, the last in month 33; their interest adds up.
        const DebtPlan base = expectedPlan(state, Money::fromUnits(1139));
        QTableWidget *debts = window.debts;
        ASSERT_EQ(debts->rowCount(), 3);
        EXPECT_EQ(cellText(debts, 0, 1), QStringLiteral("5,400.00"));
        EXPECT_EQ(cellText(debts, 0, 2), QStringLiteral("22.90%"));
        EXPECT_EQ(cellText(debts, 2, 3), QStringLiteral("month 33, August 2029"));
        Money interest;
        for (const PlanDebtResult &d : base.debts)
            interest += d.interest;
        EXPECT_EQ(interest, Money::fromCents(272716));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(cellText(debts, row, 4), planMoneyText(base.debts[std::size_t(row)].interest));

        // The chart draws every debt from its balance to 0; the schedule has a row a month.
        const QList<QAbstractSeries *> series = window.chart->chart()->series();
        ASSERT_EQ(series.size(), 3);
        auto *first = qobject_cast<QLineSeries *>(series[0]);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->name(), state.labels.text[31].trimmed());
        EXPECT_EQ(first->count(), 34);
        EXPECT_EQ(first->at(0).y(), 5400.0);
        EXPECT_EQ(first->at(33).y(), 0.0);
        EXPECT_EQ(window.schedule->model()->rowCount(), 33);
        EXPECT_EQ(window.schedule->model()->index(0, 1).data().toString(), QStringLiteral("December 2026"));

        // Cut the wants by 10 %: 76.10 of 761.00, keystroke by keystroke; the sheet would then leave 1,215.
        typeInto(window.cut, QStringLiteral("10%"));
        const DebtPlan cut = expectedPlan(state, Money::fromCents(113900 + 7600));
        EXPECT_TRUE(window.saving->text().startsWith(paying(cut.amount)))
            << window.saving->text().toStdString();
        EXPECT_EQ(window.sentence->text(), planSentence(cut, kDecember2026));
        EXPECT_EQ(window.note->text(), QStringLiteral("76.10 of the wants' 761.00"));
        const QString gain = planSavingText(planSaving(base, cut));
        EXPECT_FALSE(gain.isEmpty());
        EXPECT_TRUE(window.saving->text().contains(gain)) << window.saving->text().toStdString();
        EXPECT_EQ(cellText(orders, 0, 1), planMonthsText(cut));
        EXPECT_EQ(qobject_cast<QLineSeries *>(series[0])->count(), int(cut.schedule.size()) + 1);

        // And pay 100 extra.
        typeInto(window.extra, QStringLiteral("100"));
        const DebtPlan both = expectedPlan(state, Money::fromCents(113900 + 7600 + 10000));
        EXPECT_EQ(window.sentence->text(), planSentence(both, kDecember2026));
        EXPECT_EQ(window.schedule->model()->rowCount(), both.months);

        // A refused entry says why and counts as nothing.
        typeInto(window.extra, QStringLiteral("-5"));
        EXPECT_TRUE(window.note->text().startsWith(QStringLiteral("Pay extra: ")));
        EXPECT_TRUE(window.saving->text().startsWith(paying(cut.amount)))
            << window.saving->text().toStdString();

        // Where to cut: the wants by amount; the first row's amount goes into "Cut wants by".
        QTableWidget *cuts = window.cuts;
        ASSERT_EQ(cuts->rowCount(), 5);
        EXPECT_EQ(cellText(cuts, 0, 0), state.labels.text[4].trimmed());
        EXPECT_EQ(cellText(cuts, 0, 1), QStringLiteral("320.00"));
        EXPECT_EQ(cellText(cuts, 0, 2), QStringLiteral("7.62%"));
        const DebtPlan dropped = expectedPlan(state, Money::fromUnits(1139 + 320));
        EXPECT_EQ(cellText(cuts, 0, 3), QString::number(base.months - dropped.months));
        EXPECT_EQ(cellText(cuts, 0, 4), planMoneyText(base.totalInterest - dropped.totalInterest));
        typeInto(window.extra, QString());
        const QRect firstRow = cuts->visualItemRect(cuts->item(0, 0));
        QTest::mouseClick(cuts->viewport(), Qt::LeftButton, {}, firstRow.center());
        EXPECT_EQ(window.cut->text(), QStringLiteral("320.00"));
        EXPECT_EQ(window.sentence->text(), planSentence(dropped, kDecember2026));

        // The amount after needs only, which leaves the wants out: the cut typed counts as nothing, and
        // neither it nor where to cut can be used.
        PlanWidgets::choose(window.amount, PlanAmountSource::AfterNeeds);
        EXPECT_TRUE(window.saving->text().startsWith(paying(Money::fromUnits(1900))))
            << window.saving->text().toStdString();
        EXPECT_FALSE(window.typed->isEnabled());
        const QString why = PlanModel::cutUnavailableText();
        EXPECT_EQ(window.note->text(), why);
        for (QWidget *cutting : std::initializer_list<QWidget *> {window.cut, window.cuts}) {
            EXPECT_FALSE(cutting->isEnabled()) << cutting->objectName().toStdString();
            EXPECT_EQ(cutting->toolTip(), why) << cutting->objectName().toStdString();
        }
        PlanWidgets::choose(window.amount, PlanAmountSource::Typed);
        EXPECT_TRUE(window.typed->isEnabled());
        EXPECT_TRUE(window.cut->isEnabled());
        EXPECT_TRUE(window.cuts->isEnabled());
        EXPECT_EQ(window.cut->toolTip(), QString());
        typeInto(window.cut, QString());
        typeInto(window.typed, QStringLiteral("189"));
        EXPECT_TRUE(window.sentence->text().startsWith(QStringLiteral("Never: the 189.00 left")))
            << window.sentence->text().toStdString();
        EXPECT_EQ(cellText(orders, 1, 1), QStringLiteral("Never"));
        EXPECT_EQ(window.schedule->model()->rowCount(), 0);
        // Now every want would end the plan where it never ends.
        EXPECT_TRUE(cellText(cuts, 0, 3).startsWith(QStringLiteral("Ends in ")))
            << cellText(cuts, 0, 3).toStdString();

        // Choosing an order in the comparison chooses it for the plan: each debt in line order.
        typeInto(window.typed, QStringLiteral("1500"));
        QTest::mouseClick(
            orders->viewport(), Qt::LeftButton, {}, orders->visualItemRect(orders->item(2, 0)).center());
        EXPECT_EQ(window.order->currentData().value<PlanOrder>(), PlanOrder::Sheet);
        EXPECT_EQ(window.order->currentText(), QStringLiteral("Sheet order"));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(cellText(debts, row, 0), state.labels.text[std::size_t(31 + row)].trimmed()) << row;
        const DebtPlan sheetOrder = computePlan(
            planDebts(state.record, state.labels), Money::fromUnits(1500), PlanOrder::Sheet, false);
        EXPECT_EQ(window.sentence->text(), planSentence(sheetOrder, kDecember2026));
        ASSERT_FALSE(orders->selectedItems().isEmpty());
        EXPECT_EQ(orders->selectedItems().front()->row(), 2);
    });
}

TEST_F(DebtPlanMenu, ThePlanPrintsThroughThePreview)
{
    std::vector<QStringList> pages;
    const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
    withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
        ui.setDefaultPrinter(QString());
        ui.answerNext(ButtonYes);
        ui.confirmNextFileDialog(pdf);
        driver.onNextModal<ReportPreview>([&pages](ReportPreview &preview) {
            for (const QString &name : preview.pageList())
                pages.push_back(test::pageTexts(preview.pageImages(), name));
            qobject_cast<QAction *>(preview.control(2))->trigger();
        });
        QTest::mouseClick(window.print, Qt::LeftButton);
    });
    ASSERT_FALSE(pages.empty());
    QStringList page;
    for (const QStringList &texts : pages)
        page += texts;
    for (const char *text :
        {"Tallyfox Debt-Free Plan", "Debt-free in 33 months, by August 2029, paying 2,727.16 in interest",
            "The three orders", "Highest rate first", "Smallest balance first", "Sheet order", "Each debt",
            "Month by month", "December 2026", "August 2029", "Page    1",
            "Owed now: 34,400.00 on 3 debts, costing 230.13 in interest the first month."}) {
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text;
    }
    EXPECT_TRUE(page.contains(
        QStringLiteral("Paying 1,139.00 a month for the debts: what is left after all expenses.")));
    // The months in order, each once.
    qsizetype from = 0;
    for (int month = 1; month <= 33; ++month) {
        const qsizetype at = page.indexOf(calendarMonthText(planCalendarMonth(kDecember2026, month)), from);
        ASSERT_GE(at, 0) << month;
        from = at + 1;
    }
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_EQ(test::pdfPageCount(pdf), int(pages.size()));
    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("2,727.16"))) << text.toStdString();
}

// The plan's printout on the paper the budget report takes, the locale's where there is no printer, and
// titled and named as the plan, not as the report.
TEST_F(DebtPlanMenu, ThePrintoutIsOnTheReportsPaperUnderThePlansTitle)
{
    const struct
    {
        const char *locale;
        QSize page; // thousandths of an inch
        QSizeF points; // as pdfinfo reports the PDF's page
    } cases[] = {
        {"en_US", {8500, 11000}, {612, 792}}, {"de_DE", {8268, 11693}, {595.28, 841.89}},
        {"en_CA", {8500, 11000}, {612, 792}}, // metric, yet printed on Letter
    };
    const QLocale before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QString pdf = dir.filePath(QString::fromLatin1(c.locale) + QStringLiteral(".pdf"));
        QSize previewed;
        QStringList lastPage;
        withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
            ui.setDefaultPrinter(QString());
            ui.answerNext(ButtonYes);
            ui.confirmNextFileDialog(pdf);
            driver.onNextModal<ReportPreview>([&](ReportPreview &preview) {
                previewed = preview.pageImages().pageSize(preview.pageList().value(0));
                lastPage = test::pageTexts(preview.pageImages(), preview.pageList().last());
                qobject_cast<QAction *>(preview.control(2))->trigger();
            });
            QTest::mouseClick(window.print, Qt::LeftButton);
        });
        QLocale::setDefault(before);
        EXPECT_EQ(previewed, c.page) << "the preview shows another paper";
        EXPECT_TRUE(lastPage.contains(QStringLiteral("Tallyfox Debt-Free Plan")));
        const QSizeF points = test::pdfPageSize(pdf);
        EXPECT_NEAR(points.width(), c.points.width(), 0.5);
        EXPECT_NEAR(points.height(), c.points.height(), 0.5);
        EXPECT_EQ(test::pdfTitle(pdf), QStringLiteral("Tallyfox Debt-Free Plan"));
        // The file offered is named after the plan too.
        ASSERT_FALSE(ui.fileDialogs().empty());
        EXPECT_EQ(QFileInfo(ui.fileDialogs().back().pathOnEntry).fileName(),
            QStringLiteral("Tallyfox Debt-Free Plan.pdf"));
    }
}

// Without a printer the plan's boxes and its file dialog speak of the plan: the offer of a PDF file,
// then a file that cannot be written (its folder does not exist).
TEST_F(DebtPlanMenu, WithoutAPrinterTheMessagesSpeakOfThePlan)
{
    const QString pdf = dir.filePath(QStringLiteral("no such folder/plan.pdf"));
    withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
        ui.setDefaultPrinter(QString());
        ui.answerNext(ButtonYes);
        ui.confirmNextFileDialog(pdf);
        driver.onNextModal<ReportPreview>(
            [](ReportPreview &preview) { qobject_cast<QAction *>(preview.control(2))->trigger(); });
        QTest::mouseClick(window.print, Qt::LeftButton);
    });
    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxCaptions(),
        QStringList({QStringLiteral("Print Debt-Free Plan"), QStringLiteral("Print Debt-Free Plan")}));
    EXPECT_EQ(ui.boxes()[0].text,
        QStringLiteral("No printer is set up on this computer, so the plan cannot be printed.\n\n"
                       "Do you want to save the plan as a PDF file instead?"));
    EXPECT_EQ(ui.boxes()[1].text, QStringLiteral("The plan could not be saved as\n") + pdf);
    EXPECT_EQ(ui.boxes()[1].icon, MessageIcon::Exclamation);
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_EQ(ui.fileDialogs()[0].title, QStringLiteral("Save the Debt-Free Plan as PDF"));
    for (const auto &box : ui.boxes())
        EXPECT_FALSE(box.text.contains(QStringLiteral("report"), Qt::CaseInsensitive))
            << box.text.toStdString();
}

// The real print path (a local CUPS PDF printer as the default printer, as for the budget report): the
// plan goes out on the printer's own paper, the shared queue's and a Letter queue's, as a job named
// after the plan.
TEST_F(DebtPlanMenu, ThePrintoutReachesTheDefaultPrinterOnItsPaper)
{
    const QString arrivals = test::pdfPrinterArrivals();
    QtUserInterface desktop;
    if (arrivals.isEmpty() || desktop.defaultPrinterName().isEmpty())
        GTEST_SKIP() << "no CUPS PDF printer is running as the default printer (needs root and "
                        "shared/tools/pdf-printer); the PDF-file path is tested without it";
    const QDir folder(arrivals);
    // Not the budget report's queue: its test may be printing beside this one.
    const char *queues[] = {nullptr, "TallyfoxPDF-PlanLetter"};
    for (const char *name : queues) {
        SCOPED_TRACE(name ? name : "the shared queue");
        std::optional<test::PdfQueue> queue;
        if (name) {
            queue.emplace(QString::fromLatin1(name), QStringLiteral("Letter"));
            ASSERT_TRUE(queue->made()) << "lpadmin cannot add " << name << ": " << queue->addition();
        }
        const QPageSize paper = QPrinterInfo::printerInfo(desktop.defaultPrinterName()).defaultPageSize();
        ASSERT_TRUE(paper.isValid());
        if (name) {
            EXPECT_EQ(paper.id(), QPageSize::Letter);
        }
        const QStringList before = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QSize previewed;
        withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
            ui.setDefaultPrinter(desktop.defaultPrinterName());
            driver.onNextModal<ReportPreview>([&previewed](ReportPreview &preview) {
                previewed = preview.pageImages().pageSize(preview.pageList().value(0));
                qobject_cast<QAction *>(preview.control(2))->trigger();
            });
            QTest::mouseClick(window.print, Qt::LeftButton);
        });
        EXPECT_TRUE(ui.boxes().empty());
        EXPECT_EQ(previewed, pageThousandths(paper)) << paper.name().toStdString();
        const QString arrived
            = test::waitForPrintedPdf(folder, before, QStringLiteral("Tallyfox Debt-Free Plan"));
        ASSERT_FALSE(arrived.isEmpty()) << "no plan arrived in " << arrivals.toStdString();
        const QSizeF points = test::pdfPageSize(arrived);
        EXPECT_NEAR(points.width(), paper.sizePoints().width(), 1.0) << paper.name().toStdString();
        EXPECT_NEAR(points.height(), paper.sizePoints().height(), 1.0) << paper.name().toStdString();
        QFile::remove(arrived);
    }
}

namespace {

// A household whose expenses have cents: 2,000 of income, rent 291.90 (line 1, a need) and coffee 48.75
// (line 4, the only want) leave 1,659.35, which the sheet keeps as 1,659; with the coffee at 0 it
// leaves 1,708.10, kept as 1,708. Debts: line 1 3,315.00 at 0 %, line 2 100.00 at 12 %.
BudgetRecord coffeeHousehold()
{
    BudgetRecord r;
    r.setIncome(2000);
    r.setExpense(Column::Left, 1, Money::fromCents(29190));
    r.setNeed(Column::Left, 1, 1);
    r.setExpense(Column::Left, 4, Money::fromCents(4875));
    r.setBalance(1, Money::fromUnits(3315));
    r.setRate(1, Money());
    r.setBalance(2, Money::fromUnits(100));
    r.setRate(2, Money::fromUnits(1200));
    return r;
}

class CoffeePlan : public DebtPlanMenu
{
protected:
    CoffeePlan()
        : DebtPlanMenu(coffeeHousehold())
    { }
};

} // namespace

// Where to cut promises what the sheet delivers. Worked by hand, highest rate first from December 2026:
// at 1,659 line 2 takes 1.00 of interest and is paid off with 101.00 in month 1, line 1 gets 1,558.00
// and owes 1,757.00, then 98.00 after month 2: 3 months. At 1,708 line 1 gets 1,607.00 and its last
// 1,708.00 in month 2: 2 months, the same 1.00 of interest. (Adding the coffee's cents to the sheet's
// whole 1,659 would give 1,707.75 and leave 0.50 for a third month.)
TEST_F(CoffeePlan, WhereToCutEqualsThePlanOfTheSheetWithTheWantAtZero)
{
    ASSERT_EQ(state.results.INCOMEEXPTOT.value, 1659);
    const QString threeMonths
        = QStringLiteral("Debt-free in 3 months, by February 2027, paying 1.00 in interest");
    const QString twoMonths
        = QStringLiteral("Debt-free in 2 months, by January 2027, paying 1.00 in interest");
    PlanCells promised;
    withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
        EXPECT_EQ(window.sentence->text(), threeMonths);
        QTableWidget *cuts = window.cuts;
        ASSERT_EQ(cuts->rowCount(), 1);
        for (int column = 0; column < cuts->columnCount(); ++column)
            promised.push_back(cellText(cuts, 0, column));
        EXPECT_EQ(promised,
            (PlanCells {state.labels.text[4].trimmed(), QStringLiteral("48.75"), QStringLiteral("2.44%"),
                QStringLiteral("1"), QStringLiteral("0.00")}));

        // Chosen, the row's cut gives the plan it promised.
        QTest::mouseClick(
            cuts->viewport(), Qt::LeftButton, {}, cuts->visualItemRect(cuts->item(0, 0)).center());
        EXPECT_EQ(window.cut->text(), QStringLiteral("48.75"));
        EXPECT_EQ(window.sentence->text(), twoMonths);
        EXPECT_TRUE(window.saving->text().startsWith(paying(Money::fromUnits(1708))))
            << window.saving->text().toStdString();

        // A cut goes as far as the wants and no further, as an amount as well as a percentage.
        const struct
        {
            const char *typed;
            const char *sentence; // empty: refused, and the plan pays 1,659
            const char *note;
        } typed[] = {
            {"100%", "2", "48.75 of the wants' 48.75"}, {"48.75", "2", ""},
            {"48.76", "", "Cut wants by: The wants come to 48.75: a cut cannot be more."},
            {"1,000", "", "Cut wants by: The wants come to 48.75: a cut cannot be more."},
            {"101%", "", "Cut wants by: A percentage of the wants goes from 0% to 100%."},
            {"20", "3", ""}, // frees 20: 1,679 a month
        };
        for (const auto &c : typed) {
            SCOPED_TRACE(c.typed);
            typeInto(window.cut, QString::fromLatin1(c.typed));
            EXPECT_EQ(window.note->text(), QString::fromLatin1(c.note));
            const bool refused = QByteArray(c.sentence).isEmpty();
            EXPECT_EQ(window.sentence->text(), refused || c.sentence[0] == '3' ? threeMonths : twoMonths);
            if (refused) {
                EXPECT_TRUE(window.saving->text().startsWith(paying(Money::fromUnits(1659))))
                    << window.saving->text().toStdString();
            }
        }
    });

    // On the sheet, the coffee at 0.
    auto *coffee = sheet.window().findChild<QLineEdit *>(QStringLiteral("?MOV:E4"));
    ASSERT_NE(coffee, nullptr);
    typeInto(coffee, QStringLiteral("0"));
    QTest::keyClick(coffee, Qt::Key_Tab);
    ASSERT_EQ(state.results.INCOMEEXPTOT.value, 1708);
    const std::vector<PlanDebt> debts = planDebts(state.record, state.labels);
    const DebtPlan before = computePlan(
        planDebts(coffeeHousehold(), state.labels), Money::fromUnits(1659), PlanOrder::HighestRate, false);
    const DebtPlan after = computePlan(
        debts, Money::fromUnits(state.results.INCOMEEXPTOT.value), PlanOrder::HighestRate, false);
    EXPECT_EQ(promised.at(3), QString::number(before.months - after.months));
    EXPECT_EQ(promised.at(4), planMoneyText(before.totalInterest - after.totalInterest));
    withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
        EXPECT_EQ(window.sentence->text(), twoMonths);
        EXPECT_EQ(window.cuts->rowCount(), 0); // nothing is left to cut
    });
}

// From what is left after needs only, the wants are out of the amount already: cutting them is not
// offered, and a cut typed before counts as nothing.
TEST_F(CoffeePlan, CuttingWantsMeansNothingAfterNeedsOnly)
{
    withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
        typeInto(window.cut, QStringLiteral("48.75"));
        PlanWidgets::choose(window.amount, PlanAmountSource::AfterNeeds);
        // 2,000 less the rent's 291.90 leaves 1,708.10, kept as 1,708: two months, as above.
        EXPECT_TRUE(window.saving->text().startsWith(paying(Money::fromUnits(1708))))
            << window.saving->text().toStdString();
        EXPECT_FALSE(window.saving->text().contains(QStringLiteral("wants cut")))
            << window.saving->text().toStdString();
        EXPECT_EQ(window.note->text(), PlanModel::cutUnavailableText());
        EXPECT_FALSE(window.cut->isEnabled());
        EXPECT_FALSE(window.cuts->isEnabled());
        EXPECT_FALSE(window.cut->toolTip().isEmpty());
        // Where to cut, were it used, would gain nothing here.
        EXPECT_EQ(cellText(window.cuts, 0, 3), QStringLiteral("0"));

        // Back to all expenses, the cut typed counts again.
        PlanWidgets::choose(window.amount, PlanAmountSource::AfterAllExpenses);
        EXPECT_TRUE(window.cut->isEnabled());
        EXPECT_TRUE(window.saving->text().startsWith(paying(Money::fromUnits(1708))))
            << window.saving->text().toStdString();
        // 1,659.35 and 48.75 make 1,708.10: the sheet would leave 49 more.
        EXPECT_TRUE(
            window.saving->text().contains(QStringLiteral("(1,659.00, wants cut by 48.75, freeing 49.00)")))
            << window.saving->text().toStdString();
    });
}

namespace {

// Ten debts under the default labels ("Car 1" .. "Mortgage"): line n owes n x 1,000.00 at n x 2 %. An
// income of 6,419 and wants of 418.75 leave 6,000 a month.
BudgetRecord tenDebts()
{
    BudgetRecord r;
    r.setIncome(6419);
    r.setExpense(Column::Left, 4, Money::fromCents(4875));
    r.setExpense(Column::Left, 5, Money::fromUnits(120));
    r.setExpense(Column::Right, 1, Money::fromUnits(250));
    for (int line = 1; line <= 10; ++line) {
        r.setBalance(line, Money::fromUnits(std::int64_t(1000) * line));
        r.setRate(line, Money::fromUnits(std::int64_t(200) * line));
    }
    return r;
}

class TenDebts : public DebtPlanMenu
{
protected:
    TenDebts()
        : DebtPlanMenu(tenDebts())
    { }
};

} // namespace

TEST_F(TenDebts, TheChartTellsTenDebtsApartNamesEachWholeAndLabelsItsAxes)
{
    withPlanWindow([this](DebtPlanWindow &plan, PlanWidgets &window) {
        QApplication::processEvents();
        const QList<QAbstractSeries *> series = window.chart->chart()->series();
        ASSERT_EQ(series.size(), 10);
        QSet<QRgb> colours;
        for (int line = 1; line <= 10; ++line) {
            SCOPED_TRACE(line);
            auto *drawn = qobject_cast<QLineSeries *>(series[line - 1]);
            ASSERT_NE(drawn, nullptr);
            colours.insert(drawn->pen().color().rgb());
            // The legend names the debt whole, beside a mark of the line's colour.
            const QString name = state.labels.text[std::size_t(line) + 30].trimmed();
            auto *entry = plan.findChild<QLabel *>(QStringLiteral("PlanLegend%1").arg(line));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->text(), name);
            EXPECT_TRUE(entry->isVisible());
            EXPECT_GE(entry->width(), entry->sizeHint().width()) << name.toStdString();
            auto *mark = plan.findChild<QWidget *>(QStringLiteral("PlanLegendColour%1").arg(line));
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->palette().color(QPalette::Window), drawn->pen().color());
        }
        EXPECT_EQ(colours.size(), 10);

        // 55,000.00 paid off at 6,000 a month in 10 months: every month labelled; 10,000.00 at most.
        ASSERT_EQ(window.schedule->model()->rowCount(), 10);
        const QList<QAbstractAxis *> across = window.chart->chart()->axes(Qt::Horizontal);
        const QList<QAbstractAxis *> up = window.chart->chart()->axes(Qt::Vertical);
        ASSERT_EQ(across.size(), 1);
        ASSERT_EQ(up.size(), 1);
        auto *months = qobject_cast<QCategoryAxis *>(across[0]);
        auto *amounts = qobject_cast<QCategoryAxis *>(up[0]);
        ASSERT_NE(months, nullptr);
        ASSERT_NE(amounts, nullptr);
        EXPECT_EQ(months->categoriesLabels(), QStringList({"0", "2", "4", "6", "8", "10"}));
        EXPECT_EQ(months->endValue(QStringLiteral("4")), 4.0);
        EXPECT_EQ(amounts->categoriesLabels(),
            QStringList({"0.00", "2,000.00", "4,000.00", "6,000.00", "8,000.00", "10,000.00"}));
        EXPECT_EQ(amounts->endValue(QStringLiteral("2,000.00")), 2000.0);
        EXPECT_EQ(amounts->max(), 10000.0);

        // Below the interest the plan never ends: the month axis stops at 1, with no fractions.
        PlanWidgets::choose(window.amount, PlanAmountSource::Typed);
        typeInto(window.typed, QStringLiteral("100"));
        EXPECT_EQ(months->categoriesLabels(), QStringList({"0", "1"}));

        // For looking at it: TFX_PLAN_SHOTS=<dir> keeps a picture of the window, where to cut chosen.
        const QString keep = qEnvironmentVariable("TFX_PLAN_SHOTS");
        if (!keep.isEmpty()) {
            typeInto(window.typed, QString());
            PlanWidgets::choose(window.amount, PlanAmountSource::AfterAllExpenses);
            QTableWidget *cuts = window.cuts;
            QTest::mouseClick(
                cuts->viewport(), Qt::LeftButton, {}, cuts->visualItemRect(cuts->item(0, 0)).center());
            QApplication::processEvents();
            const QSize screen = plan.screen()->size();
            plan.grab().save(
                QStringLiteral("%1/plan-%2x%3.png").arg(keep).arg(screen.width()).arg(screen.height()));
        }
    });
}

TEST(DebtPlanPages, ALongPlanRunsOverSeveralNumberedPages)
{
    // 10,000 at 12 % paying 100.01: 934 months, one row each.
    const std::vector<PlanDebt> debts
        = {{1, QStringLiteral("Loan"), Money::fromUnits(10000), Money::fromUnits(1200)}};
    const DebtPlan plan = computePlan(debts, Money::fromCents(10001), PlanOrder::HighestRate, true);
    ASSERT_EQ(plan.months, 934);
    const std::array<DebtPlan, 3> orders = comparePlans(debts, plan.amount, false);
    PlanPrintout printout;
    printout.plan = &plan;
    printout.orders = &orders;
    printout.first = kDecember2026;
    printout.amountText = QStringLiteral("Paying 100.01 a month for the debts");
    const std::vector<PlanRow> rows = planPrintRows(printout);
    ScriptedUserInterface ui;
    DebtPlanReport report(ui);
    report.layOut(rows);
    ASSERT_GT(report.pages().size(), 10);
    QStringList all;
    for (int page = 1; page <= report.pages().size(); ++page) {
        const QStringList texts = test::pageTexts(report.images(), report.pages()[page - 1]);
        EXPECT_TRUE(texts.contains(QStringLiteral("Tallyfox Debt-Free Plan"))) << page;
        EXPECT_TRUE(texts.contains(QStringLiteral("Page %1").arg(page, 4))) << page;
        all += texts;
    }
    // Every month is printed once, in order, the last one with the debt paid off.
    qsizetype from = 0;
    for (int month = 1; month <= 934; ++month) {
        const QString date = calendarMonthText(planCalendarMonth(kDecember2026, month));
        const qsizetype at = all.indexOf(date, from);
        ASSERT_GE(at, 0) << month;
        from = at + 1;
    }
    EXPECT_EQ(all.indexOf(calendarMonthText(planCalendarMonth(kDecember2026, 935)), from), -1);
    EXPECT_TRUE(all.contains(QStringLiteral("Loan")));
}

namespace {

QString euro(const char *number)
{
    return QString::fromUtf8(number) + QChar(0x00A0) + QStringLiteral("€");
}

// The plan's texts under one number format: what the household's plan shows at 1,139 a month.
struct PlanTexts
{
    const char *setting;
    QString sentence;
    QString allExpenses; // the first choice of "Pay each month"
    QString interest; // the comparison's interest
    QString balance; // the first debt's balance
    QString rate;
    QString want; // where to cut: the largest want, then its share of the income
    QString share;
    QString owedNow; // the printout's summary lines, with the largest want cut
    QString paying;
};

// One typed what-if: into "Cut wants by" (C), "Pay extra each month" (X) or the typed monthly amount
// (T); accepted, the plan pays `cents` a month, refused the note gives `reason`.
struct TypedWhatIf
{
    const char *setting;
    char field;
    const char *text;
    std::int64_t cents; // -1: refused
    const char *reason;
};

} // namespace

TEST_F(DebtPlanMenu, ThePlanShowsAndReadsAmountsInTheChosenNumberFormat)
{
    const PlanTexts shown[] = {
        {"US", QStringLiteral("Debt-free in 33 months, by August 2029, paying 2,727.16 in interest"),
            QStringLiteral("What is left after all expenses (1,139.00)"), QStringLiteral("2,727.16"),
            QStringLiteral("5,400.00"), QStringLiteral("22.90%"), QStringLiteral("320.00"),
            QStringLiteral("7.62%"),
            QStringLiteral("Owed now: 34,400.00 on 3 debts, costing 230.13 in interest the first month."),
            QStringLiteral(
                "Paying 1,459.00 a month for the debts: what is left after all expenses (1,139.00, "
                "wants cut by 320.00).")},
        {"de_DE",
            QStringLiteral("Debt-free in 33 months, by August 2029, paying %1 in interest")
                .arg(euro("2.727,16")),
            QStringLiteral("What is left after all expenses (%1)").arg(euro("1.139,00")), euro("2.727,16"),
            euro("5.400,00"), QStringLiteral("22,90%"), euro("320,00"), QStringLiteral("7,62%"),
            QStringLiteral("Owed now: %1 on 3 debts, costing %2 in interest the first month.")
                .arg(euro("34.400,00"), euro("230,13")),
            QStringLiteral(
                "Paying %1 a month for the debts: what is left after all expenses (%2, wants cut by "
                "%3).")
                .arg(euro("1.459,00"), euro("1.139,00"), euro("320,00"))},
    };
    const std::int64_t base = 113900;
    const TypedWhatIf typed[] = {
        // A cut frees what the sheet would then leave: whole units.
        {"US", 'C', "120.50", base + 12000, ""},
        {"US", 'C', "12.5 %", base + 9500, ""},
        {"US", 'C', "761.50", -1, "The wants come to 761.00: a cut cannot be more."},
        {"US", 'X', "1,234.56", base + 123456, ""},
        {"US", 'X', "1.234,56", -1, "Amounts here are written like $1,234.56"},
        {"US", 'X', "€50", -1, "Amounts here are in $"},
        {"US", 'T', "1,500", 150000, ""},
        {"de_DE", 'C', "120,50", base + 12000, ""},
        {"de_DE", 'C', "12,5 %", base + 9500, ""},
        {"de_DE", 'C', "12.5 %", -1, "Amounts here are written like 1.234,56"},
        {"de_DE", 'C', "120.50", -1, "Amounts here are written like 1.234,56"},
        {"de_DE", 'X', "1.234,56", base + 123456, ""},
        {"de_DE", 'X', "50 €", base + 5000, ""},
        {"de_DE", 'X', "1,234", -1, "at most two decimals"},
        {"de_DE", 'X', "$50", -1, "Amounts here are in €"},
        {"de_DE", 'T', "1.500", 150000, ""},
        {"de_DE", 'T', "1,500.00", -1, "Amounts here are written like 1.234,56"},
    };
    for (const PlanTexts &texts : shown) {
        SCOPED_TRACE(texts.setting);
        windows.numberFormat
            = [&texts](Labels &labels) { labels.currency = QString::fromLatin1(texts.setting); };
        controller.run(Command::NumberFormat);
        QStringList printed;
        withPlanWindow([&](DebtPlanWindow &, PlanWidgets &window) {
            EXPECT_EQ(window.sentence->text(), texts.sentence);
            EXPECT_EQ(window.amount->itemText(0), texts.allExpenses);
            EXPECT_EQ(cellText(window.comparison, 0, 3), texts.interest);
            EXPECT_EQ(cellText(window.debts, 0, 1), texts.balance);
            EXPECT_EQ(cellText(window.debts, 0, 2), texts.rate);
            EXPECT_EQ(cellText(window.cuts, 0, 1), texts.want);
            EXPECT_EQ(cellText(window.cuts, 0, 2), texts.share);
            // The schedule writes the first payment as the rest of the window does.
            const Money payment = expectedPlan(state, Money::fromCents(base)).schedule[0][0].payment;
            EXPECT_EQ(window.schedule->model()->index(0, 2).data().toString(),
                planMoneyText(payment, state.numbers));
            EXPECT_NE(
                planMoneyText(payment, state.numbers).contains(QStringLiteral("€")), state.numbers.isUs());

            for (const TypedWhatIf &c : typed) {
                if (QLatin1String(c.setting) != QLatin1String(texts.setting))
                    continue;
                SCOPED_TRACE(c.text);
                typeInto(window.cut, QString());
                typeInto(window.extra, QString());
                PlanWidgets::choose(window.amount,
                    c.field == 'T' ? PlanAmountSource::Typed : PlanAmountSource::AfterAllExpenses);
                QLineEdit *entry = c.field == 'C' ? window.cut : c.field == 'X' ? window.extra : window.typed;
                typeInto(entry, QString::fromUtf8(c.text));
                const QString note = window.note->text();
                if (c.cents < 0) {
                    const char *prefix = c.field == 'C' ? "Cut wants by: "
                        : c.field == 'X'                ? "Pay extra: "
                                                        : "Pay each month: ";
                    EXPECT_TRUE(note.startsWith(QString::fromLatin1(prefix))) << note.toStdString();
                    EXPECT_TRUE(note.contains(QString::fromUtf8(c.reason))) << note.toStdString();
                    // A refused what-if counts as nothing.
                    const Money counted = c.field == 'T' ? Money() : Money::fromCents(base);
                    EXPECT_TRUE(window.saving->text().startsWith(paying(counted, state.numbers)))
                        << window.saving->text().toStdString();
                } else {
                    EXPECT_FALSE(note.contains(QLatin1Char(':'))) << note.toStdString();
                    EXPECT_TRUE(
                        window.saving->text().startsWith(paying(Money::fromCents(c.cents), state.numbers)))
                        << window.saving->text().toStdString();
                }
            }

            // Where to cut puts the want's amount in the field as this format writes it, and it reads back.
            typeInto(window.cut, QString());
            typeInto(window.extra, QString());
            PlanWidgets::choose(window.amount, PlanAmountSource::AfterAllExpenses);
            QTableWidget *cuts = window.cuts;
            QTest::mouseClick(
                cuts->viewport(), Qt::LeftButton, {}, cuts->visualItemRect(cuts->item(0, 0)).center());
            EXPECT_EQ(window.cut->text(), texts.want);
            EXPECT_TRUE(
                window.saving->text().startsWith(paying(Money::fromCents(base + 32000), state.numbers)))
                << window.saving->text().toStdString();
            EXPECT_TRUE(window.saving->text().contains(
                QStringLiteral("(%1, wants cut by %2)")
                    .arg(texts.allExpenses.section(QLatin1Char('('), 1).chopped(1), texts.want)))
                << window.saving->text().toStdString();

            // The printout writes the amounts the same way, the cut want with them.
            driver.onNextModal<ReportPreview>([&printed](ReportPreview &preview) {
                for (const QString &name : preview.pageList())
                    printed += test::pageTexts(preview.pageImages(), name);
                qobject_cast<QAction *>(preview.control(3))->trigger();
            });
            QTest::mouseClick(window.print, Qt::LeftButton);
        });
        EXPECT_TRUE(printed.contains(texts.paying)) << printed.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(printed.contains(texts.owedNow)) << printed.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(printed.contains(texts.balance));
        EXPECT_TRUE(printed.contains(texts.rate));
    }
}

namespace {

// The program over the household's document: the plan keeps what is set in it.
class PlanProgram : public DebtPlanMenu
{
protected:
    // Opens the plan from its menu item, runs `check` on it and closes it with its button.
    void withPlan(const std::function<void(QWidget &)> &check)
    {
        bool shown = false;
        driver.onNextModal([&](QWidget *modal) {
            shown = true;
            check(*modal);
            QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("PlanClose")), Qt::LeftButton);
        });
        planItem()->trigger();
        EXPECT_TRUE(shown);
    }

    template<class Widget> static Widget *child(QWidget &window, const char *name)
    {
        auto *widget = window.findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

} // namespace

TEST_F(PlanProgram, WhatTheHouseholdPaysIsSetInThePlanAndKeptWithTheBudget)
{
    const QByteArray recordBefore = test::recordsIn(state.documentPath).records.at(0).image();
    withPlan([&](QWidget &window) {
        EXPECT_TRUE(
            child<QLabel>(window, "PlanThisMonth")->text().startsWith(QStringLiteral("This month: ")));
        // Expense line 4 (320.00, the largest want) pays debt line 1.
        auto *paidBy = child<QComboBox>(window, "PlanPaidBy1");
        ASSERT_NE(paidBy, nullptr);
        PlanWidgets::choose(paidBy, 4);
        auto *saving = child<QLabel>(window, "PlanSaving");
        EXPECT_TRUE(
            saving->text().contains(QStringLiteral(", and 320.00 of the expense lines that pay debts")))
            << saving->text().toStdString();
        auto *cuts = child<QTableWidget>(window, "WhereToCut");
        ASSERT_EQ(cuts->rowCount(), 4);
        EXPECT_EQ(cellText(cuts, 0, 1), QStringLiteral("186.00"));
        auto *required1 = child<QLineEdit>(window, "PlanRequired1");
        EXPECT_FALSE(required1->isEnabled());
        EXPECT_EQ(required1->text(), QStringLiteral("320.00"));

        // Debt line 2 asks 200.00 a month; Enter ends the typing and prints nothing.
        bool previewed = false;
        driver.onNextModal<ReportPreview>([&previewed](ReportPreview &preview) {
            previewed = true;
            qobject_cast<QAction *>(preview.control(3))->trigger();
        });
        auto *required2 = child<QLineEdit>(window, "PlanRequired2");
        typeInto(required2, QStringLiteral("200"));
        QTest::keyClick(required2, Qt::Key_Return);
        EXPECT_EQ(driver.dropPending(), 1u);
        EXPECT_FALSE(previewed);

        // A one-off amount in the fourth month, and a month to be debt-free by.
        auto *month = child<QComboBox>(window, "PlanOneOffMonth");
        month->setCurrentIndex(3);
        typeInto(child<QLineEdit>(window, "PlanOneOffAmount"), QStringLiteral("1,500"));
        QTest::mouseClick(child<QPushButton>(window, "PlanAddOneOff"), Qt::LeftButton);
        EXPECT_EQ(child<QListWidget>(window, "PlanOneOffs")->count(), 1);
        EXPECT_EQ(child<QLabel>(window, "PlanPaymentNote")->text(), QString());
        auto *by = child<QComboBox>(window, "PlanPayOffBy");
        by->setCurrentIndex(24);
        EXPECT_TRUE(child<QLabel>(window, "PlanPayOffByText")
                        ->text()
                        .startsWith(QStringLiteral("To be debt-free by %1, pay ").arg(by->currentText())))
            << child<QLabel>(window, "PlanPayOffByText")->text().toStdString();
    });
    EXPECT_TRUE(ui.boxes().empty());

    // Kept with the budget: version 2, the record as it was.
    {
        RecordStore store;
        store.open(state.documentPath, AccessMode::ReadOnly);
        ASSERT_EQ(store.errorCode(), NoError);
        EXPECT_EQ(store.formatVersion(), 2);
        const PlanSettings kept = planSettingsFromBytes(store.planSettings());
        EXPECT_EQ(kept.paidBy[0], 4);
        EXPECT_EQ(kept.required[1], Money::fromUnits(200));
        ASSERT_EQ(kept.oneOffs.size(), 1u);
        EXPECT_EQ(kept.oneOffs[0].amount, Money::fromUnits(1500));
        EXPECT_EQ(kept.oneOffs[0].month, planCalendarMonth(currentMonth(), 4));
        EXPECT_EQ(kept.payOffBy, planCalendarMonth(currentMonth(), 24));
    }
    EXPECT_EQ(test::recordsIn(state.documentPath).records.at(0).image(), recordBefore);

    // The next time the plan opens with them; closed with nothing changed, the file stays as it is.
    const QByteArray file = test::fileBytes(state.documentPath);
    withPlan([&](QWidget &window) {
        EXPECT_EQ(child<QComboBox>(window, "PlanPaidBy1")->currentData().toInt(), 4);
        EXPECT_EQ(child<QLineEdit>(window, "PlanRequired2")->text(), QStringLiteral("200.00"));
        EXPECT_EQ(child<QListWidget>(window, "PlanOneOffs")->count(), 1);
        EXPECT_EQ(child<QComboBox>(window, "PlanPayOffBy")->currentIndex(), 24);
    });
    EXPECT_EQ(test::fileBytes(state.documentPath), file);
}

namespace {

// A plan of nearly a hundred years is drawn through about one month per pixel of the chart's width:
// each point is its month's figure, no two points are more than a pixel's worth of months apart, and
// every line keeps its first month, its last and the month it reaches 0.
TEST(DebtPlanChart, ALongPlanIsDrawnThroughAboutAPointAPixel)
{
    // Ten debts of 10,000.00 at 3 % to 30 % (1,375.00 of interest a month) and 1,376 left, in sheet order.
    BudgetRecord record;
    record.setIncome(1376);
    for (int line = 1; line <= 10; ++line) {
        record.setBalance(line, Money::fromUnits(10000));
        record.setRate(line, Money::fromUnits(std::int64_t(300) * line));
    }
    PlanSettings settings;
    settings.order = PlanOrder::Sheet;
    const PlanModel model(record, calculate(record), Labels(), NumberFormat(), kDecember2026, settings);
    ASSERT_GT(model.plan().months, 1000);
    ScriptedUserInterface ui;
    DebtPlanWindow window(model, ui);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    // A what-if typed and taken back draws the chart again, now that it has its size.
    auto *extra = window.findChild<QLineEdit *>(QStringLiteral("PayExtra"));
    ASSERT_NE(extra, nullptr);
    typeInto(extra, QStringLiteral("1"));
    typeInto(extra, QString());
    auto *view = window.findChild<QChartView *>(QStringLiteral("PlanChart"));
    ASSERT_NE(view, nullptr);
    const double width = view->chart()->plotArea().width();
    ASSERT_GT(width, 100.0);
    ASSERT_LT(2 * width, double(model.plan().months)) << "the chart is too wide to show the drawing";

    const std::vector<PlanChartLine> lines = model.chartLines();
    const QList<QAbstractSeries *> series = view->chart()->series();
    ASSERT_EQ(series.size(), qsizetype(lines.size()));
    for (std::size_t s = 0; s < lines.size(); ++s) {
        SCOPED_TRACE(lines[s].line);
        const std::vector<Money> &owed = lines[s].owed;
        const QList<QPointF> points = qobject_cast<QLineSeries *>(series[qsizetype(s)])->points();
        ASSERT_FALSE(points.isEmpty());
        EXPECT_LE(points.size(), qsizetype(2 * width) + 2);
        EXPECT_LT(points.size(), qsizetype(owed.size()));
        EXPECT_EQ(points.front().x(), 0.0);
        EXPECT_EQ(points.back().x(), double(owed.size() - 1));
        const double monthsAPixel = double(owed.size()) / width;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const auto month = std::size_t(points[i].x());
            ASSERT_LT(month, owed.size());
            EXPECT_EQ(points[i].y(), double(owed[month].cents()) / 100);
            if (i > 0) {
                EXPECT_LE(points[i].x() - points[i - 1].x(), std::max(1.0, monthsAPixel));
            }
        }
        const auto zero = std::find(owed.begin(), owed.end(), Money());
        if (zero != owed.end()) {
            const double month = double(zero - owed.begin());
            EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](QPointF p) { return p.x() == month; }))
                << "the month it reaches 0, " << month << ", is not drawn";
        }
    }
}

} // namespace
