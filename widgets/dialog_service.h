#pragma once
// Every message box, file dialog, "open with the system viewer" and print the
// program shows goes through this interface, so tests can swap in a fake.
#include <QString>
#include <functional>

class QPrinter;

namespace widgets {

class DialogService {
public:
    virtual ~DialogService() = default;
    // Modal boxes with a single OK button; texts are shown as plain text.
    virtual void warning(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // Yes/No confirmation; true for Yes.
    virtual bool question(const QString& text) = 0;
    // Yes/No confirmation whose answer is handed to `answered` when the box
    // closes (true for Yes).
    virtual void confirm(const QString& text, const std::function<void(bool)>& answered)
    {
        const bool yes = question(text);
        if (answered)
            answered(yes);
    }
    // Save-file dialog; empty when cancelled.
    virtual QString saveFileName(const QString& title, const QString& suggestedPath, const QString& filter) = 0;
    // Opens a file with the user's default program; the outcome is returned, callers may ignore it.
    virtual bool openWithSystemViewer(const QString& path) = 0;
    // Lets the user pick a printer; on acceptance calls `render` with it. False when cancelled.
    virtual bool print(const std::function<void(QPrinter&)>& render) = 0;
};

} // namespace widgets
