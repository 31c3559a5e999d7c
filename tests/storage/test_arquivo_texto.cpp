// The text files' encodings, lines and keys, and the atomic write.
#include "storage/arquivo_texto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace storage;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void escreve(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct CasoDecodifica {
    const char* nome;
    QByteArray bytes;
    QString texto;
};

} // namespace

TEST(ArquivoTexto, ByteOrderMarksAreHonouredAndWindows1252Otherwise)
{
    const QString euro = QStringLiteral("M=€ç");
    const CasoDecodifica casos[] = {
        {"no mark: Windows-1252", QByteArray("M=\x80\xE7"), euro},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBFM=\xE2\x82\xAC\xC3\xA7"), euro},
        {"UTF-16 LE mark", QByteArray::fromHex("FFFE4D003D00AC20E700"), euro},
        {"UTF-16 BE mark", QByteArray::fromHex("FEFF004D003D20AC00E7"), euro},
        // UTF-8 without a mark is the code page's text, as Windows would read it.
        {"UTF-8 without mark", QByteArray("M=\xC3\xA7"), QStringLiteral("M=Ã§")},
        {"empty", QByteArray(), QString()},
    };
    for (const CasoDecodifica& c : casos)
        EXPECT_EQ(Decodifica_Texto(c.bytes), c.texto) << c.nome;
}

TEST(ArquivoTexto, LinesEndAtCrLfCrOrLf)
{
    EXPECT_EQ(Divide_Linhas(QStringLiteral("A=1\r\nB=2\nC=3\rD=4\r\n")),
              (QStringList{"A=1", "B=2", "C=3", "D=4"}));
    EXPECT_EQ(Divide_Linhas(QStringLiteral("A=1\r\n\r\nB=2")), (QStringList{"A=1", "", "B=2"}));
    EXPECT_TRUE(Divide_Linhas(QString()).isEmpty());
}

TEST(ArquivoTexto, FirstLineWithTheKeyGivesEverythingAfterItsFirstEquals)
{
    const QStringList linhas{"sem igual", "=orfao", "Moeda=R$=x", "MOEDA=US$", "Vazio=", " ESPACO=1"};
    EXPECT_EQ(Valor_Chave(linhas, QStringLiteral("MOEDA")), QStringLiteral("R$=x"));
    EXPECT_EQ(Valor_Chave(linhas, QStringLiteral("vazio")), QString());
    EXPECT_FALSE(Valor_Chave(linhas, QStringLiteral("sem igual")).has_value());
    EXPECT_FALSE(Valor_Chave(linhas, QStringLiteral("ESPACO")).has_value()) << "keys are not trimmed";
    EXPECT_FALSE(Valor_Chave(linhas, QStringLiteral("NOMEAR")).has_value());
}

TEST(ArquivoTexto, Windows1252WithAQuestionMarkForWhatItLacks)
{
    EXPECT_EQ(Codifica_Ansi(QStringLiteral("R$ €£çÇ")), QByteArray("R$ \x80\xA3\xE7\xC7"));
    EXPECT_EQ(Codifica_Ansi(QStringLiteral("₹😀x")), QByteArray("??x"));
    EXPECT_EQ(Texto_Linhas({{"A", "1"}, {"B", ""}}), QByteArray("A=1\r\nB=\r\n"));
}

TEST(ArquivoTexto, UnreadableFilesGiveNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(Le_Linhas(dir.filePath("falta.cfg")).has_value());
    EXPECT_FALSE(Le_Linhas(dir.path()).has_value()) << "a folder";
    const QString grande = dir.filePath("grande.cfg");
    escreve(grande, QByteArray(kMaiorArquivoTexto + 1, 'x'));
    EXPECT_FALSE(Le_Linhas(grande).has_value());
    const QString certo = dir.filePath("certo.cfg");
    escreve(certo, "A=1\r\nB=2\r\n");
    EXPECT_EQ(Le_Linhas(certo), (QStringList{"A=1", "B=2"}));
}

TEST(ArquivoTexto, WritingReplacesTheWholeFileAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("QUANTIVO.CFG");
    escreve(caminho, QByteArray(500, 'v'));
    EXPECT_FALSE(Grava_Arquivo(caminho, "A=1\r\n").has_value());
    EXPECT_EQ(le(caminho), QByteArray("A=1\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"QUANTIVO.CFG"});
}

TEST(ArquivoTexto, AFailedWriteGivesTheSystemsReason)
{
    // A folder under a regular file: no one, root included, can create it.
    QTemporaryDir dir;
    escreve(dir.filePath("arquivo"), "x");
    const QString caminho = dir.filePath("arquivo/QUANTIVO/QUANTIVO.CFG");
    const std::optional<QString> erro = Grava_Arquivo(caminho, "A=1\r\n");
    ASSERT_TRUE(erro.has_value());
    EXPECT_TRUE(erro->contains(QDir::toNativeSeparators(caminho))) << erro->toStdString();
    EXPECT_TRUE(erro->endsWith(QStringLiteral("Not a directory"))) << erro->toStdString();
}
