// The compound-interest financing report: labels, observations, entry marks
// and values by known-value code.
#include "calc/calculo_core.h"
#include "calc/formatacao.h"
#include "relatorio_conteudo.h"
#include <cmath>

namespace report {

namespace {

// Codes with four known values: a balance is due at the end and no
// coefficient is shown.
bool quatroConhecidos(int codigo)
{
    // Used four ways: it zeroes the coefficient before the texts are built, picks the (SD) label
    // for FV and the past-tense PV label, selects the observation branch, and clears the Y44 mark.
    // Codes 29 and 30 form a subgroup with texts of their own and keep the future-tense PV label.
    return codigo == 15 || codigo == 23 || codigo == 27 || codigo == 29 || codigo == 30;
}

// Cell of the calculation workbook holding the unrounded number of
// instalments, for the codes that compute it (the row the solver read n
// from); 0 for the others.
int linhaParcelasReais(int codigo)
{
    // Only codes 7, 21, 22 and 23 get a row. Code 23 is also a four-known code, so it can receive
    // both the balance texts and the real-count note.
    if (codigo != 7 && codigo != 21 && codigo != 22 && codigo != 23)
        return 0;
    const std::optional<calc::Linhas_Caso> linhas = calc::Linhas_Do_Caso(codigo, calc::Financiamento);
    // The sign of Qtde is dropped. A case without rows yields 0, which observacoes reads as no
    // note.
    return linhas ? std::abs(linhas->Qtde) : 0;
}

// Shared by the codes outside quatroConhecidos and by 29 and 30. Codes 15, 23 and 27 get a
// past-tense variant instead.
const QString kObsA3 = QStringLiteral(
    "(PV) é o valor que será financiado.\r\nSe houver algum valor de entrada representa o valor líquido financiado "
    "(o valor total menos o valor da entrada).");

// Fills the eight texts of c.obs. C, E and H are the same for every code; A, B, D, F and G come
// from one of three branches, and B may then get a note appended.
void observacoes(Contexto& c, const Insercoes& t)
{
    const int codigo = c.pedido.Codigo_Calculo;
    Observacoes& o = c.obs;
    o[C] = "(i) é a taxa mensal de juros utilizada no seu financiamento.\r\nUma taxa mensal de juros " + t.I +
           " (a.m.) equivale a uma taxa anual de " + t.IA + " (a.a.).";
    o[E] = "(PMT) é o valor de cada parcela.\r\nMensalmente você deverá pagar " + t.PMT +
           " (pode incidir juros ou multas no caso de atrasos).";
    o[H] = kObsFinanciamento;

    if (!quatroConhecidos(codigo)) {
        o[A] = kObsA3;
        o[B] = "(n) é a quantidade de parcelas do financiamento ou o prazo para quitação do financiamento em uma "
               "parcela única.\r\nSerão " +
               t.N + " pagamentos de " + t.PMT + " ou um pagamento único, após " + t.N + " meses" + t.ANOS +
               ", no valor de " + t.FV + " (se houver essa possibilidade).";
        o[D] = "(CF) O coeficiente de financiamento é um fator que, ao multiplicar pelo valor que será financiado, "
               "fornecerá o valor de cada parcela.\r\nO fator " +
               t.CF + " é válido apenas para financiamentos com juros de " + t.I + " ao mês e pagamento em " + t.N +
               " parcelas.";
        o[F] = "(FV) é o valor futuro do financiamento.\r\nO valor da sua dívida, se for possível fazer um pagamento "
               "único total após " +
               t.N + " meses, será de " + t.FV + ".";
        o[G] = QStringLiteral("(ΣPMT) representa a soma das parcelas mensais.\r\nEsse valor é inferior ao valor "
                              "futuro (FV) pois, pagando mensalmente, o valor de juros cobrados será menor que no "
                              "pagamento único.");
    } else if (codigo == 29 || codigo == 30) {
        o[A] = kObsA3;
        o[B] = "(n) é a quantidade de parcelas do financiamento (e o prazo para quitação do saldo do "
               "financiamento).\r\nSerão " +
               t.N + " pagamentos de " + t.PMT + " (com a última parcela deverá ser pago o saldo de " + t.FV + ").";
        // Code 29 explains the missing coefficient by the final payment the user chose; code 30
        // explains it by a payment too small for the rate and term.
        o[D] = codigo == 29
                   ? "(CF) Não é possível calcular o coeficiente de financiamento pois você informou que, ao final do "
                     "contrato, pagará uma parcela de " +
                         t.FV + " e, assim, o valor da parcela mensal foi reduzido."
                   : "(CF) Não é possível calcular o coeficiente de financiamento pois você forneceu um valor de "
                     "parcela inferior ao necessário e, assim, ficará um saldo de " +
                         t.FV + " que deverá ser pago no final do financiamento.";
        o[F] = "(SD) é o saldo que deverá ser pago ao final do financiamento pois uma parcela de " + t.PMT +
               " é inferior a necessária para a taxa de juros e período informado e, por isso, após " + t.N +
               " meses deverá ser efetuado um pagamento final de " + t.FV + ".";
        o[G] = QStringLiteral("(ΣPMT) representa a soma das parcelas mensais.");
    } else {  // 15, 23, 27
        o[A] = QStringLiteral(
            "(PV) é o valor que foi financiado.\r\nSe houver algum valor de entrada representa o valor líquido "
            "financiado (o valor total menos o valor da entrada).");
        o[B] = "(n) é a quantidade de parcelas do financiamento.\r\nSerão " + t.N + " pagamentos de " + t.PMT + ".";
        o[D] = "(CF) Não é possível calcular o coeficiente de financiamento pois você informou que, ao final do "
               "contrato, pagará uma parcela de " +
               t.FV + " e, por isso, o valor da parcela mensal foi reduzido.";
        o[F] = QStringLiteral("(SD) é o saldo que deverá ser pago no final do financiamento.");
        o[G] = QStringLiteral("(ΣPMT) representa a soma das parcelas mensais.");
    }

    // The solver rounded a computed number of instalments up; tell the real one.
    if (const int linha = linhaParcelasReais(codigo)) {
        // linhaParcelasReais gives 0 outside its four codes, so the outer if skips them. With a
        // real count of 35.4 read from the core and vQtde 36, the note is appended. A real count
        // at or above vQtde, or an unreadable cell, adds nothing.
        if (const auto real = Le_Core(c.core, linha); real && std::abs(*real) < c.pedido.vQtde)
            o[B] += "\r\nO número real de parcelas é " + calc::Formata_Numero(std::abs(*real), "#,##0.000000") +
                    " mas ele foi ajustado para " + t.N + ".";
    }
}

} // namespace

void Relatorio_Financiamento(Contexto& c)
{
    const int codigo = c.pedido.Codigo_Calculo;
    const bool quatro = quatroConhecidos(codigo);
    // A copy, so zeroing the coefficient for four-known codes leaves c.pedido as given. Insercoes
    // and the values below read the copy, so CF formats as zero and VFATOR falls to
    // kVerObservacoes.
    calc::Pedido p = c.pedido;
    if (quatro)
        p.vCoeficiente = 0;
    const Insercoes t(p);

    c.texto("TITULO", QStringLiteral("Cálculo financiamento (Juros compostos)"));
    // The past-tense label goes only to codes 15, 23 and 27.
    c.texto("PV", quatro && codigo != 29 && codigo != 30 ? QStringLiteral("Valor financiado (PV)")
                                                         : QStringLiteral("Valor que será financiado (PV)"));
    c.texto("N", QStringLiteral("Quantidade de parcelas mensais (n)"));
    c.texto("I", QStringLiteral("Taxa mensal de juros (i)"));
    c.texto("PMT", QStringLiteral("Valor de cada parcela (PMT)"));
    c.texto("FV", quatro ? QStringLiteral("Saldo a pagar no final do contrato (SD)") : QStringLiteral("Valor futuro (FV)"));
    c.texto("SPMT", QStringLiteral("Soma das parcelas mensais (ΣPMT)"));
    c.texto("FATOR", QStringLiteral("Coeficiente de financiamento (CF)"));

    observacoes(c, t);

    // Entry marks: the values not typed were computed.
    struct Marca {
        int posicao;  // in the known-value code: 5 PV, 4 n, 3 i, 2 PMT, 1 FV
        const char* celula;
    };
    // Each value that Conhece_Valor reports as not given for this code gets the Calculado mark in
    // its row's cell. The given ones are left as the template has them.
    for (const Marca& m : {Marca{5, "Y35"}, Marca{4, "Y38"}, Marca{3, "Y41"}, Marca{2, "Y47"}, Marca{1, "Y50"}})
        if (!calc::Conhece_Valor(codigo, m.posicao))
            c.escreve(m.celula, kCalculado);
    // Y53 is marked Calculado for every code.
    c.escreve("Y53", kCalculado);
    if (quatro)
        c.escreve("Y44", {});

    c.valor("VPV", p.vPresente);
    c.valor("VN", static_cast<double>(p.vQtde));
    // The rate is kept in percent, so 1.5 becomes 0.015 for the cell's percent format.
    c.valor("VI", p.vJuros / 100.0);
    c.valor("VPMT", p.vParcela);
    // Written through dinheiro, since a future value beyond the largest double must go in as text.
    c.dinheiro("VFV", p.vFuturo);
    // A zero or negative coefficient shows the see-observations text. This includes the zeroed
    // coefficient of every four-known code.
    c.valor("VFATOR", p.vCoeficiente > 0 ? sheet::Value(p.vCoeficiente) : sheet::Value(kVerObservacoes));
}

} // namespace report
