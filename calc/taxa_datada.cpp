#include "taxa_datada.h"

#include "newton_cercado.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace calc {

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// The deposits that stay at least a period, by period and logarithm of the
// amount, and the logarithm of what they must grow into.
struct Problema {
    std::vector<double> periodos;
    std::vector<double> ln_valor;
    double ln_alvo = 0;
};

struct Valor {
    double g;   // ln(sum of valor · e^(x · periodos)) - ln_alvo: rises with x, convex
    double dg;  // its slope: the mean period weighted by the grown amounts
};

Valor avalia(const Problema& p, double x)
{
    // Log-sum-exp around the largest term, so no exponential overflows.
    double maior = -std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < p.periodos.size(); ++k)
        maior = std::max(maior, x * p.periodos[k] + p.ln_valor[k]);
    double soma = 0, soma_t = 0;
    for (size_t k = 0; k < p.periodos.size(); ++k) {
        const double w = std::exp(x * p.periodos[k] + p.ln_valor[k] - maior);
        soma += w;
        soma_t += w * p.periodos[k];
    }
    return {maior + std::log(soma) - p.ln_alvo, soma_t / soma};
}

} // namespace

std::optional<double> Taxa_Datada(double resgate, std::span<const Fluxo_Datado> depositos)
{
    if (!std::isfinite(resgate))
        return std::nullopt;
    // Deposits of period 0 are redeemed as they were: they come off the target.
    Problema p;
    double parados = 0, soma = 0, soma_t = 0;
    int primeiro = 0, ultimo = 0;
    for (const Fluxo_Datado& d : depositos) {
        if (d.Periodos < 0 || !std::isfinite(d.Valor) || d.Valor < 0)
            return std::nullopt;
        if (d.Valor == 0)
            continue;
        if (d.Periodos == 0) {
            parados += d.Valor;
            continue;
        }
        primeiro = primeiro == 0 ? d.Periodos : std::min(primeiro, d.Periodos);
        ultimo = std::max(ultimo, d.Periodos);
        p.periodos.push_back(d.Periodos);
        p.ln_valor.push_back(std::log(d.Valor));
        soma += d.Valor;
        soma_t += d.Valor * d.Periodos;
    }
    const double alvo = resgate - parados;
    if (p.periodos.empty() || !(alvo > 0))
        return std::nullopt;
    p.ln_alvo = std::log(alvo);
    if (soma == alvo)
        return 0.0;

    // With c = ln(alvo / soma), x = ln(1 + g) lies between c / ultimo and
    // c / primeiro (every deposit grows between e^(x primeiro) and
    // e^(x ultimo)), widened a little against rounding.
    const double c = p.ln_alvo - std::log(soma);
    double lo = std::min(c / ultimo, c / primeiro), hi = std::max(c / ultimo, c / primeiro);
    const double folga = 1e-9 * (hi - lo) + 8 * kEps * std::max(std::abs(lo), std::abs(hi)) + 1e-300;
    lo -= folga;
    hi += folga;

    // The tangent at x = 0 lies below the convex function, so its root
    // c / (mean period) is at or right of the answer; Newton's method from
    // there descends to it without passing it (solved as the falling -g).
    const double x = Newton_Cercado(
        [&](double t) {
            const Valor v = avalia(p, t);
            return std::pair{-v.g, -v.dg};
        },
        c / (soma_t / soma), lo, hi);
    const double g = std::expm1(x);
    if (!std::isfinite(g) || !(g > -1))
        return std::nullopt;
    return g;
}

} // namespace calc
