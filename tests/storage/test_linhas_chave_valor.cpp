// Key/value lines: the bytes written, decoding, finding keys, and reading
// and writing whole files.
#include "storage/linhas_chave_valor.h"
#include "tests/storage/arquivos_teste.h"
#include "tests/support/limite_arquivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {


} // namespace

TEST(LinhasChaveValor, WritesWindows1252WithCrLfAndNoByteOrderMark)
{
    const QByteArray bytes = storage::Codifica_Linhas({
        {QStringLiteral("Nome"), QStringLiteral("Ação € — “x”")},
        {QStringLiteral("Vazio"), QString()},
        // Outside the code page: one "?" per character, a surrogate pair included.
        {QStringLiteral("Outros"), QStringLiteral("漢ā😀z")},
    });
    EXPECT_EQ(bytes, QByteArray("Nome=A\xE7\xE3o \x80 \x97 \x93x\x94\r\n"
                                "Vazio=\r\n"
                                "Outros=???z\r\n"));
}

TEST(LinhasChaveValor, DecodesByTheByteOrderMarkOrAsWindows1252)
{
    const struct {
        const char* caso;
        QByteArray bytes;
    } casos[] = {
        {"Windows-1252", QByteArray("Nome=A\xE7\xE3o \x80")},
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBFNome=A\xC3\xA7\xC3\xA3o \xE2\x82\xAC")},
        {"UTF-16 LE mark", QByteArray("\xFF\xFE" "N\0o\0m\0e\0=\0A\0\xE7\0\xE3\0o\0 \0\xAC\x20", 24)},
        {"UTF-16 BE mark", QByteArray("\xFE\xFF" "\0N\0o\0m\0e\0=\0A\0\xE7\0\xE3\0o\0 \x20\xAC", 24)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(storage::Decodifica_Texto(c.bytes), QStringLiteral("Nome=Ação €")) << c.caso;
    // UTF-8 without a mark is the code page's text, as Windows would read it.
    EXPECT_EQ(storage::Decodifica_Texto("M=\xC3\xA7"), QStringLiteral("M=Ã§"));
    EXPECT_EQ(storage::Decodifica_Texto(QByteArray()), QString());
}

TEST(LinhasChaveValor, FindsTheFirstLineOfAKeyWithoutRegardToCase)
{
    const QString texto = QStringLiteral("sem igual\r\n"
                                         "NOME=primeiro=com igual\r\n"
                                         "Nome=segundo\n"
                                         "data=16/10/2023\r"
                                         "Hora=\r\n"
                                         " Comentarios=chave com blank\r\n"
                                         "=sem chave");
    const auto v = storage::Le_Valores(texto, {QStringLiteral("Nome"), QStringLiteral("Data"),
                                               QStringLiteral("Hora"), QStringLiteral("Comentarios"),
                                               QStringLiteral("Ausente")});
    EXPECT_EQ(v.value(QStringLiteral("Nome")), QStringLiteral("primeiro=com igual"));
    EXPECT_EQ(v.value(QStringLiteral("Data")), QStringLiteral("16/10/2023"));
    ASSERT_TRUE(v.contains(QStringLiteral("Hora")));
    EXPECT_EQ(v.value(QStringLiteral("Hora")), QString());
    // The key is the text before "=" as it stands: a leading blank makes another key.
    EXPECT_FALSE(v.contains(QStringLiteral("Comentarios")));
    EXPECT_FALSE(v.contains(QStringLiteral("Ausente")));
}

TEST(LinhasChaveValor, ReadsAFileOrSaysWhyNot)
{
    QTemporaryDir pasta;
    const QDir d(pasta.path());
    testes::grava_arquivo(d.filePath("bom.txt"), "A=\xE7\r\n");
    QString texto, erro;
    ASSERT_TRUE(storage::Le_Texto_Arquivo(d.filePath("bom.txt"), texto, erro)) << erro.toStdString();
    EXPECT_EQ(texto, QStringLiteral("A=ç\r\n"));

    d.mkdir("pasta.txt");
    QFile grande(d.filePath("grande.txt"));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grande.resize(storage::kMaiorArquivo + 1));
    grande.close();
    ASSERT_EQ(mkfifo(QFile::encodeName(d.filePath("fila.txt")).constData(), 0600), 0);
    for (const char* nome : {"falta.txt", "pasta.txt", "grande.txt", "fila.txt"}) {
        erro.clear();
        EXPECT_FALSE(storage::Le_Texto_Arquivo(d.filePath(nome), texto, erro)) << nome;
        EXPECT_FALSE(erro.isEmpty()) << nome;
    }
}

TEST(LinhasChaveValor, WritingReplacesTheFileOrLeavesTheOldOneWhole)
{
    QTemporaryDir pasta;
    const QString caminho = QDir(pasta.path()).filePath("x.txt");
    QString erro;
    ASSERT_TRUE(storage::Grava_Arquivo(caminho, "primeiro\r\n", erro));
    ASSERT_TRUE(storage::Grava_Arquivo(caminho, "segundo\r\n", erro));
    EXPECT_EQ(testes::le_arquivo(caminho), QByteArray("segundo\r\n"));

    // A write that fails half-way (here: the process may not write more than
    // 64 bytes to any file) leaves the earlier file as it was.
    bool gravou = false;
    {
        const LimiteDeArquivo limite(64);
        gravou = storage::Grava_Arquivo(caminho, QByteArray(4096, 'x'), erro);
    }
    EXPECT_FALSE(gravou) << testes::le_arquivo(caminho).size();
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(testes::le_arquivo(caminho), QByteArray("segundo\r\n"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{"x.txt"}) << "no temporary file left behind";

    // A folder in the file's place.
    const QString ocupado = QDir(pasta.path()).filePath("ocupado.txt");
    QDir().mkpath(ocupado + "/dentro");
    erro.clear();
    EXPECT_FALSE(storage::Grava_Arquivo(ocupado, "x", erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(QFileInfo(ocupado + "/dentro").isDir());
}
