// Sends listed page images to the system's default printer, or to a PDF file when there is none.
#pragma once

#include "platform/UserInterface.h"
#include "report/ui/PageImages.h"

#include <QStringList>

class QPrinter;

namespace tfx {

class PagePrinter
{
public:
    enum class Outcome { Printed, SavedAsPdf, NotPrinted, Failed };

    // The default printer is the one `ui` names.
    explicit PagePrinter(UserInterface &ui);

    // Prints `queue` in order on the default printer without a dialog. With no printer the user is
    // told so and may save the pages as a PDF file instead; a refused job is reported.
    Outcome print(const PageImages &images, const QStringList &queue);

    // Renders `queue` into a PDF file at `path`; false when the file cannot be written.
    static bool writePdf(const PageImages &images, const QStringList &queue, const QString &path);

    // The page images onto an already configured printer (or PDF writer); false when it refuses.
    static bool render(QPrinter &printer, const PageImages &images, const QStringList &queue);

private:
    UserInterface &m_ui;
};

} // namespace tfx
