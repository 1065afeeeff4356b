#pragma once

#include <QString>

// The fixed data files, relative to the application folder.
namespace paths {
inline const QString kTitleText = QStringLiteral("PLIKI/QE1.DTA");
inline const QString kPalette = QStringLiteral("PLIKI/PALETY/Qorvel.act");
inline const QString kTileSetFolder = QStringLiteral("OBIEKTY/KIV_EXPORT");
inline const QString kGameTemplate = QStringLiteral("PLIKI/QE2.DTA");
inline const QString kEmulatorScript = QStringLiteral("PLIKI/QE3.BAT");
inline const QString kTestFile = QStringLiteral("PLIKI/TEST.XEX");
inline const QString kCompanionEditor = QStringLiteral("OBIEKTY/KIV.exe");
inline QString slotFile(int level) { return QStringLiteral("ETAPY/QETAP.%1").arg(level); }
} // namespace paths
