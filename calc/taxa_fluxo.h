#pragma once
// The rate of a stream of dated payments: the interest rate at which a list
// of payments, one per period, is worth a given amount today. It answers
// "which rate does this instalment plan charge" and any question of the same
// shape (an effective cost of credit, a yield), for every count of periods
// the calculators take and far beyond, without overflow and always converging.
#include <optional>
#include <span>

namespace calc {

// The rate r > -1 (a fraction per period) at which the flows, flow t due at
// period t (t = 0, 1, ...), are worth `valor_hoje` today:
//     valor_hoje = sum of fluxos[t] / (1 + r)^t.
// Flows at t >= 1 must be >= 0 with at least one > 0; then the value falls
// strictly as r grows and a rate exists exactly when valor_hoje > fluxos[0].
// Returns nullopt otherwise, for inputs that are not finite numbers, and for
// a rate too close to -1 or too large to be held in a double.
//
// The rate is found on x = ln(1 + r), where the logarithm of the present value
// is a convex, falling and nearly straight function; the sums are taken with
// discount factors no greater than 1, so no power overflows. Newton's method
// runs from the side of the root where it cannot overshoot, kept inside a
// shrinking bracket with a bisection step whenever a step would leave it; the
// result is exact to a few units of the last place of 1 + r.
std::optional<double> Taxa_Fluxo(double valor_hoje, std::span<const double> fluxos);

} // namespace calc
