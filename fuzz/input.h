#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// The fuzzer's input, not copied: a read past its end is a read past
// libFuzzer's own buffer, which AddressSanitizer reports.
inline QByteArray inputBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}
