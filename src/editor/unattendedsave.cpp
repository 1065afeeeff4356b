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

UnattendedSave::Saved UnattendedSave::shown()
{
    window_.ZbudujRekordEtapu();
    return Saved{window_.NumerEtapu(), window_.strEtap, window_.titleLines()};
}

bool UnattendedSave::atSignal()
{
    ended_ = true;
    return save();
}

void UnattendedSave::forSession()
{
    sessionSaved_.reset();
    if (save())
        sessionSaved_ = shown();
}

void UnattendedSave::asDisplayEnds()
{
    // A closed window has saved as it closed.
    if (ended_ || !window_.isVisible() || (sessionSaved_ && shown() == *sessionSaved_))
        return;
    save();
}
