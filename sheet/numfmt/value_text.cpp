#include "value_text.h"
#include "general_text.h"
#include "numfmt.h"

namespace sheet::numfmt {

QString valueText(const Value& value, const Separators& separators)
{
    switch (value.index()) {
    case 1: return generalText(std::get<double>(value), separators);
    case 2: return std::get<QString>(value);
    case 3: return std::get<bool>(value) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case 4: return errorText(std::get<ErrorValue>(value));
    default: return {};
    }
}

Result formatValue(const QString& code, const Value& value, const Separators& separators)
{
    if (const double* d = std::get_if<double>(&value))
        return format(code, *d, separators);
    if (const QString* s = std::get_if<QString>(&value))
        return format(code, *s);
    Result r;
    r.text = valueText(value, separators);
    return r;
}

} // namespace sheet::numfmt
