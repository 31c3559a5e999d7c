// The financing report by known-value code: labels, values, observations,
// entry marks and the notes on a rounded number of instalments.
#include "relatorio_fixture.h"
#include "resources/workbooks/core_workbook.h"

#include <limits>

using namespace relatorio_teste;

namespace {

// Inputs shared by every financing case: 10 000 at 2 % a month over 24 instalments, where 10 000 ×
// 0.0528711 = 528.711 gives the PMT of 528.71 and 10 000 × 1.02^24 ≈ 16 084.37 gives the FV.
constexpr double kPV = 10000, kJuros = 2, kPMT = 528.71, kFV = 16084.37, kCF = 0.0528711;
constexpr int kN = 24;

// Observation variants, told apart by their opening words.
const QString kObsA_sera = QStringLiteral("(PV) é o valor que será financiado.\r\n");
// Used only by codes 15, 23 and 27, the same codes that make the B4 label read "Valor financiado
// (PV)".
const QString kObsA_foi = QStringLiteral("(PV) é o valor que foi financiado.\r\n");
// Text for the codes with all seven marks filled: n is both the number of instalments and the term
// of a single payment, and 24 months are spelled out as "(2 anos)".
const QString kObsB_3 = QStringLiteral("(n) é a quantidade de parcelas do financiamento ou o prazo para quitação do "
                                       "financiamento em uma parcela única.\r\nSerão 24 pagamentos de R$ 528,71 ou um "
                                       "pagamento único, após 24 meses (2 anos), no valor de R$ 16.084,37 (se houver "
                                       "essa possibilidade).");
// Codes 15, 23 and 27 mention neither the single payment nor the final balance.
const QString kObsB_15 = QStringLiteral("(n) é a quantidade de parcelas do financiamento.\r\nSerão 24 pagamentos de R$ 528,71.");
// Codes 29 and 30 treat FV as the balance still owed with the last instalment.
const QString kObsB_29 = QStringLiteral("(n) é a quantidade de parcelas do financiamento (e o prazo para quitação do "
                                        "saldo do financiamento).\r\nSerão 24 pagamentos de R$ 528,71 (com a última "
                                        "parcela deverá ser pago o saldo de R$ 16.084,37).");
// The coefficient sentence repeats the rate with three decimals (2,000%) and CF with seven
// (0,0528711).
const QString kObsD_3 = QStringLiteral("(CF) O coeficiente de financiamento é um fator que, ao multiplicar pelo valor que "
                                       "será financiado, fornecerá o valor de cada parcela.\r\nO fator 0,0528711 é "
                                       "válido apenas para financiamentos com juros de 2,000% ao mês e pagamento em 24 "
                                       "parcelas.");
// Codes 15, 23 and 27 leave CF uncalculated and blame the typed final payment. The text differs
// from kObsD_29 only in "por isso" against "assim".
const QString kObsD_15 = QStringLiteral("(CF) Não é possível calcular o coeficiente de financiamento pois você informou "
                                        "que, ao final do contrato, pagará uma parcela de R$ 16.084,37 e, por isso, o "
                                        "valor da parcela mensal foi reduzido.");
const QString kObsD_29 = QStringLiteral("(CF) Não é possível calcular o coeficiente de financiamento pois você informou "
                                        "que, ao final do contrato, pagará uma parcela de R$ 16.084,37 e, assim, o valor "
                                        "da parcela mensal foi reduzido.");
// Code 30 blames an instalment below the required one instead.
const QString kObsD_30 = QStringLiteral("(CF) Não é possível calcular o coeficiente de financiamento pois você forneceu "
                                        "um valor de parcela inferior ao necessário e, assim, ficará um saldo de R$ "
                                        "16.084,37 que deverá ser pago no final do financiamento.");
const QString kObsF_3 = QStringLiteral("(FV) é o valor futuro do financiamento.\r\nO valor da sua dívida, se for possível "
                                       "fazer um pagamento único total após 24 meses, será de R$ 16.084,37.");
// Once FV is a balance, the F label switches from "(FV)" to "(SD)".
const QString kObsF_15 = QStringLiteral("(SD) é o saldo que deverá ser pago no final do financiamento.");
const QString kObsF_29 = QStringLiteral("(SD) é o saldo que deverá ser pago ao final do financiamento pois uma parcela de "
                                        "R$ 528,71 é inferior a necessária para a taxa de juros e período informado e, "
                                        "por isso, após 24 meses deverá ser efetuado um pagamento final de R$ 16.084,37.");
// Cases that compute CF compare the sum of the instalments with FV. Cases that do not compute CF
// keep only the first sentence (kObsG_4).
const QString kObsG_3 = QStringLiteral("(ΣPMT) representa a soma das parcelas mensais.\r\nEsse valor é inferior ao valor "
                                       "futuro (FV) pois, pagando mensalmente, o valor de juros cobrados será menor que "
                                       "no pagamento único.");
const QString kObsG_4 = QStringLiteral("(ΣPMT) representa a soma das parcelas mensais.");

// One row of the parameter table: the code under test, the seven expected entry marks in row order
// A to G, and the observation texts expected for rows A, B, D, F and G.
struct Caso {
    int codigo;
    const char* marcas;  // Y35 .. Y53 (A .. G): D Digitado, C Calculado, - empty
    QString obsA, obsB, obsD, obsF, obsG;
};

const QString kSera = QStringLiteral("Valor que será financiado (PV)");

// Parameterized fixture that reuses RelatorioTeste's engine `e`, so each case builds its own
// report.
class CodigoFinanciamento : public RelatorioTeste, public ::testing::WithParamInterface<Caso> {};

TEST_P(CodigoFinanciamento, FillsLabelsValuesMarksAndObservations)
{
    const Caso& caso = GetParam();
    // A '-' in the marks means CF was not calculated. Those cases expect the SD label in B14 and
    // "<ver observações>" in S10 instead of a number.
    const bool quatro = QByteArray(caso.marcas).contains('-');
    // Arguments in order: type, code, PV, n, rate in percent, PMT, FV, CF.
    const calc::Pedido p = pedido(calc::Financiamento, caso.codigo, kPV, kN, kJuros, kPMT, kFV, kCF);
    const auto r = e.gera(p);
    // On failure, the report's warning and error text is printed so the cause is visible.
    ASSERT_TRUE(r.ok) << r.aviso.toStdString() << r.erro.toStdString();
    EXPECT_FALSE(r.lRes_Presente_Inv || r.lRes_Parcela_Inv);

    EXPECT_EQ(e.texto("B2"), "Cálculo financiamento (Juros compostos)");
    // Must match the codes given kObsA_foi in the table below. Otherwise the B4 label and the
    // observation disagree.
    const bool foi = caso.codigo == 15 || caso.codigo == 23 || caso.codigo == 27;
    const char* rotulos[][2] = {
        {"B4", foi ? "Valor financiado (PV)" : "Valor que será financiado (PV)"},
        {"B6", "Quantidade de parcelas mensais (n)"},
        {"B8", "Taxa mensal de juros (i)"},
        {"B10", "Coeficiente de financiamento (CF)"},
        {"B12", "Valor de cada parcela (PMT)"},
        {"B14", quatro ? "Saldo a pagar no final do contrato (SD)" : "Valor futuro (FV)"},
        {"B16", "Soma das parcelas mensais (ΣPMT)"},
    };
    // The cell reference is streamed with each failure so the failing label can be found.
    for (const auto& [celula, rotulo] : rotulos)
        EXPECT_EQ(e.texto(celula), QString::fromUtf8(rotulo)) << celula;

    EXPECT_DOUBLE_EQ(e.numero("S4"), kPV);
    EXPECT_DOUBLE_EQ(e.numero("S6"), kN);
    // The rate is stored as a fraction, so the typed 2 must read 0.02.
    EXPECT_DOUBLE_EQ(e.numero("S8"), kJuros / 100);
    EXPECT_DOUBLE_EQ(e.numero("S12"), kPMT);
    EXPECT_DOUBLE_EQ(e.numero("S14"), kFV);
    // The template recalculates S16 as 24 × 528.71 = 12 689.04. A near-comparison absorbs floating
    // rounding in the product.
    EXPECT_NEAR(e.numero("S16"), kN * kPMT, 1e-9);  // the template's formula, recalculated
    if (quatro)
        EXPECT_EQ(e.texto("S10"), "<ver observações>");
    else
        EXPECT_DOUBLE_EQ(e.numero("S10"), kCF);

    // The mark cells sit every third row from Y35, level with the observation rows B35 to B53.
    const char* celulasMarca[] = {"Y35", "Y38", "Y41", "Y44", "Y47", "Y50", "Y53"};
    for (int i = 0; i < 7; ++i) {
        const char m = caso.marcas[i];
        const QString esperado = m == 'D' ? "Digitado" : m == 'C' ? "Calculado" : "";
        EXPECT_EQ(e.texto(celulasMarca[i]), esperado) << celulasMarca[i];
        // A '-' mark must leave the cell truly empty, not holding an empty string.
        if (m == '-') {
            EXPECT_TRUE(sheet::isEmpty(e.valor(celulasMarca[i])));
        }
    }

    // Only the opening is compared, so B35 may carry more text after it.
    EXPECT_TRUE(e.texto("B35").startsWith(caso.obsA));
    EXPECT_EQ(e.texto("B38"), caso.obsB);
    // The annual rate is compounded from the monthly one: 1.02^12 − 1 ≈ 0.26824, shown as 26,824%.
    EXPECT_EQ(e.texto("B41"), "(i) é a taxa mensal de juros utilizada no seu financiamento.\r\nUma taxa mensal de juros "
                              "2,000% (a.m.) equivale a uma taxa anual de 26,824% (a.a.).");
    EXPECT_EQ(e.texto("B44"), caso.obsD);
    EXPECT_EQ(e.texto("B47"), "(PMT) é o valor de cada parcela.\r\nMensalmente você deverá pagar R$ 528,71 (pode incidir "
                              "juros ou multas no caso de atrasos).");
    EXPECT_EQ(e.texto("B50"), caso.obsF);
    EXPECT_EQ(e.texto("B53"), caso.obsG);
    EXPECT_EQ(e.texto("B56"), "Os dados apresentados são uma estimativa obtida com base nas informações fornecidas.\r\n"
                              "Os valores reais podem ser diferentes devido a cobrança de tarifas, impostos, seguros, "
                              "correção monetária, etc.");
    // "<#" would mean a template tag was left unreplaced somewhere in the report.
    EXPECT_FALSE(e.todoTexto().contains("<#")) << e.todoTexto().toStdString();
}

// Without the calculation workbook no note on the rounded n is written, so
// every three-value code shares the same sentences here.
INSTANTIATE_TEST_SUITE_P(
    Codigos, CodigoFinanciamento,
    ::testing::Values(Caso{28, "DDDCCCC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{26, "DDCCDCC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{25, "DDCCCDC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{22, "DCDCDCC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{21, "DCDCCDC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{14, "CDDCDCC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{13, "CDDCCDC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{11, "CDCCDDC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{7, "CCDCDDC", kObsA_sera, kObsB_3, kObsD_3, kObsF_3, kObsG_3},
                      Caso{15, "CDD-DDC", kObsA_foi, kObsB_15, kObsD_15, kObsF_15, kObsG_4},
                      Caso{23, "DCD-DDC", kObsA_foi, kObsB_15, kObsD_15, kObsF_15, kObsG_4},
                      Caso{27, "DDC-DDC", kObsA_foi, kObsB_15, kObsD_15, kObsF_15, kObsG_4},
                      Caso{29, "DDD-CDC", kObsA_sera, kObsB_29, kObsD_29, kObsF_29, kObsG_4},
                      Caso{30, "DDD-DCC", kObsA_sera, kObsB_29, kObsD_30, kObsF_29, kObsG_4}),
    [](const auto& info) { return "codigo_" + std::to_string(info.param.codigo); });

TEST_F(RelatorioTeste, CoefficientOfZeroShowsSeeObservationsButTheSentenceKeepsTheNumber)
{
    // Code 28 with CF 0. The value cell falls back to the text, while the observation still prints
    // the coefficient formatted with seven decimals.
    e.gera(pedido(calc::Financiamento, 28, kPV, kN, kJuros, kPMT, kFV, 0));
    EXPECT_EQ(e.texto("S10"), "<ver observações>");
    EXPECT_TRUE(e.texto("B44").contains("O fator 0,0000000 é válido"));
}

TEST_F(RelatorioTeste, PeriodTextFollowsTheMonthsOnlyFromTwelveOn)
{
    // At 12 months the period gains "(1 ano)". At 11 the years part is left out entirely.
    e.gera(pedido(calc::Financiamento, 28, kPV, 12, kJuros, kPMT, kFV, kCF));
    EXPECT_TRUE(e.texto("B38").contains("após 12 meses (1 ano), no valor de"));
    e.gera(pedido(calc::Financiamento, 28, kPV, 11, kJuros, kPMT, kFV, kCF));
    EXPECT_TRUE(e.texto("B38").contains("após 11 meses, no valor de"));
}

// The calculation workbook with the given inputs, recalculated.
struct Core {
    // wb is declared before core, so it is built first and is ready when core is constructed from
    // it.
    sheet::Workbook wb = workbooks::buildCoreWorkbook();
    calc::CalculoCore core{wb};
    // Inputs must be written before Recalcula, or the formula cells keep the workbook's earlier
    // results.
    Core(double pv, int n, double i, double pmt, double fv)
    {
        calc::Pedido p;
        p.vPresente = pv;
        p.vQtde = n;
        p.vJuros = i;
        p.vParcela = pmt;
        p.vFuturo = fv;
        core.Escreve_Entradas(p);
        core.Recalcula();
    }
};

TEST_F(RelatorioTeste, RoundedNumberOfInstalmentsIsExplained)
{
    // Code 7 with the workbook's reference inputs: NPER gives 23.7344077.
    Core core(10000, 24, 2, 1000, 30000);
    // Checks the premise first: cell 84 must hold the non-integer NPER that the note below
    // explains.
    ASSERT_NEAR(*core.core.Valor_Celula(84), 23.734407, 1e-6);
    // Passing the recalculated core lets the report read the unrounded n. 23,7344077 is printed
    // with six decimals as 23,734408.
    e.gera(pedido(calc::Financiamento, 7, 18913.93, 24, 2, 1000, 30000, 0.05), &core.core);
    EXPECT_EQ(e.texto("B38"), kObsB_3.section("\r\n", 0, 0) +
                                  "\r\nSerão 24 pagamentos de R$ 1.000,00 ou um pagamento único, após 24 meses (2 anos), "
                                  "no valor de R$ 30.000,00 (se houver essa possibilidade).\r\nO número real de parcelas "
                                  "é 23,734408 mas ele foi ajustado para 24.");
}

TEST_F(RelatorioTeste, NoteOnlyForTheCodesThatComputeTheNumberAndOnlyWhenRounded)
{
    // One workbook serves all four codes, since each code reads its own row of it. Codes 21 and 22
    // compute n and get the note, while codes 27 and 28 take n as typed and get none.
    Core padrao(10000, 24, 2, 1000, 30000);
    struct {
        int codigo;
        int n;
        bool nota;
    } casos[] = {
        {21, 56, true},   // B46 55.4781
        {22, 12, true},   // B37 11.2684
        {27, 24, false},  // n typed
        {28, 24, false},
    };
    for (const auto& c : casos) {
        e.gera(pedido(calc::Financiamento, c.codigo, 10000, c.n, 2, 1000, 30000, 0.05), &padrao.core);
        // Failures are tagged with the code of the case.
        EXPECT_EQ(e.texto("B38").contains("\r\nO número real de parcelas é "), c.nota) << c.codigo;
    }
    // Code 23: a loan of 35 000 at 0,875 % a month, instalments of 325 and 141,87 left
    // at the end takes 326,999996 instalments, read from the loan's own row.
    Core emprestimo(35000, 0, 0.875, 325, 141.87);
    // Called without the CF argument. The workbook's n of 326,999996 still differs from 327, so
    // the note appears.
    e.gera(pedido(calc::Financiamento, 23, 35000, 327, 0.875, 325, 141.87), &emprestimo.core);
    EXPECT_TRUE(e.texto("B38").endsWith("\r\nO número real de parcelas é 326,999996 mas ele foi ajustado para 327."))
        << e.texto("B38").toStdString();

    // PDURATION(100 %, 1, 4) is exactly 2: nothing to explain.
    Core exato(1, 24, 100, 1000, 4);
    // An exact comparison, because the note is skipped only when the value is already a whole
    // number.
    ASSERT_EQ(*exato.core.Valor_Celula(46), 2.0);
    e.gera(pedido(calc::Financiamento, 21, 1, 2, 100, 0.6, 4), &exato.core);
    EXPECT_FALSE(e.texto("B38").contains("número real"));
}

TEST_F(RelatorioTeste, ValueCellsTakeTheFormatsOfTheSettings)
{
    // These are global settings. Code 28 here should turn the money cells into "US$" with three
    // decimals.
    calc::Moeda = "US$";
    calc::Precisao_Valores = 3;
    e.gera(pedido(calc::Financiamento, 28, kPV, kN, kJuros, kPMT, kFV, kCF));
    // The four money cells share the currency format, bold white centred text, and differ only in
    // fill colour.
    for (const char* celula : {"S4", "S12", "S14", "S16"}) {
        const sheet::CellFormat& f = e.formato(celula);
        EXPECT_EQ(f.numberFormat, calc::Formato_Moeda("US$", "###,###,##0.000")) << celula;
        EXPECT_TRUE(f.font.bold);
        EXPECT_EQ(f.font.color.rgb, 0xFFFFFFu);
        EXPECT_EQ(f.hAlign, sheet::HAlign::Center);
    }
    EXPECT_EQ(e.formato("S4").fill.rgb, 0x548235u);
    EXPECT_EQ(e.formato("S4").vAlign, sheet::VAlign::Center);
    EXPECT_EQ(e.formato("S12").fill.rgb, 0xFF0000u);
    EXPECT_EQ(e.formato("S14").fill.rgb, 0x00B0F0u);
    EXPECT_EQ(e.formato("S16").fill.rgb, 0xFF9900u);
    // S8 and S10 keep formats that do not take the currency; S10's comes from the template.
    EXPECT_EQ(e.formato("S8").numberFormat, "##0.000%");
    EXPECT_EQ(e.formato("S8").fill.rgb, 0xCC6600u);
    EXPECT_EQ(e.formato("S10").numberFormat, "0.0000000");  // the template's own
}

TEST_F(RelatorioTeste, DocumentPropertiesAndGeneratorLine)
{
    e.gera(pedido(calc::Financiamento, 28, kPV, kN, kJuros, kPMT, kFV, kCF));
    // Properties of the generated workbook: a fixed title, an author line carrying the program
    // version, and comments that open with the generator text.
    const sheet::DocumentProperties& d = e.wRelatorio_XLS.properties;
    EXPECT_EQ(d.title, "Análise de financiamentos e investimentos");
    EXPECT_EQ(d.author, "Gerado pelo Quantivo - versão 1.0.23");
    EXPECT_TRUE(d.comments.startsWith("Gerado pelo Quantivo.\r\nPara maiores informações sobre o Quantivo acesse o "
                                      "endereço: http"));
    EXPECT_TRUE(d.comments.contains("\r\nby Veltrin & "));
    EXPECT_TRUE(d.subject.isEmpty() && d.keywords.isEmpty() && d.company.isEmpty());
    EXPECT_TRUE(e.texto("B60").startsWith("Gerado pelo Quantivo versão 1.0.23 - by Veltrin ("));
    // B59 must carry the same user line that report::Linha_Usuario builds.
    EXPECT_EQ(e.texto("B59"), report::Linha_Usuario());
}

TEST(LinhaUsuario, NamesTheAccountByItsFullNameElseItsLogin)
{
    // The full name is the gecos field up to its first comma. A name that is empty or only spaces
    // falls back to the login, as in ",,,", "  ,Sala 3" and "".
    const struct {
        const char *gecos, *login, *nome;
    } casos[] = {
        {"Ana Souza,Sala 3,5555-1234,,", "ana", "Ana Souza"},
        {"José da Silva", "jose", "José da Silva"},
        {",,,", "ana", "ana"},
        {"  ,Sala 3", "ana", "ana"},
        {"", "root", "root"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(report::Nome_Usuario(QString::fromUtf8(c.gecos), QString::fromUtf8(c.login)),
                  QString::fromUtf8(c.nome))
            << c.gecos;
}

TEST_F(RelatorioTeste, SecondReportStartsFromTheTemplateAgain)
{
    // Code 28 marks Y47 as calculated. Code 27 then marks it as typed and leaves Y44 empty, so no
    // mark carries over from the earlier report.
    e.gera(pedido(calc::Financiamento, 28, kPV, kN, kJuros, kPMT, kFV, kCF));
    ASSERT_EQ(e.texto("Y47"), "Calculado");
    e.gera(pedido(calc::Financiamento, 27, kPV, kN, kJuros, kPMT, kFV));
    EXPECT_EQ(e.texto("Y47"), "Digitado");
    EXPECT_EQ(e.texto("Y41"), "Calculado");
    EXPECT_EQ(e.texto("Y44"), "");
    EXPECT_EQ(e.texto("B4"), "Valor financiado (PV)");
    // Returning to code 28 restores its own marks, which shows each report starts again from the
    // template.
    e.gera(pedido(calc::Financiamento, 28, kPV, kN, kJuros, kPMT, kFV, kCF));
    EXPECT_EQ(e.texto("Y41"), "Digitado");
    EXPECT_EQ(e.texto("Y44"), "Calculado");
}

TEST_F(RelatorioTeste, TemplateThatCannotBeLoadedKeepsTheEarlierReport)
{
    e.gera(pedido(calc::Financiamento, 28, kPV, kN, kJuros, kPMT, kFV, kCF));
    const QString antes = e.todoTexto();
    // Each report type is tried with a template string that cannot be decoded.
    for (uint8_t tipo : {calc::Financiamento, calc::Investimento, calc::SAC}) {
        const auto r = report::Gera_Relatorio(QStringLiteral("não é base64!"), pedido(tipo, 28, 1, 2, 3, 4, 5), nullptr,
                                              e.tbSAC, e.wBuffer_XLS, e.wRelatorio_XLS, e.wRelatorio);
        EXPECT_FALSE(r.ok);
        // The warning starts with the shared template notice and adds detail after it.
        EXPECT_TRUE(r.aviso.startsWith(report::Aviso_Template)) << r.aviso.toStdString();
        EXPECT_GT(r.aviso.size(), report::Aviso_Template.size());
        // The error code is E05 for SAC and E04 for the other types.
        EXPECT_EQ(r.erro, "Não foi possível preparar a análise dos dados.\r\nTalvez os dados não possam ser analisados ou, "
                          "então, ocorreu algum erro interno na aplicação ((entre em contato com o desenvolvedor pelo "
                          "e-mail " +
                              calc::fabricante::EmailSuporte + " e informe os dados fornecidos e o código " +
                              (tipo == calc::SAC ? "E05" : "E04") + ");");
        // A failed generation leaves the report already shown unchanged.
        EXPECT_EQ(e.todoTexto(), antes);
    }
}

TEST_F(RelatorioTeste, ExtremeValuesFillTheReport)
{
    // Values near the top of the range must still be formatted with thousands separators.
    const auto r = e.gera(pedido(calc::Financiamento, 28, 1e12, 999, 0.01, 1.0e10, 1.1e12, 0.01));
    ASSERT_TRUE(r.ok);
    EXPECT_DOUBLE_EQ(e.numero("S4"), 1e12);
    EXPECT_TRUE(e.texto("B38").contains("Serão 999 pagamentos de R$ 10.000.000.000,00"));
    // 999 months ÷ 12 = 83,25 years, shown with one decimal as 83,3.
    EXPECT_TRUE(e.texto("B38").contains("após 999 meses (83,3 anos)"));
}

// 10 000 at 200 % a month over 999 months grows beyond the largest double:
// the value cell and the sentences say so, the sum of the instalments stays a
// number.
TEST_F(RelatorioTeste, FutureValueBeyondTheLargestDoubleIsSaidInWords)
{
    const double infinito = std::numeric_limits<double>::infinity();
    // An infinite FV stands for growth beyond the largest double. S14 then shows it in words,
    // while S16 is still 20 000 × 999 = 19 980 000.
    const auto r = e.gera(pedido(calc::Financiamento, 26, 10000, 999, 200, 20000, infinito, 0));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(e.texto("S14"), QStringLiteral("mais de R$ 10³⁰⁸"));
    EXPECT_DOUBLE_EQ(e.numero("S16"), 20000.0 * 999);
    EXPECT_TRUE(e.texto("B50").endsWith(QStringLiteral("após 999 meses, será de mais de R$ 10³⁰⁸.")))
        << e.texto("B50").toStdString();
}

} // namespace
