#pragma once

// Printing, in a module of its own (printing/) that the program loads the first time a schedule is printed, so that
// Qt Print Support and the platform's printing libraries are loaded then and not at every start. The module shows
// the platform's print dialog and hands the printer it sets up to the program, which paints on it.

#include <QtPlugin>
#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QString;
class QWidget;

class SchedulePrinting {
public:
    enum class Outcome { Printed, Cancelled, Failed };

    virtual ~SchedulePrinting() = default;

    // Shows the platform's print dialog over the window, for a document of that name (the print queue shows it, and
    // a print to a file proposes it for the file) proposed on that paper; when
    // the person prints, sets the printer to the resolution given (dots an inch) and calls paint with it. Failed
    // when paint fails or the printer reports an error.
    virtual Outcome print(QWidget *parent, const QString &documentName, const QPageLayout &layout, int resolution,
                          const std::function<bool(QPagedPaintDevice *)> &paint) = 0;
};

#define SchedulePrinting_iid "example.morvane.Tallimo.SchedulePrinting/1"
Q_DECLARE_INTERFACE(SchedulePrinting, SchedulePrinting_iid)
