#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace tilesets {

// A tile sheet file decoded as BMP, whatever its name or content claims;
// nothing when it is no usable BMP: too large, cut short, or of an absurd size.
std::optional<QImage> readSheet(const QString &path);

} // namespace tilesets
