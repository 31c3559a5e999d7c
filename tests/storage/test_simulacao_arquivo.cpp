// The saved-calculation file: exact bytes against fixtures written by hand
// (fixtures/make_fixtures.sh), the file name rule, numbers in general form
// and back, the listing fields, and damaged files.
#include "storage/simulacao_arquivo.h"
#include "tests/storage/arquivos_teste.h"
#include "tests/support/locale_processo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The fixture folder comes from the QUANTIVO_STORAGE_FIXTURES macro, so the test target has to
// define it as a quoted path.
const QString kFixtures = QStringLiteral(QUANTIVO_STORAGE_FIXTURES);

// A fixture that cannot be opened fails the test through EXPECT_TRUE but still returns its empty
// bytes, so the comparisons that follow also fail instead of the test stopping here.
QByteArray fixture(const QString& nome)
{
    QFile f(QDir(kFixtures).filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// Decodes the fixture's bytes into the text form that Le_Secao and Le_Item_Lista take.
QString texto_fixture(const QString& nome)
{
    return storage::Decodifica_Texto(fixture(nome));
}

// Builds a record with exactly one section and a fixed version and footer. Only the name,
// comments, time and section change between cases, and the fixtures' bytes depend on the fixed
// parts as well.
storage::Gravacao gravacao(const QString& nome, const QString& comentarios, const QDateTime& quando,
                           const storage::Secao& secao)
{
    storage::Gravacao g;
    g.nome_arquivo = nome;
    g.comentarios = comentarios;
    g.quando = quando;
    g.secoes = {secao};
    g.versao = QStringLiteral("1.0.23");
    g.rodape = {QStringLiteral("Veltrin"), QStringLiteral("https://www.veltrin.com.br")};
    return g;
}

// Each section holds five values and five marks. Missing trailing values are zero, so kApartamento
// is {250000, 360, 1.2, 0, 0}, and its empty marks are all false.
const storage::Secao kCasaNova{storage::Financiamento, {150000, 120, 1.5, 0, 0}, {true, true, true, false, false}};
const storage::Secao kApartamento{storage::SAC, {250000, 360, 1.2}, {}};
const storage::Secao kPoupanca{storage::Investimento, {1234.56, 12, 0.5, 100, 0}, {true, true, true, true, false}};

// The arguments are in day, month, year order, unlike QDate's year, month, day.
QDateTime quando(int d, int m, int a, int h, int mi, int s)
{
    return QDateTime(QDate(a, m, d), QTime(h, mi, s));
}


} // namespace

TEST(SimulacaoArquivo, WritesEachCalculatorByteForByte)
{
    // The fixture names are plain ASCII, but the record's names keep the accents. The fixture is
    // chosen by its own name, and the typed name is what goes into the bytes.
    const struct {
        const char* fixture;
        storage::Gravacao g;
    } casos[] = {
        {"Casa nova_PRC.DAT", gravacao("Casa nova_PRC.DAT", "Entrada de 20%\r\nBanco A", quando(16, 10, 2023, 19, 45, 25),
                                       kCasaNova)},
        {"Apartamento Sao Paulo_SAC.DAT",
         gravacao("Apartamento São Paulo_SAC.DAT", "Prazo máximo — 360 meses\r\nTaxa 1,2% € mês",
                  quando(1, 2, 2024, 8, 5, 9), kApartamento)},
        {"Poupanca_INV.DAT", gravacao("Poupança_INV.DAT", QString(), quando(31, 12, 2023, 23, 59, 59), kPoupanca)},
    };
    // Under the C library's C locale and under a Brazilian desktop's: the
    // regional settings the file follows are QLocale's, never the process's.
    for (const char* locale : {"C", testing_support::kLocaleBrasil}) {
        // The test stops for that locale when it cannot be set on this machine.
        testing_support::LocaleDoProcesso local(locale);
        ASSERT_TRUE(local.ok()) << locale;
        for (const auto& c : casos) {
            // QLocale() is Qt's default locale, not the C library's. Comparing as std::string
            // makes a failure print both texts whole.
            EXPECT_EQ(storage::Monta_Simulacao(c.g, QLocale()).toStdString(), fixture(c.fixture).toStdString())
                << c.fixture << ' ' << locale;
            // This round trip checks only the values; the marks are checked against the same
            // fixtures in SectionsReadBackFromTheFixtures.
            const storage::Secao lida = storage::Le_Secao(texto_fixture(c.fixture), c.g.secoes[0].tipo, QLocale());
            EXPECT_EQ(lida.valores, c.g.secoes[0].valores) << c.fixture << ' ' << locale;
        }
    }
}

TEST(SimulacaoArquivo, FileNameIsMadeSafeAndTheNameLineKeepsWhatWasTyped)
{
    const struct {
        QString entrada, arquivo, nome;
    } casos[] = {
        {"a/b:c_PRC.DAT", "a b c_PRC.DAT", "a/b:c"},
        {"???_PRC.DAT", "_PRC.DAT", "???"},
        {"QUANTIVO_SAC.DAT", "QUANTIVO_SAC.DAT", "QUANTIVO"},
        {"\"x\"*<y>|z\\_INV.DAT", "x   y  z _INV.DAT", "\"x\"*<y>|z\\"},
        {QStringLiteral("\tCasa\x01_PRC.DAT"), "Casa _PRC.DAT", QStringLiteral("\tCasa\x01")},
        {"../../etc/x_PRC.DAT", ".. .. etc x_PRC.DAT", "../../etc/x"},
        {"Açaí & cia._PRC.DAT", "Açaí & cia._PRC.DAT", "Açaí & cia."},
    };
    // All cases write into one temporary folder that is removed when the test ends; each case
    // expects a different file name.
    QTemporaryDir pasta;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada.toStdString());
        EXPECT_EQ(storage::Nome_Seguro(c.entrada), c.arquivo);
        storage::Gravacao g = gravacao(c.entrada, {}, quando(1, 1, 2024, 0, 0, 0), kCasaNova);
        QString erro;
        // A failed write returns false and leaves its reason in erro.
        ASSERT_TRUE(storage::Grava_Simulacao(pasta.path(), g, QLocale(), erro)) << erro.toStdString();
        const QString caminho = QDir(pasta.path()).filePath(c.arquivo);
        ASSERT_TRUE(QFileInfo(caminho).isFile());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Le_Valores returns only the keys it is asked for, looked up in the decoded text.
        const auto v = storage::Le_Valores(storage::Decodifica_Texto(f.readAll()), {QStringLiteral("Nome")});
        EXPECT_EQ(v.value(QStringLiteral("Nome")), c.nome);
    }
}

// The order stays day, month, year under every locale, even the American one, and only the
// separators change. Finnish, for example, writes the time as "07.08.09". The decimal separator of
// the interest rate follows the locale too.
TEST(SimulacaoArquivo, DateAndTimeTakeTheRegionalSeparators)
{
    const storage::Gravacao g = gravacao("x_SAC.DAT", {}, quando(5, 3, 2024, 7, 8, 9), kApartamento);
    const struct {
        QLocale local;
        const char* data;
        const char* hora;
        const char* juros;
    } casos[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "Data=05/03/2024", "Hora=07:08:09", "edJUROS_SAC=1,2"},
        {QLocale(QLocale::German, QLocale::Germany), "Data=05.03.2024", "Hora=07:08:09", "edJUROS_SAC=1,2"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "Data=05.03.2024", "Hora=07.08.09", "edJUROS_SAC=1,2"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Data=05/03/2024", "Hora=07:08:09", "edJUROS_SAC=1.2"},
    };
    for (const auto& c : casos) {
        const QByteArray bytes = storage::Monta_Simulacao(g, c.local);
        SCOPED_TRACE(c.local.name().toStdString());
        // Each field is matched together with its CRLF, so a longer value, such as extra digits
        // after "1,2", would not pass.
        EXPECT_TRUE(bytes.contains(QByteArray(c.data) + "\r\n"));
        EXPECT_TRUE(bytes.contains(QByteArray(c.hora) + "\r\n"));
        EXPECT_TRUE(bytes.contains(QByteArray(c.juros) + "\r\n"));
    }
}

TEST(SimulacaoArquivo, NumbersInGeneralForm)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {150000, "150000"},
        {1234.56, "1234,56"},
        {1.5, "1,5"},
        {12, "12"},
        {0, "0"},
        {-0.0, "0"},
        {-2.25, "-2,25"},
        {0.1 + 0.2, "0,3"},
        {0.015, "0,015"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1,5E-7"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0 * 1000, "666,666666666667"},
        {std::nan(""), "0"},
        {1.7976931348623157e308, "1,79769313486231E308"},  // the largest double, not rounded past it
        {-1.7976931348623155e308, "-1,79769313486231E308"},
    };
    for (const auto& c : casos) {
        // The second argument is the decimal separator to write.
        EXPECT_EQ(storage::Numero_Geral(c.valor, u','), QString::fromLatin1(c.texto)) << c.valor;
        // Read back, it is the same number to 15 digits.
        const auto lido = storage::Le_Numero(QString::fromLatin1(c.texto), u',');
        // NaN's text "0" must still read back. Only finite values are compared, within a relative
        // 1e-14, so zero has to come back exactly.
        ASSERT_TRUE(lido.has_value()) << c.texto;
        if (std::isfinite(c.valor)) {
            EXPECT_NEAR(*lido, c.valor, std::fabs(c.valor) * 1e-14) << c.texto;
        }
    }
    // Under a point separator the same number differs only in that character.
    EXPECT_EQ(storage::Numero_Geral(1234.56, u'.'), QStringLiteral("1234.56"));
}

// Either separator is accepted whatever the regional one is, and spaces around the number are
// trimmed. Grouping, a second separator, inner spaces, hex, nan, inf, an out-of-range exponent, a
// bare sign, a bare separator and a bare exponent are all rejected.
TEST(SimulacaoArquivo, NumbersReadWithEitherDecimalSeparator)
{
    const struct {
        const char* texto;
        // The two expected columns agree in every case, which shows that the regional separator
        // never changes what is accepted.
        std::optional<double> comma, point; // read where the regional separator is "," and where it is "."
    } casos[] = {
        {"1,5", 1.5, 1.5},
        {"1.5", 1.5, 1.5},
        {" 12 ", 12, 12},
        {"-3", -3, -3},
        {"+4,25", 4.25, 4.25},
        {",5", 0.5, 0.5},
        {"7,", 7, 7},
        {"1,5E-7", 1.5e-7, 1.5e-7},
        {"1E20", 1e20, 1e20},
        {"2e+3", 2000, 2000},
        {"1.234,56", std::nullopt, std::nullopt},
        {"1,5,5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"E5", std::nullopt, std::nullopt},
        {"1E", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {",", std::nullopt, std::nullopt},
        {"1 000", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(storage::Le_Numero(QString::fromLatin1(c.texto), u','), c.comma) << '"' << c.texto << '"';
        EXPECT_EQ(storage::Le_Numero(QString::fromLatin1(c.texto), u'.'), c.point) << '"' << c.texto << '"';
    }
}

TEST(SimulacaoArquivo, CommentsKeepTheirLineBreaksOnOneLine)
{
    // Each CR and each LF becomes its own marker carrying the character's code, so CRLF gives two
    // markers and the comment fits on one line. Comentarios_De_Linha restores the original breaks
    // exactly.
    const QString comentarios = QStringLiteral("Entrada\r\nBanco A\nsó LF\rsó CR");
    const QString linha = storage::Comentarios_Em_Linha(comentarios);
    EXPECT_EQ(linha, QStringLiteral("Entrada/{[(#13)]}\\/{[(#10)]}\\Banco A/{[(#10)]}\\só LF/{[(#13)]}\\só CR"));
    EXPECT_EQ(storage::Comentarios_De_Linha(linha), comentarios);
}

TEST(SimulacaoArquivo, SectionsReadBackFromTheFixtures)
{
    const struct {
        const char* fixture;
        storage::Secao esperada;
    } casos[] = {
        {"Casa nova_PRC.DAT", kCasaNova},
        {"Apartamento Sao Paulo_SAC.DAT", kApartamento},
        {"Poupanca_INV.DAT", kPoupanca},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fixture);
        const QString texto = texto_fixture(c.fixture);
        // Every fixture is read as each of the three calculators, to show that another
        // calculator's keys never leak into a section.
        for (const int tipo : {storage::Financiamento, storage::SAC, storage::Investimento}) {
            const storage::Secao s = storage::Le_Secao(texto, tipo, QLocale());
            EXPECT_EQ(s.tipo, tipo);
            // Only the file's own section is there; the others read as zeros and no marks.
            const storage::Secao esperada = tipo == c.esperada.tipo ? c.esperada : storage::Secao{tipo, {}, {}};
            EXPECT_EQ(s.valores, esperada.valores) << tipo;
            EXPECT_EQ(s.marcas, esperada.marcas) << tipo;
        }
    }
}

TEST(SimulacaoArquivo, MissingOrUnreadableValuesGiveZeroAndNoMark)
{
    // Key names match without regard to case, and "1.5" reads under the default locale. Empty,
    // non-numeric or grouped values ("1.234,56") read as 0 and are not counted.
    const QString texto = QStringLiteral("EDPRESENTE=1.5\r\n"  // keys without regard to case, the other separator
                                         "edQTDE=abc\r\n"
                                         "edJUROS=\r\n"
                                         "edPARCELA=1.234,56\r\n"
                                         "ckPRESENTE=s\r\n"
                                         "ckQTDE=Sim\r\n"
                                         "ckPARCELA=S\r\n"
                                         "ckPARCELA=N\r\n"
                                         "ckFUTURO=\r\n");
    // A mark reads only a single letter, so "s" gives true, while "Sim" and an empty value read as
    // false and are not counted. For a repeated key the first line wins, so ckPARCELA=S holds over
    // the later N.
    const storage::Secao s = storage::Le_Secao(texto, storage::Financiamento, QLocale());
    // Values and marks follow the key order PRESENTE, QTDE, JUROS, PARCELA, FUTURO, so 1.5 sits
    // first and ckPARCELA's mark fourth.
    EXPECT_EQ(s.valores, (std::array<double, 5>{1.5, 0, 0, 0, 0}));
    EXPECT_EQ(s.marcas, (std::array<bool, 5>{true, false, false, true, false}));
    EXPECT_EQ(s.chaves_lidas, 3) << "EDPRESENTE, ckPRESENTE and the first ckPARCELA";
}

TEST(SimulacaoArquivo, CountsTheKeysItCouldRead)
{
    const QByteArray aleatorio = testes::bytes_aleatorios(4096, 22);
    const struct {
        const char* caso;
        QString texto;
        int tipo;
        // Only the calculator's own keys count: financing keys have no suffix, while SAC and
        // investment keys end in _SAC or _INV. So the SAC file read as financing gives 0. The
        // header and listing lines never count. The whole financing fixture gives 10, five values
        // and five marks, and "ckfuturo=n" counts as one readable mark.
        int lidas;
    } casos[] = {
        {"the whole financing section", texto_fixture("Casa nova_PRC.DAT"), storage::Financiamento, 10},
        {"the SAC section", texto_fixture("Apartamento Sao Paulo_SAC.DAT"), storage::SAC, 3},
        {"another calculator's file", texto_fixture("Apartamento Sao Paulo_SAC.DAT"), storage::Financiamento, 0},
        {"cut after two numbers", texto_fixture("Cortado_PRC.DAT"), storage::Financiamento, 2},
        {"an empty file", QString(), storage::Financiamento, 0},
        {"random bytes", storage::Decodifica_Texto(aleatorio), storage::Investimento, 0},
        {"the first line alone", QStringLiteral("Quantivo=1.0.23\r\n"), storage::SAC, 0},
        {"the listing lines alone", QStringLiteral("Nome=Casa\r\nData=01/01/2024\r\nComentarios=x\r\n"),
         storage::Financiamento, 0},
        {"keys with nothing readable", QStringLiteral("edPRESENTE=\r\nedQTDE=abc\r\nckJUROS=Sim\r\n"),
         storage::Financiamento, 0},
        {"one mark", QStringLiteral("ckfuturo=n\r\n"), storage::Financiamento, 1},
        {"one number", QStringLiteral("edJUROS_INV=2\r\n"), storage::Investimento, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(storage::Le_Secao(c.texto, c.tipo, QLocale()).chaves_lidas, c.lidas) << c.caso;
}

TEST(SimulacaoArquivo, ListingFields)
{
    // The file name in the listing is the one passed in, not anything read from the text. The
    // comments come back with their line breaks restored.
    const storage::ItemLista sac = storage::Le_Item_Lista(texto_fixture("Apartamento Sao Paulo_SAC.DAT"), "a_SAC.DAT");
    EXPECT_EQ(sac.vNome, QStringLiteral("Apartamento São Paulo"));
    EXPECT_EQ(sac.vData, QStringLiteral("01/02/2024"));
    EXPECT_EQ(sac.vHora, QStringLiteral("08:05:09"));
    EXPECT_EQ(sac.vComentarios, QStringLiteral("Prazo máximo — 360 meses\r\nTaxa 1,2% € mês"));
    EXPECT_EQ(sac.vArquivo, QStringLiteral("a_SAC.DAT"));

    // Spaces around the name are trimmed. A missing, empty or blank name falls back to the file
    // name passed in.
    const struct {
        QString texto, nome;
    } casos[] = {
        {"Nome=  Casa  \r\n", "Casa"},
        {"Nome=\t\r\n", "x_PRC.DAT"},
        {"Nome=\r\n", "x_PRC.DAT"},
        {"Data=01/01/2024\r\n", "x_PRC.DAT"},
        {"", "x_PRC.DAT"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(storage::Le_Item_Lista(c.texto, "x_PRC.DAT").vNome, c.nome) << c.texto.toStdString();
}

TEST(SimulacaoArquivo, DamagedFilesReadWithoutFailing)
{
    // Cut in the middle of "edQTDE=120": what is there is read, the rest is missing.
    const QString cortado = texto_fixture("Cortado_PRC.DAT");
    // The numbers before the cut are read; the cut number and everything after it read as zero
    // with no marks.
    const storage::Secao s = storage::Le_Secao(cortado, storage::Financiamento, QLocale());
    EXPECT_EQ(s.valores, (std::array<double, 5>{150000, 12, 0, 0, 0}));
    EXPECT_EQ(s.marcas, (std::array<bool, 5>{}));
    EXPECT_EQ(storage::Le_Item_Lista(cortado, "c_PRC.DAT").vNome, QStringLiteral("Casa nova"));

    // Random bytes, a file of 10 MB whose comments fill it, one line of 100 000 characters.
    const QByteArray aleatorio = testes::bytes_aleatorios(64 * 1024, 12);
    const QByteArray comentario_enorme = "Nome=Grande\r\nComentarios=" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n";
    const QByteArray linha_longa = "Nome=" + QByteArray(100000, 'n') + "\r\nedPRESENTE=5\r\n";
    // For any of these inputs both readers must return, and the listing name is never empty
    // because of the file-name fallback.
    for (const QByteArray& bytes : {aleatorio, comentario_enorme, linha_longa}) {
        const QString texto = storage::Decodifica_Texto(bytes);
        const storage::ItemLista item = storage::Le_Item_Lista(texto, "d_PRC.DAT");
        EXPECT_FALSE(item.vNome.isEmpty());
        for (const int tipo : {storage::Financiamento, storage::SAC, storage::Investimento})
            storage::Le_Secao(texto, tipo, QLocale());
    }
    // Neither the 10 MiB comment nor the 100 000-character name is shortened, and the key after
    // the long line is still read.
    EXPECT_EQ(storage::Le_Item_Lista(storage::Decodifica_Texto(comentario_enorme), "g").vComentarios.size(),
              10 * 1024 * 1024);
    EXPECT_EQ(storage::Le_Item_Lista(storage::Decodifica_Texto(linha_longa), "l").vNome.size(), 100000);
    EXPECT_EQ(storage::Le_Secao(storage::Decodifica_Texto(linha_longa), storage::Financiamento, QLocale()).valores[0],
              5);
}

TEST(SimulacaoArquivo, ListsTheCalculatorsFilesButNoFolders)
{
    QTemporaryDir pasta;
    const QDir d(pasta.path());
    // The names cover an upper-case stem, a lower-case suffix, the fixed file, a stem-less name
    // and a .bak file that only contains the suffix.
    for (const char* nome : {"b_PRC.DAT", "A_PRC.DAT", "c_prc.dat", "QUANTIVO_PRC.DAT", "x_SAC.DAT", "y_INV.DAT",
                             "z_PRC.DAT.bak", "_PRC.DAT"})
        testes::grava_arquivo(d.filePath(nome), "Nome=x\r\n");
    d.mkdir("pasta_PRC.DAT");
    // mkfifo makes a named pipe, which ties this test to POSIX. The pipe and the folder both carry
    // the suffix, yet only regular files are listed.
    ASSERT_EQ(mkfifo(QFile::encodeName(d.filePath("fila_PRC.DAT")).constData(), 0600), 0);
    // The suffix matches without regard to case, as c_prc.dat shows. The list is sorted without
    // regard to case, so "_PRC.DAT" comes first and A_PRC.DAT precedes b_PRC.DAT. The .bak file is
    // left out.
    EXPECT_EQ(storage::Arquivos_Simulacao(pasta.path(), storage::Financiamento),
              (QStringList{"_PRC.DAT", "A_PRC.DAT", "b_PRC.DAT", "c_prc.dat", "QUANTIVO_PRC.DAT"}));
    EXPECT_EQ(storage::Arquivos_Simulacao(pasta.path(), storage::SAC), QStringList{"x_SAC.DAT"});
    EXPECT_EQ(storage::Arquivos_Simulacao(pasta.path(), storage::Investimento), QStringList{"y_INV.DAT"});
    // Type 0, which is none of the three calculators, and a folder that does not exist both give
    // an empty list rather than an error.
    EXPECT_TRUE(storage::Arquivos_Simulacao(pasta.path(), 0).isEmpty());
    EXPECT_TRUE(storage::Arquivos_Simulacao(d.filePath("nao existe"), storage::Financiamento).isEmpty());
}

TEST(SimulacaoArquivo, NamesOfTheCalculatorsFiles)
{
    EXPECT_EQ(storage::Arquivo_Fixo(storage::Financiamento), QStringLiteral("QUANTIVO_PRC.DAT"));
    EXPECT_EQ(storage::Arquivo_Fixo(storage::SAC), QStringLiteral("QUANTIVO_SAC.DAT"));
    EXPECT_EQ(storage::Arquivo_Fixo(storage::Investimento), QStringLiteral("QUANTIVO_INV.DAT"));
    EXPECT_EQ(storage::Padrao_Busca(storage::Investimento), QStringLiteral("*_INV.DAT"));
    // Numbers outside the three calculators give empty names and suffixes.
    EXPECT_TRUE(storage::Arquivo_Fixo(0).isEmpty());
    EXPECT_TRUE(storage::Sufixo(4).isEmpty());
}
