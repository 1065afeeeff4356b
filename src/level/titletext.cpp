#include "level/titletext.h"

#include "level/codepage.h"

namespace titletext {

QByteArray toBytes(const Lines &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += codepage::toBytes(line);
    return bytes;
}

} // namespace titletext
