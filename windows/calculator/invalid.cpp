#include "invalid.h"

#include "appearance.h"
#include "label.h"
#include "pointers.h"
#include "windowdrag.h"

using appearance::Weight;

Invalid::Invalid() : FramelessWindow(QStringLiteral("Invalid"), 3615, 2115)
{
    setAccessibleRole(QAccessible::Dialog);
    // The banner is 60 twips wider than the window.
    Picture *banner =
        addPicture(QStringLiteral("Image1"), {0, 0, 3675, 525}, QStringLiteral("banner.png"), Picture::Fit::Stretched);
    addLabel(QStringLiteral("Label1"), {240, 120, 1455, 255}, QStringLiteral("Tallimo"),
             appearance::arial(12, Weight::Bold));
    //: What a failed calculation shows: the numbers typed cannot be calculated with. One short line; the three
    //: blanks after the colon are kept.
    const QString invalidEntry = tr("Error:   Invalid Entry");
    Label *message =
        addLabel(QStringLiteral("Label3"), {720, 1080, 2055, 255}, invalidEntry, appearance::arial(9.75, Weight::Bold));
    // The title bar is gone and the title empty; assistive technology names the window by its message, its run of
    // blanks made one, so that the window is announced by what it says.
    setAccessibleName(message->text().simplified());
    //: A button: closes the window and empties the main window's fields.
    const QString closeText = tr("Close");
    Label *closeButton = addLabel(QStringLiteral("Label2"), {2520, 1680, 855, 320}, closeText, appearance::arial(9.75));
    closeButton->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    closeButton->setBorder(Label::Border::Flat);
    closeButton->setForeColor(appearance::SystemColor::WindowText);
    showHandPointerOver(closeButton);
    closeButton->setAccessibleName(closeButton->text());
    closeButton->setActionRole(QAccessible::PushButton);

    stackBackToFront({"Image1", "Label1", "Label2", "Label3"});

    auto *drag = new WindowDrag(this);
    drag->addHandle(banner);

    connect(closeButton, &Label::clicked, this, [this] {
        emit closeClicked();
        close();
    });
}
