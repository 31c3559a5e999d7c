#pragma once
// What both screenshot tools need before the application starts: their one
// argument, a throwaway home (so no real settings or saved calculations are
// touched) with a documents folder, and the Brazilian locale.
#include <QByteArray>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

namespace capturas {

// False, after printing the usage, without exactly one output folder.
inline bool Prepara_Ambiente(int argc, char** argv, const QTemporaryDir& home)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return false;
    }
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return true;
}

} // namespace capturas
