#pragma once
// What both screenshot tools need before the application starts: their one
// argument, a throwaway home (so no real settings or saved calculations are
// touched) with a documents folder, and the Brazilian locale.
#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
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

// Shows `janela` over the whole screen, as a maximised window has it (a
// virtual display has no window manager to maximise it), and waits until it
// has painted. False when it never shows.
inline bool Mostra_Janela(QWidget& janela)
{
    janela.setGeometry(janela.screen()->availableGeometry());
    janela.show();
    if (!QTest::qWaitForWindowExposed(&janela))
        return false;
    QTest::qWait(300);
    return true;
}

// Saves the screen as "<claro|escuro>_<nome>.png" in `saida` and prints its
// path; false when it cannot be written.
inline bool Foto(const QDir& saida, int modo, const char* nome)
{
    QTest::qWait(200);
    const QString arquivo =
        saida.filePath(QStringLiteral("%1_%2.png").arg(modo == 0 ? "claro" : "escuro", QString::fromLatin1(nome)));
    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(arquivo))
        return false;
    std::printf("%s\n", qPrintable(arquivo));
    return true;
}

} // namespace capturas
