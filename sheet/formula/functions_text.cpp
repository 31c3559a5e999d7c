// TEXT.
#include "functions_impl.h"
#include "sheet/numfmt/numfmt.h"

namespace sheet::functions {

// TEXT(value, format): the value as a cell in that number format shows it,
// through the same number formats as the cells (fills left out, "_x" one
// blank). A text that reads as a number is formatted as that number; any
// other text goes to the format's text section. The format code is read in
// the files' fixed grammar ("." decimal point, "," thousands).
Value text(const FunctionArgs& a)
{
    const Value value = a.scalar(0);
    const Value code = a.scalar(1);
    if (isError(value))
        return value;
    if (isError(code))
        return code;
    const QString format = toText(code, a.separators());
    if (const QString* s = std::get_if<QString>(&value)) {
        double x = 0;
        if (toNumber(value, x))
            return numfmt::text(format, *s);
        return numfmt::text(format, x, a.separators());
    }
    if (isBool(value))
        return toText(value, a.separators());
    double x = 0;
    toNumber(value, x);  // a number, or an empty cell as 0
    return numfmt::text(format, x, a.separators());
}

} // namespace sheet::functions
