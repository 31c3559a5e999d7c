#pragma once
// The annual rate of a stream of payments on calendar dates, the way a
// contract's CET is stated: the rate r at which the payments, each brought
// back to the signing date over its days / 365 of a year, are worth what the
// borrower received there.
#include <optional>
#include <span>

namespace calc {

// The rate r > -1 a year with
//     valor_hoje = Σⱼ fluxos[j] / (1 + r)^(dias[j] / 365),
// `dias[j]` the calendar days from today to payment j (both spans of one
// length). Payments must be >= 0 with at least one > 0 and every day count
// > 0; then the value falls strictly as r grows and a rate exists when
// valor_hoje > 0. Returns nullopt otherwise, for values that are not finite
// numbers and for a rate a double cannot hold.
//
// Solved on x = ln(1 + r), where the logarithm of the present value is
// convex and falling: Newton's method from the left of the root (the tangent
// at x = 0 lands there) climbs to it without passing it, inside a bracket
// that a bisection step keeps whenever rounding would throw a step out. The
// sums are factored so that every discount factor is at most 1: no power
// overflows whatever the rate and the term.
std::optional<double> Taxa_Anual_Datas(double valor_hoje, std::span<const double> fluxos,
                                       std::span<const int> dias);

} // namespace calc
