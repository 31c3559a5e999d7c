#pragma once
// Whole-cent rules shared by every schedule: the interest of a month cut down
// to whole cents, and amounts rounded half up to whole cents. Both take the
// exact value in cents as a double computed by the caller, and both treat a
// value that is a whole number (or half a cent) up to the rounding error of
// that computation as exactly that, so 0,015 x 100000 charges 1500 cents
// and never 1499 because the double lands a hair below.
#include <QtGlobal>

namespace calc {

// The error a value in cents may carry after `operacoes` rounded operations
// on amounts up to `valor` (in reais) multiplied by a rate in percent: the
// tolerance within which an interest product counts as whole cents.
double Tolerancia_Juros(int operacoes, double valor, double juros_percentual);

// The rounding noise a balance of up to `valor` may carry after
// `operacoes` running subtractions: a balance within it of zero is paid off.
double Residuo_Saldo(int operacoes, double valor);

namespace detalhe {
double Corta_Centavos_Geral(double centavos, double tolerancia);
}

// Whole cents of `centavos`, cut down (not rounded); within `tolerancia` of
// a whole number it is that number. Non-negative values. Inline: schedules
// and the savings comparison cut hundreds of thousands of amounts a click.
inline double Corta_Centavos(double centavos, double tolerancia)
{
    // Below 2^52 the whole part converts exactly and the whole number above
    // it is one more; with a tolerance under half a cent only that one can
    // be within it from below (from above, the cut is the whole part anyway).
    if (centavos >= 0 && centavos < 4503599627370496.0 && tolerancia < 0.5) {
        const double baixo = static_cast<double>(static_cast<qint64>(centavos));
        return baixo + 1 - centavos <= tolerancia ? baixo + 1 : baixo;
    }
    return detalhe::Corta_Centavos_Geral(centavos, tolerancia);
}

// `centavos` rounded half up to whole cents; a value within its own rounding
// error of half a cent counts as the half and goes up. Non-negative values
// below 2^53.
qint64 Arredonda_Centavos(double centavos);

} // namespace calc
