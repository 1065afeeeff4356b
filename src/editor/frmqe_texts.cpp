// The text boxes: an emptied box refills with blanks, a box selects its text
// on entry and is formatted when the focus leaves it.
#include "editor/frmqe.h"

#include "rules/textrules.h"
#include "editor/widgets/textbox.h"

namespace {
void refillIfEmpty(TextBox *box, int width)
{
    // Only an emptied box is refilled: it gets width blanks, all selected, so the next key typed
    // replaces them and the box never stays empty.
    if (!box->text().isEmpty())
        return;
    box->setText(textrules::blanks(width));
    box->selectAll();
}

void format(TextBox *box, QString (*rule)(const QString &))
{
    // setText is called only when the rule changes the text, so a box already in form is not
    // touched.
    const QString formatted = rule(box->text());
    if (formatted != box->text())
        box->setText(formatted);
}
} // namespace

void frmQE::txtNazwa_Change() { refillIfEmpty(txtNazwa, levelrecord::kGreetingLength); }
void frmQE::txtAutor_Change() { refillIfEmpty(txtAutor, levelrecord::kDescriptionLength); }
void frmQE::txtAutorGry_Change(int k) { refillIfEmpty(txtAutorGry[k], titletext::kLineLength); }

void frmQE::txtNazwa_GotFocus() { txtNazwa->selectAll(); }
void frmQE::txtAutor_GotFocus() { txtAutor->selectAll(); }
void frmQE::txtAutorGry_GotFocus(int k) { txtAutorGry[k]->selectAll(); }
void frmQE::txtData_GotFocus() { txtData->selectAll(); }

// Validate and LostFocus apply the same rule for each box; txtData has a Validate handler but no
// LostFocus one.
void frmQE::txtNazwa_Validate() { format(txtNazwa, textrules::FormatujPowitanie); }
void frmQE::txtAutor_Validate() { format(txtAutor, textrules::description); }
void frmQE::txtAutorGry_Validate(int k) { format(txtAutorGry[k], textrules::titleLine); }
void frmQE::txtData_Validate() { format(txtData, textrules::dataBox); }

void frmQE::txtNazwa_LostFocus() { format(txtNazwa, textrules::FormatujPowitanie); }
void frmQE::txtAutor_LostFocus() { format(txtAutor, textrules::description); }
void frmQE::txtAutorGry_LostFocus(int k) { format(txtAutorGry[k], textrules::titleLine); }

// The toggle locks or unlocks the description box; cmdCzysc_Click always unlocks it.
void frmQE::cmdBlokuj_Click() { txtAutor->setEnabled(!txtAutor->isEnabled()); }
