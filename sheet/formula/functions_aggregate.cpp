// SUM, MIN, MAX, AVERAGE and COUNT. Numbers in cells count; texts and
// booleans in cells are skipped; values written in the formula itself are
// converted ("2" counts as 2, "abc" is #VALUE!).
#include "functions_impl.h"
#include <algorithm>
#include <limits>

namespace sheet::functions {

namespace {

template <class F>
std::optional<ErrorValue> eachNumber(const FunctionArgs& a, F onNumber)
{
    return a.forEachValue([&](const Value& v, bool fromCell) -> std::optional<ErrorValue> {
        if (isNumber(v)) {
            onNumber(std::get<double>(v));
            return std::nullopt;
        }
        if (isError(v))
            return std::get<ErrorValue>(v);
        if (fromCell)
            return std::nullopt;
        double x = 0;
        if (auto e = toNumber(v, x))
            return e;
        onNumber(x);
        return std::nullopt;
    });
}

} // namespace

Value sum(const FunctionArgs& a)
{
    double total = 0;
    if (auto e = eachNumber(a, [&](double x) { total += x; }))
        return *e;
    return numberResult(total);
}

Value min(const FunctionArgs& a)
{
    double m = std::numeric_limits<double>::infinity();
    if (auto e = eachNumber(a, [&](double x) { m = std::min(m, x); }))
        return *e;
    return std::isinf(m) && m > 0 ? 0.0 : m;
}

Value max(const FunctionArgs& a)
{
    double m = -std::numeric_limits<double>::infinity();
    if (auto e = eachNumber(a, [&](double x) { m = std::max(m, x); }))
        return *e;
    return std::isinf(m) && m < 0 ? 0.0 : m;
}

Value average(const FunctionArgs& a)
{
    double total = 0;
    int n = 0;
    if (auto e = eachNumber(a, [&](double x) {
            total += x;
            ++n;
        }))
        return *e;
    if (n == 0)
        return ErrorValue::Div0;
    return numberResult(total / n);
}

Value count(const FunctionArgs& a)
{
    // Counts numbers; errors and texts are not counted and stop nothing.
    double n = 0;
    a.forEachValue([&](const Value& v, bool fromCell) -> std::optional<ErrorValue> {
        double x = 0;
        if (isNumber(v) || (!fromCell && !isError(v) && !toNumber(v, x)))
            ++n;
        return std::nullopt;
    });
    return n;
}

} // namespace sheet::functions
