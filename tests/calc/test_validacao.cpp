// The refusals of a calculation request and the report's number formats.
#include "calc/formatos_planilha.h"
#include "calc/validacao.h"

#include <gtest/gtest.h>

using calc::Campo;
using calc::Pedido;

namespace {

// A request of calculator `tipo` with the marks of `codigo` and the values given.
Pedido pedido(uint8_t tipo, int codigo, double pv, int n, double i, double pmt, double fv)
{
    // Each mark is set from one bit of `codigo`: 16 for PV, 8 for n, 4 for i, 2 for PMT and 1 for
    // FV. For example, 28 = 16 + 8 + 4 marks PV, n and i, leaving PMT and FV to be computed, and
    // 19 = 16 + 2 + 1 leaves n and i unknown. Marks are nonzero exactly when their bit is set.
    Pedido p;
    p.Tipo_Calculo = tipo;
    p.Codigo_Calculo = codigo;
    p.Sel_Presente = codigo & 16;
    p.Sel_Qtde = codigo & 8;
    p.Sel_Juros = codigo & 4;
    p.Sel_Parcela = codigo & 2;
    p.Sel_Futuro = codigo & 1;
    p.vPresente = pv;
    p.vQtde = n;
    p.vJuros = i;
    p.vParcela = pmt;
    p.vFuturo = fv;
    return p;
}

// Code 21 (PV, i, FV) and code 25 (PV, n, FV) share this refusal when the investment's FV does not
// exceed its PV.
const QString kFuturoMaior = QStringLiteral("O valor futuro deve ser maior que o valor presente.");
// This is the refusal for a computed n that is not above zero, expected across several codes and
// both calculators below.
const QString kQtdeNaoPositiva = QStringLiteral(
    "Verifique os valores digitados pois com os dados fornecidos foi obtido número de parcelas zero ou negativo.");

} // namespace

// Verifica_Contagem gets the number of marked values: two is refused with the message below, while
// three and five pass with recusada() false.
TEST(Validacao, FewerThanThreeMarksAreRefused)
{
    EXPECT_EQ(calc::Verifica_Contagem(2).mensagem,
              QStringLiteral("Você precisa selecionar e informar pelo menos três das informações apresentadas."));
    EXPECT_FALSE(calc::Verifica_Contagem(3).recusada());
    EXPECT_FALSE(calc::Verifica_Contagem(5).recusada());
}

// In each code case only PV and FV vary; n = 12, i = 1 and PMT = 100 are fixed by the call in the
// test.
struct CasoCodigo {
    uint8_t tipo;
    int codigo;
    double pv, fv;
    QString inicio;  // start of the expected message, empty when accepted
    // This is the field the refusal asks to be marked, Nenhum when none is.
    Campo marcar;
};

class VerificaCodigo : public testing::TestWithParam<CasoCodigo> {};

// Only the start of the message is compared, so longer texts with explanations still match. The
// mark is checked in every case, and focus is expected to stay on Nenhum for any code refusal.
TEST_P(VerificaCodigo, RefusesInOrder)
{
    const CasoCodigo c = GetParam();
    const calc::Recusa r = calc::Verifica_Codigo(pedido(c.tipo, c.codigo, c.pv, 12, 1, 100, c.fv));
    // An empty expected start means the code must be accepted.
    if (c.inicio.isEmpty()) {
        EXPECT_FALSE(r.recusada()) << r.mensagem.toStdString();
    } else {
        EXPECT_TRUE(r.mensagem.startsWith(c.inicio)) << r.mensagem.toStdString();
    }
    EXPECT_EQ(r.marcar, c.marcar);
    EXPECT_EQ(r.foco, Campo::Nenhum);
}

// Code 26 = 16 + 8 + 2 (PV, n, PMT) and 22 = 16 + 4 + 2 (PV, i, PMT) are refused only for
// calculator 3, which then marks the missing rate or period. Calculator 1 accepts both.
INSTANTIATE_TEST_SUITE_P(
    Codigos, VerificaCodigo,
    testing::Values(
        CasoCodigo{1, 19, 100, 200, QStringLiteral("Não é possível calcular o número de parcelas e a taxa de juros"),
                   Campo::Nenhum},
        CasoCodigo{3, 19, 100, 200, QStringLiteral("Não é possível calcular"), Campo::Nenhum},
        CasoCodigo{1, 31, 100, 200, QStringLiteral("Se você conhece todos os valores não há o que ser calculado."),
                   Campo::Nenhum},
        // Investment: the future value must exceed the present one for 21 and 25 ...
        CasoCodigo{3, 21, 100, 100, kFuturoMaior, Campo::Nenhum},
        CasoCodigo{3, 25, 200, 100, kFuturoMaior, Campo::Nenhum},
        CasoCodigo{3, 21, 100, 100.01, QString(), Campo::Nenhum},
        // ... which the financing does not ask.
        CasoCodigo{1, 21, 100, 100, QString(), Campo::Nenhum},
        CasoCodigo{3, 26, 100, 200,
                   QStringLiteral("Para que o cálculo possa ser efetuado é necessário informar a taxa de juros"),
                   Campo::Juros},
        CasoCodigo{3, 22, 100, 200,
                   QStringLiteral("Para que o cálculo possa ser efetuado é necessário informar o período para "
                                  "resgate."),
                   Campo::Qtde},
        CasoCodigo{1, 26, 100, 200, QString(), Campo::Nenhum}, CasoCodigo{1, 22, 100, 200, QString(), Campo::Nenhum},
        CasoCodigo{2, 28, 100, 0, QString(), Campo::Nenhum}));

// The values are all 1 because these messages depend only on the code and calculator; the texts
// keep their \r\n\r\n paragraph breaks.
TEST(Validacao, CodeMessagesAreExact)
{
    EXPECT_EQ(calc::Verifica_Codigo(pedido(1, 19, 1, 1, 1, 1, 1)).mensagem,
              QStringLiteral("Não é possível calcular o número de parcelas e a taxa de juros apenas com os dados "
                             "fornecidos.\r\n\r\nNão existe fórmula matemática conhecida que possa fazer esse cálculo, "
                             "pois, para os dados fornecidos, existem várias taxas de juros e número de parcelas que "
                             "poderiam retornar o mesmo resultado."));
    EXPECT_EQ(calc::Verifica_Codigo(pedido(1, 31, 1, 1, 1, 1, 1)).mensagem,
              QStringLiteral("Se você conhece todos os valores não há o que ser calculado.\r\n\r\nDeixe pelo menos um "
                             "dos valores sem seleção (marque apenas 3 ou 4 valores)."));
    EXPECT_EQ(calc::Verifica_Codigo(pedido(3, 26, 1, 1, 1, 1, 5)).mensagem,
              QStringLiteral("Para que o cálculo possa ser efetuado é necessário informar a taxa de juros ou "
                             "rendimento da aplicação."));
}

// Unlike the code cases, all five values vary here, because Verifica_Campos inspects each marked
// one.
struct CasoCampo {
    uint8_t tipo;
    int codigo;
    double pv;
    int n;
    double i, pmt, fv;
    QString mensagem;  // empty when accepted
    // This is the field expected to receive focus, Nenhum when the request is accepted.
    Campo foco;
};

class VerificaCampos : public testing::TestWithParam<CasoCampo> {};

// Both the message and the focus are compared whole; an accepted request must give an empty
// message and Nenhum.
TEST_P(VerificaCampos, FirstBadMarkedValue)
{
    const CasoCampo c = GetParam();
    const calc::Recusa r = calc::Verifica_Campos(pedido(c.tipo, c.codigo, c.pv, c.n, c.i, c.pmt, c.fv));
    EXPECT_EQ(r.mensagem, c.mensagem);
    EXPECT_EQ(r.foco, c.foco);
}

// Calculators 1 and 2 share this refusal for a PV of zero or below, and it also shows that PV is
// checked first.
const QString kPV = QStringLiteral(
    "Você precisa informar o valor presente (também conhecido como valor principal ou valor que será financiado).");

// Code 14 = 8 + 4 + 2 marks PMT without PV, so a PMT of 0 or -5 is refused. In code 7 = 4 + 2 + 1
// the PV of -5 and n of 0 are unmarked and so pass. With code 31 and all zeros PV is reported;
// with code 15, which leaves PV unmarked, n is reported.
INSTANTIATE_TEST_SUITE_P(
    Campos, VerificaCampos,
    testing::Values(
        CasoCampo{1, 28, 0, 24, 2, 0, 0, kPV, Campo::Presente},
        CasoCampo{2, 28, -1, 24, 2, 0, 0, kPV, Campo::Presente},
        // An investment may start from nothing, but not from a debt.
        CasoCampo{3, 28, 0, 24, 2, 0, 0, QString(), Campo::Nenhum},
        CasoCampo{3, 28, -0.01, 24, 2, 0, 0,
                  QStringLiteral("O valor do investimento inicial deve ser um número positivo."), Campo::Presente},
        CasoCampo{1, 28, 100, 0, 2, 0, 0, QStringLiteral("Você precisa informar a quantidade de parcelas."),
                  Campo::Qtde},
        CasoCampo{3, 28, 100, 0, 2, 0, 0, QStringLiteral("Você precisa informar a quantidade de parcelas."),
                  Campo::Qtde},
        CasoCampo{1, 28, 100, 12, 0, 0, 0,
                  QStringLiteral("Você precisa informar o percentual de juros que será utilizado no financiamento."),
                  Campo::Juros},
        CasoCampo{2, 28, 100, 12, 0, 0, 0,
                  QStringLiteral("Você precisa informar o percentual de juros que será utilizado no financiamento."),
                  Campo::Juros},
        CasoCampo{3, 28, 100, 12, 0, 0, 0,
                  QStringLiteral("Você precisa informar o percentual de juros que será utilizado no investimento."),
                  Campo::Juros},
        CasoCampo{1, 14, 0, 12, 1, 0, 0, QStringLiteral("Você precisa informar o valor de cada parcela."),
                  Campo::Parcela},
        CasoCampo{3, 14, 0, 12, 1, -5, 0, QStringLiteral("Você precisa informar o valor de cada parcela."),
                  Campo::Parcela},
        CasoCampo{1, 29, 100, 12, 1, 0, 0,
                  QStringLiteral("Você precisa informar o valor futuro do financiamento (ou o residual do contrato)."),
                  Campo::Futuro},
        CasoCampo{3, 15, 0, 12, 1, 10, 0,
                  QStringLiteral("Você precisa informar o valor que deseja resgatar ao final do investimento."),
                  Campo::Futuro},
        // The investment may end at zero when n, PMT or i is among the known values this way.
        CasoCampo{3, 29, 100, 12, 1, 0, 0, QString(), Campo::Nenhum},
        CasoCampo{3, 27, 100, 12, 0, 10, 0, QString(), Campo::Nenhum},
        CasoCampo{3, 23, 100, 0, 1, 10, 0, QString(), Campo::Nenhum},
        // Values that are not marked are not looked at.
        CasoCampo{1, 7, -5, 0, 1, 10, 20, QString(), Campo::Nenhum},
        // The order is PV, n, i, PMT, FV.
        CasoCampo{1, 31, 0, 0, 0, 0, 0, kPV, Campo::Presente},
        CasoCampo{1, 15, 0, 0, 0, 0, 0, QStringLiteral("Você precisa informar a quantidade de parcelas."),
                  Campo::Qtde}));

// The values are the request after solving; the code tells which of them were computed and so
// which checks apply.
struct CasoResultado {
    uint8_t tipo;
    int codigo;
    double pv;
    int n;
    double i, pmt, fv;
    QString inicio;
};

class VerificaResultados : public testing::TestWithParam<CasoResultado> {};

// A refusal is compared in full, not by its start, and an empty expectation means acceptance.
TEST_P(VerificaResultados, ComputedValuesThatMakeNoSense)
{
    const CasoResultado c = GetParam();
    const calc::Recusa r = calc::Verifica_Resultados(pedido(c.tipo, c.codigo, c.pv, c.n, c.i, c.pmt, c.fv));
    if (c.inicio.isEmpty())
        EXPECT_FALSE(r.recusada()) << r.mensagem.toStdString();
    else
        EXPECT_EQ(r.mensagem, c.inicio);
}

// Code 30 = 16 + 8 + 4 + 2 computes FV, so -14337.49 is refused. Code 29 computes PMT, so -3 is
// refused. For the investment, code 27 computes i and refuses even a rate of exactly 0, while code
// 26 in the financing accepts a computed 0 where 12 x 100 repays 1200 exactly. In the reference
// case, 528.71 is the instalment for 10000 at 2 % over 24 periods, and 16084.37 is 10000 x
// 1.02^24.
INSTANTIATE_TEST_SUITE_P(
    Resultados, VerificaResultados,
    testing::Values(
        CasoResultado{1, 25, 100, 12, -0.5, 10, 10,
                      QStringLiteral("Verifique os dados digitados pois a taxa de juros obtida para as informações "
                                     "fornecidas é uma taxa negativa.")},
        CasoResultado{1, 30, 10000, 24, 2, 1000, -14337.49,
                      QStringLiteral("Verifique os dados digitados pois o valor futuro é menor que zero.")},
        CasoResultado{1, 29, 100, 12, 1, -3, 500,
                      QStringLiteral("Verifique os dados digitados pois o valor futuro é muito elevado e isso gerou "
                                     "uma parcela negativa.")},
        CasoResultado{3, 11, 0, 12, -1, 100, 1000,
                      QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtida uma taxa "
                                     "de juros negativa.")},
        CasoResultado{3, 15, -1, 12, 1, 100, 1000,
                      QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido um "
                                     "depósito inicial negativo.")},
        CasoResultado{3, 27, 100, 12, 0, 100, 1000,
                      QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido um "
                                     "rendimento negativo.")},
        CasoResultado{3, 23, 100, 0, 1, 100, 1000,
                      QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido número "
                                     "de parcelas zero ou negativo.")},
        CasoResultado{1, 27, 100, 12, -0.1, 10, 0,
                      QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido uma taxa "
                                     "de juros negativa.")},
        CasoResultado{1, 23, 10000, -14, 2, 1000, 30000,
                      QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido número "
                                     "de parcelas zero ou negativo.")},
        CasoResultado{1, 28, 10000, 24, 2, 100, 0,
                      QStringLiteral("Verifique os valores digitados pois os dados fornecidos não são consistentes "
                                     "com um financiamento.")},
        CasoResultado{3, 14, 10000, 24, 2, 100, 0,
                      QStringLiteral("Verifique os valores digitados pois os dados fornecidos não são consistentes "
                                     "com um investimento.")},
        // Any computed n that is not above zero, in either calculator, whatever the code: the
        // consistency check alone would let (-20) x (-69) through.
        CasoResultado{1, 21, 2000, -69, 1, -20, 1000, kQtdeNaoPositiva},
        CasoResultado{1, 7, 0.01, 0, 2, 1e12, 0.01, kQtdeNaoPositiva},
        // It comes before the consistency check, which this one would fail too.
        CasoResultado{1, 22, 10000, 0, 2, 1000, 0, kQtdeNaoPositiva},
        CasoResultado{3, 7, 0.99, 0, 2, 100, 1, kQtdeNaoPositiva},
        CasoResultado{3, 21, 100, 0, 2, 0, 101, kQtdeNaoPositiva},
        // A typed n is the value checks' business, not this one's.
        CasoResultado{1, 28, 100, 0, 2, 528.71, 16084.37, QString()},
        // Computed n of one or more passes.
        CasoResultado{1, 21, 10000, 56, 2, 300, 30000, QString()},
        CasoResultado{3, 7, 18750, 23, 2, 1000, 30000, QString()},
        // The financing of the reference figures passes.
        CasoResultado{1, 28, 10000, 24, 2, 528.71, 16084.37, QString()},
        // A financing with a zero rate is only refused on the codes that compute it.
        CasoResultado{1, 26, 1200, 12, 0, 100, 0, QString()}));

// Rates are percentages compounded over 12 months.
TEST(Validacao, EquivalentRates)
{
    // (1.12^(1/12) - 1) x 100 gives about 0.948879.
    EXPECT_NEAR(calc::Juros_Mensal(12), 0.948879, 5e-7);
    // (1.01^12 - 1) x 100 gives about 12.682503.
    EXPECT_NEAR(calc::Juros_Anual(1), 12.682503, 5e-7);
    // Converting monthly and back must return the annual rate, to 1e-9.
    EXPECT_NEAR(calc::Juros_Anual(calc::Juros_Mensal(26.8)), 26.8, 1e-9);
    // A zero rate maps to exactly zero, not a rounding residue.
    EXPECT_EQ(calc::Juros_Anual(0), 0.0);
}

// Formato_Moeda builds four sections separated by ';': positive, negative with an escaped minus,
// zero shown as a dash, and text.
TEST(FormatosPlanilha, MoneyFormatEscapesTheSymbol)
{
    EXPECT_EQ(calc::Formato_Moeda(QStringLiteral("R$"), QStringLiteral("###,###,##0.00")),
              QStringLiteral("_-\\R\\$\\ * ###,###,##0.00_-;\\-\\R\\$\\ * ###,###,##0.00_-;_-\\R\\$\\ * "
                             "\"-\"??_-;_-@_-"));
    // The three-letter symbol follows the same rule, and the mask passes through unchanged in each
    // numeric section.
    EXPECT_EQ(calc::Formato_Moeda(QStringLiteral("US$"), QStringLiteral("###,###,##0")),
              QStringLiteral("_-\\U\\S\\$\\ * ###,###,##0_-;\\-\\U\\S\\$\\ * ###,###,##0_-;_-\\U\\S\\$\\ * "
                             "\"-\"??_-;_-@_-"));
    // No symbol: only the padding remains before the mask.
    EXPECT_EQ(calc::Formato_Moeda(QString(), QStringLiteral("0.0")),
              QStringLiteral("_-\\ * 0.0_-;\\-\\ * 0.0_-;_-\\ * \"-\"??_-;_-@_-"));
    // Formato_Percentual only appends a percent sign to the mask.
    EXPECT_EQ(calc::Formato_Percentual(QStringLiteral("##0.000")), QStringLiteral("##0.000%"));
    EXPECT_EQ(calc::Formato_Percentual(QStringLiteral("##0")), QStringLiteral("##0%"));
}
