// Arithmetic functions: POWER, MOD, ABS, ROUND, INT, SQRT, LN, EXP.
#include "functions_impl.h"
#include <charconv>
#include <cmath>

namespace sheet::functions {

namespace {

Value unary(const FunctionArgs& a, double (*f)(double))
{
    double v[1] = {0};
    if (auto e = a.numbers(v, 1))
        return *e;
    return numberResult(f(v[0]));
}

// x cut to the 15 significant digits a spreadsheet shows, so that a product
// such as 2.675 · 100 = 267.49999999999997 rounds as the 267.5 it stands for.
double toShownDigits(double x)
{
    // to_chars and from_chars ignore the locale: a decimal comma can never
    // slip in between the two.
    char buf[40];
    const auto escrito = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    double lido = x;
    std::from_chars(buf, escrito.ptr, lido);
    return lido;
}

} // namespace

Value power(const FunctionArgs& a)
{
    double v[2] = {0, 0};
    if (auto e = a.numbers(v, 2))
        return *e;
    return powerOf(v[0], v[1]);
}

Value mod(const FunctionArgs& a)
{
    double v[2] = {0, 0};
    if (auto e = a.numbers(v, 2))
        return *e;
    if (v[1] == 0)
        return ErrorValue::Div0;
    // The result takes the divisor's sign: MOD(-1, 3) = 2, MOD(1, -3) = -2.
    double r = std::fmod(v[0], v[1]);
    if (r != 0 && ((r < 0) != (v[1] < 0)))
        r += v[1];
    return numberResult(r);
}

Value abs(const FunctionArgs& a)
{
    return unary(a, [](double x) { return std::fabs(x); });
}

Value round(const FunctionArgs& a)
{
    double v[2] = {0, 0};
    if (auto e = a.numbers(v, 2))
        return *e;
    const double digits = std::trunc(v[1]);
    if (std::fabs(digits) > 308)
        return digits > 0 ? numberResult(v[0]) : Value(0.0);
    const double scale = std::pow(10.0, std::fabs(digits));
    const double scaled = digits >= 0 ? v[0] * scale : v[0] / scale;
    const double rounded = std::round(toShownDigits(scaled));  // halves away from zero
    return numberResult(digits >= 0 ? rounded / scale : rounded * scale);
}

Value intPart(const FunctionArgs& a)
{
    return unary(a, [](double x) { return std::floor(x); });
}

Value sqrt(const FunctionArgs& a)
{
    return unary(a, [](double x) { return std::sqrt(x); });  // negative: NaN, so #NUM!
}

Value ln(const FunctionArgs& a)
{
    return unary(a, [](double x) { return std::log(x); });  // 0 or below: not finite, so #NUM!
}

Value exp(const FunctionArgs& a)
{
    return unary(a, [](double x) { return std::exp(x); });
}

} // namespace sheet::functions
