#pragma once
// Records every box the program shows and answers its questions.
#include "widgets/dialog_service.h"
#include <QStringList>
#include <vector>

namespace testing_support {

struct ShownDialog {
    QString kind;  // "warning", "information", "error", "question", "save", "open", "print"
    QString text;
};

class FakeDialogs : public widgets::DialogService {
public:
    std::vector<ShownDialog> shown;
    bool answer = true;              // reply to questions
    QString saveAnswer;              // reply to save dialogs ("" = cancelled)
    std::vector<widgets::SaveFileRequest> saveRequests; // every save dialog asked for
    bool printAccepted = false;
    QStringList opened;              // paths given to the system viewer
    bool openSucceeds = true;        // whether the desktop had a viewer for them

    void warning(const QString& t) override { shown.push_back({"warning", t}); }
    void information(const QString& t) override { shown.push_back({"information", t}); }
    void error(const QString& t) override { shown.push_back({"error", t}); }
    bool question(const QString& t) override
    {
        shown.push_back({"question", t});
        return answer;
    }
    QString saveFileName(const widgets::SaveFileRequest& request) override
    {
        shown.push_back({"save", request.title});
        saveRequests.push_back(request);
        return saveAnswer;
    }
    bool openWithSystemViewer(const QString& path) override
    {
        shown.push_back({"open", path});
        opened << path;
        return openSucceeds;
    }
    bool print(const std::function<void(QPrinter&)>&) override
    {
        shown.push_back({"print", {}});
        return printAccepted;
    }

    void reset()
    {
        shown.clear();
        opened.clear();
        saveRequests.clear();
    }
    QStringList texts(const QString& kind) const
    {
        QStringList out;
        for (const auto& d : shown)
            if (d.kind == kind)
                out << d.text;
        return out;
    }
};

} // namespace testing_support
