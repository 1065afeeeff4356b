#pragma once

#include "level/levelrecord.h"
#include "level/titletext.h"

#include <QString>

// The formatting rules of the window's fixed-width text boxes. Nothing is
// trimmed: blanks the designer typed count as characters.
namespace textrules {

// The hidden box that nothing else reads or writes.
constexpr int kDataBoxWidth = 32;

inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Upper case one character at a time, so the length never changes.
QString upper(const QString &text);

// Upper case, then blanks on the right up to `width`.
QString padRight(const QString &text, int width);

// Upper case, centred in 32 characters with an odd blank going to the left.
QString FormatujPowitanie(const QString &text);

inline QString description(const QString &text) { return padRight(text, levelrecord::kDescriptionLength); }
inline QString titleLine(const QString &text) { return padRight(text, titletext::kLineLength); }
inline QString dataBox(const QString &text) { return padRight(text, kDataBoxWidth); }

} // namespace textrules
