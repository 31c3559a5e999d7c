#pragma once
// Who makes the program: the one place for the maker's names and addresses
// that the instructions, the reports and the error messages quote.
#include <QString>
#include <QSysInfo>

namespace calc::fabricante {

inline const QString NomeCurto = QStringLiteral("Veltrin");                 // key of the files' trailer line
inline const QString Empresa = QStringLiteral("Veltrin Sistemas Ltda.");    // company name
inline const QString Site = QStringLiteral("https://www.veltrin.com.br");    // web address
inline const QString EmailSuporte = QStringLiteral("suporte@veltrin.com.br");
inline const QString Versao = QStringLiteral("1.0.23");
inline const QString Programa = QStringLiteral("Quantivo");

// The system the program runs on, as the information panel names it beside
// the version: the kernel's name and the processor ("Linux x86_64").
inline QString Plataforma()
{
    QString sistema = QSysInfo::kernelType();
    if (sistema == QLatin1String("linux"))
        sistema = QStringLiteral("Linux");
    else if (sistema == QLatin1String("winnt"))
        sistema = QStringLiteral("Windows");
    else if (sistema == QLatin1String("darwin"))
        sistema = QStringLiteral("macOS");
    return sistema + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture();
}

} // namespace calc::fabricante
