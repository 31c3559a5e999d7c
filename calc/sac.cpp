#include "sac.h"

#include <cmath>
#include <limits>

namespace calc {

namespace {

// The interest of a month in whole cents, cut down (not rounded): the balance
// times the rate in percent, truncated, over 100. `tolerancia` is the error
// the balance may carry from the running subtractions; a product within it
// of a whole number of cents is that number.
double Juros_Centavos(double saldo, double juros_percentual, double tolerancia)
{
    const double centavos = saldo * juros_percentual;
    const double inteiro = std::nearbyint(centavos);
    // 666.666...67 x 1.5 may land a hair below 1000: that is 10,00, not 9,99.
    if (std::fabs(centavos - inteiro) <= tolerancia)
        return inteiro / 100;
    return std::trunc(centavos) / 100;
}

} // namespace

void Monta_Tabela_SAC(Pedido& pedido, TabelaSAC& tabela)
{
    tabela.clear();
    const int n = pedido.vQtde;
    if (n < 1)
        return;
    tabela.reserve(static_cast<size_t>(n));

    const double amortizacao = pedido.vPresente / n;
    // The balance after k subtractions of the amortisation differs from the
    // exact PV * (n - k) / n by at most half a rounding step of PV per
    // subtraction (plus k times the error of A, which adds up to as much).
    // Carried into the interest product, twice that bound is the tolerance
    // within which a product counts as a whole number of cents: far below any
    // real fraction of a cent for amounts people finance.
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const double tolerancia = (n + 2) * eps * std::fabs(pedido.vPresente) * std::fabs(pedido.vJuros) + 4 * eps;

    // What is left after the last subtraction is rounding noise of that size:
    // the loan is paid off, so the balance shows as zero and not as -0,00.
    const double residuo = (n + 2) * eps * std::fabs(pedido.vPresente);

    double saldo = pedido.vPresente;
    for (int k = 1; k <= n; ++k) {
        RegistroSAC r;
        r.Numero = k;
        r.Juros_Parcela = Juros_Centavos(saldo, pedido.vJuros, tolerancia);
        r.Valor = r.Juros_Parcela + amortizacao;
        r.Amortizacao = amortizacao;
        saldo -= amortizacao;
        if (k == n && std::fabs(saldo) <= residuo)
            saldo = 0;
        r.Saldo_Devedor = saldo;
        tabela.append(r);
    }
    pedido.vParcela = tabela.primeiro().Valor;
    pedido.vFuturo = tabela.ultimo().Valor;
}

} // namespace calc
