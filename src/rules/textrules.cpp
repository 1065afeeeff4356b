/*
 * Upper-cases text and pads it with blanks to the fixed widths of the window's boxes.
 * FormatujPowitanie first adds leading blanks to centre the text.
 */
#include "rules/textrules.h"

namespace textrules {

QString upper(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = c.toUpper();
    return result;
}

QString padRight(const QString &text, int width)
{
    QString result = upper(text);
    if (result.size() < width)
        result += blanks(width - int(result.size()));
    return result;
}

QString FormatujPowitanie(const QString &text)
{
    // Five characters give (32 + 1 - 5) / 2 = 14 blanks on the left and 13 on the right. Overlong
    // text gets no lead and is not cut.
    const int lead = (levelrecord::kGreetingLength + 1 - int(text.size())) / 2;
    return padRight(blanks(qMax(lead, 0)) + text, levelrecord::kGreetingLength);
}

} // namespace textrules
