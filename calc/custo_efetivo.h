#pragma once
// The real cost of a loan (CET, custo efetivo total) with the contract's
// costs: fees, financed or paid at signing; the IOF of a personal loan,
// charged on the amount financed and itself financed; and a monthly
// insurance added to every instalment.
//
// With PV the amount the borrower wants, T the fees included in the loan,
// a the additional IOF rate and d the daily one, the IOF share of the
// principal is f = a + d · Σₖ (Aₖ / P) · min(30·k, 365) over the instalments
// k = 1 … n of the schedule without extra payments, Aₖ / P being the share of
// the principal repaid in month k (1 / n for SAC, i·(1+i)^(k−1) / ((1+i)^n − 1)
// for Price), exact. The amount financed is P = (PV + T) / (1 − f) rounded
// half up to cents; the IOF is P − PV − T. The schedule (with any extra
// payments) is built on P, and the CET per month is the rate r with
// PV − fees paid at signing = Σₖ (instalmentₖ + extraₖ + insurance) / (1 + r)^k;
// per year (1 + r)^12 − 1. Without fees, IOF or insurance it is the loan's
// own rate, exactly (the whole-cent payments alone would give a hair less).
//
// A dated contract (vencimentos.h) counts calendar days instead: the IOF's
// daily part takes min(d_k, 365) for 30·k, d_k the days from the signing to
// the k-th due date; the schedule is built on P' = P · (1 + i)^(e/30)
// (saldo_pro_rata.h), the balance one month before the first due date; and
// the CET is the annual rate of the payments on their due dates over
// days / 365 (taxa_datas.h), shown a month as (1 + CET)^(1/12) − 1.
#include "vencimentos.h"
#include "cronograma.h"

#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

namespace calc {

struct Custos_Contrato {
    qint64 Tarifas = 0;              // cents
    bool Tarifas_Financiadas = true; // false: paid at signing
    bool Com_IOF = true;
    double IOF_Diario = 0.0082;      // percent a day
    double IOF_Adicional = 0.38;     // percent
    qint64 Seguro = 0;               // cents added to every instalment paid
};

// The cost field that a refusal points at.
// Presente: the loan as a whole (the amount asked for, with its rate and
// term) is out of range.
enum class Campo_Custo : quint8 { Nenhum, Tarifas, IOF_Diario, IOF_Adicional, Seguro, Presente };

struct Recusa_Custo {
    QString mensagem;  // empty: the costs can be used
    Campo_Custo foco = Campo_Custo::Nenhum;
    bool recusada() const { return !mensagem.isEmpty(); }
};

// Negative fees, insurance or IOF rates (the rates only when the IOF is
// included).
Recusa_Custo Verifica_Custos(const Custos_Contrato& custos);

// f above, as a fraction (0.0123 is 1,23 %), for the loan's n and monthly
// rate in percent; the IOF rates in percent.
// With `dias` (d_1 … d_n) the days of each instalment are those, else 30·k.
double Fracao_IOF(Sistema sistema, int parcelas, double juros_percentual, double iof_diario, double iof_adicional,
                  std::span<const int> dias = {});

// The payments of each month of `cronograma`, insurance included, as cash
// flows from the borrower: index 0 (the signing) is 0, index k month k's
// instalment + extra + seguro, in reais.
std::vector<double> Fluxos_CET(const Cronograma& cronograma, qint64 seguro);

struct Custo_Efetivo {
    Recusa_Custo recusa;          // when refused nothing below is filled
    double Fracao_IOF = 0;        // f; 0 without IOF
    qint64 Valor_Financiado = 0;  // P, cents
    qint64 IOF = 0;               // P − PV − T, cents
    qint64 Saldo_Inicial = 0;     // P', the schedule's principal (P when undated or e = 0)
    qint64 Tarifas = 0;           // all fees, financed or not, cents
    Cronograma Linhas;            // the schedule on P, with the extra payments
    qint64 Seguro_Total = 0;      // insurance times the instalments paid, cents
    double Total_Pago = 0;        // instalments, extras and insurance, reais
    double CET_Mensal = 0;        // percent a month
    double CET_Anual = 0;         // percent a year
};

// Everything above for one system. `emprestimo.Valor` is PV, the amount the
// borrower wants; its n and rate are the loan's. Refuses bad costs, an IOF
// share of 100 % or more, an amount financed or an insurance too large to
// compute, fees paid at signing that take all of PV, and a loan whose
// schedule with the insurance would leave the range of Dentro_Do_Limite
// (Texto_Grandes_Demais, on Presente). With `datas` (checked by
// Verifica_Datas) the contract is dated as above.
Custo_Efetivo Calcula_Custo_Efetivo(Sistema sistema, const Emprestimo& emprestimo, const Custos_Contrato& custos,
                                    std::span<const Amortizacao_Extra> extras = {},
                                    Modo_Extra modo = Modo_Extra::Reduzir_Prazo,
                                    const Datas_Contrato* datas = nullptr);

} // namespace calc
