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

qint64 Juros_Centavos(qint64 saldo, double juros_percentual)
{
    const long double exato = static_cast<long double>(saldo) * static_cast<long double>(juros_percentual) / 100;
    const long double inteiro = std::nearbyint(exato);
    if (std::fabs(exato - inteiro) <= Tolerancia(exato))
        return static_cast<qint64>(inteiro);
    return static_cast<qint64>(std::floor(exato));
}

std::vector<RegistroPrice> Monta_Tabela_Price(qint64 presente, int n, double juros_percentual)
{
    std::vector<RegistroPrice> tabela;
    if (presente <= 0 || n < 1 || !(juros_percentual > 0) || !std::isfinite(juros_percentual))
        return tabela;
    tabela.reserve(static_cast<size_t>(n));

    const qint64 pmt = Parcela_Price(presente, n, juros_percentual);
    qint64 saldo = presente;
    for (int k = 1; k <= n; ++k) {
        RegistroPrice r;
        r.Numero = k;
        r.Juros = Juros_Centavos(saldo, juros_percentual);
        if (k == n || pmt - r.Juros >= saldo) {
            // The last instalment: what is owed plus its interest.
            r.Amortizacao = saldo;
            r.Parcela = saldo + r.Juros;
            r.Saldo_Devedor = 0;
            tabela.push_back(r);
            break;
        }
        r.Parcela = pmt;
        r.Amortizacao = pmt - r.Juros;
        saldo -= r.Amortizacao;
        r.Saldo_Devedor = saldo;
        tabela.push_back(r);
    }
    return tabela;
}

} // namespace calc
