#include "sac.h"

#include "centavos.h"

#include <cmath>

namespace calc {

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
    const double tolerancia = Tolerancia_Juros(n, pedido.vPresente, pedido.vJuros);

    // What is left after the last subtraction is rounding noise of that size:
    // the loan is paid off, so the balance shows as zero and not as -0,00.
    const double residuo = Residuo_Saldo(n, pedido.vPresente);

    double saldo = pedido.vPresente;
    for (int k = 1; k <= n; ++k) {
        RegistroSAC r;
        r.Numero = k;
        r.Juros_Parcela = Corta_Centavos(saldo * pedido.vJuros, tolerancia) / 100;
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
