#include "widgets/message_box_dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace widgets {

MessageBoxDialogs::MessageBoxDialogs(QWidget* parent)
    : parent_(parent)
{
}

QMessageBox* MessageBoxDialogs::createBox(QMessageBox::Icon icon, const QString& text, QWidget* parent,
                                          QMessageBox::StandardButton defaultButton)
{
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(QStringLiteral("Quantivo"));
    box->setIcon(icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowModality(Qt::ApplicationModal);
    if (icon == QMessageBox::Question) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(defaultButton == QMessageBox::No ? QMessageBox::No : QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    return box;
}

QMessageBox::StandardButton MessageBoxDialogs::show(QMessageBox::Icon icon, const QString& text,
                                                    QMessageBox::StandardButton defaultButton)
{
    // Let the window finish what it was drawing before the box takes over.
    QCoreApplication::processEvents();
    std::unique_ptr<QMessageBox> box(createBox(icon, text, parent_, defaultButton));
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

void MessageBoxDialogs::warning(const QString& text)
{
    show(QMessageBox::Warning, text);
}

void MessageBoxDialogs::information(const QString& text)
{
    show(QMessageBox::Information, text);
}

void MessageBoxDialogs::error(const QString& text)
{
    show(QMessageBox::Critical, text);
}

bool MessageBoxDialogs::question(const QString& text)
{
    return show(QMessageBox::Question, text) == QMessageBox::Yes;
}

bool MessageBoxDialogs::questionDefaultNo(const QString& text)
{
    return show(QMessageBox::Question, text, QMessageBox::No) == QMessageBox::Yes;
}

QString MessageBoxDialogs::fileDialogFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already ends with its patterns is shown as written.
        if (description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters << description;
        else
            filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QFileDialog* MessageBoxDialogs::createSaveDialog(const SaveFileRequest& request, QWidget* parent)
{
    auto* dialog = new QFileDialog(parent, request.title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilter(fileDialogFilter(request.filter));
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (!request.folder.isEmpty())
        dialog->setDirectory(request.folder);
    dialog->selectFile(request.proposedName);
    return dialog;
}

QString MessageBoxDialogs::saveFileName(const SaveFileRequest& request)
{
    QCoreApplication::processEvents();
    std::unique_ptr<QFileDialog> dialog(createSaveDialog(request, parent_));
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

bool MessageBoxDialogs::openWithSystemViewer(const QString& path)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open starts whether or not a program takes the file, and fails
    // later, out of sight; so the desktop's own list is asked first which
    // program opens files of this type, and with none the answer is no.
    const QString abridor = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!abridor.isEmpty()) {
        const QString tipo = QMimeDatabase().mimeTypeForFile(path).name();
        QProcess consulta;
        consulta.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo});
        if (!consulta.waitForFinished(5000) || consulta.exitStatus() != QProcess::NormalExit
            || consulta.exitCode() != 0 || consulta.readAllStandardOutput().trimmed().isEmpty())
            return false;
        return QProcess::startDetached(abridor, {path});
    }
#endif
    // Elsewhere, or without xdg-open, whatever Qt finds (no opener: false).
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool MessageBoxDialogs::print(const std::function<void(QPrinter&)>& render)
{
    QCoreApplication::processEvents();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Quantivo"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (render)
        render(printer);
    return true;
}

} // namespace widgets
