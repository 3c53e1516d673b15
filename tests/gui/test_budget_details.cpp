// The budget details printout from the Report menu: the preview, the PDF it writes, the printer and
// the paper, checked against what tfx-export says of the same document.
#include "controller/Controller.h"
#include "labels/Labels.h"
#include "labels/LineNames.h"
#include "labels/SettingsFile.h"
#include "plan/PlanSettings.h"
#include "plan/PlanSettingsFormat.h"
#include "platform/FixedText.h"
#include "platform/ui/QtUserInterface.h"
#include "report/ui/ReportPaper.h"
#include "report/ui/ReportPreview.h"
#include "sheet/ui/BudgetSheet.h"
#include "sheet/ui/BudgetSheetWindow.h"
#include "support/ChildProcess.h"
#include "support/ModalDriver.h"
#include "support/PageText.h"
#include "support/PdfPrinter.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/QuietDesktopWindows.h"
#include "support/ReadOnlyDirectory.h"
#include "support/ScriptedUserInterface.h"
#include "support/StoredRecords.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

using namespace tfx;

namespace {

constexpr std::int64_t kLargestAmount = 99999999999; // cents: "$999,999,999.99", the most an entry takes

// A household that uses every line: thirty expenses, needs and wants mixed, and ten debts, each amount
// its own so that a figure printed on another line is caught.
BudgetRecord fullHousehold()
{
    BudgetRecord r;
    r.setIncome(9800);
    for (const Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line) {
            const int n = (column == Column::Left ? 0 : 15) + line;
            r.setExpense(
                column, line, Money::fromCents(1000 + std::int64_t(n) * 1237 + std::int64_t(n % 7) * 19));
            r.setNeed(column, line, n % 3 == 0 ? 0 : 1);
        }
    }
    for (int debt = 1; debt <= 10; ++debt) {
        r.setBalance(debt, Money::fromCents(50000 + std::int64_t(debt) * 197531));
        r.setRate(debt, Money::fromUnits(250 + std::int64_t(debt) * 211)); // 4.61 % to 23.60 %
    }
    return r;
}

// Every line at the most its entry takes, every rate at 99.99 %, no income: the widest figures.
BudgetRecord largestHousehold()
{
    BudgetRecord r;
    for (const Column column : {Column::Left, Column::Right}) {
        for (int line = 1; line <= 15; ++line) {
            r.setExpense(column, line, Money::fromCents(kLargestAmount));
            r.setNeed(column, line, line % 2);
        }
    }
    for (int debt = 1; debt <= 10; ++debt) {
        r.setBalance(debt, Money::fromCents(kLargestAmount));
        r.setRate(debt, Money::fromUnits(9999));
    }
    return r;
}

// "$1,234.56" and "-$250.00", written here apart from the program's pictures.
QString dollars(std::int64_t cents)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    return (cents < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + us.toString(qlonglong(magnitude / 100))
        + QLatin1Char('.') + QStringLiteral("%1").arg(int(magnitude % 100), 2, 10, QLatin1Char('0'));
}

std::int64_t centsOf(const QJsonValue &value)
{
    return qRound64(value.toDouble() * 100);
}

// A row of the page's text: the cells in order, blanks of any width between them.
QRegularExpression rowOf(const QStringList &cells)
{
    QStringList escaped;
    for (const QString &cell : cells)
        escaped << QRegularExpression::escape(cell);
    return QRegularExpression(
        QStringLiteral("^\\s*") + escaped.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$"),
        QRegularExpression::MultilineOption);
}

class BudgetDetails : public ::testing::Test
{
protected:
    BudgetDetails()
    {
        // No printer unless a test names one: a print that reaches this far offers a PDF file.
        ui.setDefaultPrinter(QString());
        windows.showOver(&sheet.window());
    }

    // Opens `record` on the sheet with `order` kept as the plan's. tfx.ini names the lines "Line 01" to
    // "Line 30" and "Debt 01" to "Debt 10"; a document that keeps names of its own calls them "Kept 01"
    // and "Owed 01" on.
    void open(const BudgetRecord &record, PlanOrder order, bool keepsNames = false)
    {
        Labels labels;
        loadLabels(labels, settings);
        const auto name = [&labels](const char *expense, const char *debt) {
            for (int n = 1; n <= Labels::kCount; ++n) {
                const QString text = n <= 30
                    ? QStringLiteral("%1 %2").arg(QLatin1String(expense)).arg(n, 2, 10, QLatin1Char('0'))
                    : QStringLiteral("%1 %2").arg(QLatin1String(debt)).arg(n - 30, 2, 10, QLatin1Char('0'));
                labels.text[std::size_t(n)] = fitLabel(text, Labels::labelWidth(n));
            }
        };
        name("Line", "Debt");
        ASSERT_EQ(storeLabels(labels, settings, 1, Labels::kCount), SettingsWrite::Written);
        test::writeDocument(document, {record});
        PlanSettings plan;
        plan.order = order;
        RecordStore store;
        store.open(document);
        store.setPlanSettings(planSettingsBytes(plan));
        if (keepsNames) {
            name("Kept", "Owed");
            store.setLineNames(lineNamesBytes(labels));
        }
        ASSERT_EQ(store.errorCode(), NoError) << store.errorText().toStdString();
        store.close();
        sheet.startUp(document);
    }

    QAction *detailsItem() { return sheet.window().findChild<QAction *>(QStringLiteral("BudgetDetails")); }

    // Runs `check` on the preview once the menu item has opened it, then leaves it with its button
    // `button` ("?PRINTBUTTON" or "?EXITBUTTON").
    void whenPreviewShows(std::function<void(ReportPreview &)> check, const char *button)
    {
        driver.onNextModal<ReportPreview>([this, check = std::move(check), button](ReportPreview &preview) {
            ++previews;
            check(preview);
            auto *leave = preview.findChild<QAbstractButton *>(QString::fromLatin1(button));
            ASSERT_NE(leave, nullptr) << button;
            QTest::mouseClick(leave, Qt::LeftButton);
        });
    }

    // Chooses the item; the preview's Print writes the page into `pdf`, as there is no printer.
    void printToPdf(
        const QString &pdf, std::function<void(ReportPreview &)> check = [](ReportPreview &) {})
    {
        ui.answerNext(ButtonYes);
        ui.confirmNextFileDialog(pdf);
        whenPreviewShows(std::move(check), "?PRINTBUTTON");
        ASSERT_NE(detailsItem(), nullptr);
        detailsItem()->trigger();
        ASSERT_EQ(previews, 1);
        ASSERT_TRUE(QFile::exists(pdf));
    }

    // tfx-export's JSON for the document, as a household would run it.
    QJsonObject exported(const QStringList &arguments)
    {
        const test::ChildEnd end = test::runChild(
            test::builtProgram(QStringLiteral("tfx-export")), arguments + QStringList {document});
        EXPECT_TRUE(end.succeeded()) << end.describe();
        return QJsonDocument::fromJson(end.out).object();
    }

    QTemporaryDir dir;
    test::ScopedCurrentDirectory here {dir.path()};
    // The default tfx.ini, which tfx-export started from this test reads as well.
    SettingsFile settings;
    ScriptedUserInterface ui;
    QuietDesktopWindows windows {ui};
    Controller controller {windows, settings};
    BudgetSheet sheet {controller, windows};
    ModalDriver driver;
    QString document = dir.filePath(QStringLiteral("household.tfx"));
    int previews = 0;
};

} // namespace

// Where the line names come from: tfx.ini, or the document that keeps its own.
struct NamesCase
{
    const char *name;
    bool keptInDocument;
    const char *firstExpense; // line 1's name as the sheet shows it
    const char *firstDebt;
};

void PrintTo(const NamesCase &c, std::ostream *os)
{
    *os << c.name;
}

class BudgetDetailsNames : public BudgetDetails, public ::testing::WithParamInterface<NamesCase>
{
};

TEST_P(BudgetDetailsNames, EveryFigureOnPaperIsTheExportsFigure)
{
    const NamesCase &names = GetParam();
    open(fullHousehold(), PlanOrder::SmallestBalance, names.keptInDocument);
    EXPECT_EQ(
        withoutTrailingBlanks(controller.state().labels.text[1]), QString::fromLatin1(names.firstExpense));
    const QString pdf = dir.filePath(QStringLiteral("details.pdf"));
    printToPdf(pdf);
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    EXPECT_EQ(test::pdfTitle(pdf), QStringLiteral("Tallyfox Budget Details"));
    const QString text = test::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty());

    const QJsonObject budget = exported({});
    const QJsonArray expenses = budget.value(QStringLiteral("expenses")).toArray();
    ASSERT_EQ(expenses.size(), 30);
    EXPECT_EQ(expenses[0].toObject().value(QStringLiteral("label")).toString(),
        QString::fromLatin1(names.firstExpense));
    const auto expenseCells = [](const QJsonObject &e) {
        return QStringList {e.value(QStringLiteral("label")).toString(),
            dollars(centsOf(e.value(QStringLiteral("amount")))),
            e.value(QStringLiteral("need")).toBool() ? QStringLiteral("Need") : QStringLiteral("Want")};
    };
    // The sheet's two columns side by side: line n of the left beside line n of the right.
    for (int line = 0; line < 15; ++line) {
        const QStringList cells
            = expenseCells(expenses[line].toObject()) + expenseCells(expenses[line + 15].toObject());
        EXPECT_TRUE(rowOf(cells).match(text).hasMatch()) << cells.join(QLatin1Char('|')).toStdString();
    }

    const QJsonObject totals = budget.value(QStringLiteral("totals")).toObject();
    const auto total = [&totals](const char *key) {
        return totals.value(QString::fromLatin1(key)).toObject().value(QStringLiteral("value"));
    };
    const struct
    {
        const char *caption;
        QString amount;
    } rows[] = {
        {"Total Monthly Wants:", dollars(centsOf(total("WANTTOT")))},
        {"Total Monthly Needs:", dollars(centsOf(total("NEEDTOT")))},
        {"Total Monthly Expenses:", dollars(centsOf(total("EXPENSETOT")))},
        {"Monthly Income", dollars(budget.value(QStringLiteral("income")).toInteger() * 100)},
        {"Income - Expenses (all)", dollars(total("INCOMEEXPTOT").toInteger() * 100)},
        {"Income - Needs", dollars(total("INCOMENEEDS").toInteger() * 100)},
    };
    for (const auto &row : rows) {
        const QStringList cells {QString::fromLatin1(row.caption), row.amount};
        EXPECT_TRUE(rowOf(cells).match(text).hasMatch()) << cells.join(QLatin1Char('|')).toStdString();
    }

    const QJsonArray debts = budget.value(QStringLiteral("debts")).toArray();
    ASSERT_EQ(debts.size(), 10);
    EXPECT_EQ(
        debts[0].toObject().value(QStringLiteral("label")).toString(), QString::fromLatin1(names.firstDebt));
    for (const auto &value : debts) {
        const QJsonObject debt = value.toObject();
        const QStringList cells {debt.value(QStringLiteral("label")).toString(),
            dollars(centsOf(debt.value(QStringLiteral("balance")))),
            debt.value(QStringLiteral("rateShown")).toString(),
            dollars(centsOf(debt.value(QStringLiteral("monthlyInterest"))))};
        EXPECT_TRUE(rowOf(cells).match(text).hasMatch()) << cells.join(QLatin1Char('|')).toStdString();
    }
    const QStringList debtTotal {QStringLiteral("Total Debt:"), dollars(centsOf(total("DEBTTOT"))),
        dollars(centsOf(total("MONTHLYDEBT")))};
    EXPECT_TRUE(rowOf(debtTotal).match(text).hasMatch()) << debtTotal.join(QLatin1Char('|')).toStdString();

    // The plan in the order kept with the budget, not in the one a plan without settings takes.
    const QString lines = text.simplified();
    const QString chosen = exported({QStringLiteral("--plan"), QStringLiteral("balance")})
                               .value(QStringLiteral("sentence"))
                               .toString();
    const QString other = exported({QStringLiteral("--plan"), QStringLiteral("rate")})
                              .value(QStringLiteral("sentence"))
                              .toString();
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_NE(chosen, other) << "the two orders must differ for this household";
    EXPECT_TRUE(lines.contains(chosen)) << chosen.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(lines.contains(other)) << other.toStdString();
}

INSTANTIATE_TEST_SUITE_P(LineNames, BudgetDetailsNames,
    ::testing::Values(NamesCase {"FromTheSettingsFile", false, "Line 01", "Debt 01"},
        NamesCase {"KeptInTheDocument", true, "Kept 01", "Owed 01"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BudgetDetails, TheTypedValueIsTakenAndSavedBeforeThePageIsLaidOut)
{
    open(fullHousehold(), PlanOrder::HighestRate);
    // Typed over the income and not yet left.
    auto *income = sheet.window().findChild<QLineEdit *>(QStringLiteral("?MOV:INCOME"));
    ASSERT_NE(income, nullptr);
    income->setFocus();
    income->selectAll();
    QTest::keyClicks(income, QStringLiteral("12345"));
    whenPreviewShows(
        [this](ReportPreview &preview) {
            ASSERT_EQ(preview.pageList().size(), 1);
            const QStringList texts = test::pageTexts(preview.pageImages(), preview.pageList().front());
            EXPECT_TRUE(texts.contains(QStringLiteral("$12,345.00")))
                << texts.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("Tallyfox Budget Details")));
            const test::StoredRecords stored = test::recordsIn(document);
            ASSERT_FALSE(stored.records.empty());
            EXPECT_EQ(stored.records.back().income(), 12345);
            const QString shots = qEnvironmentVariable("TFX_REPORT_ARTIFACTS");
            if (!shots.isEmpty())
                preview.grab().save(shots + QStringLiteral("/budget-details-preview.png"));
        },
        "?EXITBUTTON");
    detailsItem()->trigger();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(income->text(), QStringLiteral("$12,345.00"));
    // Leaving the preview prints nothing and asks nothing.
    EXPECT_TRUE(ui.boxes().empty());
    EXPECT_TRUE(ui.fileDialogs().empty());
}

// The paper of a country and the number format it writes.
struct PaperCase
{
    const char *locale;
    const char *format;
    QPageSize::PageSizeId paper;
    const char *largest; // an expense line's amount as the format writes it
    const char *translation; // the program's translation the household reads, or nullptr for English
    const char *title; // the page's title in that language
};

void PrintTo(const PaperCase &c, std::ostream *os)
{
    *os << c.locale;
}

class BudgetDetailsPaper : public BudgetDetails, public ::testing::WithParamInterface<PaperCase>
{
protected:
    ~BudgetDetailsPaper() override
    {
        QCoreApplication::removeTranslator(&m_translation);
        QLocale::setDefault(m_before);
    }
    // The program's texts in `translation` until the test ends.
    void speak(const char *translation)
    {
        ASSERT_TRUE(m_translation.load(QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(translation))));
        QCoreApplication::installTranslator(&m_translation);
    }

private:
    QLocale m_before;
    QTranslator m_translation;
};

// The widest figures on the paper of a country that uses Letter and of one that uses A4, in the number
// format and the language of each: one page, every word inside the margins and none over another.
TEST_P(BudgetDetailsPaper, TheLargestFiguresFitOnePage)
{
    const PaperCase &c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    if (c.translation)
        speak(c.translation);
    Labels labels;
    loadLabels(labels, settings);
    storeNumberFormat(labels, settings, QString::fromLatin1(c.format));
    open(largestHousehold(), PlanOrder::HighestRate);
    const QString pdf = dir.filePath(QStringLiteral("largest.pdf"));
    QSize shown;
    printToPdf(pdf, [&shown](ReportPreview &preview) {
        ASSERT_EQ(preview.pageList().size(), 1);
        shown = preview.pageImages().pageSize(preview.pageList().front());
    });
    const QPageSize paper(c.paper);
    EXPECT_EQ(shown, pageThousandths(paper));
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    EXPECT_EQ(test::pdfTitle(pdf), QString::fromUtf8(c.title));
    const QSizeF page = test::pdfPageSize(pdf);
    EXPECT_NEAR(page.width(), paper.sizePoints().width(), 1.0);
    EXPECT_NEAR(page.height(), paper.sizePoints().height(), 1.0);

    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    ASSERT_FALSE(words.empty());
    const QRectF inside(36, 36, page.width() - 72, page.height() - 72); // half an inch all round
    int largest = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const test::PdfWord &word = words[i];
        EXPECT_EQ(word.page, 1);
        EXPECT_FALSE(word.text.contains(QLatin1Char('#')))
            << "a figure cut to its picture: " << word.text.toStdString();
        EXPECT_TRUE(inside.contains(word.box))
            << word.text.toStdString() << " at " << word.box.x() << ", " << word.box.y();
        largest += word.text.contains(QString::fromLatin1(c.largest)) ? 1 : 0;
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const QRectF both = word.box.intersected(words[j].box);
            EXPECT_FALSE(both.width() > 0.5 && both.height() > 0.5)
                << word.text.toStdString() << " over " << words[j].text.toStdString();
        }
    }
    EXPECT_EQ(largest, 40) << "thirty lines and ten balances at the largest amount";
    const QString shots = qEnvironmentVariable("TFX_REPORT_ARTIFACTS");
    if (!shots.isEmpty())
        QFile::copy(pdf,
            shots + QStringLiteral("/details-largest-") + QString::fromLatin1(c.locale)
                + QStringLiteral(".pdf"));
}

INSTANTIATE_TEST_SUITE_P(Countries, BudgetDetailsPaper,
    ::testing::Values(
        PaperCase {"en_US", "US", QPageSize::Letter, "$999,999,999.99", nullptr, "Tallyfox Budget Details"},
        PaperCase {"de_DE", "de_DE", QPageSize::A4, "999.999.999,99", "tallyfox_de",
            "Tallyfox-Budget im Einzelnen"}),
    [](const auto &info) { return std::string(info.param.locale); });

// Without a printer the boxes and the file dialog speak of the budget details, not of the report; a
// cancelled file dialog saves nothing.
TEST_F(BudgetDetails, WithoutAPrinterTheMessagesSpeakOfTheBudgetDetails)
{
    open(fullHousehold(), PlanOrder::SmallestBalance);
    ui.answerNext(ButtonYes);
    ui.cancelNextFileDialog();
    whenPreviewShows([](ReportPreview &) {}, "?PRINTBUTTON");
    ASSERT_NE(detailsItem(), nullptr);
    detailsItem()->trigger();
    ASSERT_EQ(previews, 1);
    ASSERT_EQ(ui.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes()[0].caption, QStringLiteral("Print Budget Details"));
    EXPECT_EQ(ui.boxes()[0].text,
        QStringLiteral("No printer is set up on this computer, so the budget details cannot be printed.\n\n"
                       "Do you want to save the budget details as a PDF file instead?"));
    ASSERT_EQ(ui.fileDialogs().size(), 1u);
    EXPECT_EQ(ui.fileDialogs()[0].title, QStringLiteral("Save the Budget Details as PDF"));
    EXPECT_FALSE(ui.fileDialogs()[0].confirmed);
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

// The real print path: a local CUPS scheduler with a PDF printer as the default printer (started by
// scripts/test.sh, which names the folder where printed files arrive in TFX_PDF_PRINTER_OUT). The page
// goes out whole on the default printer's own paper.
TEST_F(BudgetDetails, PrintReachesTheDefaultPrinterOnItsPaper)
{
    const QString arrivals = test::pdfPrinterArrivals();
    QtUserInterface desktop;
    if (arrivals.isEmpty() || desktop.defaultPrinterName().isEmpty())
        GTEST_SKIP() << "no CUPS PDF printer is running as the default printer (needs root and "
                        "shared/tools/pdf-printer); the PDF-file path is tested without it";
    const QDir folder(arrivals);
    open(largestHousehold(), PlanOrder::HighestRate);

    const struct
    {
        const char *queue; // nullptr: the shared default queue
        const char *pageSize;
    } cases[]
        = {{nullptr, nullptr}, {"TallyfoxPDF-Details-Letter", "Letter"}, {"TallyfoxPDF-Details-A4", "A4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.queue ? c.queue : "the shared queue");
        std::optional<test::PdfQueue> queue;
        if (c.queue) {
            queue.emplace(QString::fromLatin1(c.queue), QString::fromLatin1(c.pageSize));
            ASSERT_TRUE(queue->made()) << "lpadmin cannot add " << c.queue << ": " << queue->addition();
            ASSERT_EQ(desktop.defaultPrinterName(), QString::fromLatin1(c.queue));
        }
        const QPageSize paper = QPrinterInfo::printerInfo(desktop.defaultPrinterName()).defaultPageSize();
        ASSERT_TRUE(paper.isValid());
        ui.setDefaultPrinter(desktop.defaultPrinterName());

        const QStringList before = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        previews = 0;
        whenPreviewShows([](ReportPreview &) {}, "?PRINTBUTTON");
        detailsItem()->trigger();
        ASSERT_EQ(previews, 1);
        EXPECT_TRUE(ui.boxes().empty()) << "a refused job says so in a box";
        const QString arrived
            = test::waitForPrintedPdf(folder, before, QStringLiteral("Tallyfox Budget Details"));
        ASSERT_FALSE(arrived.isEmpty()) << "nothing arrived in " << arrivals.toStdString();
        EXPECT_EQ(test::pdfPageCount(arrived), 1);
        const QSizeF points = test::pdfPageSize(arrived);
        EXPECT_NEAR(points.width(), paper.sizePoints().width(), 1.0) << paper.name().toStdString();
        EXPECT_NEAR(points.height(), paper.sizePoints().height(), 1.0) << paper.name().toStdString();
        const QString keep = qEnvironmentVariable("TFX_REPORT_ARTIFACTS");
        if (!keep.isEmpty())
            QFile::copy(
                arrived, keep + QStringLiteral("/details-printed-") + paper.key() + QStringLiteral(".pdf"));
        QFile::remove(arrived);
    }
}
