#include "functions_financial.h"
#include "functions_impl.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace sheet::finance {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// (1+r)^n
double growth(double r, double n)
{
    return std::pow(1.0 + r, n);
}

// ((1+r)^n − 1)/r, the value after n periods of a payment of 1 per period;
// computed through expm1/log1p so rates near zero keep their precision.
double annuity(double r, double n)
{
    if (r == 0)
        return n;
    if (r > -1)
        return std::expm1(n * std::log1p(r)) / r;
    return (std::pow(1.0 + r, n) - 1.0) / r;
}

} // namespace

// PMT and PV divide one multiple of (1+r)^n by another. Where (1+r)^n is
// beyond the largest double both are written divided through by it, with the
// discount factor w = (1+r)^−n, which only underflows towards 0:
//     pmt = −(fv·w + pv) / ((1+r·t)·(1 − w)/r),   pv = −(fv·w + pmt·(1+r·t)·(1 − w)/r).
// Everywhere else the direct forms are kept, digit for digit.
namespace {

struct Discounted {
    double w;       // (1+r)^−n
    double factor;  // (1+r·t)·(1 − w)/r
};

std::optional<Discounted> discountedIfOverflowing(double r, double n, bool atStart)
{
    if (!(r > 0) || std::isfinite(growth(r, n)))
        return std::nullopt;
    const double x = n * std::log1p(r);
    return Discounted{std::exp(-x), (1.0 + (atStart ? r : 0.0)) * -std::expm1(-x) / r};
}

} // namespace

double pmt(double r, double n, double pv, double fv, bool atStart)
{
    if (const auto d = discountedIfOverflowing(r, n, atStart))
        return -(fv * d->w + pv) / d->factor;
    const double factor = (1.0 + (atStart ? r : 0.0)) * annuity(r, n);
    return -(fv + pv * growth(r, n)) / factor;
}

double fv(double r, double n, double pmt, double pv, bool atStart)
{
    const double factor = (1.0 + (atStart ? r : 0.0)) * annuity(r, n);
    return -(pv * growth(r, n) + pmt * factor);
}

double pv(double r, double n, double pmt, double fv, bool atStart)
{
    if (const auto d = discountedIfOverflowing(r, n, atStart))
        return -(fv * d->w + pmt * d->factor);
    const double factor = (1.0 + (atStart ? r : 0.0)) * annuity(r, n);
    return -(fv + pmt * factor) / growth(r, n);
}

double nper(double r, double pmt, double pv, double fv, bool atStart)
{
    if (r == 0)
        return -(pv + fv) / pmt;
    const double a = pmt * (1.0 + (atStart ? r : 0.0));
    const double num = a - fv * r;
    const double den = a + pv * r;
    if (den == 0 || !(num / den > 0))
        return kNaN;
    return std::log(num / den) / std::log1p(r);
}

namespace {

// The balance divided by the annuity factor A = ((1+r)^n − 1)/r:
//     k(r) = pv·q + pmt·(1+r·t) + fv·p,   q = (1+r)^n / A,  p = 1 / A,
// which has the same roots for r > −1 (A is positive there) but, unlike the
// raw balance, grows about linearly instead of exponentially, so Newton's
// method needs a handful of steps even for 999 periods. q and p are computed
// from w = (1+r)^−n or g = (1+r)^n, whichever cannot overflow.
struct PerUnit {
    double q, dq, p, dp;
};

PerUnit perUnit(double r, double n)
{
    const double x = n * std::log1p(r);  // ln (1+r)^n
    if (std::fabs(x) < 1e-4) {
        // Near r = 0 the exact derivative cancels badly; its series
        // q = 1/n + (n+1)/(2n)·r + (n²−1)/(12n)·r² + … keeps Newton's steps
        // converging fast on rates very close to zero.
        const double q = r == 0 ? 1.0 / n : r / -std::expm1(-x);
        const double dq = (n + 1.0) / (2.0 * n) + (n * n - 1.0) / (6.0 * n) * r;
        return {q, dq, q - r, dq - 1.0};
    }
    const double k = r * n / (1.0 + r);
    if (r > 0) {
        const double w = std::exp(-x);
        const double d = -std::expm1(-x);  // 1 − w
        return {r / d, (d - k * w) / (d * d), r * w / d, w * (d - k) / (d * d)};
    }
    const double g = std::exp(x);
    const double e = std::expm1(x);  // g − 1
    return {r * g / e, g * (e - k) / (e * e), r / e, (e - g * k) / (e * e)};
}

} // namespace

double rate(double n, double pmt, double pv, double fv, bool atStart, double guess)
{
    constexpr int kMaxSteps = 500;
    constexpr double kStepTolerance = 1e-10;
    constexpr double kResidualTolerance = 1e-7;
    if (pmt == 0) {
        // pv·(1+r)^n + fv = 0 has a closed form, (1+r)^n = −fv/pv; written
        // with log1p/expm1 so that a growth of a hair above 1 keeps its digits.
        const double extraGrowth = (-fv - pv) / pv;  // −fv/pv − 1
        if (!(extraGrowth > -1) || n == 0)
            return kNaN;
        return std::expm1(std::log1p(extraGrowth) / n);
    }
    if (n > 0 && ((pv >= 0 && pmt >= 0 && fv >= 0) || (pv <= 0 && pmt <= 0 && fv <= 0))) {
        // (1+r)^n and the annuity factor are positive for every r > −1, so a
        // balance whose terms all have one sign never reaches zero.
        return kNaN;
    }
    const double t = atStart ? 1.0 : 0.0;
    double r = guess;
    for (int step = 0; step < kMaxSteps; ++step) {
        const PerUnit u = perUnit(r, n);
        const double k = pv * u.q + pmt * (1.0 + r * t) + fv * u.p;
        const double dk = pv * u.dq + pmt * t + fv * u.dp;
        if (!std::isfinite(k) || !std::isfinite(dk) || dk == 0)
            return kNaN;
        double next = r - k / dk;
        if (next <= -1.0)
            next = (r - 1.0) / 2.0;  // overshot below −1: go halfway towards it instead
        const double moved = std::fabs(next - r);
        r = next;
        if (moved <= kStepTolerance * std::max(1.0, std::fabs(r))) {
            // A vanishing step can also come from a derivative that blows up;
            // only a balance that is really near zero is an answer.
            const PerUnit e = perUnit(r, n);
            const double payments = pmt * (1.0 + r * t);
            const double residual = pv * e.q + payments + fv * e.p;
            const double scale = std::fabs(pv * e.q) + std::fabs(payments) + std::fabs(fv * e.p);
            if (std::isfinite(residual) && std::fabs(residual) <= kResidualTolerance * scale)
                return r;
            return kNaN;
        }
    }
    return kNaN;
}

double pduration(double r, double pv, double fv)
{
    if (!(r > 0) || !(pv > 0) || !(fv > 0))
        return kNaN;
    return (std::log(fv) - std::log(pv)) / std::log1p(r);
}

} // namespace sheet::finance

namespace sheet::functions {

namespace {

// PMT, FV, PV and NPER: three numbers, an optional fourth (0 by default) and
// the optional type, where anything but 0 means payments at the start.
Value threeToFive(const FunctionArgs& a, double (*f)(double, double, double, double, bool))
{
    double v[5] = {0, 0, 0, 0, 0};
    if (auto e = a.numbers(v, 5))
        return *e;
    return numberResult(f(v[0], v[1], v[2], v[3], v[4] != 0));
}

} // namespace

Value pmt(const FunctionArgs& a)
{
    return threeToFive(a, finance::pmt);  // rate, nper, pv, fv, type
}

Value fv(const FunctionArgs& a)
{
    return threeToFive(a, finance::fv);  // rate, nper, pmt, pv, type
}

Value pv(const FunctionArgs& a)
{
    return threeToFive(a, finance::pv);  // rate, nper, pmt, fv, type
}

Value nper(const FunctionArgs& a)
{
    return threeToFive(a, finance::nper);  // rate, pmt, pv, fv, type
}

Value rate(const FunctionArgs& a)
{
    double v[6] = {0, 0, 0, 0, 0, 0.1};  // nper, pmt, pv, fv, type, guess
    if (auto e = a.numbers(v, 6))
        return *e;
    return numberResult(finance::rate(v[0], v[1], v[2], v[3], v[4] != 0, v[5]));
}

Value pduration(const FunctionArgs& a)
{
    double v[3] = {0, 0, 0};  // rate, pv, fv
    if (auto e = a.numbers(v, 3))
        return *e;
    return numberResult(finance::pduration(v[0], v[1], v[2]));
}

} // namespace sheet::functions
