/*
 * Returns a POSIX shell script that clears CDPATH, changes physically to the folder above its own
 * and execs atari800 on PLIKI/TEST.XEX there; when atari800 is not on PATH it prints an error to
 * stderr and exits with 1.
 */
#include "emulatorscript.h"

QByteArray emulatorScript()
{
    return QByteArrayLiteral(
        "#!/bin/sh\n"
        "# Runs the file the editor has just built, PLIKI/TEST.XEX, in an Atari\n"
        "# emulator. The editor starts it from the application folder; the cd\n"
        "# makes a start by hand work too, from anywhere, through a linked folder\n"
        "# and whatever CDPATH says.\n"
        "unset CDPATH\n"
        "cd -P -- \"$(dirname -- \"$0\")/..\" || exit 1\n"
        "if command -v atari800 >/dev/null 2>&1; then\n"
        "    exec atari800 PLIKI/TEST.XEX\n"
        "fi\n"
        "echo \"Nie znaleziono emulatora Atari (atari800): nie można uruchomić PLIKI/TEST.XEX.\" >&2\n"
        "exit 1\n");
}
