#pragma once

#include <QByteArray>
#include <QString>

// One title-screen line as the game prints it: a column byte that centres the
// text in 20 columns, the text in game codes, then the end-of-line code 155
// up to 22 bytes. Only blanks are trimmed from the ends: the game centres the
// line itself.
QByteArray LiniaTytulowa(const QString &text);
