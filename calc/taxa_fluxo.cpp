#include "taxa_fluxo.h"

#include "newton_cercado.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace calc {

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// The flows from period 1 on, divided by the largest of them, so that every
// sum below stays between the smallest flow and the number of periods, and
// laid out for the way they are summed on the root's side of 0. `primeiro` and `ultimo` are the
// first and the last period with a positive flow; `ln_alvo` is the logarithm
// of the value they must be worth today, on the same scale.
//
// The present value at x = ln(1 + r) is factored so that every power in the
// sums is a discount factor no greater than 1: by v^primeiro with v = e^-x
// when x >= 0 (flow of period t at power t - primeiro), by w^-ultimo with
// w = e^x when x < 0 (at power ultimo - t). The leading flow of each sum is
// then taken at power 0, so the sum never underflows either.
struct Fluxos {
    int primeiro = 0;
    int ultimo = 0;
    bool descontando = true; // the root, and so every step, at x >= 0: sums in v; otherwise in w
    int potencias = 0; // powers 0 .. potencias-1, a multiple of 4 (zeros pad the top)
    double ln_alvo = 0;
    // g at power k, then t g at power k.
    std::vector<double> g_tg;
};

struct Valor {
    double f;  // ln(present value) - ln(target): falls as x grows
    double df; // its derivative, minus the mean period weighted by present value
};

// sum over k of a[k] u^k and of b[k] u^k, split over four interleaved chains
// (powers by remainder of 4, each a Horner scheme in u^4) so that a long
// stream is not held up by the latency of one multiply-add chain.
void soma_potencias(const double* a, const double* b, int potencias, double u, double& s_a, double& s_b)
{
    const double u2 = u * u;
    const double u3 = u2 * u;
    const double u4 = u2 * u2;
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0, d0 = 0, d1 = 0, d2 = 0, d3 = 0;
    for (int k = potencias - 4; k >= 0; k -= 4) {
        s0 = s0 * u4 + a[k];
        s1 = s1 * u4 + a[k + 1];
        s2 = s2 * u4 + a[k + 2];
        s3 = s3 * u4 + a[k + 3];
        d0 = d0 * u4 + b[k];
        d1 = d1 * u4 + b[k + 1];
        d2 = d2 * u4 + b[k + 2];
        d3 = d3 * u4 + b[k + 3];
    }
    s_a = s0 + u * s1 + u2 * s2 + u3 * s3;
    s_b = d0 + u * d1 + u2 * d2 + u3 * d3;
}

Valor avalia(const Fluxos& fl, double x)
{
    double s, d;
    const double* g = fl.g_tg.data();
    soma_potencias(g, g + fl.potencias, fl.potencias, std::exp(fl.descontando ? -x : x), s, d);
    return {-x * (fl.descontando ? fl.primeiro : fl.ultimo) + std::log(s) - fl.ln_alvo, -d / s};
}

} // namespace

std::optional<double> Taxa_Fluxo(double valor_hoje, std::span<const double> fluxos)
{
    if (fluxos.size() < 2 || !std::isfinite(valor_hoje) || fluxos.size() > static_cast<size_t>(1) << 30)
        return std::nullopt;
    double maior = 0;
    for (const double f : fluxos) {
        if (!std::isfinite(f))
            return std::nullopt;
    }
    for (size_t t = 1; t < fluxos.size(); ++t) {
        if (fluxos[t] < 0)
            return std::nullopt;
        maior = std::max(maior, fluxos[t]);
    }
    const double alvo = valor_hoje - fluxos[0];
    if (!(maior > 0) || !(alvo > 0) || !std::isfinite(alvo))
        return std::nullopt;

    // Scaled by the largest flow (by its inverse when that is a normal
    // number: a product is much cheaper than a quotient).
    const double inverso = 1 / maior;
    const auto escala = [&](double f) { return std::isfinite(inverso) ? f * inverso : f / maior; };
    Fluxos fl;
    double soma = 0, soma_t = 0, soma_bruta = 0;
    for (size_t t = 1; t < fluxos.size(); ++t) {
        soma_bruta += fluxos[t];
        const double g = escala(fluxos[t]);
        if (g > 0) {
            if (fl.primeiro == 0)
                fl.primeiro = static_cast<int>(t);
            fl.ultimo = static_cast<int>(t);
            soma += g;
            soma_t += static_cast<double>(t) * g;
        }
    }
    // Payments that add up to the value exactly charge no interest; the
    // logarithms below would leave a rounding error there.
    if (soma_bruta == alvo)
        return 0.0;
    fl.ln_alvo = std::log(alvo) - std::log(maior);

    // Between the first and the last period with a payment, the present value
    // at x lies between soma e^(-x primeiro) and soma e^(-x ultimo): x is
    // between c / ultimo and c / primeiro, c = ln(soma) - ln_alvo, on the side
    // of 0 of c (the value at x = 0 is soma).
    const double c = std::log(soma) - fl.ln_alvo;
    if (c == 0)
        return 0.0;
    double lo = std::min(c / fl.ultimo, c / fl.primeiro), hi = std::max(c / fl.ultimo, c / fl.primeiro);
    // lo: value above the target, hi: below. Widened a little against the
    // rounding of the bounds themselves, but never past 0.
    const double folga = 1e-9 * (hi - lo) + 8 * kEps * std::max(std::abs(lo), std::abs(hi)) + 1e-300;
    fl.descontando = c > 0;
    if (fl.descontando) {
        lo = std::max(lo - folga, 0.0);
        hi += folga;
    } else {
        lo -= folga;
        hi = std::min(hi + folga, 0.0);
    }

    const int m = fl.ultimo - fl.primeiro + 1;
    fl.potencias = (m + 3) / 4 * 4;
    fl.g_tg.assign(2 * static_cast<size_t>(fl.potencias), 0.0);
    for (int k = 0; k < m; ++k) {
        const int t = fl.descontando ? fl.primeiro + k : fl.ultimo - k;
        const double g = escala(fluxos[static_cast<size_t>(t)]);
        fl.g_tg[static_cast<size_t>(k)] = g;
        fl.g_tg[static_cast<size_t>(fl.potencias + k)] = t * g;
    }

    // The function is convex and falling, so Newton's method from any point
    // left of the root climbs to it without passing it. Its first step from
    // x = 0, where the value is c and the slope minus the mean period, lands
    // there in any case (the tangent of a convex function lies below it); the
    // bracket still guards every step against rounding.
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
