#include "numfmt.h"

namespace sheet::numfmt {

Result format(const QString& code, double value, const Separators& separators)
{
    return compiledFormat(code)->format(value, separators);
}

Result format(const QString& code, const QString& value)
{
    return compiledFormat(code)->format(value);
}

QString text(const QString& code, double value, const Separators& separators)
{
    return format(code, value, separators).text;
}

QString text(const QString& code, const QString& value)
{
    return format(code, value).text;
}

} // namespace sheet::numfmt
