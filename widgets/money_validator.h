#pragma once
// Keystroke and paste filter of MoneyEdit: refuses what could never become a
// valid number of the edit's kind (letters, a second decimal separator, more
// decimals or integer digits than allowed). Separators come from QLocale(), so
// a Brazilian system types "1.234,56". Group separators are accepted only as
// part of a text the edit itself showed; the numeric kind takes digits only.
#include <QValidator>
#include <optional>

namespace widgets {

class MoneyValidator : public QValidator {
    Q_OBJECT
public:
    // Most digits before the decimal separator in any edit: the precision a
    // spreadsheet keeps, so that every accepted value is a finite double that
    // holds exactly the digits shown.
    static constexpr int kMaxIntegerDigits = 15;

    explicit MoneyValidator(QObject* parent = nullptr) : QValidator(parent) {}

    void setNumericOnly(bool numericOnly) { numericOnly_ = numericOnly; }
    void setDecimals(int decimals) { decimals_ = decimals; }
    // 0 = no limit of the edit's own; kMaxIntegerDigits always applies.
    void setIntegerDigits(int digits) { integerDigits_ = digits; }

    // Every partial text that can still grow into a number is Acceptable, not
    // Intermediate: QLineEdit withholds editingFinished for Intermediate texts,
    // and an empty edit or a lone "-" simply reads as 0.
    State validate(QString& input, int& pos) const override;

    // The text as a plain number: group separators dropped, the decimal
    // separator turned into '.'; empty when the text is not one of ours.
    static QString normalised(const QString& text);

    // Pasted or dropped text read as one number, in the edit's own form (an
    // optional "-", digits, the locale's decimal separator and decimals, no
    // grouping, no leading or trailing zeros that change nothing). Accepted
    // only when every way of reading it gives the same number: the locale's
    // grouping done right ("1.000,50", "1.000.000") or a single "." or ","
    // as the decimal separator ("1000.50", "1000,50"); "1.000" (a thousand
    // or one?) and "1,000.50" are refused. Blanks around it are dropped.
    // Empty when refused; the edit's limits are not looked at here.
    static std::optional<QString> pastedNumber(const QString& text, bool numericOnly);

private:
    bool numericOnly_ = false;
    int decimals_ = 2;
    int integerDigits_ = 0;
};

} // namespace widgets
