#include "frmabout.h"

#include "appearance.h"
#include "label.h"

using appearance::Weight;

namespace {

const QColor paleGreen(0xC0, 0xFF, 0xC0);

// The notice starts on the band's second line, after a carriage return of its own.
QString notice()
{
    //: %1 is the copyright sign.
    return QChar(13) + frmAbout::tr("Copyright %1 2026 Morvane. All rights reserved. Tallimo is provided as is, "
                                    "without warranty of any kind.")
                           .arg(QChar(169));
}

} // namespace

frmAbout::frmAbout() : FramelessWindow(QStringLiteral("frmAbout"), 4560, 3030)
{
    // The title bar is gone and the title empty; assistive technology still gets the window's name.
    setAccessibleName(tr("About Tallimo"));
    setAccessibleRole(QAccessible::Dialog);
    addPicture(QStringLiteral("Image1"), {120, 360, 1080, 690}, QStringLiteral("logo.png"))
        ->setAccessibleName(tr("Tallimo logo"));
    addLabel(QStringLiteral("Label1"), {1320, 360, 2415, 735}, QStringLiteral("Tallimo"), appearance::arial(21.75));
    addLabel(QStringLiteral("Label2"), {3480, 600, 735, 375}, QStringLiteral("1.0"),
             appearance::font(QStringLiteral("Arial Narrow"), 14.25));
    addLabel(QStringLiteral("Label3"), {720, 1200, 3015, 615}, tr("Financial calculating software by Morvane"),
             appearance::arial(12));
    addLabel(QStringLiteral("Label5"), {840, 1920, 2535, 255}, QStringLiteral("www.morvane.example"),
             appearance::arial(9.75))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    addLabel(QStringLiteral("Label4"), {0, 2280, 4560, 735}, notice(), appearance::dialogFont())
        ->setBackColor(paleGreen);
    Label *closeButton = addLabel(QStringLiteral("Label6"), {4120, 80, 375, 375}, QStringLiteral("X"),
                                  appearance::arial(12, Weight::Bold));
    closeButton->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    closeButton->setBorder(Label::Border::Sunken);
    //: The tool tip of the "X" that closes the window.
    closeButton->setToolTip(tr("Close"));
    closeButton->setAccessibleName(closeButton->toolTip());
    closeButton->setActionRole(QAccessible::PushButton);

    stackBackToFront({"Image1", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6"});

    connect(closeButton, &Label::clicked, this, &QWidget::close);
}
