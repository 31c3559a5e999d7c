#include "widgets/message_box_dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <memory>

namespace widgets {

MessageBoxDialogs::MessageBoxDialogs(QWidget* parent)
    : parent_(parent)
{
}

QMessageBox* MessageBoxDialogs::createBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(QStringLiteral("Quantivo"));
    box->setIcon(icon);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowModality(Qt::ApplicationModal);
    if (icon == QMessageBox::Question) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    return box;
}

QMessageBox::StandardButton MessageBoxDialogs::show(QMessageBox::Icon icon, const QString& text)
{
    // Let the window finish what it was drawing before the box takes over.
    QCoreApplication::processEvents();
    std::unique_ptr<QMessageBox> box(createBox(icon, text, parent_));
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

QString MessageBoxDialogs::saveFileName(const QString& title, const QString& suggestedPath, const QString& filter)
{
    QCoreApplication::processEvents();
    return QFileDialog::getSaveFileName(parent_, title, suggestedPath, filter);
}

bool MessageBoxDialogs::openWithSystemViewer(const QString& path)
{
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
