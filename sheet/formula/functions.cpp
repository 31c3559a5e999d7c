/*
 * Holds the fixed table of the 24 functions known to the evaluator, each with a name, its minimum
 * and maximum argument counts and its implementation. Compiling looks a function up by name to get
 * its table position, and evaluation calls it through that position.
 */
#include "functions.h"
#include "functions_impl.h"
#include <iterator>

namespace sheet {

namespace {

namespace fn = functions;

// Searched by name only while compiling, so a plain table does.
constexpr FunctionInfo kFunctions[] = {
    {"PMT", 3, 5, fn::pmt},
    {"FV", 3, 5, fn::fv},
    {"PV", 3, 5, fn::pv},
    {"NPER", 3, 5, fn::nper},
    {"RATE", 3, 6, fn::rate},
    {"PDURATION", 3, 3, fn::pduration},
    {"POWER", 2, 2, fn::power},
    {"MOD", 2, 2, fn::mod},
    {"ABS", 1, 1, fn::abs},
    {"ROUND", 2, 2, fn::round},
    {"INT", 1, 1, fn::intPart},
    {"SQRT", 1, 1, fn::sqrt},
    {"LN", 1, 1, fn::ln},
    {"EXP", 1, 1, fn::exp},
    {"SUM", 1, 255, fn::sum},
    {"MIN", 1, 255, fn::min},
    {"MAX", 1, 255, fn::max},
    {"AVERAGE", 1, 255, fn::average},
    {"COUNT", 1, 255, fn::count},
    {"IF", 2, 3, fn::ifThen},
    {"AND", 1, 255, fn::andAll},
    {"OR", 1, 255, fn::orAny},
    {"NOT", 1, 1, fn::notValue},
    {"TEXT", 2, 2, fn::text},
};

} // namespace

int findFunction(QStringView name)
{
    // "_xlfn.PDURATION" becomes PDURATION, and the prefix is matched in any case.
    if (name.startsWith(u"_xlfn.", Qt::CaseInsensitive))
        name = name.mid(6);
    // A linear search without regard to case; the index returned is the entry's position in
    // kFunctions, for example 0 for PMT.
    for (int i = 0; i < static_cast<int>(std::size(kFunctions)); ++i)
        if (name.compare(QLatin1String(kFunctions[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const FunctionInfo& functionAt(int index)
{
    // Expects an index that findFunction returned, from 0 to 23.
    return kFunctions[index];
}

} // namespace sheet
