// The level archive: only its exact size unpacks, and the parts pack back
// into the same bytes.
#include "input.h"
#include "require.h"

#include "level/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const auto contents = archive::unpack(bytes);
    require(contents.has_value() == (bytes.size() == archive::kSize), "only the archive's exact size unpacks");
    if (!contents)
        return 0;
    require(contents->title == bytes.left(titletext::kSize), "the title text leads the archive");
    for (const QByteArray &record : contents->records)
        require(record.size() == levelrecord::kSize, "every record is whole");
    require(archive::pack(contents->title, contents->records) == bytes, "the parts pack into the same archive");
    return 0;
}
