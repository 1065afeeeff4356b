// The title text and the code page under it: every byte survives the trip
// to text and back, and every character of a text either survives the trip
// to bytes and back or becomes '?'.
#include "input.h"
#include "require.h"

#include "level/codepage.h"
#include "level/titletext.h"

using namespace titletext;

namespace {

void checkTitleText(const QByteArray &bytes)
{
    const auto read = fromBytes(bytes);
    Lines lines;
    for (int k = 0; k < kLines; ++k) {
        const qsizetype at = qsizetype(k) * kLineLength;
        require(read[k].has_value() == (bytes.size() >= at + kLineLength), "a line is read when the bytes hold it in full");
        if (!read[k])
            return;
        require(codepage::toBytes(*read[k]) == bytes.mid(at, kLineLength), "a line's bytes come back unchanged");
        lines[k] = *read[k];
    }
    require(toBytes(lines) == bytes.left(kSize), "the three lines give the title text's bytes back");
}

// The input as UTF-16 text, any units, unpaired surrogates included.
void checkTextToBytes(const QByteArray &bytes)
{
    const QString text(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
    const QByteArray encoded = codepage::toBytes(text);
    require(encoded.size() == text.size(), "one byte per character");
    const QString decoded = codepage::toText(encoded);
    for (qsizetype i = 0; i < text.size(); ++i)
        require(decoded[i] == text[i] || encoded[i] == '?', "a character survives or becomes '?'");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString text = codepage::toText(bytes);
    require(text.size() == bytes.size() && codepage::toBytes(text) == bytes, "every byte survives the code page");
    checkTitleText(bytes);
    checkTextToBytes(bytes);
    return 0;
}
