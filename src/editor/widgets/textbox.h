#pragma once

#include <QLineEdit>

// A one-line text box that reports the focus it gains and loses. A box loses
// the focus only when it moves to another control of its own window, not when
// another window is activated.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

signals:
    void gotFocus();
    void lostFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
