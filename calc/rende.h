#pragma once
// "Quanto rende de verdade?": what each of up to four savings products leaves
// in hand on the redemption date of a plan of deposits, after IOF and income
// tax, and month by month along the way.
//
// Every deposit is followed on its own: its gross amount at the redemption
// is the deposit times the product's factor over the business days it stayed
// (poupança: over its full months from its anniversary), in full precision;
// its yield pays IOF and income tax by its own calendar days, each cut down
// to the cent (tributos_resgate.h). Per product, money is in whole cents:
//   Bruto    = the deposits' gross amounts summed, rounded half up;
//   IOF, IR  = the deposits' taxes summed;
//   Liquido  = Bruto − IOF − IR;  Ganho = Liquido − Depositado.
// Rates, in percent, where one exists:
//   Rentabilidade_Liquida: the yearly rate r at which the dated deposits grow
//     into the net amount, on calendar days / 365:
//     Liquido = sum of deposit · (1 + r)^(calendar days it stayed / 365);
//   Rentabilidade_Real: (1 + r) / (1 + IPCA) − 1;
//   Equivale_CDI: the p with which a product at p % of the CDI, free of IOF,
//     income tax and fees, on the same deposits and the same business days,
//     ends with exactly this net amount: sum of deposit · (1 + p · CDI_Diario)^
//     (business days it stayed) = Liquido. So an LCI without custody fee is
//     worth its own rate (to the rounding of its net amount to the cent), and
//     a CDB less than its rate by what its taxes take; none when the CDI is 0
//     or no deposit stayed a business day.
// Each month row is the same calculation with the redemption on that date:
// one row on every monthly date of the plan after the start
// (Data_Resgate(inicio, k), k >= 1) that falls before the redemption, and
// the redemption itself as the last row, which equals the summary.
//
// The cost is linear in the rows times the deposits (one look-up and a few
// operations each, never a walk over days per deposit) plus the days of the
// plan once.
#include "rende_entrada.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace calc {

// The plan redeemed on `Data`: what had been deposited before that day, its
// gross amount, its taxes and what is left, all in cents.
struct Mes_Rende {
    QDate Data;
    qint64 Depositado = 0;
    qint64 Bruto = 0;
    qint64 IOF = 0;
    qint64 IR = 0;
    qint64 Liquido = 0;
    qint64 Imposto() const { return IOF + IR; }  // the tax if redeemed that day
};

struct Resultado_Produto {
    int Posicao = 0;  // 0..3: the product's combo box
    Produto_Plano Produto;
    std::vector<Mes_Rende> Meses;  // never empty; the last one is the redemption
    std::optional<double> Rentabilidade_Liquida;  // % a year
    std::optional<double> Rentabilidade_Real;     // % a year
    std::optional<double> Equivale_CDI;           // % of the CDI

    // The summary: the plan redeemed on the redemption date.
    const Mes_Rende& Resgate() const { return Meses.back(); }
    qint64 Ganho() const { return Resgate().Liquido - Resgate().Depositado; }
};

struct Resultado_Rende {
    Recusa_Rende recusa;  // when refused nothing below is filled
    std::vector<Resultado_Produto> Produtos;  // the chosen products, in combo order
    std::vector<int> Melhores;  // indices into Produtos of the largest net amount (ties: all of them)
    qint64 Vantagem = 0;  // the largest net amount minus the next smaller one, cents (0 with one product or all tied)
    QString Frase;        // the sentence naming the product that leaves most in hand
};

// The comparison, after Verifica_Rende; a plan it refuses comes back with
// that refusal. Also refused: a product whose gross amount would pass
// 2^53 cents (the whole cents a double holds exactly), pointing at its rate
// (at the TR for poupança).
Resultado_Rende Calcula_Rende(const Entrada_Rende& e);

// The product as the sentence and the report name it: "Poupança",
// "CDB/RDB/LC a 110,000% do CDI", "LCI/LCA a 92,000% do CDI",
// "Prefixado a 12,000% ao ano", "IPCA + 6,000% ao ano",
// "Tesouro Selic + 0,100% ao ano" (percentages by Ret_PER).
QString Descricao_Produto(const Produto_Plano& p);

// The row titles of the summary table, in order.
QStringList Linhas_Resumo_Rende();

// The text of row `linha` (0..8, the order above) of a product's column:
// money by Ret_VLR, rates by Ret_PER, "—" for a rate that does not exist.
QString Texto_Resumo_Rende(const Resultado_Produto& r, int linha);

} // namespace calc
