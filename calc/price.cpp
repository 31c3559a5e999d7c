/*
 * Computes a Price loan's fixed instalment in long double and rounds it to cents only once.
 */
#include "price.h"

#include "centavos.h"
#include "taxas.h"

namespace calc {

qint64 Parcela_Price(qint64 presente, int n, double juros_percentual)
{
    // A term below one month returns the whole amount unchanged.
    if (n < 1)
        return presente;
    const long double i = static_cast<long double>(juros_percentual) / 100;
    const long double exato = i == 0 ? static_cast<long double>(presente) / n
                                     : static_cast<long double>(presente) * i / Fator_Anuidade(n, i);
    return Arredonda_Centavos(exato);
}

} // namespace calc
