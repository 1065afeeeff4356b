/*
 * Drives the editor's text boxes with QTest key and mouse events and checks how they format,
 * refill, take focus and cap their length. The helpers act as a designer would: emptyByHand
 * clicks, selects all and deletes, type sends the characters, and retype does both in turn. Text
 * is expected to be formatted only when focus leaves a box, by Tab or by a button click. A middle
 * click on the board leaves the raw text in place.
 */
#include "editor/widgets/boardwidget.h"
#include "editor/widgets/textbox.h"
#include "support/editorfixture.h"
#include "support/levels.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Clicks into a box, selects everything and deletes it, as a designer would
// before typing a new text.
void emptyByHand(EditorFixture &f, QLineEdit *box)
{
    // The click gives the box focus first, so the Ctrl+A and Delete that follow act as a user's
    // edit would.
    f.click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

// Types any character, Polish letters included, as key events carrying its text.
void type(QWidget *box, const QString &text)
{
    // Each character is sent as its own click with Key_unknown and the character as the event
    // text, so letters with no Qt key code still arrive.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void retype(EditorFixture &f, QLineEdit *box, const QString &text)
{
    emptyByHand(f, box);
    type(box, text);
}

void tabAway(QLineEdit *box) { QTest::keyClick(box, Qt::Key_Tab); }
} // namespace

TEST(TextBoxes, LeavingABoxFormatsItsText)
{
    EditorFixture f;
    frmQE &w = f.open();
    const struct {
        QLineEdit *box;
        QString typed, expected;
    } cases[] = {
        {w.txtNazwa, "abc", blanks(15) + "ABC" + blanks(14)},
        {w.txtNazwa, QString(31, 'q'), " " + QString(31, 'Q')},
        {w.txtNazwa, QString(30, 'q'), " " + QString(30, 'Q') + " "},
        {w.txtNazwa, "  x", blanks(15) + "  X" + blanks(14)},
        {w.txtNazwa, QString(32, 'm'), QString(32, 'M')},
        {w.txtAutor, QString::fromUtf8("żółw"), QString::fromUtf8("ŻÓŁW") + blanks(60)},
        {w.txtAutorGry[0], "abc", "ABC" + blanks(17)},
        {w.txtAutorGry[2], QString::fromUtf8("ßx"), QString::fromUtf8("ßX") + blanks(18)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        retype(f, c.box, c.typed);
        // While the box still has focus, its text stays exactly as typed.
        EXPECT_EQ(c.box->text(), c.typed);
        tabAway(c.box);
        EXPECT_FALSE(c.box->hasFocus());
        // Worked case for txtNazwa: "abc" leaves 29 of 32 places, split as 15 blanks before and 14
        // after; blanks typed by hand count as text. txtAutor and txtAutorGry only pad on the
        // right, to 64 and 20.
        EXPECT_EQ(c.box->text(), c.expected);
    }
}

TEST(TextBoxes, EmptiedBoxRefillsWithSelectedBlanks)
{
    EditorFixture f;
    frmQE &w = f.open();
    const struct {
        QLineEdit *box;
        int width;
    } boxes[] = {{w.txtNazwa, 32}, {w.txtAutor, 64}, {w.txtAutorGry[1], 20}};
    for (const auto &b : boxes) {
        emptyByHand(f, b.box);
        // Deleting everything does not leave the box empty: it refills with as many blanks as its
        // width, all selected, so the next key replaces them.
        EXPECT_EQ(b.box->text(), blanks(b.width));
        EXPECT_EQ(b.box->selectedText(), blanks(b.width));
        QTest::keyClicks(b.box, "k");
        EXPECT_EQ(b.box->text(), "k");
        QTest::keyClick(b.box, Qt::Key_Backspace);
        EXPECT_EQ(b.box->text(), blanks(b.width));
        b.box->clear(); // emptied from code
        EXPECT_EQ(b.box->text(), blanks(b.width));
    }
}

TEST(TextBoxes, TabWalksThroughTheTextsInOrder)
{
    EditorFixture f;
    frmQE &w = f.open();
    f.click(w.txtNazwa);
    ASSERT_TRUE(w.txtNazwa->hasFocus());
    for (QLineEdit *next : {static_cast<QLineEdit *>(w.txtAutor), static_cast<QLineEdit *>(w.txtAutorGry[0]),
                            static_cast<QLineEdit *>(w.txtAutorGry[1]), static_cast<QLineEdit *>(w.txtAutorGry[2])}) {
        // Tab goes to whichever widget holds focus, so each step starts where the previous one
        // landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(next->selectedText(), next->text()); // entering a box selects its whole text
    }
}

TEST(TextBoxes, ClickingAButtonFormatsFirstClickingTheBoardDoesNot)
{
    EditorFixture f;
    frmQE &w = f.open();
    QString seenByButton;
    QObject::connect(w.cmdCzysc, &QPushButton::clicked, [&] { seenByButton = w.txtNazwa->text(); });
    // Preloads one No answer in the fixture's dialogs, for a question asked while cmdCzysc is
    // handled.
    f.dialogs.answers = {MsgAnswer::No};

    retype(f, w.txtNazwa, "abc");
    // A middle click on board cell 45 must neither take focus from txtNazwa nor format its text.
    f.clickAt(w.imgPG, w.imgPG->cellRect(45).center(), Qt::MiddleButton);
    EXPECT_TRUE(w.txtNazwa->hasFocus());
    EXPECT_EQ(w.txtNazwa->text(), "abc");

    f.click(w.cmdCzysc);
    // The connected lambda already sees the formatted text, so formatting happens before clicked
    // reaches its slots.
    EXPECT_EQ(seenByButton, blanks(15) + "ABC" + blanks(14));
    EXPECT_EQ(w.txtNazwa->text(), blanks(15) + "ABC" + blanks(14));
}

TEST(TextBoxes, PastedTextNeverOutgrowsItsBox)
{
    EditorFixture f;
    frmQE &w = f.open();
    const QString pastes[] = {QString(100, 'z'), QStringLiteral("a\tb\x01" "c"), QString::fromUtf8("日本語😀") + QString(40, 'y')};
    for (const QString &paste : pastes) {
        for (QLineEdit *box : {static_cast<QLineEdit *>(w.txtNazwa), static_cast<QLineEdit *>(w.txtAutorGry[0])}) {
            emptyByHand(f, box);
            QApplication::clipboard()->setText(paste);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            // size() counts UTF-16 units, the same units that maxLength limits.
            EXPECT_LE(box->text().size(), box->maxLength());
            tabAway(box);
            EXPECT_EQ(box->text().size(), box->maxLength());
        }
    }
}

TEST(TextBoxes, LockButtonTogglesTheDescription)
{
    EditorFixture f;
    frmQE &w = f.open();
    // The handler is called directly because the layout has cmdBlokuj disabled, so a real click
    // cannot toggle txtAutor.
    w.cmdBlokuj_Click();
    EXPECT_FALSE(w.txtAutor->isEnabled());
    w.cmdBlokuj_Click();
    EXPECT_TRUE(w.txtAutor->isEnabled());
    f.click(w.cmdBlokuj); // disabled: takes no click
    EXPECT_TRUE(w.txtAutor->isEnabled());
}
