#include "accessibility.h"

#include <QLabel>

namespace accessibility {

QString captionName(const QString &caption)
{
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char('=')))
        name.chop(1);
    return name.trimmed();
}

void nameAfter(QWidget *control, QLabel *caption)
{
    caption->setBuddy(control);
    control->setAccessibleName(captionName(caption->text()));
}

void showValue(QLabel *label, const QString &value)
{
    label->setText(value);
    // Setting the description announces it (DescriptionChanged); an unchanged one is not announced again, so that
    // every key typed into a field does not repeat "Click to calculate".
    if (label->accessibleDescription() != value)
        label->setAccessibleDescription(value);
}

} // namespace accessibility
