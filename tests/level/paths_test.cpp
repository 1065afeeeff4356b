/*
 * Checks paths::allFixedFiles, which lists the data and tool files, then the 32 level slots
 * ETAPY/QETAP.1 to QETAP.32, then three colour files in a fixed order, along with paths::slotFile
 * and paths::dataFolders.
 */
#include "level/paths.h"

#include <gtest/gtest.h>

// The names the game's other tools and the designer's folders know.
TEST(Paths, EveryFixedFileByItsName)
{
    QStringList expected{"PLIKI/QE1.DTA", "PLIKI/QE2.DTA", "PLIKI/QE3.BAT", "PLIKI/TEST.XEX", "PLIKI/PALETY/Qorvel.act",
                         "OBIEKTY/KIV_EXPORT", "OBIEKTY/KIV.exe"};
    // Slots run from 1 to 32 with no zero padding, the same form slotFile(5) gives.
    for (int n = 1; n <= 32; ++n)
        expected << QStringLiteral("ETAPY/QETAP.%1").arg(n);
    expected << "OBIEKTY/KIV_EXPORT/FNT01.KIV.ND.KOLORY" << "OBIEKTY/KIV_EXPORT/FNT11.KIV.ND.KOLORY"
             << "OBIEKTY/KIV_EXPORT/FNT21.KIV.ND.KOLORY";
    EXPECT_EQ(paths::allFixedFiles(), expected);
    EXPECT_EQ(paths::slotFile(5), "ETAPY/QETAP.5");
    EXPECT_EQ(paths::dataFolders(), (QStringList{"PLIKI", "PLIKI/PALETY", "ETAPY", "OBIEKTY/KIV_EXPORT"}));
}
