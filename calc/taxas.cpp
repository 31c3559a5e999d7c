#include "taxas.h"

namespace calc {

double Juros_Anual(double juros_mensal)
{
    return (std::pow(1.0 + juros_mensal / 100.0, 12.0) - 1.0) * 100.0;
}

double Juros_Mensal(double juros_anual)
{
    // The exponent is the double nearest to 1/12, as the rate tables use it.
    return (std::pow(1.0 + juros_anual / 100.0, 0.08333333333333333) - 1.0) * 100.0;
}

} // namespace calc
