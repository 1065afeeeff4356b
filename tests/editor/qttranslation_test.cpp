/*
 * Shows real message boxes and file dialogs and reads back their title, text and button labels
 * through handlers that reject each one at once. With Qt's Polish translation installed, the texts
 * Qt supplies itself change: standard button labels and file dialog titles. Titles and messages
 * passed in by the editor keep their words either way. When the installer is pointed at a folder
 * with no translation, it gives null and Qt's English texts remain.
 */
#include "editor/qtdialogs.h"
#include "editor/qttranslation.h"
#include "support/modaldialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct BoxShown {
    QString title, text;
    QStringList buttons; // without their shortcut marks
};

BoxShown showBox(QtDialogs &dialogs, QWidget &window, const MessageBoxRequest &request)
{
    BoxShown shown;
    whenDialogShows<QMessageBox>([&shown](QMessageBox &box) {
        shown.title = box.windowTitle();
        shown.text = box.text();
        // Buttons are checked in this fixed order, so the list order does not depend on the box
        // layout; only buttons the box actually has are added.
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
            if (QAbstractButton *button = box.button(b))
                shown.buttons << button->text().remove('&');
        box.reject();
    });
    dialogs.message(&window, request);
    return shown;
}

QString fileDialogTitle(QtDialogs &dialogs, QWidget &window, bool save)
{
    QString title;
    whenDialogShows<QFileDialog>([&title](QFileDialog &dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    const FileDialogRequest request{"Plik gry|*.xex|Wszystkie pliki (*.*)|*.*", QDir::tempPath(), save ? "gra.xex" : ""};
    // The chosen path is ignored; only the title captured by the handler is used.
    save ? dialogs.saveFile(&window, request) : dialogs.openFile(&window, request);
    return title;
}

const QString kOffer = QString::fromUtf8("Został utworzony plik XEX z grą Tesma.\nUruchomić grę na emulatorze Atari?");

// What the editor's boxes and its file dialog show, Qt's texts and ours.
struct Shown {
    BoxShown yesNo, okCancel;
    QString saveTitle, openTitle;
};

Shown shownTexts()
{
    QWidget window;
    QtDialogs dialogs;
    // The braced list is evaluated left to right, so the boxes and dialogs show in the order of
    // Shown's members: yesNo, okCancel, saveTitle, openTitle.
    return {showBox(dialogs, window, {"Tesma Rorevederir", kOffer, MsgIcon::Information, MsgButtons::YesNo, MsgAnswer::Yes}),
            showBox(dialogs, window, {QString::fromUtf8("Ostrzeżenie!"), QString::fromUtf8("Plik już istnieje!\nZastąpić?"),
                                      MsgIcon::Exclamation, MsgButtons::OkCancel, MsgAnswer::Ok}),
            fileDialogTitle(dialogs, window, true), fileDialogTitle(dialogs, window, false)};
}
} // namespace

TEST(QtTranslation, QtsOwnTextsArePolishAndOursKeepTheirWords)
{
    // Null means the translation could not be loaded. The assertion message names the system
    // package that provides it.
    const auto polish = installQtPolish();
    ASSERT_NE(polish, nullptr) << "Qt's Polish translation (qt6-translations-l10n) is installed";
    const Shown shown = shownTexts();
    EXPECT_EQ(shown.yesNo.buttons, (QStringList{"Tak", "Nie"}));
    EXPECT_EQ(shown.okCancel.buttons, (QStringList{"OK", "Anuluj"}));
    EXPECT_EQ(shown.saveTitle, "Zachowaj jako");
    EXPECT_EQ(shown.openTitle, QString::fromUtf8("Otwórz"));
    EXPECT_EQ(shown.yesNo.title, "Tesma Rorevederir");
    EXPECT_EQ(shown.yesNo.text, kOffer);
    EXPECT_EQ(shown.okCancel.title, QString::fromUtf8("Ostrzeżenie!"));
}

TEST(QtTranslation, WithoutTheTranslationQtsTextsStayEnglish)
{
    const QTemporaryDir empty;
    // A folder with no translation files makes the installer give null, and the same texts then
    // come out in Qt's English.
    EXPECT_EQ(installQtPolish(empty.path()), nullptr);
    const Shown shown = shownTexts();
    EXPECT_EQ(shown.yesNo.buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(shown.okCancel.buttons, (QStringList{"OK", "Cancel"}));
    EXPECT_EQ(shown.saveTitle, "Save As");
    EXPECT_EQ(shown.openTitle, "Open");
    EXPECT_EQ(shown.yesNo.text, kOffer);
}
