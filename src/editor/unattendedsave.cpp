/*
 * Saves the window without asking, reports failures on standard error, and keeps a snapshot of
 * what a session save wrote. At the display's end, that snapshot lets the save be skipped when
 * nothing changed.
 */
#include "editor/unattendedsave.h"

#include "editor/errorline.h"
#include "editor/frmqe.h"

bool UnattendedSave::save()
{
    const QString failed = window_.saveWithoutAsking();
    if (!failed.isEmpty())
        printErrorLine(QStringLiteral("Nie można zapisać pliku:\n") + failed);
    return failed.isEmpty();
}

UnattendedSave::Saved UnattendedSave::held() const
{
    return Saved{window_.NumerEtapu(), window_.strEtap, window_.titleLines()};
}

bool UnattendedSave::atSignal()
{
    ended_ = true;
    return save();
}

void UnattendedSave::forSession()
{
    // Cleared first, so a failed save leaves no snapshot and the display's end saves again.
    sessionSaved_.reset();
    if (save())
        sessionSaved_ = held(); // the record as it was just built and written
}

void UnattendedSave::asDisplayEnds()
{
    // A closed window has saved as it closed.
    if (ended_ || !window_.isVisible())
        return;
    if (sessionSaved_) {
        // Rebuilds the record from the controls so that held() reflects the current edits before
        // the comparison.
        window_.ZbudujRekordEtapu();
        if (held() == *sessionSaved_)
            return;
    }
    save();
}
