#pragma once
// A house loan under Price and SAC side by side: both schedules
// (imovel_cronograma.h), what each costs in all, its CET by calendar days,
// the income it needs and the most the typed income can borrow
// (imovel_renda.h). The screen, the chart, the report and the CSV all read
// this one result; imovel_resumo.h turns it into rows and texts.
#include "cronograma.h"
#include "imovel_cronograma.h"
#include "imovel_dados.h"

#include <QtGlobal>

namespace calc {

// What one system asks of the borrower, in cents (rates in percent).
struct Resumo_Imovel {
    int Parcelas = 0;                 // instalments paid
    qint64 Valor_Financiado = 0;      // PV
    qint64 Primeiro_Encargo = 0;
    qint64 Ultimo_Encargo = 0;
    qint64 Total_Juros = 0;
    qint64 Total_Correcao = 0;        // the TR added to the balance
    qint64 Total_Seguros_Taxas = 0;   // MIP, DFI and fees
    qint64 Total_Extras = 0;          // extra payments made
    qint64 Total_Pago = 0;            // charges and extra payments
    double CET_Mensal = 0;            // (1 + CET a year)^(1/12) − 1
    double CET_Anual = 0;
    qint64 Renda_Minima = 0;          // first charge ÷ share of the income, rounded up
    qint64 Valor_Maximo = 0;          // the most the typed income can borrow, at most PV
    bool Renda_Suficiente = false;    // the first charge fits the typed income
};

struct Financiamento_Imovel {
    Recusa_Imovel recusa;             // when refused nothing below is filled
    Dados_Imovel dados;               // as asked for
    qint64 Valor_Financiado = 0;      // PV
    double Juros_Mensal = 0;          // i, percent a month
    qint64 Limite_Encargo = 0;        // renda × comprometimento, cut down to the cent
    Cronograma_Imovel price;
    Cronograma_Imovel sac;
    Resumo_Imovel resumo_price;
    Resumo_Imovel resumo_sac;

    const Cronograma_Imovel& Linhas(Sistema s) const { return s == Sistema::Price ? price : sac; }
    const Resumo_Imovel& Resumo(Sistema s) const { return s == Sistema::Price ? resumo_price : resumo_sac; }
    bool Com_Extras() const;          // an extra payment was made in either schedule
};

// Everything above for the request. Refuses what Verifica_Imovel refuses,
// and with "Os valores informados são grandes demais para serem calculados."
// any request whose amounts would leave the range of imovel_limites.h.
//
// The CET: the annual rate at which the charges and extra payments, each on
// its due date, are worth PV on the signing date over calendar days / 365;
// monthly (1 + CET)^(1/12) − 1. Without TR, insurance or fee it is the
// contract's own rate (the whole-cent payments alone would give a hair less).
Financiamento_Imovel Calcula_Imovel(const Dados_Imovel& dados);

} // namespace calc
