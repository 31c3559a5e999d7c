// Reading the settings file with its fallbacks, and the eight lines it is written as.
#include "storage/arquivo_definicoes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace storage;

namespace storage {
inline void PrintTo(const Definicoes& d, std::ostream* os)
{
    *os << '{' << d.Moeda.toStdString() << ' ' << d.Precisao_Valores << ' ' << d.Precisao_Percentuais << ' '
        << d.Maximizada << ' ' << d.Ocultar << ' ' << d.Modo_Tela << ' ' << d.Nomear << '}';
}
} // namespace storage

namespace {

// The program's defaults, as the window hands them over before reading.
const Definicoes kPadrao{QStringLiteral("R$"), 2, 3, true, false, 0, true};

const Rodape kRodape{QStringLiteral("Veltrin"), QStringLiteral("https://www.veltrin.com.br")};

Definicoes com(void (*muda)(Definicoes&))
{
    Definicoes d{QStringLiteral("R$"), 2, 3, true, false, 0, true};
    muda(d);
    return d;
}

struct CasoLeitura {
    const char* nome;
    QByteArray arquivo;
    Definicoes esperado;
};

// A file that agrees with the defaults except where a case changes a line.
const QByteArray kBase = "MOEDA=R$\r\nVALORES=2\r\nPERCENTUAIS=3\r\nMAXIMIZADA=S\r\nOCULTAR=N\r\nTELA=0\r\nNOMEAR=S\r\n";

QByteArray troca(const char* linha_velha, const QByteArray& linha_nova)
{
    return QByteArray(kBase).replace(linha_velha, linha_nova);
}

// A literal with the NULs inside it.
template <qsizetype N>
QByteArray bytes(const char (&literal)[N])
{
    return QByteArray(literal, N - 1);
}

// A UTF-16 file, little-endian with its byte-order mark; `texto` may hold
// halves of characters on their own.
QByteArray utf16(std::u16string_view texto)
{
    QByteArray b("\xFF\xFE", 2);
    for (const char16_t c : texto) {
        b += char(c & 0xFF);
        b += char(c >> 8);
    }
    return b;
}

} // namespace

TEST(ArquivoDefinicoes, EveryValueFallsBackAsItShould)
{
    const CasoLeitura casos[] = {
        {"the written defaults", kBase, kPadrao},
        {"symbol cut to three characters", troca("MOEDA=R$", "MOEDA=US$X"),
         com([](Definicoes& d) { d.Moeda = QStringLiteral("US$"); })},
        {"no symbol line: empty symbol", troca("MOEDA=R$\r\n", ""), com([](Definicoes& d) { d.Moeda.clear(); })},
        {"VALORES=9 gives 5", troca("VALORES=2", "VALORES=9"), com([](Definicoes& d) { d.Precisao_Valores = 5; })},
        {"VALORES=-1 gives 0", troca("VALORES=2", "VALORES=-1"), com([](Definicoes& d) { d.Precisao_Valores = 0; })},
        {"VALORES=abc keeps 2", troca("VALORES=2", "VALORES=abc"), kPadrao},
        {"PERCENTUAIS=1", troca("PERCENTUAIS=3", "PERCENTUAIS=1"),
         com([](Definicoes& d) { d.Precisao_Percentuais = 1; })},
        {"PERCENTUAIS=7 gives 5", troca("PERCENTUAIS=3", "PERCENTUAIS=7"),
         com([](Definicoes& d) { d.Precisao_Percentuais = 5; })},
        {"TELA=1 dark", troca("TELA=0", "TELA=1"), com([](Definicoes& d) { d.Modo_Tela = 1; })},
        {"TELA=2 light", troca("TELA=0", "TELA=2"), kPadrao},
        {"TELA=x light", troca("TELA=0", "TELA=x"), kPadrao},
        {"no NOMEAR line: named saves on", troca("NOMEAR=S\r\n", ""), kPadrao},
        {"NOMEAR= empty: on", troca("NOMEAR=S", "NOMEAR="), kPadrao},
        {"NOMEAR=n: off", troca("NOMEAR=S", "NOMEAR=n"), com([](Definicoes& d) { d.Nomear = false; })},
        {"lower-case key and value", troca("MAXIMIZADA=S", "maximizada=s"), kPadrao},
        {"MAXIMIZADA=N", troca("MAXIMIZADA=S", "MAXIMIZADA=N"), com([](Definicoes& d) { d.Maximizada = false; })},
        {"no MAXIMIZADA line: not maximised", troca("MAXIMIZADA=S\r\n", ""),
         com([](Definicoes& d) { d.Maximizada = false; })},
        {"OCULTAR=sim is not S", troca("OCULTAR=N", "OCULTAR=sim"), kPadrao},
        {"OCULTAR=s", troca("OCULTAR=N", "OCULTAR=s"), com([](Definicoes& d) { d.Ocultar = true; })},
        {"lines in any order, junk lines ignored",
         "lixo sem igual\nNOMEAR=N\nTELA=1\nVeltrin=site\nOCULTAR=S\nMAXIMIZADA=N\nPERCENTUAIS=0\nVALORES=4\nmoeda=\x80\n",
         {QStringLiteral("€"), 4, 0, false, true, 1, false}},
        {"first line with a key wins", "MOEDA=A\r\nMOEDA=B\r\n" + kBase, com([](Definicoes& d) { d.Moeda = "A"; })},
        {"UTF-8 file with a mark", "\xEF\xBB\xBFMOEDA=\xE2\x82\xAC\r\n" + troca("MOEDA=R$\r\n", ""),
         com([](Definicoes& d) { d.Moeda = QStringLiteral("€"); })},
        {"Windows-1252 file with the euro", troca("MOEDA=R$", "MOEDA=\x80"),
         com([](Definicoes& d) { d.Moeda = QStringLiteral("€"); })},
        {"empty file", QByteArray(), {QString(), 2, 3, false, false, 0, true}},
        // Control characters: text values drop them, numbers followed by anything are no numbers.
        {"NUL inside the symbol", troca("MOEDA=R$", bytes("MOEDA=U\0S$")),
         com([](Definicoes& d) { d.Moeda = QStringLiteral("US$"); })},
        {"controls, DEL and C1 around the symbol", troca("MOEDA=R$", "MOEDA=\x01\x1f\x7f\x81\x90R\t$\x9d"), kPadrao},
        {"TELA=1 followed by NUL", troca("TELA=0", bytes("TELA=1\0")), kPadrao},
        {"TELA=1 followed by a blank", troca("TELA=0", "TELA=1 "), kPadrao},
        {"TELA=+1", troca("TELA=0", "TELA=+1"), com([](Definicoes& d) { d.Modo_Tela = 1; })},
        {"VALORES=4 followed by a tab keeps 2", troca("VALORES=2", "VALORES=4\t"), kPadrao},
        {"PERCENTUAIS=1 after a NUL keeps 3", troca("PERCENTUAIS=3", bytes("PERCENTUAIS=\0" "1")),
         kPadrao},
        {"OCULTAR=S with a NUL", troca("OCULTAR=N", bytes("OCULTAR=S\0")),
         com([](Definicoes& d) { d.Ocultar = true; })},
        {"NOMEAR of control characters alone counts as empty", troca("NOMEAR=S", "NOMEAR=\x02\x03"), kPadrao},
        // A UTF-16 file: a character outside the basic plane is kept whole or
        // left out whole; halves without their other half are dropped.
        {"UTF-16 symbol cut before a pair", utf16(u"MOEDA=US\U0001F600\r\n"),
         {QStringLiteral("US"), 2, 3, false, false, 0, true}},
        {"UTF-16 symbol with a pair", utf16(u"MOEDA=U\U0001F600\r\n"),
         {QStringLiteral("U\U0001F600"), 2, 3, false, false, 0, true}},
        {"UTF-16 symbol with lone halves", utf16(std::u16string(u"MOEDA=U") + char16_t(0xDC00) + char16_t(0xD9D9)
                                                  + char16_t(0xD9D9) + u"S$\r\n"),
         {QStringLiteral("US$"), 2, 3, false, false, 0, true}},
    };
    QTemporaryDir dir;
    const QString caminho = dir.filePath(kArquivoDefinicoes);
    for (const CasoLeitura& c : casos) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.arquivo);
        f.close();
        const Definicoes lido = Carrega_Definicoes(caminho, kPadrao);
        EXPECT_EQ(lido, c.esperado) << c.nome;
    }
}

TEST(ArquivoDefinicoes, AnUnparsablePrecisionKeepsTheValueInForce)
{
    const Definicoes atuais{QStringLiteral("R$"), 4, 1, true, false, 0, true};
    const Definicoes lido = Le_Definicoes(QStringLiteral("VALORES=\r\nPERCENTUAIS=1,5\r\n"), atuais);
    EXPECT_EQ(lido.Precisao_Valores, 4);
    EXPECT_EQ(lido.Precisao_Percentuais, 1);
}

TEST(ArquivoDefinicoes, MissingOrUnreadableFileKeepsTheValues)
{
    QTemporaryDir dir;
    const Definicoes atuais{QStringLiteral("£"), 0, 5, false, true, 1, false};
    EXPECT_EQ(Carrega_Definicoes(dir.filePath(kArquivoDefinicoes), atuais), atuais);
    EXPECT_EQ(Carrega_Definicoes(dir.path(), atuais), atuais) << "a folder in the file's place";
}

TEST(ArquivoDefinicoes, EightLinesInWindows1252WithCrLf)
{
    EXPECT_EQ(Texto_Definicoes(kPadrao, kRodape),
              QByteArray("MOEDA=R$\r\nVALORES=2\r\nPERCENTUAIS=3\r\nMAXIMIZADA=S\r\nOCULTAR=N\r\nTELA=0\r\nNOMEAR=S\r\n"
                         "Veltrin=https://www.veltrin.com.br\r\n"));
    const Definicoes outras{QStringLiteral("€"), 0, 5, false, true, 1, false};
    EXPECT_EQ(Texto_Definicoes(outras, kRodape),
              QByteArray("MOEDA=\x80\r\nVALORES=0\r\nPERCENTUAIS=5\r\nMAXIMIZADA=N\r\nOCULTAR=S\r\nTELA=1\r\nNOMEAR=N\r\n"
                         "Veltrin=https://www.veltrin.com.br\r\n"));
}

TEST(ArquivoDefinicoes, WhatIsWrittenReadsBackTheSame)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(kArquivoDefinicoes);
    for (const Definicoes& d : {kPadrao, Definicoes{QString(), 5, 0, false, true, 1, false},
                                Definicoes{QStringLiteral("¥é"), 1, 2, true, true, 0, true}}) {
        ASSERT_FALSE(Grava_Definicoes(caminho, d, kRodape).has_value());
        EXPECT_EQ(Carrega_Definicoes(caminho, kPadrao), d) << d.Moeda.toStdString();
    }
}
