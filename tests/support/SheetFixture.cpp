// The test sheet: the real BudgetSheet window and controller on a document file, driven through QTest.
#include "support/SheetFixture.h"

#include "store/RecordStore.h"
#include "support/StoredRecords.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tfx {

// Drives the sheet by key presses and reads back its widgets, its document file and what the
// scripted interface recorded. start() puts the document in place, starts the sheet and then sets
// the baselines that saves() and asked() subtract, so both report what happened since. The
// keyboard helpers build on one another: typeInto() calls tabTo(), which repeats tab() until
// focusName() matches.
SheetFixture::SheetFixture(Windows windows)
    : m_here(m_dir.path())
    , m_settings(m_dir.path())
    , m_desktop(windows == Windows::Desktop ? std::make_unique<QuietDesktopWindows>(m_ui) : nullptr)
    , m_controller(m_desktop ? static_cast<ProgramWindows &>(*m_desktop) : m_ui, m_settings)
    , m_sheet(std::make_unique<BudgetSheet>(m_controller, m_ui))
{
    if (m_desktop)
        m_desktop->showOver(&m_sheet->window());
}

QString SheetFixture::writeDocument(const QString &name, const BudgetRecord &record) const
{
    QString path = m_dir.filePath(name);
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function.
    test::writeDocument(path, {record});
    return path;
}

void SheetFixture::start(int width, int height)
{
    if (!createsNewDocument) {
        const QString path = writeDocument(QStringLiteral("Newfile.tfx"), firstRecord);
        if (!firstPlanSettings.isEmpty()) {
            RecordStore store;
            store.open(path);
            EXPECT_EQ(store.errorCode(), NoError);
            store.setPlanSettings(firstPlanSettings);
            EXPECT_EQ(store.errorCode(), NoError);
        }
    }
    m_sheet->startUp();
    window().showNormal();
    window().resize(width, height);
    window().activateWindow();
    // QApplication::focusWidget() is null until a window of the program is active, and tab(),
    // focusName() and typeInto() rely on it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    // The baselines come last, so saves and windows of the start-up itself are not counted.
    resetSaves();
    resetAsked();
}

QStringList SheetFixture::asked() const
{
    // mid() skips what was there at the baseline. The dialog titles follow all the windows, so the
    // list does not show the order between the two kinds.
    QStringList asked = m_ui.windows().mid(m_windowsBefore);
    for (std::size_t i = m_dialogsBefore; i < m_ui.fileDialogs().size(); ++i)
        asked << m_ui.fileDialogs()[i].title;
    return asked;
}

void SheetFixture::resetAsked()
{
    m_windowsBefore = m_ui.windows().size();
    m_dialogsBefore = m_ui.fileDialogs().size();
}

void SheetFixture::resetSaves()
{
    // A change counter belongs to one file, so the path is kept with it and saves() checks that
    // the sheet still works on that document.
    m_countedPath = m_controller.state().documentPath;
    m_savesBefore = test::committedChanges(m_countedPath);
}

int SheetFixture::saves() const
{
    EXPECT_EQ(m_controller.state().documentPath, m_countedPath)
        << "the saves are counted on another document";
    return static_cast<int>(test::committedChanges(m_countedPath) - m_savesBefore);
}

BudgetRecord SheetFixture::stored() const
{
    const test::StoredRecords read = test::recordsIn(m_controller.state().documentPath);
    EXPECT_EQ(read.openCode, NoError);
    EXPECT_FALSE(read.records.empty());
    // EXPECT does not stop the function, and back() on an empty vector is undefined, hence the
    // empty record.
    return read.records.empty() ? BudgetRecord() : read.records.back();
}

QWidget *SheetFixture::control(const QString &useName) const
{
    QWidget *widget = m_sheet->window().control(useName);
    EXPECT_NE(widget, nullptr) << useName.toStdString();
    return widget;
}

QLineEdit *SheetFixture::entry(const QString &useName) const
{
    return qobject_cast<QLineEdit *>(control(useName));
}

QString SheetFixture::shown(const QString &useName) const
{
    QWidget *widget = control(useName);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text().trimmed();
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text().trimmed();
    return QString();
}

QString SheetFixture::focusName() const
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void SheetFixture::tab()
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window(), Qt::Key_Tab);
}

void SheetFixture::tabTo(const QString &useName)
{
    // Presses nothing if the control already has the focus; the limit ends the search for a name
    // that Tab does not reach.
    for (int i = 0; i < 100 && focusName() != useName; ++i)
        tab();
    ASSERT_EQ(focusName(), useName);
}

void SheetFixture::typeInto(const QString &useName, const QString &text)
{
    tabTo(useName);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

} // namespace tfx
