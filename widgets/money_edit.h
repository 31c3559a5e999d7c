#pragma once
// A right-aligned edit for money, rates and whole numbers. Money and rates
// keep `precision()` decimals and at most 15 digits before the decimal
// separator; the numeric kind takes digits only. Numbers are read as a
// Brazilian types them (number_reading.h): in money "45.000,00", "45000",
// "1.000" and "1,234,567.89" are what they look like, "1000.50" and "1.5" have
// a decimal point; in rates "." and "," are both the decimal comma. The text
// is read when the edit is left, on Enter and when readText() is called
// before a calculation, and the edit then shows the number as read in its
// own format. Pasted and dropped text is taken only when it reads as one
// number that fits the edit whole; otherwise the edit keeps its text and a
// short tooltip at the edit says why. The whole text is selected when the
// edit receives the focus.
#include "widgets/number_reading.h"

#include <QLineEdit>

class QLabel;
class QTimer;

namespace widgets {

class MoneyValidator;

class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Money, Rate, Numeric };

    explicit MoneyEdit(Kind kind = Kind::Money, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    // Decimals shown and accepted (money and rates); reformats the current value.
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

    // The currency symbol a pasted amount may start with, besides "R$".
    void setCurrencySymbol(const QString& symbol) { currency_ = symbol; }

    // Reads the text and shows the number as read, in the edit's format,
    // without reporting a change (the value is the one the text had). False,
    // with the text kept and the reason in a tooltip at the edit, when the
    // text cannot be read as one number that fits the edit.
    bool readText();

    // Puts `text` in place of the selection (or at the cursor) when it reads
    // as one number and the result fits the edit's decimals, digits and
    // length; false, nothing changed and the reason in a tooltip, when not.
    bool insertPasted(const QString& text);

    // The reason of the last refusal while it shows at the edit; empty once
    // it is gone (after a few seconds, or at the next keystroke).
    QString notice() const;

    // The reasons of a refusal.
    static const QString kNotANumber;
    static const QString kTooManyDecimals;
    static const QString kTooManyDigits;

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
    void hideEvent(QHideEvent* event) override;

private:
    MoneyValidator* moneyValidator() const;
    NumberKind numberKind() const;
    // Why `number` cannot be shown by this edit exactly; empty when it can.
    QString refusal(const ReadNumber& number) const;
    // The text setFloatValue(value) shows.
    QString shownText(double value) const;
    void showRefusal(const QString& reason);

    Kind kind_;
    int precision_ = 2;
    int lengthLimit_ = 0;
    static constexpr int kNoticeMs = 5000;
    QLabel* notice_ = nullptr;
    QTimer* noticeTimer_ = nullptr;
    QString currency_;
    bool selectOnMousePress_ = false;
    bool edited_ = false;
};

} // namespace widgets
