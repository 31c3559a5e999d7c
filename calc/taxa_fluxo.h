#pragma once
// The rate that discounts a series of monthly payments to a given value
// today: the internal rate of return of a loan seen from the borrower.
#include <optional>
#include <span>

namespace calc {

// The r with valor_hoje = Σ fluxos[t] / (1 + r)^t, t = 0, 1, …, as a
// fraction per period (0.02 is 2 %). The flows at t >= 1 must be >= 0 with
// at least one above 0; the present value then falls strictly as r grows,
// from infinity near r = −1 to fluxos[0] as r grows without bound, so a rate
// exists exactly when valor_hoje > fluxos[0]. Returns nullopt otherwise (and
// for flows that break those conditions or values that are not finite).
std::optional<double> Taxa_Fluxo(double valor_hoje, std::span<const double> fluxos);

} // namespace calc
