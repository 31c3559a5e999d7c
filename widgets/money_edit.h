#pragma once
// A right-aligned edit for money, rates and whole numbers. Money and rates
// keep `precision()` decimals and at most 15 digits before the decimal
// separator; the numeric kind takes digits only. Typing follows the regional
// decimal separator, which the "." and "," keys (main keyboard and number pad)
// both type; thousands separators appear only in the values the edit shows.
// Pasted and dropped text is taken only when it reads as one number without
// doubt and fits the edit whole; otherwise the edit keeps its value. The
// whole text is selected when the edit receives the focus.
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

    // Puts `text` in place of the selection (or at the cursor) when it reads
    // as one number (MoneyValidator::pastedNumber) and the result fits the
    // edit's decimals, digits and length; false, and nothing changes, when not.
    bool insertPasted(const QString& text);

public slots:
    // The clipboard through insertPasted(). QLineEdit::paste() is not virtual:
    // this one serves calls through a MoneyEdit, and Ctrl+V, the context menu,
    // middle-click and drops are routed here too.
    void paste();

signals:
    // Emitted when the user presses Enter or leaves the edit after a change.
    void valueCommitted();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    MoneyValidator* moneyValidator() const;

    Kind kind_;
    int precision_ = 2;
    int lengthLimit_ = 0;
    bool selectOnMousePress_ = false;
    bool edited_ = false;
};

} // namespace widgets
