#include "value.h"

namespace sheet {

namespace {
struct ErrorName {
    ErrorValue error;
    const char* text;
};
constexpr ErrorName kErrorNames[] = {
    {ErrorValue::Null, "#NULL!"}, {ErrorValue::Div0, "#DIV/0!"}, {ErrorValue::Value, "#VALUE!"},
    {ErrorValue::Ref, "#REF!"},   {ErrorValue::Name, "#NAME?"},  {ErrorValue::Num, "#NUM!"},
    {ErrorValue::NA, "#N/A"},
};
} // namespace

QString errorText(ErrorValue error)
{
    for (const auto& e : kErrorNames)
        if (e.error == error)
            return QString::fromLatin1(e.text);
    return QStringLiteral("#VALUE!");
}

std::optional<ErrorValue> parseErrorText(QStringView text)
{
    for (const auto& e : kErrorNames)
        if (text.compare(QLatin1String(e.text), Qt::CaseInsensitive) == 0)
            return e.error;
    return std::nullopt;
}

} // namespace sheet
