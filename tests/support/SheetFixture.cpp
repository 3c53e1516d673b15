// The test sheet: a real BudgetSheet window with recording documents, driven through QTest.
#include "support/SheetFixture.h"

#include "controller/Recalculation.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tfx {

bool RecordingDocuments::loadLastDocument()
{
    m_log << QStringLiteral("loadLastDocument");
    return createsNewDocument;
}

void RecordingDocuments::openDocument()
{
    m_log << QStringLiteral("OPENLEDGERBOOK");
    m_sheet.setTitle(m_state.titleText + QStringLiteral(" (Test.tfx)"));
    recalculateAndRedisplay(m_state, m_sheet);
}

void RecordingDocuments::saveRecord()
{
    m_log << QStringLiteral("SAVERECORD");
    // What the document receives is the snapshot of the last recalculation.
    BudgetRecord record;
    m_state.snapshot.restoreInto(record);
    saved.push_back(record);
}

bool RecordingDocuments::switchDocument(const QString &command)
{
    m_log << command;
    if (!nextDocument)
        return false;
    m_sheet.takeFocusedEntry(); // as the document commands do once the dialog is confirmed
    m_state.record = *nextDocument;
    nextDocument.reset();
    openDocument();
    return true;
}

SheetFixture::SheetFixture(SheetHooks hooks)
    : m_settings(m_dir.path())
{
    m_sheet = std::make_unique<BudgetSheet>(
        m_state, m_ui, m_settings, std::move(hooks), [this](SheetDisplay &display) {
            auto documents = std::make_unique<RecordingDocuments>(m_state, display, m_log);
            m_documents = documents.get();
            return documents;
        });
}

void SheetFixture::start(int width, int height)
{
    m_sheet->startUp();
    window().showNormal();
    window().resize(width, height);
    window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
    m_log.clear();
    m_documents->saved.clear();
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
