#pragma once
// The implementations behind the function table of functions.cpp.
#include "eval.h"

namespace sheet::functions {

// financial
Value pmt(const FunctionArgs& a);
Value fv(const FunctionArgs& a);
Value pv(const FunctionArgs& a);
Value nper(const FunctionArgs& a);
Value rate(const FunctionArgs& a);
Value pduration(const FunctionArgs& a);

// maths
Value power(const FunctionArgs& a);
Value mod(const FunctionArgs& a);
Value abs(const FunctionArgs& a);
Value round(const FunctionArgs& a);
Value intPart(const FunctionArgs& a);
Value sqrt(const FunctionArgs& a);
Value ln(const FunctionArgs& a);
Value exp(const FunctionArgs& a);

// aggregates
Value sum(const FunctionArgs& a);
Value min(const FunctionArgs& a);
Value max(const FunctionArgs& a);
Value average(const FunctionArgs& a);
Value count(const FunctionArgs& a);

// logic
Value ifThen(const FunctionArgs& a);
Value andAll(const FunctionArgs& a);
Value orAny(const FunctionArgs& a);
Value notValue(const FunctionArgs& a);

// text
Value text(const FunctionArgs& a);

} // namespace sheet::functions
