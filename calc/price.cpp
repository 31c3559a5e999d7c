#include "price.h"

#include <cfloat>
#include <cmath>

namespace calc {

namespace {

// How far from a whole number (or from a half) a computed amount of cents may
// be and still count as it: a few units of the double rate's relative error.
long double Tolerancia(long double centavos)
{
    return 8 * static_cast<long double>(DBL_EPSILON) * std::fabs(centavos) + 1e-9L;
}

} // namespace

qint64 Parcela_Price(qint64 presente, int n, double juros_percentual)
{
    if (n < 1)
        return presente;
    const long double i = static_cast<long double>(juros_percentual) / 100;
    // 1 − (1 + i)^−n through expm1/log1p: no cancellation for small i · n.
    const long double fator = -std::expm1(-static_cast<long double>(n) * std::log1p(i));
    const long double exato = i == 0 ? static_cast<long double>(presente) / n : static_cast<long double>(presente) * i / fator;
    const long double piso = std::floor(exato);
    // Half a cent and more goes up; a half that the rate's representation put
    // a hair below .5 is still a half.
    return static_cast<qint64>(exato - piso >= 0.5L - Tolerancia(exato) ? piso + 1 : piso);
}

} // namespace calc
