#include "taxa_fluxo.h"

#include <cmath>

namespace calc {

namespace {

// Σ fluxos[t] · x^t by Horner's rule: the value today at x = 1 / (1 + r).
double Valor_Hoje(std::span<const double> fluxos, double x)
{
    double v = 0;
    for (size_t t = fluxos.size(); t-- > 0;)
        v = v * x + fluxos[t];
    return v;
}

} // namespace

std::optional<double> Taxa_Fluxo(double valor_hoje, std::span<const double> fluxos)
{
    if (fluxos.size() < 2 || !std::isfinite(valor_hoje) || !std::isfinite(fluxos[0]))
        return std::nullopt;
    bool algum_positivo = false;
    for (size_t t = 1; t < fluxos.size(); ++t) {
        if (!std::isfinite(fluxos[t]) || fluxos[t] < 0)
            return std::nullopt;
        algum_positivo = algum_positivo || fluxos[t] > 0;
    }
    if (!algum_positivo || !(valor_hoje > fluxos[0]))
        return std::nullopt;

    // In x = 1 / (1 + r) the value today is a polynomial with non-negative
    // coefficients: it grows strictly from fluxos[0] at x = 0. Bracket the
    // root, doubling from x = 1 (r = 0), then halve the bracket until its
    // ends are neighbouring doubles: bisection cannot fail to converge.
    double baixo = 0, alto = 1;
    while (Valor_Hoje(fluxos, alto) < valor_hoje) {
        baixo = alto;
        alto *= 2;
        if (!std::isfinite(alto))
            return std::nullopt;
    }
    for (int passo = 0; passo < 2200; ++passo) {
        const double meio = baixo + (alto - baixo) / 2;
        if (meio <= baixo || meio >= alto)
            break;
        if (Valor_Hoje(fluxos, meio) < valor_hoje)
            baixo = meio;
        else
            alto = meio;
    }
    const double r = 1 / alto - 1;
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

} // namespace calc
