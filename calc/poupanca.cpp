/*
 * Computes poupança's monthly rate from the Selic and the TR, and the date from which a deposit
 * starts earning.
 */
#include "poupanca.h"

#include <cmath>

namespace calc {

double Taxa_Poupanca(double selic_anual, double tr_mensal)
{
    const double tr = tr_mensal / 100;
    if (selic_anual > 8.5)
        return tr + 0.005 + tr * 0.005;
    // (1 + 0,7 · Selic)^(1/12) − 1 through logarithms, exact for small rates.
    const double juros = std::expm1(std::log1p(0.7 * selic_anual / 100) / 12);
    return tr + juros + tr * juros;
}

QDate Aniversario_Poupanca(const QDate& deposito)
{
    if (deposito.day() < 29)
        return deposito;
    // A deposit on the 30th of January starts earning on the 1st of February.
    return QDate(deposito.year(), deposito.month(), 1).addMonths(1);
}

} // namespace calc
