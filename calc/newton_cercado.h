#pragma once
// Newton's method kept inside a bracket, for the rates the program solves
// for: the root of a falling function between lo (value above zero) and hi
// (value below), found to a few units of the last place of 1 + x. Each step
// narrows the bracket; a step that would leave it is replaced by bisection,
// so rounding can never throw the search out and it always ends.
#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

// `avalia(x)` returns {f, df}: the value, falling as x grows, and its
// derivative. Starts at x, clamped into [lo, hi]; returns the last x.
template <class Funcao>
double Newton_Cercado(Funcao&& avalia, double x, double lo, double hi)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    x = std::clamp(x, lo, hi);
    for (int iteracao = 0; iteracao < 300; ++iteracao) {
        const auto [f, df] = avalia(x);
        if (f == 0)
            break;
        if (f > 0)
            lo = x;
        else
            hi = x;
        double proximo = x - f / df;
        if (!(proximo > lo && proximo < hi))
            proximo = lo + 0.5 * (hi - lo);
        const double passo = std::abs(proximo - x);
        x = proximo;
        if (passo <= 16 * eps * (1 + std::abs(x)) || !(hi - lo > 4 * eps * (1 + std::abs(x))))
            break;
    }
    return x;
}

} // namespace calc
