// The message boxes and file dialogs that the file commands share.
#include "editor/frmqe.h"

#include "level/fileio.h"

#include <QDir>
#include <QFileInfo>

MsgAnswer frmQE::ask(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultAnswer)
{
    return dialogs_.message(this, {title, text, icon, buttons, defaultAnswer});
}

void frmQE::tell(const QString &title, const QString &text, MsgIcon icon)
{
    ask(title, text, icon, MsgButtons::Ok, MsgAnswer::Ok);
}

bool frmQE::writeOrWarn(const QString &path, const QByteArray &bytes)
{
    if (fileio::writeFileAtomic(path, bytes))
        return true;
    // A command that ended here silently would look as if it had succeeded.
    tell(QStringLiteral("Uwaga!"), QStringLiteral("Nie można zapisać pliku:\n%1").arg(QDir::toNativeSeparators(path)),
         MsgIcon::Critical);
    return false;
}

void frmQE::warnCannotCreate(const QString &what)
{
    tell(QStringLiteral("Uwaga!"), QStringLiteral("Coś poszło źle...\n") + what, MsgIcon::Critical);
}

void frmQE::warnWrongFormat()
{
    tell(QStringLiteral("Uwaga!"), QStringLiteral("Niewłaściwy format pliku!"), MsgIcon::Critical);
}

bool frmQE::saveToChosenFile(const QString &filter, const QString &suggestedName, const QByteArray &bytes)
{
    const QString path = dialogs_.saveFile(this, {filter, strKatalogIO, suggestedName});
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path)
        && ask(QStringLiteral("Ostrzeżenie!"), QStringLiteral("Plik już istnieje!\nZastąpić?"), MsgIcon::Exclamation,
               MsgButtons::OkCancel, MsgAnswer::Ok)
               != MsgAnswer::Ok)
        return false;
    // The next dialog of any command starts at the file about to be written.
    strKatalogIO = path;
    return writeOrWarn(path, bytes);
}

QString frmQE::chooseFileToOpen(const QString &filter)
{
    return dialogs_.openFile(this, {filter, strKatalogIO, QString()});
}
