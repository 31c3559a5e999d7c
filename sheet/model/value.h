#pragma once
// The value a cell holds: nothing, a number, a text, a boolean or an error.
#include <QString>
#include <optional>
#include <variant>

namespace sheet {

enum class ErrorValue { Null, Div0, Value, Ref, Name, Num, NA };

// "#DIV/0!", "#NUM!" ...
QString errorText(ErrorValue error);
std::optional<ErrorValue> parseErrorText(QStringView text);

using Value = std::variant<std::monostate, double, QString, bool, ErrorValue>;

inline bool isEmpty(const Value& v) { return std::holds_alternative<std::monostate>(v); }
inline bool isNumber(const Value& v) { return std::holds_alternative<double>(v); }
inline bool isText(const Value& v) { return std::holds_alternative<QString>(v); }
inline bool isBool(const Value& v) { return std::holds_alternative<bool>(v); }
inline bool isError(const Value& v) { return std::holds_alternative<ErrorValue>(v); }

} // namespace sheet
