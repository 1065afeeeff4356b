#include "editor/qtdialogs.h"

#include <QFileDialog>
#include <QFileInfo>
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

QFileDialog *makeDialog(QWidget *parent, const FileDialogSpec &spec, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The editor asks its own question before overwriting.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilters(QtDialogs::qtFilter(spec.filter).split(QStringLiteral(";;")));
    const QFileInfo start(spec.startLocation);
    dialog->setDirectory(start.isDir() ? start.absoluteFilePath() : start.absolutePath());
    if (!spec.fileName.isEmpty())
        dialog->selectFile(spec.fileName);
    else if (start.isFile())
        dialog->selectFile(start.fileName());
    return dialog;
}

QString run(QFileDialog *dialog)
{
    QString chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    delete dialog;
    return chosen;
}
} // namespace

MsgAnswer QtDialogs::message(QWidget *parent, const MessageBoxSpec &spec)
{
    QMessageBox box(toIcon(spec.icon), spec.title, spec.text, QMessageBox::NoButton, parent);
    switch (spec.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    box.setDefaultButton(toButton(spec.defaultAnswer));
    switch (box.exec()) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return spec.buttons == MsgButtons::OkCancel || spec.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
}

QString QtDialogs::openFile(QWidget *parent, const FileDialogSpec &spec)
{
    return run(makeDialog(parent, spec, QFileDialog::AcceptOpen));
}

QString QtDialogs::saveFile(QWidget *parent, const FileDialogSpec &spec)
{
    return run(makeDialog(parent, spec, QFileDialog::AcceptSave));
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
