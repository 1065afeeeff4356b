/*
 * Applies the fixed-width text rules: upper casing that keeps the length, right padding that never
 * truncates, and centring in the greeting width.
 */
#include "editor/textrules.h"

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
        result += QString(width - result.size(), QLatin1Char(' '));
    return result;
}

QString FormatujPowitanie(const QString &text)
{
    // For 5 characters, lead is (33 - 5) / 2 = 14 and padding adds 13, so the odd blank goes left.
    // At 34 characters or more, lead goes negative and is clamped to 0.
    const int lead = (kGreetingWidth + 1 - int(text.size())) / 2;
    return padRight(QString(qMax(lead, 0), QLatin1Char(' ')) + text, kGreetingWidth);
}

} // namespace textrules
