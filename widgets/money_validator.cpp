/*
 * Accepts texts that can still become a fitting number; refuses all others.
 */
#include "widgets/money_validator.h"

namespace widgets {

QValidator::State MoneyValidator::validate(QString& input, int&) const
{
    return canBecomeNumber(input, kind_, integerDigits(), decimals()) ? Acceptable : Invalid;
}

} // namespace widgets
