#pragma once
// The window with a settings file of the test's making: the file is removed
// before and after each test, so no test sees another's settings.
#include "tela_fixture.h"

#include "calc/fabricante.h"
#include "storage/arquivo_definicoes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace testes {

class DefinicoesTest : public TelaTest {
protected:
    void SetUp() override
    {
        TelaTest::SetUp();
        QDir().mkpath(pasta());
        QFile::remove(arquivo());
    }
    void TearDown() override
    {
        tela.reset();
        QFile::remove(arquivo());
        TelaTest::TearDown();
    }

    // Where the window keeps its files (before it has started, too).
    static QString pasta()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("QUANTIVO"));
    }
    static QString arquivo() { return QDir(pasta()).filePath(storage::kArquivoDefinicoes); }

    static void escreve(const QByteArray& bytes)
    {
        QFile f(arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray lido()
    {
        QFile f(arquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
};

// The eight lines as the program writes them.
inline QByteArray linhas_definicoes(const QByteArray& moeda, int valores, int percentuais, bool maximizada,
                                    bool ocultar, int tela, bool nomear)
{
    const auto sn = [](bool b) { return QByteArray(b ? "S" : "N"); };
    return "MOEDA=" + moeda + "\r\nVALORES=" + QByteArray::number(valores) + "\r\nPERCENTUAIS="
        + QByteArray::number(percentuais) + "\r\nMAXIMIZADA=" + sn(maximizada) + "\r\nOCULTAR=" + sn(ocultar)
        + "\r\nTELA=" + QByteArray::number(tela) + "\r\nNOMEAR=" + sn(nomear)
        + "\r\nVeltrin=" + calc::fabricante::Site.toLatin1() + "\r\n";
}

} // namespace testes
