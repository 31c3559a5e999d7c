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
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

const QString MoneyEdit::kNotANumber = QStringLiteral("O texto não pode ser lido como um número.");
const QString MoneyEdit::kTooManyDecimals = QStringLiteral("O número tem mais casas decimais do que o campo aceita.");
const QString MoneyEdit::kTooManyDigits = QStringLiteral("O número tem mais dígitos do que o campo aceita.");

MoneyEdit::MoneyEdit(Kind kind, QWidget* parent)
    : QLineEdit(parent)
    , kind_(kind)
{
    auto* validator = new MoneyValidator(this);
    validator->setKind(numberKind());
    validator->setDecimals(kind_ == Kind::Numeric ? 0 : precision_);
    setValidator(validator);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Touch keyboards offer the number pad.
    setInputMethodHints(kind_ == Kind::Numeric ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);

    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        edited_ = true;
        readText();
    });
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

NumberKind MoneyEdit::numberKind() const
{
    switch (kind_) {
    case Kind::Money: return NumberKind::Money;
    case Kind::Rate: return NumberKind::Rate;
    case Kind::Numeric: break;
    }
    return NumberKind::Whole;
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
    // A text that reads as no number (empty, a lone "-", one on its way to a
    // number) counts as 0.
    const std::optional<ReadNumber> number = readNumber(text().trimmed(), numberKind());
    if (!number)
        return 0.0;
    const double value = number->value();
    return std::isfinite(value) ? value : 0.0;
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
    // separators the edit reads back.
    QString code = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        code += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    const QLocale locale;
    const QString decimal = locale.decimalPoint(), group = locale.groupSeparator();
    return sheet::numfmt::text(code, value,
                               sheet::numfmt::Separators(decimal.isEmpty() ? QChar(u',') : decimal.front(),
                                                         group.isEmpty() ? QChar(u'.') : group.front()));
}

QString MoneyEdit::shownText(double value) const
{
    if (kind_ == Kind::Numeric)
        return formatted(std::round(std::isfinite(value) ? value : 0.0), 0, false);
    // The text must fit maxLength(), or QLineEdit would cut it and change the
    // value: drop the grouping first, then decimals (rounding), before that
    // happens. Rates are never grouped.
    QString text = formatted(value, precision_, kind_ == Kind::Money);
    for (int decimals = precision_; text.size() > maxLength() && decimals >= 0; --decimals)
        text = formatted(value, decimals, false);
    return text;
}

void MoneyEdit::setFloatValue(double value)
{
    setText(shownText(value));
}

void MoneyEdit::setIntValue(int value)
{
    setFloatValue(value);
}

QString MoneyEdit::refusal(const ReadNumber& number) const
{
    const int decimals = kind_ == Kind::Numeric ? 0 : precision_;
    if (number.significantDecimals() > decimals)
        return kTooManyDecimals;
    if (number.significantIntegerDigits() > moneyValidator()->integerDigits())
        return kTooManyDigits;
    // Shown in the edit's format, it must read back as the same number: a
    // rate too long for its seven characters would lose decimals.
    const std::optional<ReadNumber> shown = readNumber(shownText(number.value()), numberKind());
    if (!shown || shown->plain(u'.') != number.plain(u'.'))
        return number.significantDecimals() > 0 ? kTooManyDecimals : kTooManyDigits;
    return {};
}

void MoneyEdit::showRefusal(const QString& reason)
{
    // Drawn like a tooltip, just below the edit where the eye already is. Not
    // QToolTip itself: it hides at the focus change that leaving the edit is.
    if (!isWindow() && !isVisibleTo(window()))
        return; // a hidden edit has nobody to tell
    if (!notice_) {
        notice_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
        notice_->setObjectName(QStringLiteral("aviso"));
        notice_->setPalette(QToolTip::palette());
        notice_->setFont(QToolTip::font());
        notice_->setForegroundRole(QPalette::ToolTipText);
        notice_->setBackgroundRole(QPalette::ToolTipBase);
        notice_->setAutoFillBackground(true);
        notice_->setFrameStyle(QFrame::Box | QFrame::Plain);
        notice_->setMargin(4);
        noticeTimer_ = new QTimer(this);
        noticeTimer_->setSingleShot(true);
        connect(noticeTimer_, &QTimer::timeout, notice_, &QWidget::hide);
        connect(this, &QLineEdit::textEdited, notice_, &QWidget::hide);
    }
    notice_->setText(reason);
    notice_->adjustSize();
    notice_->move(mapToGlobal(QPoint(0, height())));
    notice_->show();
    noticeTimer_->start(kNoticeMs);
}

QString MoneyEdit::notice() const
{
    return notice_ && notice_->isVisible() ? notice_->text() : QString();
}

bool MoneyEdit::readText()
{
    const QString typed = text().trimmed();
    const std::optional<ReadNumber> number = readNumber(typed, numberKind());
    // "", "-" or ",": no digit typed yet, which reads as 0.
    const MoneyValidator* limits = moneyValidator();
    const bool nothingTyped = std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); })
        && canBecomeNumber(typed, numberKind(), limits->integerDigits(), limits->decimals());
    const QString reason = number ? refusal(*number) : nothingTyped ? QString() : kNotANumber;
    if (!reason.isEmpty()) {
        showRefusal(reason);
        return false;
    }
    // The value does not change, so nobody is told the text did: results
    // shown for this value stay shown.
    const QSignalBlocker blocker(this);
    setText(shownText(number ? number->value() : 0.0));
    return true;
}

bool MoneyEdit::insertPasted(const QString& pasted)
{
    if (isReadOnly())
        return false;
    const std::optional<ReadNumber> number = readNumber(pastedText(pasted, numberKind(), currency_), numberKind());
    if (!number) {
        showRefusal(kNotANumber);
        return false;
    }
    // The text as it would be, checked whole: nothing is cut to fit.
    const QString inserted = number->plain(QLocale().decimalPoint().front());
    QString result = text();
    const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    if (hasSelectedText())
        result.remove(pos, selectedText().size());
    result.insert(pos, inserted);
    if (const std::optional<ReadNumber> whole = readNumber(result, numberKind())) {
        if (const QString reason = refusal(*whole); !reason.isEmpty()) {
            showRefusal(reason);
            return false;
        }
        // Shown as read at once, as a change of value.
        setText(shownText(whole->value()));
        edited_ = true;
        return true;
    }
    // Into a number still being typed ("1.234." and "567").
    int cursor = pos + int(inserted.size());
    if (result.size() > maxLength() || validator()->validate(result, cursor) != QValidator::Acceptable) {
        showRefusal(kNotANumber);
        return false;
    }
    insert(inserted);
    return true;
}

void MoneyEdit::paste()
{
    insertPasted(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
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
    // Typed "45.000" reads back as "45.000,00" once the user moves on. A
    // window that goes to the background leaves the text as it is.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        readText();
}

void MoneyEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    // In rates "." and "," both type the regional decimal separator; the
    // number pad's decimal key types it in money too. In money the main
    // keyboard's "." types itself: a thousands point or a decimal point,
    // as the text reads once finished.
    const QString decimal = QLocale().decimalPoint();
    const bool keypad = (event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    const bool separator = keypad || event->text() == QLatin1String(".") || event->text() == QLatin1String(",");
    if ((kind_ == Kind::Rate || (kind_ == Kind::Money && keypad)) && separator && event->text() != decimal) {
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

void MoneyEdit::hideEvent(QHideEvent* event)
{
    // The reason goes with the edit it speaks of (another screen shows).
    if (notice_)
        notice_->hide();
    QLineEdit::hideEvent(event);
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
