// The printing module: the platform's print dialog and the printer it sets up (scheduleprinting.h).

#include "scheduleprinting.h"

#include <QObject>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

class PrintDialog final : public QObject, public SchedulePrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SchedulePrinting_iid)
    Q_INTERFACES(SchedulePrinting)

public:
    Outcome print(QWidget *parent, const QString &documentName, const QPageLayout &layout, int resolution,
                  const std::function<bool(QPagedPaintDevice *)> &paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        // The name the print queue shows, and a PDF file's title when printed to one.
        printer.setDocName(documentName);
        printer.setCreator(QStringLiteral("Tallimo"));
        printer.setPageLayout(layout);
        QPrintDialog dialog(&printer, parent);
        // Page ranges are honoured as the document is painted; there is no selection or current page to print.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                          QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return Outcome::Cancelled;
        printer.setResolution(resolution);
        if (!paint(&printer) || printer.printerState() == QPrinter::Error)
            return Outcome::Failed;
        return Outcome::Printed;
    }
};

#include "printdialog.moc"
