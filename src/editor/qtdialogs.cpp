#include "editor/qtdialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {
QMessageBox::StandardButton toButton(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return QMessageBox::Ok;
    case MsgAnswer::Cancel: return QMessageBox::Cancel;
    case MsgAnswer::Yes: return QMessageBox::Yes;
    case MsgAnswer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The box where the file name is typed. Qt offers no call that empties it
// (selectFile ignores an empty name) nor one that reaches its completion
// list, so it is found by the name Qt gives it.
QLineEdit *nameBox(QFileDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

// Opening starts with nothing chosen: an empty name and, in the list, not
// the file chosen last time nor the folder that emptying the box selects.
void clearFileName(QFileDialog &dialog)
{
    if (QLineEdit *box = nameBox(dialog))
        box->clear();
    if (auto *list = dialog.findChild<QAbstractItemView *>(QStringLiteral("listView")))
        list->clearSelection();
}

// Sets what each file command sets before it shows the dialog: the rest of
// the dialog's state stays from its last use.
void prepare(QFileDialog &dialog, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The editor asks its own question before overwriting.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(QtDialogs::qtFilter(request.filter).split(QStringLiteral(";;")));
    const QFileInfo start(request.startLocation);
    dialog.setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    if (request.fileName.isEmpty())
        clearFileName(dialog);
    else
        dialog.selectFile(request.fileName);
}

// Return in the name box accepts Qt 6.4's dialog also while the box's
// completion list is open, and that list, a window of its own, stays on
// screen after the dialog and takes the next click. It closes with the dialog.
void closeCompletionList(QFileDialog &dialog)
{
    if (QLineEdit *box = nameBox(dialog))
        if (QCompleter *completer = box->completer())
            completer->popup()->hide();
}
} // namespace

QtDialogs::~QtDialogs()
{
    delete cmdIO_; // before the icon provider that it uses
}

MsgAnswer QtDialogs::message(QWidget *parent, const MessageBoxRequest &request)
{
    QMessageBox box(toIcon(request.icon), request.title, request.text, QMessageBox::NoButton, parent);
    switch (request.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    box.setDefaultButton(toButton(request.defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default:
        // A box ended with no button, as when the program is told to end
        // while it waits: the answer that changes nothing.
        switch (request.buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::OkCancel: return MsgAnswer::Cancel;
        case MsgButtons::YesNo: return MsgAnswer::No;
        }
        return MsgAnswer::Cancel;
    }
}

QString QtDialogs::openFile(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFile(QWidget *parent, const FileDialogRequest &request)
{
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString QtDialogs::runFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    // One dialog serves every file command, as long as its window lives;
    // the window owns it.
    if (!cmdIO_ || cmdIO_->parentWidget() != parent) {
        cmdIO_ = new QFileDialog(parent);
        cmdIO_->setIconProvider(&iconProvider_);
    }
    prepare(*cmdIO_, request, mode);
    const int result = cmdIO_->exec();
    closeCompletionList(*cmdIO_);
    if (result != QDialog::Accepted || cmdIO_->selectedFiles().isEmpty())
        return QString();
    return cmdIO_->selectedFiles().constFirst();
}

QString QtDialogs::qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}
