#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1250 (Central European) code page in which the level files, the
// game file and the title-text file store their texts. Our own table, so that
// the result never depends on which converters the Qt build carries.
//
// Both directions keep one byte per QChar (UTF-16 unit), so a text's length
// in bytes equals its length in the text box.
namespace codepage {

// Each byte becomes one character. The five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) become the C1 controls of the same
// number, so every byte survives toBytes(toText(bytes)).
QString toText(const QByteArray &bytes);

// Each QChar becomes one byte; a character the code page cannot hold becomes
// '?'. A character outside the BMP is two QChars and so gives "??".
QByteArray toBytes(const QString &text);

} // namespace codepage
