/*
 * Emits gotFocus and lostFocus when the focus moves between controls of the window.
 */
#include "editor/widgets/textbox.h"

#include <QFocusEvent>

TextBox::TextBox(QWidget *parent) : QLineEdit(parent) {}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Focus changes from window activation or popups are filtered out, so switching windows emits
    // nothing.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lostFocus();
}
