#pragma once
// What the benchmark programs share: running the registered benchmarks with
// the command line's options, and the surroundings of a fresh user for the
// ones that open the main window.
#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace bench {

// Runs every registered benchmark the options select; 1 on an option it
// does not know.
inline int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Qt's offscreen platform, Brazilian Portuguese and a throwaway home with a
// Documents folder, as long as it lives. Make one before the application.
class FreshUser {
public:
    FreshUser()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        QDir(home_.path()).mkpath(QStringLiteral("Documents"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    QString home() const { return home_.path(); }

private:
    QTemporaryDir home_;
};

} // namespace bench
