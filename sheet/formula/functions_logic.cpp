// IF, AND, OR, NOT.
#include "functions_impl.h"

namespace sheet::functions {

namespace {

// AND/OR over every argument; #VALUE! when there is no logical value at all.
template <class Combine>
Value logical(const FunctionArgs& a, bool start, Combine combine)
{
    bool result = start;
    bool seen = false;
    auto e = a.forEachValue([&](const Value& v, bool fromCell) -> std::optional<ErrorValue> {
        if (isError(v))
            return std::get<ErrorValue>(v);
        if (fromCell && isText(v))
            return std::nullopt;
        bool b = false;
        if (auto err = toBool(v, b))
            return err;
        result = combine(result, b);
        seen = true;
        return std::nullopt;
    });
    if (e)
        return *e;
    if (!seen)
        return ErrorValue::Value;
    return result;
}

} // namespace

Value ifThen(const FunctionArgs& a)
{
    bool condition = false;
    if (auto e = toBool(a.scalar(0), condition))
        return *e;
    const int branch = condition ? 1 : 2;
    if (branch >= a.count())
        return condition;  // IF(FALSE, x) is FALSE
    if (a.isMissing(branch))
        return 0.0;  // IF(TRUE, , x) is 0
    return a.scalar(branch);
}

Value andAll(const FunctionArgs& a)
{
    return logical(a, true, [](bool x, bool y) { return x && y; });
}

Value orAny(const FunctionArgs& a)
{
    return logical(a, false, [](bool x, bool y) { return x || y; });
}

Value notValue(const FunctionArgs& a)
{
    bool b = false;
    if (auto e = toBool(a.scalar(0), b))
        return *e;
    return !b;
}

} // namespace sheet::functions
