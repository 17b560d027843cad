/*
 * Shows the print dialog, prints the document on the chosen printer and exports this through the
 * module's table.
 */
#include "platform/modules.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <cerrno>

namespace {

MaybeFailure print(QWidget* owner, const QTextDocument& document)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, owner);
    // Cancelling is no failure, so a caller cannot tell it from a printed page.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    document.print(&printer);
    if (!printer.isValid() || printer.printerState() == QPrinter::Error)
        return Failure{EIO, "the printer did not take the page"};
    return {};
}

constexpr PrintingModule table{print};

} // namespace

extern "C" Q_DECL_EXPORT const PrintingModule* module_table()
{
    return &table;
}
