#pragma once
// Every message box, file dialog, "open with the system viewer" and print the
// program shows goes through this interface, so tests can swap in a fake.
#include <QString>
#include <functional>

class QPrinter;

namespace widgets {

// What a save-file dialog shows and proposes.
struct SaveFileRequest {
    QString title;
    // Pairs of a description and its patterns, all separated by "|":
    // "Planilhas de cálculo (*.XLSx)|*.XLSx|Todos os arquivos (*.*)|*.*".
    QString filter;
    QString defaultSuffix; // added to a typed name without one ("PDF")
    QString proposedName;  // "Quantivo.PDF"
    QString folder;        // where the dialog opens; empty: where the platform chooses
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Modal boxes with a single OK button; texts are shown as plain text.
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // Yes/No confirmation; true for Yes.
    virtual bool question(const QString& text) = 0;
    // The same with No as the answer Enter gives: for a Yes that destroys
    // something, such as replacing a file.
    virtual bool questionDefaultNo(const QString& text) { return question(text); }
    // The same question answered through a callback, called once the box has
    // closed (true for Yes). On the desktop the box is modal, so the callback
    // runs before this returns.
    virtual void confirm(const QString& text, const std::function<void(bool yes)>& onAnswer)
    {
        const bool yes = question(text);
        if (onAnswer)
            onAnswer(yes);
    }
    // Save-file dialog; the chosen path, empty when cancelled.
    virtual QString saveFileName(const SaveFileRequest& request) = 0;
    // Opens a file with the user's default program; false when the desktop
    // has no program to open it with (or nothing to ask).
    virtual bool openWithSystemViewer(const QString& path) = 0;
    // Lets the user pick a printer; on acceptance calls `render` with it. False when cancelled.
    virtual bool print(const std::function<void(QPrinter&)>& render) = 0;
};

} // namespace widgets
