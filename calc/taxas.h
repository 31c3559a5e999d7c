#pragma once
// The rate rules every calculation shares: the factor under every annuity
// formula, and the one conversion between a monthly rate and its yearly
// equivalent.
#include <cmath>

namespace calc {

// 1 − (1 + i)^−n, with i a fraction per period: PMT = PV · i / this. Taken
// through expm1/log1p, so that a small i · n loses nothing to cancellation
// and a large one overflows no power. In the precision of `i` (double for
// the calculators, long double for the whole-cent instalment).
template <class Real>
Real Fator_Anuidade(int n, Real i)
{
    return -std::expm1(-static_cast<Real>(n) * std::log1p(i));
}

// Equivalent rates, both in percent: a month's rate over twelve months, and
// the monthly rate that gives an annual one.
double Juros_Anual(double juros_mensal);
double Juros_Mensal(double juros_anual);

} // namespace calc
