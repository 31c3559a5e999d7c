#pragma once
// The daily factor of each fixed-income product, applied on every business
// day from a deposit's day (included) to the redemption's (excluded):
//   % of the CDI:       1 + p · ((1 + CDI)^(1/252) − 1), p as a fraction;
//   Prefixado:          (1 + a)^(1/252);
//   IPCA + x:           ((1 + x)(1 + IPCA))^(1/252);
//   Tesouro Selic + x:  ((1 + Selic)(1 + x))^(1/252);
// times (1 − c)^(1/252) for a custody fee of c a year. The indices are
// constant over the plan, so the factor of n business days is the daily one
// to the n-th power; it is kept as a logarithm, which gives that power as
// exp(n · ln f) to a few units of the last place for any n, where a running
// product would gather one rounding per day.
#include "rende_entrada.h"

#include <vector>

namespace calc {

// (1 + CDI)^(1/252) − 1 for the CDI in percent a year: the CDI of one
// business day, as a fraction.
double CDI_Diario(double cdi_anual);

// ln of the daily factor of `produto` (not poupança) with its custody fee;
// rates in percent as typed.
double Log_Fator_Diario(const Produto_Plano& produto, const Indices_Rende& indices);

// The factor of n business days, for n = 0 .. dias: entry n is
// exp(n · log_fator). A deposit's growth to any later date is one look-up.
std::vector<double> Fatores_Acumulados(double log_fator, int dias);

} // namespace calc
