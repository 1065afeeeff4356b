/*
 * Drives the Qt-backed dialog adapter through real dialogs. Each test hands whenDialogShows a
 * handler that checks and then closes the next dialog of a given type. That handler is set up
 * before the adapter call that shows the dialog, and afterwards the test checks what the call
 * returned. The tests cover turning pipe-separated filter strings into Qt's form and reusing one
 * file dialog across calls, with its start folder and name box. They also cover accepting a typed
 * name while the completion popup is open, and the icons, buttons, defaults and answers of message
 * boxes.
 */
#include "editor/qtdialogs.h"
#include "support/modaldialog.h"
#include "support/tempappdir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// The text of the dialog's name box. A failure, not a crash, should Qt name
// the box otherwise; the dialog still gets closed after it.
QString nameText(QFileDialog &dialog)
{
    // The box is found by Qt's internal object name. EXPECT_NE rather than ASSERT lets the handler
    // go on and close the dialog when the lookup fails; an empty string is returned in that case.
    const auto *box = dialog.findChild<QLineEdit *>("fileNameEdit");
    EXPECT_NE(box, nullptr) << "Qt's file dialog has no line edit named fileNameEdit";
    return box ? box->text() : QString();
}
} // namespace

TEST(QtDialogs, FiltersInQtsForm)
{
    // The filter string alternates description and pattern, separated by '|'. Each pair becomes
    // 'description (pattern)' and the pairs are joined by ';;'. A pattern of *.* turns into *, so
    // 'Wszystkie pliki (*.*)|*.*' gives 'Wszystkie pliki (*.*) (*)'.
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
    // Keeps the dialog seen in the first use, so the second use can check that the adapter shows
    // the same QFileDialog object again.
    QFileDialog *first = nullptr;

    // Saving: the suggested name in the start file's folder.
    whenDialogShows<QFileDialog>([&](QFileDialog &d) {
        first = &d;
        EXPECT_EQ(d.directory().absolutePath(), dir.file("a"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.nameFilters(), (QStringList{"Plik gry (*.xex)", "Wszystkie pliki (*.*) (*)"}));
        EXPECT_EQ(nameText(d), "gra.xex");
        // QFileDialog makes accept protected, so it is reached through QDialog's public accept;
        // virtual dispatch still runs the file dialog's own accept.
        static_cast<QDialog &>(d).accept();
    });
    // The request holds a filter, a start path and a suggested name. The start path here is a
    // file, so the dialog opens in that file's folder and the suggested name is placed there:
    // a/QETAP.3 with gra.xex gives a/gra.xex.
    EXPECT_EQ(dialogs.saveFile(&window, {"Plik gry|*.xex|Wszystkie pliki (*.*)|*.*", dir.file("a/QETAP.3"), "gra.xex"}),
              dir.file("a/gra.xex"));

    // Opening from a folder: the same dialog, an empty name; cancelling gives nothing.
    whenDialogShows<QFileDialog>([&](QFileDialog &d) {
        EXPECT_EQ(&d, first);
        EXPECT_EQ(d.directory().absolutePath(), dir.file("b"));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(nameText(d), "");
        d.reject();
    });
    // Rejecting the dialog gives an empty string, not the start folder.
    EXPECT_TRUE(dialogs.openFile(&window, {"Pliki archiwum|*.qea|Wszystkie pliki (*.*)|*.*", dir.file("b"), QString()}).isEmpty());

    // Opening from a file, as after every file command: its folder, nothing
    // chosen, though the last use chose that file.
    whenDialogShows<QFileDialog>([](QFileDialog &d) { static_cast<QDialog &>(d).accept(); });
    // This save selects a/QETAP.3 in the reused dialog. The open that follows checks that this
    // selection is not carried over into the next use.
    EXPECT_EQ(dialogs.saveFile(&window, {"Etap gry|QETAP.*|Wszystkie pliki (*.*)|*.*", dir.file("a"), "QETAP.3"}),
              dir.file("a/QETAP.3"));
    whenDialogShows<QFileDialog>([&](QFileDialog &d) {
        EXPECT_EQ(d.directory().absolutePath(), dir.file("a"));
        EXPECT_EQ(nameText(d), "");
        EXPECT_EQ(d.selectedFiles(), QStringList());
        d.reject();
    });
    // The start path is the file itself, yet the name box and the selection stay empty: only the
    // file's folder is taken from it.
    EXPECT_TRUE(dialogs.openFile(&window, {"Etapy gry|QETAP.*|Wszystkie pliki (*.*)|*.*", dir.file("a/QETAP.3"), QString()}).isEmpty());
}

// Return in the name box while its completion list is open: the dialog
// closes, nothing of it stays on screen, and the next click reaches the window.
TEST(QtDialogs, FileDialogLeavesNothingBehindAfterAcceptingATypedName)
{
    TempAppDir dir;
    // These files match the filters used below, so the completer has candidates to list as the
    // name is typed.
    for (const char *name : {"QETAP.7", "QETAP.17", "QEArchiwum.qea"})
        dir.write(name, "x");
    QWidget window;
    window.resize(200, 100);
    QPushButton button("Zapis archiwum jako...", &window);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    window.show();
    // Mouse clicks later go to the window's QWindow handle, which needs the window exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtDialogs dialogs;

    const struct {
        bool save;
        const char *filter, *typed;
    } uses[] = {
        {false, "Etapy gry|QETAP.*|Wszystkie pliki (*.*)|*.*", "QETAP.7"},
        {false, "Pliki archiwum|*.qea|Wszystkie pliki (*.*)|*.*", "QEArchiwum.qea"},
        {true, "Etap gry|QETAP.*|Wszystkie pliki (*.*)|*.*", "QETAP.17"},
        {true, "Plik archiwum|*.qea|Wszystkie pliki (*.*)|*.*", "QEArchiwum.qea"},
    };
    for (const auto &use : uses) {
        SCOPED_TRACE(use.typed);
        // Typed as a designer types, into the dialog's window.
        whenDialogShows<QFileDialog>([&use](QFileDialog &d) {
            // Keys are sent to the dialog's QWindow, so the dialog is made active first. Ctrl+A
            // selects any suggested name so that the typed characters replace it.
            QApplication::setActiveWindow(&d);
            QTest::keyClick(d.windowHandle(), Qt::Key_A, Qt::ControlModifier);
            for (const char c : QByteArray(use.typed))
                QTest::keyClick(d.windowHandle(), c);
            // The list comes once the dialog has read the folder; the check below tells if it never did.
            static_cast<void>(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
            EXPECT_NE(QApplication::activePopupWidget(), nullptr) << "the completion list is up";
            QTest::keyClick(d.windowHandle(), Qt::Key_Return);
            // A dialog left open here would keep the adapter call from returning, so it is
            // rejected after the failure is recorded.
            if (d.isVisible()) {
                ADD_FAILURE() << "Return did not accept the dialog";
                d.reject();
            }
        });
        // Saves suggest QETAP.1 and opens start with no name. In both cases the start path is the
        // folder that holds the typed file.
        const FileDialogRequest request{use.filter, dir.path(), use.save ? QString("QETAP.1") : QString()};
        const QString chosen = use.save ? dialogs.saveFile(&window, request) : dialogs.openFile(&window, request);
        EXPECT_EQ(chosen, dir.file(use.typed));
        // No popup may stay grabbing input once the dialog has closed. The click that follows
        // shows the main window gets the mouse again, because the click counter goes up by exactly
        // one.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        const int before = clicks;
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, button.geometry().center());
        EXPECT_EQ(clicks, before + 1);
    }
}

TEST(QtDialogs, MessageBoxesHaveTheirIconButtonsAndDefault)
{
    // -1 is not a StandardButton value. It serves only to mark a box that was ended by done(0)
    // without pressing any button.
    constexpr auto kEndedWithNoButton = QMessageBox::StandardButton(-1);
    const struct {
        MessageBoxRequest request;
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
        SCOPED_TRACE(c.request.text.toStdString());
        whenDialogShows<QMessageBox>([&c](QMessageBox &box) {
            EXPECT_EQ(box.windowTitle(), c.request.title);
            EXPECT_EQ(box.text(), c.request.text);
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            // Compares button objects, because defaultButton() returns the push button and not its
            // StandardButton value.
            EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton));
            if (c.clicked == kEndedWithNoButton)
                box.QDialog::done(0);
            else if (c.clicked == QMessageBox::NoButton)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.button(c.clicked)->click();
        });
        // Escape gives Cancel on an Ok/Cancel box and No on a Yes/No box. A box ended with no
        // button gives Cancel or No, even when its default is Ok or Yes.
        EXPECT_EQ(dialogs.message(&window, c.request), c.answer);
    }
}
