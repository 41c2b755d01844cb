#pragma once

#include "appearance.h"

#include <QAccessible>
#include <QLabel>
#include <optional>

// A label of a window: transparent unless given a background colour, its text at the top of its box and wrapped at
// word boundaries, an optional single border, and a click (a press and release of the left button on it). Labels
// without a text colour of their own are in the system's button-text colour, where it can be read on what lies
// behind them. A right-click offers the label's visible actions in a small menu; a label without them has no
// menu.
class Label final : public QLabel {
    Q_OBJECT

public:
    enum class Border { None, Flat, Sunken };

    Label(const QString &name, const QString &text, QWidget *parent);

    QColor foreColor() const;
    // A fixed text colour, which no change of the desktop's palette touches.
    void setForeColor(const QColor &color);
    // One of the system's colours, readable on what lies behind the label (see followSystemColors()).
    void setForeColor(appearance::SystemColor color);
    // A text in a system colour takes the colour that the desktop's palette now gives, where it can be read.
    void followSystemColors();
    // Makes the label opaque in the given colour.
    void setBackColor(const QColor &color);
    void setBorder(Border border);

    // What a click on the label does, for assistive technology: a menu item or a push button, whose press action
    // clicks the label. A label without one (NoRole) is text to read and offers no press action.
    QAccessible::Role actionRole() const { return m_actionRole; }
    void setActionRole(QAccessible::Role role) { m_actionRole = role; }
    // Does what a click does: emits clicked().
    void click();

    // A label that is one of a set of choices, such as a menu of calculators, tells assistive technology whether it
    // is the chosen one: checkable, and checked while chosen. A change of the check is announced.
    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    // Keeps the text on one line: a text wider than the box is drawn cut short, with "…" at its end. The text
    // itself stays whole.
    void setOneLine(bool oneLine);
    // Whether the text is drawn cut short.
    bool isElided() const;

    // How far above the top of its box the label draws its text, in pixels. A glyph the label's font lacks (a
    // Japanese one, in Arial) comes from a face that stands in for it, and a face taller than the font, such as
    // Noto Sans CJK, makes its line taller: the line's baseline, and the whole text, would move down by as much and
    // run past the bottom of a box drawn for the font. The text is raised so that its first baseline lies where the
    // font's own would. Zero for a text that the font draws alone, and in every face no taller than the font.
    qreal textRaise() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applyForeColor(const QColor &color);

    // The raise worked out for the last text, font and width it was asked for.
    struct Raise {
        QString text;
        QFont font;
        int width = -1;
        qreal by = 0;
    };
    mutable Raise m_raise;
    std::optional<appearance::SystemColor> m_systemForeColor = appearance::SystemColor::ButtonText;
    Border m_border = Border::None;
    bool m_oneLine = false;
    bool m_leftPressed = false;
    QAccessible::Role m_actionRole = QAccessible::NoRole;
    bool m_checkable = false;
    bool m_checked = false;
};
