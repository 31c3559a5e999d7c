#pragma once
// The spreadsheet functions the evaluator knows, looked up by name when a
// formula is compiled and called by index when it is evaluated.
#include "eval.h"
#include <QStringView>

namespace sheet {

using FunctionImpl = Value (*)(const FunctionArgs&);

struct FunctionInfo {
    const char* name;
    int minArgs;
    int maxArgs;
    FunctionImpl impl;
};

// The index of a function by name, without regard to case; the "_xlfn." prefix
// that newer functions carry in files is accepted. -1 when unknown.
int findFunction(QStringView name);
const FunctionInfo& functionAt(int index);

} // namespace sheet
