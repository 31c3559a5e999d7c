#pragma once
// A right-aligned edit for money, rates and whole numbers. Money and rates
// keep `precision()` decimals; the numeric kind takes digits only. Typing
// follows the regional decimal and thousands separators, and the whole text
// is selected when the edit receives the focus.
#include <QLineEdit>

namespace widgets {

class MoneyValidator;

class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Money, Numeric };

    explicit MoneyEdit(Kind kind = Kind::Money, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // Decimals shown and accepted (money kind); reformats the current value.
    void setPrecision(int decimals);
    int precision() const { return precision_; }
    // Most digits before the decimal separator (0 = no limit besides maxLength()).
    void setLengthLimit(int integerDigits);
    int lengthLimit() const { return lengthLimit_; }

    double floatValue() const;
    int intValue() const;
    void setFloatValue(double value);
    void setIntValue(int value);

    // `value` as this program shows numbers: the locale's separators, exactly
    // `decimals` decimals, never "nan", "inf" or "-0".
    static QString formatted(double value, int decimals, bool grouped = true);

signals:
    // Emitted when the user presses Enter or leaves the edit after a change.
    void valueCommitted();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MoneyValidator* moneyValidator() const;

    Kind kind_;
    int precision_ = 2;
    int lengthLimit_ = 0;
    bool selectOnMousePress_ = false;
    bool edited_ = false;
};

} // namespace widgets
