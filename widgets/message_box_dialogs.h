#pragma once
// The dialog service the running program uses: modal message boxes titled
// "Quantivo" that show their text as plain text (a saved name is never read as
// HTML), the platform's file dialog, its default viewer, and the print dialog.
#include "widgets/dialog_service.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace widgets {

class MessageBoxDialogs : public DialogService {
public:
    // `parent` is the window the boxes are modal to; it may be null.
    explicit MessageBoxDialogs(QWidget* parent = nullptr);

    void setParentWidget(QWidget* parent) { parent_ = parent; }

    void warning(const QString& text) override;
    void information(const QString& text) override;
    void error(const QString& text) override;
    bool question(const QString& text) override;
    bool questionDefaultNo(const QString& text) override;
    QString saveFileName(const SaveFileRequest& request) override;
    bool openWithSystemViewer(const QString& path) override;
    bool print(const std::function<void(QPrinter&)>& render) override;

    // The box as it will be shown, so its make-up can be checked without
    // running it. Questions have Yes and No, with Yes the default unless
    // `defaultButton` says No; the others have OK.
    static QMessageBox* createBox(QMessageBox::Icon icon, const QString& text, QWidget* parent,
                                  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // The save dialog as it will be shown. It never asks about replacing a
    // file itself: the name chosen is not always the name written (an
    // extension is put right afterwards), so the caller asks about the file
    // it will really write.
    static QFileDialog* createSaveDialog(const SaveFileRequest& request, QWidget* parent);
    // A filter of "|"-separated descriptions and patterns in the form Qt's
    // file dialog reads: "PDF (*.PDF)|*.PDF|Todos (*.*)|*.*" gives
    // "PDF (*.PDF);;Todos (*.*)".
    static QString fileDialogFilter(const QString& filter);

private:
    QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString& text,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    QPointer<QWidget> parent_;
};

} // namespace widgets
