#pragma once
// The rate at which deposits made on different days grow into one amount
// redeemed on a later day: the yearly rate of a savings plan's dated cash
// flows, and the same question counted in business days. The deposits are
// few and far apart (one a month over tens of thousands of days), so the
// sums run over the deposits, not over the periods.
#include <optional>
#include <span>

namespace calc {

struct Fluxo_Datado {
    int Periodos = 0;    // periods from the deposit to the redemption, 0 or more
    double Valor = 0;    // the deposit, > 0
};

// The rate g per period (a fraction, > -1) with
//     resgate = sum of Valor · (1 + g)^Periodos
// over the deposits; nullopt when there is none: no deposit with a period,
// a redemption not above the deposits of period 0, inputs that are not
// finite, or a rate a double cannot hold.
std::optional<double> Taxa_Datada(double resgate, std::span<const Fluxo_Datado> depositos);

} // namespace calc
