// Sends listed page images to the system's default printer, or to a PDF file when there is none.
#pragma once

#include "platform/UserInterface.h"
#include "report/ui/PageImages.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QPrinter;

namespace tfx {

class PagePrinter
{
public:
    enum class Outcome { Printed, SavedAsPdf, NotPrinted, Failed };

    // What the user is told, in words that name the printout: each printout has its own.
    struct Words
    {
        QString caption; // the title of every message box
        QString noPrinter; // asks whether to save as a PDF file instead
        QString saveAs; // the title of the PDF file dialog
        QString notSaved; // %1 is the file's path
        QString refused; // %1 is the printer's name
    };

    // The default printer is the one `ui` names; `title` names the print job, the PDF's title and the
    // PDF file offered when there is no printer.
    explicit PagePrinter(UserInterface &ui, QString title = defaultTitle(), Words words = reportWords());

    static QString defaultTitle()
    {
        return QCoreApplication::translate("tfx::PagePrinter", "Tallyfox Report");
    }

    // The budget report's words.
    static Words reportWords();

    // Prints `queue` in order on the default printer without a dialog. With no printer the user is
    // told so and may save the pages as a PDF file instead; a refused job is reported.
    Outcome print(const PageImages &images, const QStringList &queue);

    // Renders `queue` into a PDF file at `path` titled `title`; false when the file cannot be written.
    static bool writePdf(const PageImages &images, const QStringList &queue, const QString &path,
        const QString &title = defaultTitle());

    // The page images onto an already configured printer (or PDF writer); false when it refuses.
    static bool render(QPrinter &printer, const PageImages &images, const QStringList &queue);

private:
    UserInterface &m_ui;
    QString m_title;
    Words m_words;
};

} // namespace tfx
