#include "lexer.h"
#include <charconv>

namespace sheet {

namespace {

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool isNameStart(QChar c)
{
    return isAsciiLetter(c) || c == u'_' || c == u'\\' || (c.unicode() >= 0x80 && c.isLetter());
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || isDigit(c) || c == u'.' || c == u'?';
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0xA0);
}

// Column letters at i: up to three letters naming a column up to XFD.
qsizetype matchColumn(QStringView t, qsizetype i, int& col)
{
    qsizetype j = i;
    int value = 0;
    while (j < t.size() && isAsciiLetter(t[j]) && j - i < 3) {
        value = value * 26 + (t[j].toUpper().unicode() - u'A' + 1);
        ++j;
    }
    if (j == i || (j < t.size() && isAsciiLetter(t[j])) || value > kMaxCols)
        return -1;
    col = value - 1;
    return j;
}

qsizetype matchRow(QStringView t, qsizetype i, int& row)
{
    qsizetype j = i;
    long long value = 0;
    while (j < t.size() && isDigit(t[j])) {
        value = value * 10 + (t[j].unicode() - u'0');
        if (value > kMaxRows)
            return -1;
        ++j;
    }
    if (j == i || value == 0)
        return -1;
    row = static_cast<int>(value - 1);
    return j;
}

enum class CornerKind { Cell, RowOnly, ColOnly };

qsizetype matchCorner(QStringView t, qsizetype i, CornerKind kind, RefCorner& c)
{
    c = RefCorner{};
    qsizetype j = i;
    if (kind != CornerKind::RowOnly) {
        if (j < t.size() && t[j] == u'$') {
            c.colAbs = true;
            ++j;
        }
        j = matchColumn(t, j, c.col);
        if (j < 0)
            return -1;
    }
    if (kind != CornerKind::ColOnly) {
        if (j < t.size() && t[j] == u'$') {
            c.rowAbs = true;
            ++j;
        }
        j = matchRow(t, j, c.row);
        if (j < 0)
            return -1;
    }
    return j;
}

// A reference starting at i: A1, A1:B2, 11:12, A:B (each part with optional
// "$"). Returns the end, or -1 when the text there is not a reference.
qsizetype matchReference(QStringView t, qsizetype i, Token& tok)
{
    for (CornerKind kind : {CornerKind::Cell, CornerKind::RowOnly, CornerKind::ColOnly}) {
        RefCorner a;
        qsizetype j = matchCorner(t, i, kind, a);
        if (j < 0)
            continue;
        RefCorner b = a;
        bool area = false;
        if (j < t.size() && t[j] == u':') {
            const qsizetype k = matchCorner(t, j + 1, kind, b);
            if (k >= 0) {
                j = k;
                area = true;
            }
        }
        if (kind != CornerKind::Cell && !area)
            continue;  // a lone "A" or "12" is a name or a number
        if (j < t.size() && (isNameChar(t[j]) || t[j] == u'(' || t[j] == u'!' || t[j] == u'$'))
            continue;
        tok.kind = TokenKind::Reference;
        tok.first = a;
        tok.last = b;
        tok.area = area;
        return j;
    }
    return -1;
}

qsizetype matchError(QStringView t, qsizetype i, ErrorValue& error)
{
    static constexpr ErrorValue kAll[] = {ErrorValue::Null, ErrorValue::Div0, ErrorValue::Value, ErrorValue::Ref,
                                          ErrorValue::Name, ErrorValue::Num,  ErrorValue::NA};
    for (ErrorValue e : kAll) {
        const QString text = errorText(e);
        if (t.mid(i).startsWith(text, Qt::CaseInsensitive)) {
            error = e;
            return i + text.size();
        }
    }
    return -1;
}

qsizetype matchNumber(QStringView t, qsizetype i, double& value)
{
    char buf[64];
    int n = 0;
    qsizetype j = i;
    auto take = [&](qsizetype k) {
        if (n < 63)
            buf[n++] = static_cast<char>(t[k].unicode());
    };
    while (j < t.size() && isDigit(t[j]))
        take(j++);
    if (j < t.size() && t[j] == u'.') {
        take(j++);
        while (j < t.size() && isDigit(t[j]))
            take(j++);
    }
    if (j < t.size() && (t[j] == u'e' || t[j] == u'E')) {
        qsizetype k = j + 1;
        if (k < t.size() && (t[k] == u'+' || t[k] == u'-'))
            ++k;
        if (k < t.size() && isDigit(t[k])) {
            while (j < k)
                take(j++);
            while (j < t.size() && isDigit(t[j]))
                take(j++);
        }
    }
    if (n >= 63)
        return -1;
    const auto res = std::from_chars(buf, buf + n, value);
    if (res.ec != std::errc() || res.ptr != buf + n)
        return -1;
    return j;
}

// After a sheet prefix ending at i (just past "!"): a reference or #REF!.
qsizetype matchAfterSheet(QStringView t, qsizetype i, Token& tok)
{
    qsizetype j = matchReference(t, i, tok);
    if (j >= 0)
        return j;
    ErrorValue e;
    j = matchError(t, i, e);
    if (j >= 0 && e == ErrorValue::Ref) {
        tok.kind = TokenKind::Error;
        tok.error = e;
        return j;
    }
    return -1;
}

} // namespace

std::vector<Token> tokenizeFormula(QStringView t)
{
    std::vector<Token> out;
    out.reserve(static_cast<size_t>(t.size() / 2 + 2));
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n) {
        Token tok;
        tok.start = i;
        const QChar c = t[i];
        qsizetype end = -1;
        if (isSpace(c) || (i == 0 && c == u'=')) {
            end = i + 1;
            while (end < n && isSpace(t[end]))
                ++end;
            tok.kind = TokenKind::Space;
        } else if (c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (t[j] == u'"') {
                    if (j + 1 < n && t[j + 1] == u'"') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (j < n) {
                tok.kind = TokenKind::String;
                end = j + 1;
            }
        } else if (c == u'#') {
            end = matchError(t, i, tok.error);
            if (end >= 0)
                tok.kind = TokenKind::Error;
        } else if (c == u'\'') {
            qsizetype j = i + 1;
            while (j < n) {
                if (t[j] == u'\'') {
                    if (j + 1 < n && t[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (j + 1 < n && t[j + 1] == u'!' && j > i + 1) {
                tok.sheetLength = j + 2 - i;
                end = matchAfterSheet(t, j + 2, tok);
            }
        } else if (isDigit(c) || c == u'$' || c == u'.' || isNameStart(c)) {
            end = matchReference(t, i, tok);
            if (end < 0 && (isDigit(c) || c == u'.')) {
                end = matchNumber(t, i, tok.number);
                if (end >= 0)
                    tok.kind = TokenKind::Number;
            } else if (end < 0 && isNameStart(c)) {
                qsizetype j = i + 1;
                while (j < n && isNameChar(t[j]))
                    ++j;
                if (j < n && t[j] == u'!') {
                    tok.sheetLength = j + 1 - i;
                    end = matchAfterSheet(t, j + 1, tok);
                } else {
                    end = j;
                    const QStringView name = t.mid(i, j - i);
                    if (j < n && t[j] == u'(') {
                        tok.kind = TokenKind::Function;
                    } else if (name.compare(u"TRUE", Qt::CaseInsensitive) == 0 ||
                               name.compare(u"FALSE", Qt::CaseInsensitive) == 0) {
                        tok.kind = TokenKind::Bool;
                        tok.boolValue = name.size() == 4;
                    } else {
                        tok.kind = TokenKind::Name;
                    }
                }
            }
        } else {
            end = i + 1;
            switch (c.unicode()) {
            case u'+': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Add; break;
            case u'-': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Sub; break;
            case u'*': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Mul; break;
            case u'/': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Div; break;
            case u'^': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Pow; break;
            case u'&': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Concat; break;
            case u'%': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Percent; break;
            case u'=': tok.kind = TokenKind::Operator; tok.op = OperatorKind::Eq; break;
            case u'<':
                tok.kind = TokenKind::Operator;
                tok.op = OperatorKind::Lt;
                if (i + 1 < n && t[i + 1] == u'=') {
                    tok.op = OperatorKind::Le;
                    ++end;
                } else if (i + 1 < n && t[i + 1] == u'>') {
                    tok.op = OperatorKind::Ne;
                    ++end;
                }
                break;
            case u'>':
                tok.kind = TokenKind::Operator;
                tok.op = OperatorKind::Gt;
                if (i + 1 < n && t[i + 1] == u'=') {
                    tok.op = OperatorKind::Ge;
                    ++end;
                }
                break;
            case u'(': tok.kind = TokenKind::LParen; break;
            case u')': tok.kind = TokenKind::RParen; break;
            case u',':
            case u';': tok.kind = TokenKind::Separator; break;
            default: end = -1; break;
            }
        }
        if (end < 0) {
            tok = Token{};
            tok.kind = TokenKind::Invalid;
            tok.start = i;
            tok.length = n - i;
            out.push_back(tok);
            break;
        }
        tok.length = end - i;
        out.push_back(tok);
        i = end;
    }
    return out;
}

QString tokenSheetName(QStringView formula, const Token& token)
{
    if (token.sheetLength <= 1)
        return {};
    QStringView s = formula.mid(token.start, token.sheetLength - 1);
    if (s.startsWith(u'\'') && s.endsWith(u'\'') && s.size() >= 2) {
        QString name = s.mid(1, s.size() - 2).toString();
        name.replace(QLatin1String("''"), QLatin1String("'"));
        return name;
    }
    return s.toString();
}

QString tokenStringValue(QStringView formula, const Token& token)
{
    QString text = formula.mid(token.start + 1, token.length - 2).toString();
    text.replace(QLatin1String("\"\""), QLatin1String("\""));
    return text;
}

void appendCorner(QString& out, const RefCorner& corner)
{
    if (corner.col >= 0) {
        if (corner.colAbs)
            out += QLatin1Char('$');
        char letters[4];
        int n = 0;
        int v = corner.col + 1;
        while (v > 0 && n < 4) {
            letters[n++] = static_cast<char>('A' + (v - 1) % 26);
            v = (v - 1) / 26;
        }
        while (n > 0)
            out += QLatin1Char(letters[--n]);
    }
    if (corner.row >= 0) {
        if (corner.rowAbs)
            out += QLatin1Char('$');
        out += QString::number(corner.row + 1);
    }
}

} // namespace sheet
