#include "taxa_datas.h"

#include "newton_cercado.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace calc {

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kAno = 365.0;

// The positive payments, divided by the largest, with their times in years.
struct Fluxos {
    std::vector<double> g;
    std::vector<double> t;
    double t_min = 0, t_max = 0;
    double ln_alvo = 0;  // ln(valor_hoje / largest payment)
};

struct Valor {
    double f;   // ln(present value) − ln(target): falls as x grows
    double df;  // minus the mean time weighted by present value
};

Valor avalia(const Fluxos& fl, double x)
{
    // Factored by e^(−x·t_min) when x >= 0, by e^(−x·t_max) when x < 0, so
    // every remaining factor e^(−x·(t − t₀)) is at most 1.
    const double t0 = x >= 0 ? fl.t_min : fl.t_max;
    double s = 0, st = 0;
    for (size_t j = 0; j < fl.g.size(); ++j) {
        const double w = fl.g[j] * std::exp(-x * (fl.t[j] - t0));
        s += w;
        st += w * fl.t[j];
    }
    return {-x * t0 + std::log(s) - fl.ln_alvo, -st / s};
}

} // namespace

std::optional<double> Taxa_Anual_Datas(double valor_hoje, std::span<const double> fluxos, std::span<const int> dias)
{
    if (fluxos.size() != dias.size() || fluxos.empty() || !std::isfinite(valor_hoje) || !(valor_hoje > 0))
        return std::nullopt;
    double maior = 0;
    for (size_t j = 0; j < fluxos.size(); ++j) {
        if (!std::isfinite(fluxos[j]) || fluxos[j] < 0 || dias[j] <= 0)
            return std::nullopt;
        maior = std::max(maior, fluxos[j]);
    }
    if (!(maior > 0))
        return std::nullopt;

    Fluxos fl;
    fl.g.reserve(fluxos.size());
    fl.t.reserve(fluxos.size());
    double soma = 0, soma_t = 0, soma_bruta = 0;
    for (size_t j = 0; j < fluxos.size(); ++j) {
        soma_bruta += fluxos[j];
        const double g = fluxos[j] / maior;
        if (!(g > 0))
            continue;
        const double t = dias[j] / kAno;
        fl.g.push_back(g);
        fl.t.push_back(t);
        soma += g;
        soma_t += g * t;
    }
    // Payments that add up to the value exactly charge no interest.
    if (soma_bruta == valor_hoje)
        return 0.0;
    fl.t_min = *std::min_element(fl.t.begin(), fl.t.end());
    fl.t_max = *std::max_element(fl.t.begin(), fl.t.end());
    fl.ln_alvo = std::log(valor_hoje) - std::log(maior);

    // The present value at x lies between soma·e^(−x·t_max) and
    // soma·e^(−x·t_min): the root is between c / t_max and c / t_min, on the
    // side of 0 of c = ln(soma) − ln_alvo.
    const double c = std::log(soma) - fl.ln_alvo;
    if (c == 0)
        return 0.0;
    double lo = std::min(c / fl.t_max, c / fl.t_min), hi = std::max(c / fl.t_max, c / fl.t_min);
    const double folga = 1e-9 * (hi - lo) + 8 * kEps * std::max(std::abs(lo), std::abs(hi)) + 1e-300;
    if (c > 0) {
        lo = std::max(lo - folga, 0.0);
        hi += folga;
    } else {
        lo -= folga;
        hi = std::min(hi + folga, 0.0);
    }

    // Newton from the tangent at x = 0, left of the root.
    const double x = Newton_Cercado(
        [&](double t) {
            const Valor v = avalia(fl, t);
            return std::pair{v.f, v.df};
        },
        c / (soma_t / soma), lo, hi);
    const double r = std::expm1(x);
    if (!std::isfinite(r) || !(r > -1))
        return std::nullopt;
    return r;
}

} // namespace calc
