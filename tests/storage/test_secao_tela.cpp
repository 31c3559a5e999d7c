// A screen's section of a saved file: the bytes written against fixtures
// written by hand (fixtures/make_fixtures.sh), reading each kind of value
// back, damaged values, and the extra payments in one value.
#include "storage/secao_tela.h"
#include "storage/simulacao_arquivo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using storage::ChaveTela;
using T = ChaveTela::Tipo;

const QString kFixtures = QStringLiteral(QUANTIVO_STORAGE_FIXTURES);
const QLocale kBrasil(QLocale::Portuguese, QLocale::Brazil);
const QLocale kC = QLocale::c();

QByteArray fixture(const QString& nome)
{
    QFile f(QDir(kFixtures).filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

storage::Gravacao gravacao(const QString& nome, const QString& comentarios, const storage::SecaoTela& secao)
{
    storage::Gravacao g;
    g.nome_arquivo = nome;
    g.comentarios = comentarios;
    g.quando = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30));
    g.linhas_tela = secao.Linhas();
    g.versao = QStringLiteral("1.0.23");
    g.rodape = {QStringLiteral("Veltrin"), QStringLiteral("https://www.veltrin.com.br")};
    return g;
}

const QList<ChaveTela> kChavesCmp{
    {"edPRESENTE_CMP", T::Numero, {}}, {"edQTDE_CMP", T::Numero, {}},  {"edJUROS_CMP", T::Numero, {}},
    {"ANO_CMP", T::Marca, {}},         {"MODO_CMP", T::Opcao, {"PRAZO", "PARCELA"}},
    {"EXTRAS_CMP", T::Texto, {}},      {"edTARIFA_CMP", T::Numero, {}}, {"ckTARIFAFIN_CMP", T::Marca, {}},
    {"ckIOF_CMP", T::Marca, {}},       {"edIOFDIARIO_CMP", T::Numero, {}}, {"edIOFADIC_CMP", T::Numero, {}},
    {"edSEGURO_CMP", T::Numero, {}}};

} // namespace

TEST(SecaoTela, WritesTheScreensLinesAsTheFixturesHaveThem)
{
    storage::SecaoTela cmp(kBrasil);
    cmp.Numero("edPRESENTE_CMP", 300000);
    cmp.Numero("edQTDE_CMP", 360);
    cmp.Numero("edJUROS_CMP", 11.5);
    cmp.Marca("ANO_CMP", true);
    cmp.Texto("MODO_CMP", "PARCELA");
    cmp.Texto("EXTRAS_CMP", storage::Texto_Extras({{24, 20000, 24}, {36, 5000.5, 0}}, cmp.Decimal()));
    cmp.Numero("edTARIFA_CMP", 3500);
    cmp.Marca("ckTARIFAFIN_CMP", true);
    cmp.Marca("ckIOF_CMP", true);
    cmp.Numero("edIOFDIARIO_CMP", 0.0082);
    cmp.Numero("edIOFADIC_CMP", 0.38);
    cmp.Numero("edSEGURO_CMP", 120.5);
    EXPECT_EQ(storage::Monta_Simulacao(gravacao("Oferta do banco_CMP.DAT", "Com FGTS", cmp), kBrasil),
              fixture("Oferta do banco_CMP.DAT"));

    storage::SecaoTela avs(kBrasil);
    avs.Numero("edPRECO_AVS", 2700);
    avs.Numero("edQTDE_AVS", 10);
    avs.Numero("edPARCELA_AVS", 300);
    avs.Marca("ckENTRADA_AVS", true);
    avs.Numero("edRENDIMENTO_AVS", 0.8);
    avs.Marca("ANO_AVS", false);
    EXPECT_EQ(storage::Monta_Simulacao(gravacao(QStringLiteral("Televisão_AVS.DAT"), {}, avs), kBrasil),
              fixture("Televisao_AVS.DAT"));
}

TEST(SecaoTela, ReadsEachKindBackUnderEitherSeparator)
{
    const QString texto = storage::Decodifica_Texto(fixture("Oferta do banco_CMP.DAT"));
    for (const QLocale& local : {kBrasil, kC}) {
        const storage::LeituraTela l(texto, kChavesCmp, local);
        EXPECT_EQ(l.Legiveis(), 12);
        EXPECT_EQ(l.Numero("edPRESENTE_CMP"), 300000);
        EXPECT_EQ(l.Numero("edJUROS_CMP"), 11.5);
        EXPECT_EQ(l.Numero("edIOFDIARIO_CMP"), 0.0082);
        EXPECT_EQ(l.Marca("ANO_CMP"), true);
        EXPECT_EQ(l.Opcao("MODO_CMP"), QStringLiteral("PARCELA"));
        const storage::ExtrasLidos extras = storage::Le_Extras(*l.Texto("EXTRAS_CMP"), l.Decimal());
        ASSERT_EQ(extras.extras.size(), 2);
        EXPECT_EQ(extras.extras[1].mes, 36);
        EXPECT_EQ(extras.extras[1].valor, 5000.5);
        EXPECT_EQ(extras.extras[1].cada, 0);
        EXPECT_EQ(extras.ilegiveis, 0);
    }
}

// Keys without regard to case, the first line of a key wins, and a value
// not of its kind reads as nothing and is not counted.
TEST(SecaoTela, DamagedValuesReadAsNothing)
{
    const QString texto = QStringLiteral("EDPRESENTE_CMP=12,5\r\nedPRESENTE_CMP=99\r\nedQTDE_CMP=doze\r\n"
                                         "ano_cmp=s\r\nckIOF_CMP=talvez\r\nmodo_cmp=parcela\r\n"
                                         "edJUROS_CMP=\r\nEXTRAS_CMP=\r\n");
    const storage::LeituraTela l(texto, kChavesCmp, kBrasil);
    EXPECT_EQ(l.Numero("edPRESENTE_CMP"), 12.5);
    EXPECT_EQ(l.Numero("edQTDE_CMP"), std::nullopt);
    EXPECT_EQ(l.Numero("edJUROS_CMP"), std::nullopt);
    EXPECT_EQ(l.Marca("ANO_CMP"), true);
    EXPECT_EQ(l.Marca("ckIOF_CMP"), std::nullopt);
    EXPECT_EQ(l.Marca("ckTARIFAFIN_CMP"), std::nullopt); // missing
    EXPECT_EQ(l.Opcao("MODO_CMP"), QStringLiteral("PARCELA"));
    EXPECT_EQ(l.Texto("EXTRAS_CMP"), QString());
    // PV, the year mark, the mode and the (empty) list of payments.
    EXPECT_EQ(l.Legiveis(), 4);

    EXPECT_EQ(storage::LeituraTela(QStringLiteral("MODO_CMP=ANUAL\r\nQualquer=1\r\n"), kChavesCmp, kBrasil).Legiveis(),
              0);
    EXPECT_EQ(storage::LeituraTela(QString(), kChavesCmp, kBrasil).Legiveis(), 0);
}

TEST(SecaoTela, ExtraPaymentsInOneValue)
{
    EXPECT_EQ(storage::Texto_Extras({{24, 20000, 24}, {36, 5000.5, 0}}, u','), QStringLiteral("24:20000:24;36:5000,5:0"));
    EXPECT_EQ(storage::Texto_Extras({{1, 0.01, 1}}, u'.'), QStringLiteral("1:0.01:1"));
    EXPECT_EQ(storage::Texto_Extras({}, u','), QString());

    const struct {
        const char* texto;
        int extras;
        int ilegiveis;
    } casos[] = {
        {"", 0, 0},
        {"24:20000:24", 1, 0},
        {"24:20000:24;", 1, 0},              // an empty item at the end
        {"24:1000,5:0;36:5.5:0", 2, 0},      // either separator
        {"24:1000:0;x:1:2;;36:5,5", 1, 2},   // a word, two numbers
        {"1:2:3:4;1;:::", 0, 3},
        {"12:1E3:0", 1, 0},
    };
    for (const auto& c : casos) {
        const storage::ExtrasLidos l = storage::Le_Extras(QString::fromLatin1(c.texto), u',');
        EXPECT_EQ(l.extras.size(), c.extras) << c.texto;
        EXPECT_EQ(l.ilegiveis, c.ilegiveis) << c.texto;
    }
}

TEST(SecaoTela, FileNamesOfAnySuffix)
{
    EXPECT_EQ(storage::Arquivo_Fixo(QStringLiteral("_CMP.DAT")), QStringLiteral("QUANTIVO_CMP.DAT"));
    EXPECT_EQ(storage::Padrao_Busca(QStringLiteral("_AVS.DAT")), QStringLiteral("*_AVS.DAT"));
    EXPECT_EQ(storage::Arquivo_Fixo(QString()), QString());
    EXPECT_EQ(storage::Arquivos_Simulacao(kFixtures, QStringLiteral("_CMP.DAT")),
              QStringList{QStringLiteral("Oferta do banco_CMP.DAT")});
}
