#pragma once

#include <QLineEdit>

// A single-line text field with centred text, a flat one-pixel border and no limit on the length of its text.
class TextField final : public QLineEdit {
    Q_OBJECT

public:
    TextField(const QString &name, QWidget *parent);

    // Takes the field colours that the desktop's palette now gives (appearance::fieldColors()).
    void followSystemColors();

protected:
    void paintEvent(QPaintEvent *event) override;
};
