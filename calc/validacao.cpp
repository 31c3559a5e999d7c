/*
 * Runs the four refusal checks a calculation request passes through: the count of marked values,
 * the known-value code, the marked fields, then the solved results. Each check tests its
 * conditions in a fixed order and returns the first that fails, or an empty Recusa when the
 * request may go on. Every refusal is built by recusa(), which can also name the edit to focus and
 * the mark to check. The field and result checks share the message constants below, so one text
 * serves several conditions.
 */
#include "validacao.h"

#include <cmath>

namespace calc {

namespace {

bool e_investimento(const Pedido& p) { return p.Tipo_Calculo == Investimento; }
bool e_financiamento(const Pedido& p) { return p.Tipo_Calculo == Financiamento; }

// Both fields default to Nenhum, so a refusal names no edit and no mark unless the caller passes
// them.
Recusa recusa(const QString& mensagem, Campo foco = Campo::Nenhum, Campo marcar = Campo::Nenhum)
{
    return Recusa{mensagem, foco, marcar};
}

// Shared texts: the loan and investment variants are chosen by Tipo_Calculo, and kQtdeObtida
// serves both the investment and the loan branch of Verifica_Resultados.
const QString kPresente = QStringLiteral(
    "Você precisa informar o valor presente (também conhecido como valor principal ou valor que será financiado).");
const QString kPresenteInv = QStringLiteral("O valor do investimento inicial deve ser um número positivo.");
const QString kQtde = QStringLiteral("Você precisa informar a quantidade de parcelas.");
const QString kJuros = QStringLiteral("Você precisa informar o percentual de juros que será utilizado no financiamento.");
const QString kJurosInv = QStringLiteral("Você precisa informar o percentual de juros que será utilizado no investimento.");
const QString kParcela = QStringLiteral("Você precisa informar o valor de cada parcela.");
const QString kFuturo = QStringLiteral("Você precisa informar o valor futuro do financiamento (ou o residual do contrato).");
const QString kFuturoInv = QStringLiteral("Você precisa informar o valor que deseja resgatar ao final do investimento.");
const QString kQtdeObtida = QStringLiteral(
    "Verifique os valores digitados pois com os dados fornecidos foi obtido número de parcelas zero ou negativo.");

} // namespace

Recusa Verifica_Contagem(int marcados)
{
    // Any count of three or more passes here; which combination was marked is judged by
    // Verifica_Codigo.
    if (marcados < 3)
        return recusa(QStringLiteral("Você precisa selecionar e informar pelo menos três das informações apresentadas."));
    return {};
}

Recusa Verifica_Codigo(const Pedido& p)
{
    const int c = p.Codigo_Calculo;
    // Codes 19 and 31 are refused for every calculator type, before the investment-only checks.
    if (c == 19)
        return recusa(QStringLiteral(
            "Não é possível calcular o número de parcelas e a taxa de juros apenas com os dados fornecidos.\r\n\r\n"
            "Não existe fórmula matemática conhecida que possa fazer esse cálculo, pois, para os dados fornecidos, "
            "existem várias taxas de juros e número de parcelas que poderiam retornar o mesmo resultado."));
    if (c == 31)
        return recusa(QStringLiteral("Se você conhece todos os valores não há o que ser calculado.\r\n\r\n"
                                     "Deixe pelo menos um dos valores sem seleção (marque apenas 3 ou 4 valores)."));
    // Any non-investment request that is not code 19 or 31 passes.
    if (!e_investimento(p))
        return {};
    // Strictly greater: equal present and future values are refused as well.
    if ((c == 21 || c == 25) && p.vPresente >= p.vFuturo)
        return recusa(QStringLiteral("O valor futuro deve ser maior que o valor presente."));
    // These two refusals set only the mark to check, with no edit to focus.
    if (c == 26)
        return recusa(QStringLiteral("Para que o cálculo possa ser efetuado é necessário informar a taxa de juros ou "
                                     "rendimento da aplicação."),
                      Campo::Nenhum, Campo::Juros);
    if (c == 22)
        return recusa(QStringLiteral("Para que o cálculo possa ser efetuado é necessário informar o período para resgate."),
                      Campo::Nenhum, Campo::Qtde);
    return {};
}

Recusa Verifica_Campos(const Pedido& p)
{
    const bool inv = e_investimento(p);
    const bool sac = p.Tipo_Calculo == SAC;
    const int c = p.Codigo_Calculo;

    // An investment accepts a present value of zero, while the other calculators need it strictly
    // positive.
    if (p.Sel_Presente && (inv ? p.vPresente < 0 : p.vPresente <= 0))
        return recusa(inv ? kPresenteInv : kPresente, Campo::Presente);
    if (p.Sel_Qtde && p.vQtde <= 0)
        return recusa(kQtde, Campo::Qtde);
    if (p.Sel_Juros && p.vJuros <= 0)
        return recusa(inv ? kJurosInv : kJuros, Campo::Juros);
    // SAC stops here, so its instalment and future-value marks are never checked.
    if (sac)
        return {};
    if (p.Sel_Parcela && p.vParcela <= 0)
        return recusa(kParcela, Campo::Parcela);
    // For investment codes 23, 27 and 29 a marked future value of zero or less is accepted.
    if (p.Sel_Futuro && p.vFuturo <= 0 && !(inv && (c == 23 || c == 27 || c == 29)))
        return recusa(inv ? kFuturoInv : kFuturo, Campo::Futuro);
    return {};
}

Recusa Verifica_Resultados(const Pedido& p)
{
    const int c = p.Codigo_Calculo;
    const bool fin = e_financiamento(p);
    const bool inv = e_investimento(p);

    // Every condition below requires Financiamento or Investimento, so any other calculator type,
    // SAC among them, passes all of them.
    if (fin && (c == 25 || c == 26) && p.vJuros < 0)
        return recusa(QStringLiteral("Verifique os dados digitados pois a taxa de juros obtida para as informações "
                                     "fornecidas é uma taxa negativa."));
    if (fin && c == 30 && p.vFuturo < 0)
        return recusa(QStringLiteral("Verifique os dados digitados pois o valor futuro é menor que zero."));
    if (fin && c == 29 && p.vParcela < 0)
        return recusa(QStringLiteral("Verifique os dados digitados pois o valor futuro é muito elevado e isso gerou uma "
                                     "parcela negativa."));
    if (inv && c == 11 && p.vJuros < 0)
        return recusa(QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtida uma taxa de "
                                     "juros negativa."));
    if (inv && c == 15 && p.vPresente < 0)
        return recusa(QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido um depósito "
                                     "inicial negativo."));
    // Unlike code 11, code 27 refuses a computed rate of exactly zero too.
    if (inv && c == 27 && p.vJuros <= 0)
        return recusa(QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido um "
                                     "rendimento negativo."));
    // Whenever n was computed, not only for code 23: a count of instalments or
    // months that is not above zero has no meaning (code 21 with PV above FV
    // gives a negative one, code 7 with an amount below one instalment zero).
    const bool qtde_calculada = !Conhece_Valor(c, 4);
    if (inv && qtde_calculada && p.vQtde <= 0)
        return recusa(kQtdeObtida);
    if (fin && c == 27 && p.vJuros < 0)
        return recusa(QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido uma taxa de "
                                     "juros negativa."));
    if (fin && qtde_calculada && p.vQtde <= 0)
        return recusa(kQtdeObtida);

    // Over the whole term the instalments and the final value must add up to
    // at least the starting amount.
    const bool inconsistente = p.vPresente > p.vParcela * p.vQtde + p.vFuturo;
    // The same comparison serves both types and only the message differs. For example, PV 1000,
    // PMT 100, n 9 and FV 50 give 1000 > 950, which is refused.
    if (fin && inconsistente)
        return recusa(QStringLiteral("Verifique os valores digitados pois os dados fornecidos não são consistentes com "
                                     "um financiamento."));
    if (inv && inconsistente)
        return recusa(QStringLiteral("Verifique os valores digitados pois os dados fornecidos não são consistentes com "
                                     "um investimento."));
    return {};
}

QString Texto_Grandes_Demais()
{
    return QStringLiteral("Os valores informados são grandes demais para serem calculados.");
}

} // namespace calc
