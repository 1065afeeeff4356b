#include "editor/fonts.h"

#include <QApplication>
#include <QDir>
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

// The desktop's font configuration without its tables of family names. The
// window names every font it draws with, so those tables, most of what a
// start reads of the configuration, change nothing it shows; the rules on
// how fonts are drawn (hinting, smoothing, fixes for single fonts, the
// designer's own settings) and which fonts are left out stay, and so do the
// font folders, where any character outside the editor's fonts finds one.
QByteArray fontConfiguration()
{
    QByteArray xml = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
)";
    // The configuration's files are numbered by what they do: 10-29 drawing
    // options and fixes, 50-59 the user's and the machine's own files, 70-79
    // fonts accepted or refused; the others map family names.
    const QDir rules(QStringLiteral("/etc/fonts/conf.d"));
    for (const QFileInfo &file : rules.entryInfoList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name)) {
        const int number = file.fileName().left(2).toInt();
        if ((number >= 10 && number <= 29) || (number >= 50 && number <= 59) || (number >= 70 && number <= 79))
            xml += "  <include ignore_missing=\"yes\">" + file.absoluteFilePath().toHtmlEscaped().toUtf8() + "</include>\n";
    }
    return xml + "</fontconfig>\n";
}

} // namespace

void configure()
{
    const QByteArray xml = fontConfiguration();
    FcConfig *config = FcConfigCreate();
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.constData()), FcTrue)
        && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration keeps its own reference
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
