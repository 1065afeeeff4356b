#pragma once

#include <QString>

// The formatting rules of the window's fixed-width text boxes. Nothing is
// trimmed: blanks the designer typed count as characters.
namespace textrules {

constexpr int kGreetingWidth = 32;
constexpr int kDescriptionWidth = 64;
constexpr int kTitleLineWidth = 20;

// Upper case one character at a time, so the length never changes.
QString upper(const QString &text);

// Upper case, then blanks on the right up to `width`.
QString padRight(const QString &text, int width);

// Upper case, centred in 32 characters with an odd blank going to the left.
QString FormatujPowitanie(const QString &text);

inline QString description(const QString &text) { return padRight(text, kDescriptionWidth); }
inline QString titleLine(const QString &text) { return padRight(text, kTitleLineWidth); }

} // namespace textrules
