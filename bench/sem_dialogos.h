#pragma once
// A dialog service for the window benchmarks: it counts what would have been
// shown (a benchmark run must show nothing) and cancels every save dialog.
#include "widgets/dialog_service.h"

namespace bench {

class SemDialogos : public widgets::DialogService {
public:
    int mostrados = 0;
    void warning(const QString&) override { ++mostrados; }
    void information(const QString&) override { ++mostrados; }
    void error(const QString&) override { ++mostrados; }
    bool question(const QString&) override { return ++mostrados, false; }
    QString saveFileName(const widgets::SaveFileRequest&) override { return {}; }
    bool openWithSystemViewer(const QString&) override { return false; }
    bool print(const std::function<void(QPrinter&)>&) override { return false; }
};

} // namespace bench
