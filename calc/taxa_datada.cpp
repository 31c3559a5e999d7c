#include "taxa_datada.h"

#include "taxa_fluxo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace calc {

std::optional<double> Taxa_Datada(double resgate, std::span<const Fluxo_Datado> depositos)
{
    // Seen from the redemption, a deposit made t periods earlier is a flow
    // due at t discounted at rho with 1 + rho = 1 / (1 + g): the present
    // value problem that Taxa_Fluxo solves, with all its guarantees.
    int maior = 0;
    for (const Fluxo_Datado& d : depositos) {
        if (d.Periodos < 0 || !std::isfinite(d.Valor) || d.Valor < 0)
            return std::nullopt;
        maior = std::max(maior, d.Periodos);
    }
    std::vector<double> fluxos(static_cast<size_t>(std::max(maior, 1)) + 1, 0.0);
    for (const Fluxo_Datado& d : depositos)
        fluxos[static_cast<size_t>(d.Periodos)] += d.Valor;
    const std::optional<double> rho = Taxa_Fluxo(resgate, fluxos);
    if (!rho)
        return std::nullopt;
    const double g = -*rho / (1 + *rho);
    if (!std::isfinite(g) || !(g > -1))
        return std::nullopt;
    return g;
}

} // namespace calc
