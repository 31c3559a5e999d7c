#pragma once
// The fixed instalment of a Price loan, in whole cents: PMT = PV · i /
// (1 − (1 + i)^−n), rounded half up. The schedule built on it is
// Monta_Cronograma's (cronograma.h).
#include <QtGlobal>

namespace calc {

// PMT in cents, rounded half up, for PV `presente` cents, `n` ≥ 1 months and
// the monthly rate `juros_percentual` (≥ 0, in percent: 2.0 is 2 %):
// presente · i / (1 − (1 + i)^−n), or presente / n at a zero rate.
qint64 Parcela_Price(qint64 presente, int n, double juros_percentual);

} // namespace calc
