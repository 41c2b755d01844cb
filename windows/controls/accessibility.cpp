#include "accessibility.h"

#include "framelesswindow.h"
#include "label.h"
#include "picture.h"
#include "twips.h"

#include <QAccessibleWidget>
#include <QAction>

#include <algorithm>
#include <utility>
#include <vector>

namespace accessibility {

namespace {

// A label or picture as assistive technology sees it: a control that acts when pressed, under the role it declares,
// or else what it is at rest; either way with the control's own QActions to do.
class ControlInterface : public QAccessibleWidget {
public:
    explicit ControlInterface(QWidget *control) : QAccessibleWidget(control) {}

    QAccessible::Role role() const override
    {
        const QAccessible::Role acting = actionRole();
        return acting == QAccessible::NoRole ? restingRole() : acting;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        // A hidden control cannot be clicked, and so is not pressed either.
        if (actionRole() != QAccessible::NoRole && widget()->isVisible())
            names.append(pressAction());
        for (const QAction *action : ownActions())
            names.append(actionName(action->text()));
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (actionRole() != QAccessible::NoRole && widget()->isVisible())
                press();
            return;
        }
        for (QAction *action : ownActions()) {
            if (actionName(action->text()) == name) {
                action->trigger();
                return;
            }
        }
        QAccessibleWidget::doAction(name);
    }

    // The controls take no keyboard focus, so no key does their actions.
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    virtual QAccessible::Role actionRole() const = 0;
    virtual QAccessible::Role restingRole() const = 0;
    virtual void press() = 0;

private:
    QList<QAction *> ownActions() const
    {
        QList<QAction *> usable;
        for (QAction *action : widget()->actions()) {
            if (action->isEnabled() && action->isVisible() && !action->isSeparator())
                usable.append(action);
        }
        return usable;
    }
};

class LabelInterface final : public ControlInterface {
public:
    explicit LabelInterface(Label *label) : ControlInterface(label) {}

    // The name is the accessible name given to the label, or else the text it shows.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return ControlInterface::text(t);
    }

    // A choice among menu entries says whether it is the chosen one.
    QAccessible::State state() const override
    {
        QAccessible::State state = ControlInterface::state();
        if (label()->isCheckable()) {
            state.checkable = true;
            state.checked = label()->isChecked();
        }
        return state;
    }

    // A caption is the label of the control it names.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = ControlInterface::relations(match);
        if (match & QAccessible::Labelled) {
            if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({buddy, QAccessible::Labelled});
        }
        return found;
    }

protected:
    QAccessible::Role actionRole() const override { return label()->actionRole(); }
    QAccessible::Role restingRole() const override { return QAccessible::StaticText; }
    void press() override { label()->click(); }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
};

class PictureInterface final : public ControlInterface {
public:
    explicit PictureInterface(Picture *picture) : ControlInterface(picture) {}

protected:
    QAccessible::Role actionRole() const override { return picture()->actionRole(); }
    QAccessible::Role restingRole() const override { return QAccessible::Client; }
    void press() override { emit picture()->activated(); }

private:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

// A window has no title to go by; its role and name say what it is.
class WindowInterface final : public QAccessibleWidget {
public:
    explicit WindowInterface(FramelessWindow *window) : QAccessibleWidget(window) {}

    QAccessible::Role role() const override { return static_cast<FramelessWindow *>(widget())->accessibleRole(); }
};

// The area that holds a window's controls gives them in the window's reading order; the stacking order, which
// paints them, stays as it is.
class ClientInterface final : public QAccessibleWidget {
public:
    explicit ClientInterface(ClientArea *area) : QAccessibleWidget(area) {}

    int childCount() const override { return int(controls().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> order = controls();
        if (index < 0 || index >= order.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(order[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(controls().indexOf(static_cast<QWidget *>(child->object())));
    }

    // The control at a point is the one in front there, as for the pointer.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        const QObjectList &stacked = widget()->children(); // back to front
        for (auto it = stacked.crbegin(); it != stacked.crend(); ++it) {
            auto *control = qobject_cast<QWidget *>(*it);
            if (control && !control->isWindow() && control->isVisible() && control->geometry().contains(point))
                return QAccessible::queryAccessibleInterface(control);
        }
        return nullptr;
    }

private:
    QList<QWidget *> controls() const
    {
        const auto *window = qobject_cast<const FramelessWindow *>(widget()->parentWidget());
        return window ? window->readingOrder() : QList<QWidget *>();
    }
};

// Whether two controls are one row: their heights overlap by at least half the taller one's.
bool oneRow(const twips::Rect &a, const twips::Rect &b)
{
    const int overlap = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return 2 * overlap >= std::max(a.height, b.height);
}

QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    // Asked for every class of the object from its own upwards: the first answer is taken.
    if (auto *label = qobject_cast<Label *>(object))
        return new LabelInterface(label);
    if (auto *picture = qobject_cast<Picture *>(object))
        return new PictureInterface(picture);
    if (auto *window = qobject_cast<FramelessWindow *>(object))
        return new WindowInterface(window);
    if (auto *area = qobject_cast<ClientArea *>(object))
        return new ClientInterface(area);
    return nullptr;
}

} // namespace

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

void installInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QList<QWidget *> inReadingOrder(const QList<QWidget *> &controls)
{
    // The places are read once, not at every comparison: a screen reader walking through a window asks for the
    // order again at every control.
    struct Placed {
        QWidget *control;
        twips::Rect rect;
    };
    std::vector<Placed> left;
    left.reserve(size_t(controls.size()));
    for (QWidget *control : controls)
        left.push_back({control, twips::geometry(control)});
    // From the top; of two at the same height, the left one first.
    std::stable_sort(left.begin(), left.end(), [](const Placed &a, const Placed &b) {
        return std::pair(a.rect.top, a.rect.left) < std::pair(b.rect.top, b.rect.left);
    });
    QList<QWidget *> order;
    order.reserve(controls.size());
    while (!left.empty()) {
        // The highest control left starts a row, and the controls beside it join it.
        const twips::Rect first = left.front().rect;
        const auto rest = std::stable_partition(left.begin(), left.end(),
                                                [&first](const Placed &placed) { return oneRow(first, placed.rect); });
        std::vector<Placed> row(left.begin(), rest);
        left.erase(left.begin(), rest);
        std::stable_sort(row.begin(), row.end(),
                         [](const Placed &a, const Placed &b) { return a.rect.left < b.rect.left; });
        for (const Placed &placed : row)
            order.append(placed.control);
    }
    return order;
}

QString actionName(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // A single '&' marks the mnemonic and goes; "&&" stands for one '&'.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                name.append(text[++i]);
            continue;
        }
        name.append(text[i]);
    }
    return name;
}

} // namespace accessibility
