#pragma once
// The range of the house loan's cent arithmetic. Every amount the schedules
// compute, and every product of an amount with a rate before it is rounded,
// stays below 10^15 cents (R$ 10 trillion): there a double still holds every
// whole cent and its fraction to far below a cent, and sums of a few thousand
// such amounts are far from the qint64 limit. Anything larger is refused.
#include <QtGlobal>

namespace calc {

inline constexpr double kLimite_Centavos_Imovel = 1e15;

// `centavos` (a value about to be rounded to whole cents) is a finite number
// in [0, 10^15).
inline bool Cabe_Centavos(double centavos)
{
    return centavos >= 0 && centavos < kLimite_Centavos_Imovel;
}

} // namespace calc
