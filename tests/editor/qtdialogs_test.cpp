#include "editor/qtdialogs.h"
#include "support/tempappdir.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {
// Runs `answer` on the file dialog once it is up.
void whenDialogShows(std::function<void(QFileDialog &)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}
} // namespace

TEST(QtDialogs, FiltersInQtsForm)
{
    EXPECT_EQ(QtDialogs::qtFilter("Etap gry|QETAP.*|Wszystkie pliki (*.*)|*.*"), "Etap gry (QETAP.*);;Wszystkie pliki (*.*) (*)");
    EXPECT_EQ(QtDialogs::qtFilter("Plik gry|*.xex|Wszystkie pliki (*.*)|*.*"), "Plik gry (*.xex);;Wszystkie pliki (*.*) (*)");
}

TEST(QtDialogs, OneFileDialogStartsWhereEachCommandSays)
{
    TempAppDir dir;
    dir.write("a/QETAP.3", "x");
    dir.makeFolder("b");
    QWidget window;
    QtDialogs dialogs;
    QFileDialog *first = nullptr;

    // Saving: the suggested name in the start file's folder.
    whenDialogShows([&](QFileDialog &d) {
        first = &d;
        EXPECT_EQ(d.directory().absolutePath(), dir.file("a"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.nameFilters(), (QStringList{"Plik gry (*.xex)", "Wszystkie pliki (*.*) (*)"}));
        static_cast<QDialog &>(d).accept();
    });
    EXPECT_EQ(dialogs.saveFile(&window, {"Plik gry|*.xex|Wszystkie pliki (*.*)|*.*", dir.file("a/QETAP.3"), "gra.xex"}),
              dir.file("a/gra.xex"));

    // Opening from a folder: the same dialog, an empty name; cancelling gives nothing.
    whenDialogShows([&](QFileDialog &d) {
        EXPECT_EQ(&d, first);
        EXPECT_EQ(d.directory().absolutePath(), dir.file("b"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        d.reject();
    });
    EXPECT_TRUE(dialogs.openFile(&window, {"Pliki archiwum|*.qea|Wszystkie pliki (*.*)|*.*", dir.file("b"), QString()}).isEmpty());
}

TEST(QtDialogs, MessageBoxesHaveTheirIconButtonsAndDefault)
{
    constexpr auto kEndedWithNoButton = QMessageBox::StandardButton(-1);
    const struct {
        MessageBoxSpec spec;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton, clicked; // NoButton: closed with Escape; -1: ended with no button
        MsgAnswer answer;
    } cases[] = {
        {{"Uwaga!", "a", MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok}, QMessageBox::Critical, QMessageBox::Ok,
         QMessageBox::Ok, QMessageBox::Ok, MsgAnswer::Ok},
        {{"Ostrzeżenie!", "b", MsgIcon::Exclamation, MsgButtons::OkCancel, MsgAnswer::Ok}, QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::NoButton, MsgAnswer::Cancel},
        {{"Tesma Rorevederir", "c", MsgIcon::Information, MsgButtons::YesNo, MsgAnswer::Yes}, QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, MsgAnswer::No},
        {{"Uwaga!", "d", MsgIcon::Exclamation, MsgButtons::YesNo, MsgAnswer::No}, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::NoButton, MsgAnswer::No},
        // Ended while the program ends: never the answer that goes on.
        {{"Ostrzeżenie!", "e", MsgIcon::Exclamation, MsgButtons::OkCancel, MsgAnswer::Ok}, QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, kEndedWithNoButton, MsgAnswer::Cancel},
        {{"Ostrzeżenie!", "f", MsgIcon::Exclamation, MsgButtons::YesNo, MsgAnswer::Yes}, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, kEndedWithNoButton, MsgAnswer::No},
    };
    QWidget window;
    QtDialogs dialogs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spec.text.toStdString());
        QTimer::singleShot(0, [&c] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), c.spec.title);
            EXPECT_EQ(box->text(), c.spec.text);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->standardButtons(), c.buttons);
            EXPECT_EQ(box->defaultButton(), box->button(c.defaultButton));
            if (c.clicked == kEndedWithNoButton)
                box->QDialog::done(0);
            else if (c.clicked == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(c.clicked)->click();
        });
        EXPECT_EQ(dialogs.message(&window, c.spec), c.answer);
    }
}
