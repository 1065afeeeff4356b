#pragma once

#include "editor/dialogs.h"

#include <gtest/gtest.h>

// Checks of what the editor asked through its dialogs.
inline void expectMessage(const MessageBoxRequest &message, const QString &title, const QString &text, MsgIcon icon,
                          MsgButtons buttons = MsgButtons::Ok)
{
    EXPECT_EQ(message.title, title);
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.icon, icon);
    EXPECT_EQ(message.buttons, buttons);
}

// The box of every write that failed.
inline void expectWriteWarning(const MessageBoxRequest &message, const QString &path)
{
    expectMessage(message, "Uwaga!", QString::fromUtf8("Nie można zapisać pliku:\n") + path, MsgIcon::Critical);
}

// The warning about a level file that cannot be read as a level.
inline void expectUnusableSlot(const MessageBoxRequest &message, const QString &path)
{
    expectMessage(message, "Uwaga!", QString::fromUtf8("Niewłaściwy format pliku!\n%1\nZapisanie etapu zastąpi ten plik.").arg(path),
                  MsgIcon::Exclamation);
}

inline void expectFileDialog(const FileDialogRequest &dialog, const QString &filter, const QString &fileName,
                             const QString &startLocation)
{
    EXPECT_EQ(dialog.filter, filter);
    EXPECT_EQ(dialog.fileName, fileName);
    EXPECT_EQ(dialog.startLocation, startLocation);
}
