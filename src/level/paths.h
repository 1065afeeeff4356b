#pragma once

#include <QString>
#include <QStringList>

// Every fixed file of the editor, relative to the application folder.
namespace paths {
inline const QString kTitleText = QStringLiteral("PLIKI/QE1.DTA");
inline const QString kGameTemplate = QStringLiteral("PLIKI/QE2.DTA");
inline const QString kEmulatorScript = QStringLiteral("PLIKI/QE3.BAT");
inline const QString kTestFile = QStringLiteral("PLIKI/TEST.XEX");
inline const QString kPalette = QStringLiteral("PLIKI/PALETY/Qorvel.act");
inline const QString kTileSetFolder = QStringLiteral("OBIEKTY/KIV_EXPORT");
inline const QString kCompanionEditor = QStringLiteral("OBIEKTY/KIV.exe");

inline QString slotFile(int level) { return QStringLiteral("ETAPY/QETAP.%1").arg(level); }
// The standard colours of world 0, 1 or 2, as the object editor exports them.
inline QString colourFile(int world)
{
    return kTileSetFolder + QStringLiteral("/FNT%1.KIV.ND.KOLORY").arg(world * 10 + 1, 2, 10, QLatin1Char('0'));
}

// All of the above, so the application folder can be checked against each of them.
QStringList allFixedFiles();

// The folders the application folder must hold; the editor creates none.
QStringList dataFolders();
} // namespace paths
