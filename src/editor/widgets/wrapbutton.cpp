/*
 * Draws a push button's bevel through the style and its caption word-wrapped by hand.
 */
#include "editor/widgets/wrapbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrapButton::WrapButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Clearing the text lets the style draw the button without its one-line caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // Uses the disabled text colour when disabled; the caption is inset 3 px at the sides and 2 px
    // at the top and bottom.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}
