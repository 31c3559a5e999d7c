#include "centavos.h"

#include <cmath>
#include <limits>

namespace calc {

namespace {
constexpr double eps = std::numeric_limits<double>::epsilon();
} // namespace

double Tolerancia_Juros(int operacoes, double valor, double juros_percentual)
{
    // Each subtraction leaves at most half a rounding step of `valor`;
    // carried into the product with the rate, twice that bound.
    return (operacoes + 2) * eps * std::fabs(valor) * std::fabs(juros_percentual) + 4 * eps;
}

double Residuo_Saldo(int operacoes, double valor)
{
    return (operacoes + 2) * eps * std::fabs(valor);
}

double detalhe::Corta_Centavos_Geral(double centavos, double tolerancia)
{
    const double inteiro = std::nearbyint(centavos);
    // 666.666...67 x 1.5 may land a hair below 1000: that is 10,00, not 9,99.
    if (std::fabs(centavos - inteiro) <= tolerancia)
        return inteiro;
    return std::trunc(centavos);
}

qint64 Arredonda_Centavos(long double centavos)
{
    const long double tolerancia = 8 * static_cast<long double>(eps) * std::fabs(centavos) + 1e-9L;
    const long double piso = std::floor(centavos);
    return static_cast<qint64>(centavos - piso >= 0.5L - tolerancia ? piso + 1 : piso);
}

} // namespace calc
