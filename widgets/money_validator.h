#pragma once
// Keystroke and paste filter of MoneyEdit: refuses what could never become a
// valid number of the edit's kind (letters, a second decimal separator, more
// decimals or integer digits than allowed). Separators come from QLocale(), so
// a Brazilian system types "1.234,56".
#include <QValidator>

namespace widgets {

class MoneyValidator : public QValidator {
    Q_OBJECT
public:
    explicit MoneyValidator(QObject* parent = nullptr) : QValidator(parent) {}

    void setNumericOnly(bool numericOnly) { numericOnly_ = numericOnly; }
    void setDecimals(int decimals) { decimals_ = decimals; }
    void setIntegerDigits(int digits) { integerDigits_ = digits; }

    // Every partial text that can still grow into a number is Acceptable, not
    // Intermediate: QLineEdit withholds editingFinished for Intermediate texts,
    // and an empty edit or a lone "-" simply reads as 0.
    State validate(QString& input, int& pos) const override;

    // The text as a plain number: group separators dropped, the decimal
    // separator turned into '.'; empty when the text is not one of ours.
    static QString normalised(const QString& text);

private:
    bool numericOnly_ = false;
    int decimals_ = 2;
    int integerDigits_ = 0;  // 0 = no limit
};

} // namespace widgets
