#pragma once
// What a borrower types for a house loan, the amount it finances and the
// checks that refuse a request, each refusal naming the field it concerns.
//
// Money is whole cents; rates are doubles in percent (9.5 is 9,5 %). The
// interest is the effective annual rate banks announce; the schedules run on
// its monthly equivalent i = (1 + a)^(1/12) − 1.
#include "cronograma.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace calc {

struct Dados_Imovel {
    qint64 Imovel = 0;            // the property's price
    qint64 Entrada = 0;           // down payment
    qint64 FGTS = 0;              // FGTS used in the down payment
    int Prazo = 0;                // months, 1 … 420
    double Juros_Anual = 0;       // effective, percent a year
    double TR = 0;                // correction of the balance, percent a month
    double MIP = 0;               // life insurance, percent a month on the corrected balance
    double DFI = 0;               // property insurance, percent a month on the property's price
    qint64 Taxa_Adm = 0;          // administration fee, each month
    qint64 Renda = 0;             // the family's monthly income
    double Comprometimento = 30;  // the share of the income the first charge may take, percent
    QDate Contrato;               // signing date
    QDate Primeiro_Vencimento;    // first due date
    std::vector<Amortizacao_Extra> Extras;
    Modo_Extra Modo = Modo_Extra::Reduzir_Prazo;
};

inline constexpr int kPrazo_Maximo_Imovel = 420;

// The field a refusal points at.
enum class Campo_Imovel : quint8 {
    Nenhum, Imovel, Entrada, FGTS, Prazo, Juros, TR, MIP, DFI, Taxa_Adm, Renda, Comprometimento,
    Contrato, Primeiro_Vencimento
};

struct Recusa_Imovel {
    QString mensagem;  // empty: the request may be calculated
    Campo_Imovel foco = Campo_Imovel::Nenhum;
    bool recusada() const { return !mensagem.isEmpty(); }
};

// The refusal of amounts that the schedules cannot hold in whole cents.
Recusa_Imovel Recusa_Grande_Demais(Campo_Imovel foco = Campo_Imovel::Imovel);

// PV = imóvel − entrada − FGTS, in cents (may be <= 0 for a request that
// Verifica_Imovel refuses).
qint64 Valor_Financiado_Imovel(const Dados_Imovel& dados);

// i = (1 + a)^(1/12) − 1 for `juros_anual` a in percent, in percent a month.
double Juros_Mensal_Imovel(double juros_anual);

// Every field in the screen's order: the price above zero; the down payment
// and the FGTS not negative and, together, below the price (PV > 0); the term
// 1 … 420; the annual interest above zero; TR, insurance rates and fee not
// negative; the income above zero and the share of it in (0, 100]; the dates
// (valid, the first due date after the signing and at most 12 months after
// it). The extra payments are checked one by one when typed (Verifica_Extra);
// a payment that does not fit the term is not made.
Recusa_Imovel Verifica_Imovel(const Dados_Imovel& dados);

} // namespace calc
