#include "editor/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace fonts {
namespace {
// Bundled in the executable, so no desktop can swap them for other ones. The
// resources are stored uncompressed, so their bytes are used where they lie.
QString bundledFamily(const QString &resource, const QString &fallback)
{
    const int id = QFontDatabase::addApplicationFontFromData(QResource(resource).uncompressedData());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.constFirst();
}
} // namespace

void configure()
{
    FcInit();
}

void setUp()
{
    // As the application's font, no control lays out its text in the
    // desktop's font first.
    QApplication::setFont(dialog());
}

QFont fixed()
{
    static const QString family = bundledFamily(QStringLiteral(":/fonts/fixed.ttf"), QStringLiteral("Monospace"));
    QFont font(family);
    font.setPixelSize(13);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setStretch(QFont::Unstretched); // not the captions' condensed width
    // The glyphs are the pixels of a 13-pixel bitmap font as squares: drawn
    // unhinted and without colour fringes they cover whole screen pixels at
    // every whole scale, at 1 exactly the bitmap's.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont dialog()
{
    static const QString family = [] {
        // The desktop's own copy of the same font costs nothing to register.
        const QString dejaVu = QStringLiteral("DejaVu Sans");
        const QStringList styles = QFontDatabase::styles(dejaVu);
        if (styles.contains(QStringLiteral("Condensed")) && styles.contains(QStringLiteral("Condensed Bold")))
            return dejaVu;
        bundledFamily(QStringLiteral(":/fonts/dialog-bold.ttf"), QString());
        return bundledFamily(QStringLiteral(":/fonts/dialog.ttf"), QStringLiteral("Sans Serif"));
    }();
    QFont font(family);
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    return font;
}

QFont swatch()
{
    QFont font = dialog();
    font.setBold(true);
    return font;
}

} // namespace fonts
