#pragma once
// Keystroke filter of MoneyEdit: takes every text that is a number of the
// edit's kind within its digits and decimals, or can still become one by
// typing at its end (see canBecomeNumber in number_reading.h), and refuses
// the rest: letters, a "." that no reading can use, more decimals or integer
// digits than the edit takes. The numeric kind takes digits only.
#include "widgets/number_reading.h"

#include <QValidator>

namespace widgets {

class MoneyValidator : public QValidator {
    Q_OBJECT
public:
    // Most digits before the decimal separator in any edit: the precision a
    // spreadsheet keeps, so that every accepted value is a finite double that
    // holds exactly the digits shown.
    static constexpr int kMaxIntegerDigits = 15;

    explicit MoneyValidator(QObject* parent = nullptr) : QValidator(parent) {}

    void setKind(NumberKind kind) { kind_ = kind; }
    NumberKind kind() const { return kind_; }
    void setDecimals(int decimals) { decimals_ = decimals; }
    int decimals() const { return kind_ == NumberKind::Whole ? 0 : decimals_; }
    // 0 = no limit of the edit's own; kMaxIntegerDigits always applies.
    void setIntegerDigits(int digits) { integerDigits_ = digits; }
    int integerDigits() const
    {
        return integerDigits_ > 0 ? qMin(integerDigits_, kMaxIntegerDigits) : kMaxIntegerDigits;
    }

    // Every partial text that can still grow into a number is Acceptable, not
    // Intermediate: QLineEdit withholds editingFinished for Intermediate texts,
    // and an empty edit or a lone "-" simply reads as 0.
    State validate(QString& input, int& pos) const override;

private:
    NumberKind kind_ = NumberKind::Money;
    int decimals_ = 2;
    int integerDigits_ = 0;
};

} // namespace widgets
