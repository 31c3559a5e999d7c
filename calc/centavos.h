#pragma once
// Whole-cent rules shared by every schedule: the range every amount and sum
// stays in, the interest of a month cut down to whole cents, and amounts
// rounded half up to whole cents. Both roundings take the
// exact value in cents as a double computed by the caller, and both treat a
// value that is a whole number (or half a cent) up to the rounding error of
// that computation as exactly that, so 0,015 x 100000 charges 1500 cents
// and never 1499 because the double lands a hair below.
#include <QtGlobal>

namespace calc {

// The largest number of cents (R$ 10 trillion) an amount, an instalment, an
// interest or a sum of them may reach: every whole cent up to here is an
// exact double with room for the error of a product with a rate, and 999
// of them still add up in a qint64.
inline constexpr qint64 kLimite_Centavos = 1'000'000'000'000'000;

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

// `centavos` rounded half up to whole cents; a value within a few units of
// the last place of a double (and a billionth of a cent) of half a cent
// counts as the half and goes up, so a half that the representation of a
// rate put a hair below .5 is still a half. Non-negative values within
// kLimite_Centavos.
qint64 Arredonda_Centavos(long double centavos);

} // namespace calc
