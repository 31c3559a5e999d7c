#include "widgets/money_edit.h"

#include "sheet/numfmt/numfmt.h"
#include "widgets/money_validator.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <cmath>
#include <limits>

namespace widgets {

MoneyEdit::MoneyEdit(Kind kind, QWidget* parent)
    : QLineEdit(parent)
    , kind_(kind)
{
    auto* validator = new MoneyValidator(this);
    validator->setNumericOnly(kind_ == Kind::Numeric);
    validator->setDecimals(kind_ == Kind::Numeric ? 0 : precision_);
    setValidator(validator);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Touch keyboards offer the number pad.
    setInputMethodHints(kind_ == Kind::Numeric ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);

    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::returnPressed, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!edited_)
            return;
        edited_ = false;
        emit valueCommitted();
    });

    if (kind_ == Kind::Numeric)
        setIntValue(0);
    else
        setFloatValue(0.0);
}

MoneyValidator* MoneyEdit::moneyValidator() const
{
    return static_cast<MoneyValidator*>(const_cast<QValidator*>(validator()));
}

void MoneyEdit::setPrecision(int decimals)
{
    decimals = qBound(0, decimals, 5);
    if (kind_ == Kind::Numeric) {
        precision_ = decimals;
        return;
    }
    const double value = floatValue();
    precision_ = decimals;
    moneyValidator()->setDecimals(precision_);
    setFloatValue(value);
}

void MoneyEdit::setLengthLimit(int integerDigits)
{
    lengthLimit_ = qMax(0, integerDigits);
    moneyValidator()->setIntegerDigits(lengthLimit_);
}

double MoneyEdit::floatValue() const
{
    const QString plain = MoneyValidator::normalised(text());
    bool ok = false;
    const double value = plain.toDouble(&ok);  // QString::toDouble reads the C format
    return ok && std::isfinite(value) ? value : 0.0;
}

int MoneyEdit::intValue() const
{
    const double value = std::round(floatValue());
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

QString MoneyEdit::formatted(double value, int decimals, bool grouped)
{
    if (!std::isfinite(value))
        value = 0.0;
    const double scale = std::pow(10.0, decimals);
    if (std::round(std::fabs(value) * scale) == 0.0)
        value = 0.0;  // no "-0,00"
    // Through the program's one number formatter, with the regional
    // separators the validator reads back.
    QString code = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        code += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    const QLocale locale;
    const QString decimal = locale.decimalPoint(), group = locale.groupSeparator();
    return sheet::numfmt::text(code, value,
                               sheet::numfmt::Separators(decimal.isEmpty() ? QChar(u',') : decimal.front(),
                                                         group.isEmpty() ? QChar(u'.') : group.front()));
}

void MoneyEdit::setFloatValue(double value)
{
    if (kind_ == Kind::Numeric) {
        setText(formatted(std::round(std::isfinite(value) ? value : 0.0), 0, false));
        return;
    }
    // The text must fit maxLength(), or QLineEdit would cut it and change the
    // value: drop the grouping first, then decimals (rounding), before that
    // happens.
    QString text = formatted(value, precision_, true);
    for (int decimals = precision_; text.size() > maxLength() && decimals >= 0; --decimals)
        text = formatted(value, decimals, false);
    setText(text);
}

void MoneyEdit::setIntValue(int value)
{
    if (kind_ == Kind::Numeric)
        setText(formatted(value, 0, false));
    else
        setFloatValue(value);
}

void MoneyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click that gives the focus would move the cursor and undo the selection
    // in the press that follows; that press selects everything again instead.
    selectOnMousePress_ = event->reason() == Qt::MouseFocusReason;
}

void MoneyEdit::focusOutEvent(QFocusEvent* event)
{
    selectOnMousePress_ = false;
    QLineEdit::focusOutEvent(event);
    // Typed "10000" reads back as "10.000,00" once the user moves on. The
    // value is the same, so nobody is told the text changed: results shown
    // for this value stay shown.
    if (kind_ == Kind::Money && !text().isEmpty()) {
        const double value = floatValue();
        const QString typed = text();
        const QSignalBlocker blocker(this);
        setFloatValue(value);
        if (floatValue() != value)
            setText(typed);
    }
}

bool MoneyEdit::insertPasted(const QString& pasted)
{
    if (isReadOnly())
        return false;
    const std::optional<QString> number = MoneyValidator::pastedNumber(pasted, kind_ == Kind::Numeric);
    if (!number)
        return false;
    // The text as it would be, checked whole: nothing is cut to fit.
    QString result = text();
    int pos = cursorPosition();
    if (hasSelectedText()) {
        pos = selectionStart();
        result.remove(pos, selectedText().size());
    }
    result.insert(pos, *number);
    int cursor = pos + int(number->size());
    if (result.size() > maxLength() || validator()->validate(result, cursor) != QValidator::Acceptable)
        return false;
    insert(*number);
    return true;
}

void MoneyEdit::paste()
{
    insertPasted(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void MoneyEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    // "." and "," type the regional decimal separator, from the main keyboard
    // and the number pad alike; a thousands separator is never typed.
    const QString decimal = QLocale().decimalPoint();
    const bool separator = event->text() == QLatin1String(".") || event->text() == QLatin1String(",")
        || ((event->modifiers() & Qt::KeypadModifier)
            && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma));
    if (kind_ == Kind::Money && separator && event->text() != decimal) {
        QKeyEvent translated(event->type(), event->key(), event->modifiers(), decimal, event->isAutoRepeat(),
                             ushort(event->count()));
        QLineEdit::keyPressEvent(&translated);
        event->setAccepted(translated.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MoneyEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection clipboard where there is one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        insertPasted(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void MoneyEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's "Paste" calls paste() by name, which finds ours; where it is
    // bound to QLineEdit::paste itself, it is bound to ours instead.
    for (QAction* acao : menu->actions()) {
        if (QObject::disconnect(acao, &QAction::triggered, this, &QLineEdit::paste))
            connect(acao, &QAction::triggered, this, &MoneyEdit::paste);
    }
    menu->popup(event->globalPos());
}

void MoneyEdit::dropEvent(QDropEvent* event)
{
    // Clear the drop cursor QLineEdit drew while the text was dragged over.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    if (!event->mimeData()->hasText() || isReadOnly()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    if (insertPasted(event->mimeData()->text())) {
        // A copy: dragging from this edit never takes the text from its place.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void MoneyEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectOnMousePress_) {
        selectOnMousePress_ = false;
        selectAll();
    }
}

} // namespace widgets
