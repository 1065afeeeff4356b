/*
 * Runs a throw-away shell script through the launcher and waits up to ten seconds for the note it
 * leaves. The checks are that the script ran in the folder the launcher was given and received no
 * arguments.
 */
#include "editor/processlauncher.h"
#include "level/paths.h"
#include "support/tempappdir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

// The real launcher on a throw-away script that notes where it ran and what it was given.
TEST(ProcessLauncher, StartsTheScriptDetachedInTheGivenFolder)
{
    TempAppDir app;
    app.makeFolder("PLIKI");
    const QString note = app.file("note.txt");
    // The script writes a .part file and renames it only at the end, so the polling loop never
    // reads a half-written note. The note's line one is the working folder and line two is the
    // argument count.
    app.write(paths::kEmulatorScript, QStringLiteral("pwd > '%1.part'; echo \"$#\" >> '%1.part'; mv '%1.part' '%1'\n").arg(note).toUtf8());

    ProcessLauncher launcher;
    launcher.start("/bin/sh", {app.file(paths::kEmulatorScript)}, app.path());
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(note) && waited.elapsed() < 10000)
        QTest::qWait(20);

    const QStringList lines = QString::fromUtf8(app.read("note.txt")).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], app.path());
    EXPECT_EQ(lines[1], "0");
}
