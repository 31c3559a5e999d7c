// The investment report by known-value code: labels, values, observations,
// entry marks, "<ver observações>" writes and the panel's result labels.
#include "relatorio_fixture.h"
#include "resources/workbooks/core_workbook.h"

using namespace relatorio_teste;

namespace {

constexpr double kPV = 10000, kJuros = 2, kPMT = 528.71, kFV = 16084.37;
constexpr int kN = 24;
const QString kVer = QStringLiteral("<ver observações>");

// Openings of the shared sentences with this request's numbers.
const QString kPrazoObs = QStringLiteral("(n) é o prazo para resgate da aplicação.\r\nO prazo previsto para resgate da aplicação é de 24 meses (2 anos).");
const QString kTaxa1 = QStringLiteral("(i) é a taxa mensal de juros (ou rendimento) paga pela instituição financeira como "
                                      "remuneração do capital investido.\r\nUma taxa mensal de 2,000% (a.m.) equivale a "
                                      "uma taxa anual de 26,824% (a.a.).");
const QString kResgate1 = QStringLiteral("(FV) é o valor previsto de resgate do investimento.\r\nO valor que será resgatado "
                                         "após 24 meses (2 anos) será de R$ 16.084,37.");
const QString kInicial1 = QStringLiteral("(PV) é o valor do investimento inicial (depósito inicial).\r\nEsse depósito será "
                                         "remunerado mensalmente até o resgate do seu investimento após 24 meses (2 anos).");
const QString kInicial2 = QStringLiteral("(PV) Indica o depósito inicial que deve ser efetuado ao contratar o investimento "
                                         "para que, após 24 meses (2 anos) depositando mensalmente valores adicionais de "
                                         "R$ 528,71, remunerados com uma taxa de juros de 2,000% (a.m.), seja possível "
                                         "resgatar um valor total de R$ 16.084,37.");
const QString kInicial3 = QStringLiteral("(PV) Indica o depósito inicial efetuado ao contratar o investimento e que será "
                                         "remunerado juntamente com os depósitos mensais até ocorrer o resgate da aplicação.");
const QString kDeposito1 = QStringLiteral("(PMT) seria o valor de cada depósito mensal porém foi informado que essa "
                                          "aplicação não possui depósitos mensais, ou seja, é uma aplicação de depósito "
                                          "único para resgate em 24 meses (2 anos).");
const QString kDeposito2 = QStringLiteral("(PMT) representa o valor do depósito mensal necessário para que, ao final do "
                                          "investimento, conseguir resgatar R$ 16.084,37.\r\nVocê precisará iniciar com um "
                                          "depósito de R$ 10.000,00 (PV) e também terá que fazer depósitos mensais no valor "
                                          "de R$ 528,71 (cada).");
const QString kSoma1 = QStringLiteral("(ΣPMT) representa a soma dos depósitos mensais.\r\nEsse valor é menor que o valor "
                                      "previsto para resgate (FV) pois na \"soma simples\" não são considerados os juros "
                                      "pagos como remuneração do capital investido (depósitos efetuados).");
const QString kSoma2 = QStringLiteral("(ΣPMT) representa a soma dos depósitos mensais.\r\nEsse valor é menor que o valor "
                                      "previsto para resgate (FV) pois na \"soma simples\" não são considerados os juros "
                                      "pagos como remuneração do capital investido (depósitos efetuados) e também não "
                                      "considera o valor do investimento inicial (PV).");
const QString kSoma3 = QStringLiteral("(ΣPMT) representaria a soma das parcelas mensais porém foi informado que essa "
                                      "aplicação não possui depósitos mensais.");

const char* kUnico = "Investimento único (PV)";
const char* kInicial = "Investimento inicial (PV)";
const char* kPrazo = "Prazo para resgate (n)";
const char* kTaxa = "Taxa mensal de juros ou rendimento mensal (i)";
const char* kMensal = "Investimento mensal (PMT)";
const char* kDeposito = "Valor de cada depósito (PMT)";
const char* kFuturo = "Valor futuro (FV)";
const char* kPrevisto = "Valor previsto para resgate (FV)";

struct Caso {
    int codigo;
    std::array<const char*, 5> rotulos;  // PV, N, I, PMT, FV
    const char* marcas;                  // Y33 .. Y48: D Digitado, C Calculado, - empty
    bool verPV, verPMT;                  // S4 / S10 and S14 show "<ver observações>"
    const char* painelPresente;          // null: unchanged
    const char* painelParcela;
    std::array<QString, 6> obs;          // A .. F, exact
};

class CodigoInvestimento : public RelatorioTeste, public ::testing::WithParamInterface<Caso> {};

TEST_P(CodigoInvestimento, FillsLabelsValuesMarksAndObservations)
{
    const Caso& c = GetParam();
    const auto r = e.gera(pedido(calc::Investimento, c.codigo, kPV, kN, kJuros, kPMT, kFV));
    ASSERT_TRUE(r.ok);

    EXPECT_EQ(e.texto("B2"), "Cálculo investimento (juros compostos)");
    const char* celulas[] = {"B4", "B6", "B8", "B10", "B12"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e.texto(celulas[i]), QString::fromUtf8(c.rotulos[static_cast<size_t>(i)])) << celulas[i];
    EXPECT_EQ(e.texto("B14"), "Soma depósitos mensais (ΣPMT)");

    const char* marcas[] = {"Y33", "Y36", "Y39", "Y42", "Y45", "Y48"};
    for (int i = 0; i < 6; ++i) {
        const char m = c.marcas[i];
        EXPECT_EQ(e.texto(marcas[i]), m == 'D' ? "Digitado" : m == 'C' ? "Calculado" : "") << marcas[i];
    }

    if (c.verPV)
        EXPECT_EQ(e.texto("S4"), kVer);
    else
        EXPECT_DOUBLE_EQ(e.numero("S4"), kPV);
    EXPECT_DOUBLE_EQ(e.numero("S6"), kN);
    EXPECT_DOUBLE_EQ(e.numero("S8"), kJuros / 100);
    EXPECT_DOUBLE_EQ(e.numero("S12"), kFV);
    if (c.verPMT) {
        EXPECT_EQ(e.texto("S10"), kVer);
        EXPECT_EQ(e.texto("S14"), kVer);
        EXPECT_FALSE(e.folha().find(13, 18)->hasFormula());
    } else {
        EXPECT_DOUBLE_EQ(e.numero("S10"), kPMT);
        EXPECT_NEAR(e.numero("S14"), kN * kPMT, 1e-9);
    }

    EXPECT_EQ(r.lRes_Presente_Inv.has_value(), c.painelPresente != nullptr);
    if (c.painelPresente) {
        EXPECT_EQ(*r.lRes_Presente_Inv, QString::fromUtf8(c.painelPresente));
    }
    EXPECT_EQ(r.lRes_Parcela_Inv.has_value(), c.painelParcela != nullptr);
    if (c.painelParcela) {
        EXPECT_EQ(*r.lRes_Parcela_Inv, QString::fromUtf8(c.painelParcela));
    }

    const char* caixas[] = {"B33", "B36", "B39", "B42", "B45", "B48"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(e.texto(caixas[i]), c.obs[static_cast<size_t>(i)]) << caixas[i];
    if (c.codigo != 13) {
        EXPECT_EQ(e.texto("B51"), "Os dados apresentados são uma estimativa obtida com base nas informações fornecidas.\r\n"
                                  "Os valores reais do investimento podem ser diferentes devido a taxas de "
                                  "administração, impostos, tarifas bancárias, correções monetárias, etc.");
    }
    EXPECT_FALSE(e.todoTexto().contains("<#")) << e.todoTexto().toStdString();
}

const QString kTaxaResgatar = QStringLiteral("(i) é a taxa mensal de juros (ou rendimento) que deverá ser paga pela "
                                             "instituição financeira para resgatar R$ 16.084,37 após 24 meses (2 anos).\r\n"
                                             "Uma taxa mensal de 2,000% (a.m.) equivale a uma taxa anual de 26,824% (a.a.).");

INSTANTIATE_TEST_SUITE_P(
    Codigos, CodigoInvestimento,
    ::testing::Values(
        Caso{7, {"Investimento único (PV) - Leia as observações", kPrazo, kTaxa, kMensal, kFuturo}, "-CDDDC", true, false, "", nullptr,
             {"(PV) Foi solicitado apenas o cálculo do número de parcelas tomando como base a taxa de juros, valor dos "
              "depósitos mensais e valor futuro e, por isso, não existe investimento único (depósito inicial).",
              kPrazoObs, kTaxa1, "(PMT) representa o valor de cada depósito mensal (R$ 528,71 cada).", kResgate1, kSoma1}},
        Caso{11, {kUnico, kPrazo, kTaxa, kMensal, kFuturo}, "-DCDDC", true, false, "", nullptr,
             {"(PV) Foi solicitado apenas o cálculo da taxa de juros tomando como base o número de meses, valor dos "
              "depósitos mensais e valor futuro e, por isso, não existe investimento único (depósito inicial).",
              kPrazoObs, kTaxa1, "(PMT) representa o valor do depósito mensal (R$ 528,71 cada).", kResgate1, kSoma1}},
        Caso{13, {kUnico, kPrazo, kTaxa, kMensal, kFuturo}, "CDDCDC", false, false, nullptr, nullptr,
             {"(PV) É o investimento único que deve ser efetuado para obter o valor de R$ 16.084,37 após 24 meses (2 anos)."
              "\r\nSe você optar por fazer um investimento único (PV) não deve fazer o investimento mensal (PMT).",
              kPrazoObs, kTaxa1,
              "(PMT) representa o valor do depósito mensal (R$ 528,71 cada).\r\nSe você optar por fazer investimentos "
              "mensais (PMT) não deverá fazer o investimento único (PV).",
              kResgate1 + "\r\nEsse valor só é válido se você optar pelo investimento único (PV) ou pelo investimento "
                          "mensal (PMT).",
              kSoma1}},
        Caso{14, {kInicial, kPrazo, kTaxa, kDeposito, kFuturo}, "-DDDC-", true, false, "", nullptr,
             {"(PV) seria a aplicação inicial do investimento (ou depósito inicial).\r\nEsse investimento não possui "
              "aplicação inicial.",
              kPrazoObs, kTaxa1,
              "(PMT) representa o valor do depósito mensal.\r\nVocê informou que depositará, mensalmente, o valor de R$ 528,71.",
              kResgate1,
              "(ΣPMT) representa a soma dos depósitos mensais.\r\nEsse valor é menor que o valor previsto para resgate (FV) "
              "pois na \"soma simples\" não são considerados os juros pagos como remuneração do capital investido "
              "(depósitos efetuados)."}},
        Caso{15, {kInicial, kPrazo, kTaxa, kMensal, kPrevisto}, "CDDDDC", false, false, nullptr, nullptr,
             {kInicial2, kPrazoObs, kTaxa1, kDeposito2, kResgate1, kSoma2}},
        Caso{21, {kInicial, kPrazo, kTaxa, kDeposito, kFuturo}, "DCD-D-", false, true, nullptr, "",
             {kInicial1, kPrazoObs,
              "(i) é a taxa mensal de juros (ou rendimento) que deverá ser paga pela instituição financeira para obter o "
              "valor de R$ 16.084,37 após 24 meses (2 anos).\r\nUma taxa mensal de 2,000% (a.m.) equivale a uma taxa "
              "anual de 26,824% (a.a.).",
              kDeposito1, kResgate1, kSoma3}},
        Caso{23, {kInicial, kPrazo, "Taxa de juros ou rendimento mensal (i):", "Valor de cada depósito (PMT):", kPrevisto},
             "DCDDDC", false, false, nullptr, nullptr, {kInicial2, kPrazoObs, kTaxa1, kDeposito2, kResgate1, kSoma2}},
        Caso{25, {kInicial, kPrazo, kTaxa, kDeposito, kFuturo}, "DDC-D-", false, true, nullptr, "",
             {kInicial1, kPrazoObs, kTaxaResgatar, kDeposito1, kResgate1, kSoma3}},
        Caso{27, {kInicial, "Quantidade de depósitos mensais (n)", "Taxa de juros ou rendimento mensal (i)",
                  "Valor de cada depósito (PMT):", kPrevisto},
             "DDCDDC", false, false, nullptr, nullptr, {kInicial2, kPrazoObs, kTaxa1, kDeposito2, kResgate1, kSoma2}},
        Caso{28, {kUnico, kPrazo, kTaxa, kDeposito, kFuturo}, "DDD-C-", false, true, nullptr, "<não possui>",
             {kInicial1, kPrazoObs,
              "(i) é a taxa mensal de juros (ou rendimento) utilizada na aplicação.\r\nUma taxa mensal de 2,000% (a.m.) "
              "equivale a uma taxa anual de 26,824% (a.a.).",
              kDeposito1,
              "(FV) é o valor previsto de resgate do investimento.\r\nO valor que será resgatado após 24 meses, será de "
              "R$ 16.084,37.",
              kSoma3}},
        Caso{29, {kInicial, kPrazo, kTaxa, kMensal, kPrevisto}, "DDDCDC", false, false, nullptr, nullptr,
             {kInicial3, kPrazoObs, kTaxa1,
              "(PMT) representa o valor do depósito mensal necessário para que, ao final do investimento, conseguir "
              "resgatar R$ 16.084,37.\r\nVocê iniciará com um depósito de R$ 10.000,00 (PV) e também terá que fazer "
              "depósitos mensais no valor de R$ 528,71 (cada).",
              kResgate1, kSoma2}},
        Caso{30, {kInicial, kPrazo, kTaxa, kMensal, kPrevisto}, "DDDDCC", false, false, nullptr, nullptr,
             {kInicial3, kPrazoObs, kTaxa1,
              "(PMT) representa o valor de cada depósito mensal.\r\nLembre que você iniciará com um depósito de R$ "
              "10.000,00 (PV) e também fará depósitos mensais no valor de R$ 528,71 (cada).",
              kResgate1, kSoma2}}),
    [](const auto& info) { return "codigo_" + std::to_string(info.param.codigo); });

TEST_F(RelatorioTeste, Code29WithdrawingEverythingUntilTheEnd)
{
    ASSERT_TRUE(e.gera(pedido(calc::Investimento, 29, 10000, 24, 2, -528.71, 0)).ok);
    EXPECT_EQ(e.texto("B6"), "Quantidade de resgates (n)");
    EXPECT_EQ(e.texto("B10"), "Resgate mensal (RST)");
    EXPECT_EQ(e.texto("B14"), "Soma resgates mensais (ΣPMT)");
    EXPECT_DOUBLE_EQ(e.numero("S10"), 528.71);
    EXPECT_NEAR(e.numero("S14"), 24 * 528.71, 1e-9);
    EXPECT_EQ(e.texto("B33"), "(PV) Indica o investimento realizado e que será remunerado pela instituição financeira "
                              "para pagamentos dos resgates mensais.");
    EXPECT_EQ(e.texto("B36"), "(n) é o número de resgates que serão efetuados na aplicação.\r\nVocê poderá fazer resgates "
                              "mensais na aplicação durante 24 meses (2 anos).");
    EXPECT_EQ(e.texto("B42"), "(RST) é o valor do resgate mensal da aplicação que, após 24 meses (2 anos), consumirá todo "
                              "o investimento inicial efetuado (corrigido pela taxa de juros informada).\r\nLembre que você "
                              "iniciará com um depósito de R$ 10.000,00 (PV) e fará resgates mensais no valor de R$ 528,71 "
                              "(cada).");
    EXPECT_EQ(e.texto("B45"), "(FV) é o valor previsto de resgate do investimento.\r\nApós 24 meses (2 anos) sua aplicação "
                              "estará encerrada (isto é, todo o investimento inicial terá sido resgatado através dos "
                              "resgates mensais).");
    EXPECT_EQ(e.texto("B48"), "(ΣPMT) representa a soma dos resgates mensais.");
}

TEST_F(RelatorioTeste, Code29WithdrawingDownToABalance)
{
    ASSERT_TRUE(e.gera(pedido(calc::Investimento, 29, 10000, 24, 2, -200, 5000)).ok);
    EXPECT_EQ(e.texto("B42"), "(RST) é o valor do resgate mensal da aplicação que, após 24 meses (2 anos), fará com que "
                              "sua aplicação tenha um saldo de R$ 5.000,00.\r\nVocê iniciará com um depósito de R$ "
                              "10.000,00 (PV) mas fará resgates mensais no valor de R$ 200,00 (cada).");
    EXPECT_EQ(e.texto("B45"), "(FV) é o valor previsto de resgate do investimento.\r\nO valor que será resgatado após 24 "
                              "meses (2 anos) será de R$ 5.000,00.");
}

TEST_F(RelatorioTeste, Code13WarnsToChooseOneOfTheTwoWays)
{
    ASSERT_TRUE(e.gera(pedido(calc::Investimento, 13, 6217.15, 24, 2, 528.71, 10000)).ok);
    EXPECT_DOUBLE_EQ(e.numero("S4"), 6217.15);
    EXPECT_DOUBLE_EQ(e.numero("S10"), 528.71);
    EXPECT_EQ(e.texto("B51"), "IMPORTANTE: você deve optar pelo investimento único (PV) OU pelo investimento mensal (PMT). "
                              "Ou um, ou outro. NUNCA OS DOIS!\r\nOs dados apresentados são uma estimativa obtida com base "
                              "nas informações fornecidas.\r\nOs valores reais do investimento podem ser diferentes devido "
                              "a taxas de administração, impostos, tarifas bancárias, correções monetárias, etc.");
}

TEST_F(RelatorioTeste, RoundedNumberOfMonthsIsExplained)
{
    sheet::Workbook wb = workbooks::buildCoreWorkbook();
    calc::CalculoCore core(wb);
    calc::Pedido entradas;
    entradas.vPresente = 10000;
    entradas.vQtde = 24;
    entradas.vJuros = 2;
    entradas.vParcela = 1000;
    entradas.vFuturo = 30000;
    core.Escreve_Entradas(entradas);
    core.Recalcula();

    struct {
        int codigo;
        int n;
        const char* nota;  // null: no note
    } casos[] = {
        {7, 23, "\r\nO prazo real é 23,734408 mas ele foi ajustado para 23."},   // B84
        {21, 55, "\r\nO prazo real é 55,478108 mas ele foi ajustado para 55."},  // B46
        {23, 14, "\r\nO prazo real é 14,53 mas ele foi ajustado para 14."},      // B143
        {15, 24, nullptr},
        {28, 24, nullptr},
    };
    for (const auto& c : casos) {
        e.gera(pedido(calc::Investimento, c.codigo, 10000, c.n, 2, 1000, 30000), &core);
        if (c.nota)
            EXPECT_TRUE(e.texto("B36").endsWith(QString::fromUtf8(c.nota))) << c.codigo << e.texto("B36").toStdString();
        else
            EXPECT_FALSE(e.texto("B36").contains("prazo real")) << c.codigo;
    }
    // A whole number of months needs no note.
    e.gera(pedido(calc::Investimento, 7, 10000, 24, 2, 1000, 30000), &core);
    EXPECT_FALSE(e.texto("B36").contains("prazo real"));
}

} // namespace
