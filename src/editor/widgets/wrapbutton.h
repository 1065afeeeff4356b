#pragma once

#include <QPushButton>

// A push button whose caption wraps over several lines when it is too wide.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
