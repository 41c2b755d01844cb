#include "ratechangelist.h"

#include "accessibility.h"
#include "appearance.h"
#include "button.h"
#include "label.h"
#include "numbers.h"
#include "textfield.h"
#include "twips.h"

#include <QApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>

using calc::WhatIfEntry;

namespace {

constexpr int rowStep = 360;
constexpr int fieldHeight = 330;
// A caption's text sits level with its field's.
constexpr int captionDrop = 60;
constexpr int captionHeight = 255;

// A row's controls from its left, in twips: the captions, the fields and the button.
struct Place {
    int left;
    int width;
};
constexpr Place fromCaption{0, 1260};
constexpr Place fromField{1275, 600};
constexpr Place rateCaption{1935, 450};
constexpr Place rateField{2400, 585};
constexpr Place percentSign{3030, 165};
constexpr Place overCaption{3225, 420};
constexpr Place overField{3660, 600};
constexpr Place removePlace{4335, 330};

// The entries of a change, in the order of its fields.
constexpr std::array<WhatIfEntry, 3> entries{WhatIfEntry::ChangeFrom, WhatIfEntry::ChangeRate, WhatIfEntry::ChangeOver};

int column(WhatIfEntry entry)
{
    return entry == WhatIfEntry::ChangeFrom ? 0 : entry == WhatIfEntry::ChangeRate ? 1 : 2;
}

QString fieldName(int row, int column)
{
    return QStringLiteral("Text%1").arg(7 + 3 * row + column);
}

QString captionName(int row, int caption)
{
    return QStringLiteral("Label%1").arg(14 + 4 * row + caption);
}

QString buttonName(int row)
{
    return QStringLiteral("Button%1").arg(6 + row);
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Where a change stands in payment order: an empty payment is the first to come; one that is not a number stands
// after the numbers, in the order typed.
double orderOf(const QString &from)
{
    if (blank(from))
        return -std::numeric_limits<double>::infinity();
    const std::string text = from.toStdString();
    const std::optional<double> value = calc::readNumber(text);
    const QString counted = from.simplified().remove(QLatin1Char(' '));
    const bool number = !counted.isEmpty() && (counted[0].isDigit() || counted[0] == QLatin1Char('.') ||
                                               counted[0] == QLatin1Char('+') || counted[0] == QLatin1Char('&'));
    return number && value ? *value : std::numeric_limits<double>::infinity();
}

} // namespace

RateChangeList::RateChangeList(QWidget *client, int left, int top)
    : QObject(client), m_client(client), m_left(left), m_top(top)
{}

void RateChangeList::make()
{
    //: A change of a loan's rate, in the schedule window: "From payment [61] rate [7.5] % over [   ]". The payment
    //: from which the new rate holds…
    const QString from = tr("From payment");
    //: …the new yearly rate…
    const QString rate = tr("rate");
    //: …after the rate's field…
    const QString percent = tr("%");
    //: …and a new term: over how many payments from that one (left empty, the payments left).
    const QString over = tr("over");
    const std::array<QString, 4> captions{from, rate, percent, over};
    const std::array<Place, 4> captionPlaces{fromCaption, rateCaption, percentSign, overCaption};
    const std::array<Place, 3> fieldPlaces{fromField, rateField, overField};
    const std::array<QString, 3> tips{
        tr("The first payment at the new rate; the first to come when left empty"),
        tr("The yearly rate in per cent from that payment on: the lender works out a new payment for it"),
        tr("A new term: so many payments from that payment on; when left empty, the payments left in the term"),
    };
    const QFont font = appearance::arial(9);
    QList<Label *> labels;
    for (int row = 0; row < mostChanges; ++row) {
        const int top = m_top + row * rowStep;
        for (int i = 0; i < 4; ++i) {
            auto *caption = new Label(captionName(row, i), captions[size_t(i)], m_client);
            caption->setFont(font);
            caption->setWordWrap(false);
            twips::place(caption, {m_left + captionPlaces[size_t(i)].left, top + captionDrop,
                                   captionPlaces[size_t(i)].width, captionHeight});
            labels.append(caption);
        }
        for (int i = 0; i < 3; ++i) {
            auto *field = new TextField(fieldName(row, i), m_client);
            field->setToolTip(tips[size_t(i)]);
            twips::place(field, {m_left + fieldPlaces[size_t(i)].left, top, fieldPlaces[size_t(i)].width, fieldHeight});
            connect(field, &TextField::textChanged, this, [this] {
                showRows();
                emit edited();
            });
            connect(field, &TextField::returnPressed, this, [this] {
                if (putInOrder())
                    emit edited();
            });
        }
        //: Button beside a rate change: removes it from the list.
        auto *remove = new Button(buttonName(row), tr("×"), m_client);
        remove->setToolTip(tr("Remove this rate change"));
        twips::place(remove, {m_left + removePlace.left, top, removePlace.width, fieldHeight});
        connect(remove, &Button::clicked, this, [this, row] { this->remove(row); });
    }
    nameRows();
    // A change goes to its place once the keyboard leaves it, not while it goes from one of its fields to another.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
        const int row = rowOf(before);
        if (row >= 0 && row != rowOf(now) && putInOrder())
            emit edited();
    });
    if (!m_client->isVisible())
        return;
    // Made after the window took the desktop's colours, they take them now.
    for (Label *label : labels)
        label->followSystemColors();
    for (int row = 0; row < mostChanges; ++row) {
        removeButton(row)->followSystemColors();
        for (const WhatIfEntry entry : entries)
            field(row, entry)->followSystemColors();
    }
}

void RateChangeList::nameRows()
{
    for (int row = 0; row < mostChanges; ++row) {
        const QString number = QString::number(row + 1);
        for (const WhatIfEntry entry : entries)
            field(row, entry)->setAccessibleName(caption(entry, row));
        //: What a screen reader calls the button that removes a rate change: %1 is its number in the list.
        removeButton(row)->setAccessibleName(tr("Remove rate change %1").arg(number));
    }
}

TextField *RateChangeList::field(int row, WhatIfEntry entry) const
{
    return m_client->findChild<TextField *>(fieldName(row, column(entry)), Qt::FindDirectChildrenOnly);
}

Button *RateChangeList::removeButton(int row) const
{
    return m_client->findChild<Button *>(buttonName(row), Qt::FindDirectChildrenOnly);
}

QString RateChangeList::caption(WhatIfEntry entry, int change) const
{
    const int captionIndex = entry == WhatIfEntry::ChangeFrom ? 0 : entry == WhatIfEntry::ChangeRate ? 1 : 3;
    const auto *label = m_client->findChild<Label *>(captionName(change, captionIndex), Qt::FindDirectChildrenOnly);
    //: An entry of a rate change as a screen reader names it and a sentence quotes it: %1 is its caption ("From
    //: payment", "rate", "over"), %2 the change's number in the list.
    return tr("%1, rate change %2").arg(label ? accessibility::captionName(label->text()) : QString()).arg(change + 1);
}

bool RateChangeList::showFor(const calc::Schedule &agreed, const std::vector<bool> &kept)
{
    const bool loan =
        (agreed.kind == calc::CalculatorKind::AmortizedLoan || agreed.kind == calc::CalculatorKind::RemainingBalance) &&
        !agreed.refused();
    const bool making = loan && !m_made;
    if (making) {
        make();
        m_made = true;
    }
    m_visible = loan;
    if (m_made) {
        // Emptying what no longer makes sense is no edit of the person's: the window shows its table afterwards.
        std::vector<QSignalBlocker> quiet;
        for (int row = 0; row < mostChanges; ++row) {
            for (const WhatIfEntry entry : entries)
                quiet.emplace_back(field(row, entry));
        }
        for (int row = 0; loan && row < mostChanges && size_t(row) < kept.size(); ++row) {
            if (!kept[size_t(row)]) {
                for (const WhatIfEntry entry : entries)
                    field(row, entry)->clear();
            }
        }
    }
    putInOrder();
    showRows();
    return making;
}

std::vector<calc::RateChangeTexts> RateChangeList::texts() const
{
    std::vector<calc::RateChangeTexts> changes;
    if (!m_made || !m_visible)
        return changes;
    for (int row = 0; row < mostChanges; ++row) {
        std::array<std::string_view, 3> views;
        for (size_t i = 0; i < 3; ++i) {
            std::string &utf8 = m_utf8[size_t(row) * 3 + i];
            utf8 = field(row, entries[i])->text().toStdString();
            views[i] = utf8;
        }
        changes.push_back({views[0], views[1], views[2]});
    }
    return changes;
}

int RateChangeList::rowOf(const QWidget *control) const
{
    for (int row = 0; control && row < mostChanges; ++row) {
        if (control == removeButton(row))
            return row;
        for (const WhatIfEntry entry : entries) {
            if (control == field(row, entry))
                return row;
        }
    }
    return -1;
}

bool RateChangeList::rowEmpty(int row) const
{
    return std::all_of(entries.begin(), entries.end(),
                       [&](WhatIfEntry entry) { return blank(field(row, entry)->text()); });
}

void RateChangeList::showRows()
{
    int shown = 1;
    if (m_made) {
        for (int row = 0; row < mostChanges; ++row) {
            if (!rowEmpty(row))
                shown = std::min(mostChanges, row + 2);
        }
    }
    for (int row = 0; m_made && row < mostChanges; ++row) {
        const bool visible = m_visible && row < shown;
        for (int i = 0; i < 4; ++i)
            m_client->findChild<QWidget *>(captionName(row, i), Qt::FindDirectChildrenOnly)->setVisible(visible);
        for (const WhatIfEntry entry : entries)
            field(row, entry)->setVisible(visible);
        // The empty row under the changes has nothing to remove.
        removeButton(row)->setVisible(visible && !rowEmpty(row));
    }
    if (shown != m_shown) {
        m_shown = shown;
        emit resized();
    }
}

bool RateChangeList::putInOrder()
{
    if (!m_made)
        return false;
    struct Change {
        int row;
        std::array<QString, 3> texts;
        double order;
    };
    std::vector<Change> changes;
    for (int row = 0; row < mostChanges; ++row) {
        if (rowEmpty(row))
            continue;
        Change change{row, {}, 0};
        for (size_t i = 0; i < 3; ++i)
            change.texts[i] = field(row, entries[i])->text();
        change.order = orderOf(change.texts[0]);
        changes.push_back(change);
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change &a, const Change &b) { return a.order < b.order; });
    bool moved = false;
    for (size_t at = 0; at < changes.size(); ++at)
        moved = moved || changes[at].row != int(at);
    if (!moved)
        return false;
    // The field with the keyboard, and where its change goes, with the cursor where it was.
    int focusRow = -1, focusColumn = -1, cursor = 0;
    for (int row = 0; row < mostChanges; ++row) {
        for (int i = 0; i < 3; ++i) {
            if (field(row, entries[size_t(i)]) == QApplication::focusWidget()) {
                focusRow = row;
                focusColumn = i;
                cursor = field(row, entries[size_t(i)])->cursorPosition();
            }
        }
    }
    {
        std::vector<QSignalBlocker> quiet;
        for (int row = 0; row < mostChanges; ++row) {
            for (size_t i = 0; i < 3; ++i) {
                TextField *entry = field(row, entries[i]);
                quiet.emplace_back(entry);
                entry->setText(size_t(row) < changes.size() ? changes[size_t(row)].texts[i] : QString());
            }
        }
    }
    for (size_t at = 0; at < changes.size() && focusRow >= 0; ++at) {
        if (changes[at].row == focusRow && changes[at].row != int(at)) {
            TextField *entry = field(int(at), entries[size_t(focusColumn)]);
            entry->setFocus(Qt::OtherFocusReason);
            entry->setCursorPosition(cursor);
        }
    }
    showRows();
    return true;
}

void RateChangeList::remove(int row)
{
    {
        std::vector<QSignalBlocker> quiet;
        for (const WhatIfEntry entry : entries) {
            quiet.emplace_back(field(row, entry));
            field(row, entry)->clear();
        }
    }
    // The keyboard goes to the change that takes the removed one's place, or to the empty row.
    const bool hadFocus = removeButton(row)->hasFocus();
    putInOrder();
    showRows();
    if (hadFocus)
        field(std::min(row, m_shown - 1), WhatIfEntry::ChangeFrom)->setFocus(Qt::TabFocusReason);
    emit edited();
}

int RateChangeList::bottom(int rows, int top)
{
    return top + (rows - 1) * rowStep + fieldHeight;
}

int RateChangeList::bottom() const
{
    return bottom(m_shown, m_top);
}

QList<QWidget *> RateChangeList::tabOrder() const
{
    QList<QWidget *> order;
    for (int row = 0; m_made && row < mostChanges; ++row) {
        for (const WhatIfEntry entry : entries)
            order.append(field(row, entry));
        order.append(removeButton(row));
    }
    return order;
}

QStringList RateChangeList::names() const
{
    QStringList names;
    for (int row = 0; row < mostChanges; ++row) {
        for (int i = 0; i < 4; ++i)
            names.append(captionName(row, i));
        for (int i = 0; i < 3; ++i)
            names.append(fieldName(row, i));
        names.append(buttonName(row));
    }
    return names;
}
