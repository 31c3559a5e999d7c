#pragma once
// Comparing evaluated values in the formula tests.
#include "sheet/formula/eval.h"
#include <gtest/gtest.h>
#include <cmath>

namespace sheet::testing {

inline std::string describe(const Value& v)
{
    switch (v.index()) {
    case 0: return "(empty)";
    case 1: return QString::number(std::get<double>(v), 'g', 17).toStdString();
    case 2: return "\"" + std::get<QString>(v).toStdString() + "\"";
    case 3: return std::get<bool>(v) ? "TRUE" : "FALSE";
    default: return errorText(std::get<ErrorValue>(v)).toStdString();
    }
}

// Numbers match within a relative tolerance (absolute when 0 is expected); everything
// else must be equal in kind and value.
inline ::testing::AssertionResult sameValue(const Value& actual, const Value& expected, double tolerance = 1e-12)
{
    bool ok = actual.index() == expected.index();
    if (ok && isNumber(actual)) {
        const double a = std::get<double>(actual);
        const double e = std::get<double>(expected);
        ok = std::fabs(a - e) <= tolerance * (e == 0 ? 1.0 : std::fabs(e));
    } else if (ok) {
        ok = actual == expected;
    }
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(actual) << ", expected " << describe(expected);
}

} // namespace sheet::testing
