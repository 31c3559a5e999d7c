#include "section_parser.h"
#include "sheet/model/color.h"

namespace sheet::numfmt {

bool Condition::holds(double value) const
{
    switch (op) {
    case Op::None: return true;
    case Op::Less: return value < limit;
    case Op::LessEqual: return value <= limit;
    case Op::Greater: return value > limit;
    case Op::GreaterEqual: return value >= limit;
    case Op::Equal: return value == limit;
    case Op::NotEqual: return value != limit;
    }
    return true;
}

namespace {

using K = Token::Kind;
using E = Element::Kind;

std::optional<Condition> bracketCondition(QStringView s)
{
    using Op = Condition::Op;
    Condition c;
    qsizetype len = 0;
    if (s.startsWith(u"<=")) {
        c.op = Op::LessEqual;
        len = 2;
    } else if (s.startsWith(u">=")) {
        c.op = Op::GreaterEqual;
        len = 2;
    } else if (s.startsWith(u"<>")) {
        c.op = Op::NotEqual;
        len = 2;
    } else if (s.startsWith(u'<')) {
        c.op = Op::Less;
        len = 1;
    } else if (s.startsWith(u'>')) {
        c.op = Op::Greater;
        len = 1;
    } else if (s.startsWith(u'=')) {
        c.op = Op::Equal;
        len = 1;
    } else {
        return std::nullopt;
    }
    bool ok = false;
    c.limit = s.mid(len).trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return c;
}

// [h], [mm], [ss]: elapsed time.
bool isElapsedTime(QStringView s)
{
    if (s.isEmpty())
        return false;
    const QChar first = s[0].toLower();
    if (first != u'h' && first != u'm' && first != u's')
        return false;
    for (QChar c : s)
        if (c.toLower() != first)
            return false;
    return true;
}

bool isDigitToken(const Token& t) { return t.kind == K::Digit; }
bool isFigure(const Token& t) { return t.kind == K::Literal && t.text.size() == 1 && t.text[0].isDigit(); }

class SectionReader {
public:
    SectionReader(const Token* begin, const Token* end) : b_(begin), e_(end) {}

    Section read()
    {
        classify();
        if (s_.kind == Section::Kind::Fraction)
            locateFraction();
        for (const Token* t = b_; t != e_; ++t)
            t = element(t);
        numberPlaces();
        return std::move(s_);
    }

private:
    // What the section shows, from the tokens it contains.
    void classify()
    {
        bool digits = false, at = false, general = false, dateTime = false;
        for (const Token* t = b_; t != e_; ++t) {
            switch (t->kind) {
            case K::Digit:
                digits = true;
                break;
            case K::Exponent:
                if (digits && s_.kind == Section::Kind::Literal)
                    s_.kind = Section::Kind::Scientific;
                break;
            case K::Slash:
                // A fraction bar stands between a digit place and a denominator.
                if (t != b_ && isDigitToken(t[-1]) && t + 1 != e_ && (isDigitToken(t[1]) || isFigure(t[1])) &&
                    s_.kind == Section::Kind::Literal)
                    s_.kind = Section::Kind::Fraction;
                break;
            case K::At: at = true; break;
            case K::General: general = true; break;
            case K::DateTime: dateTime = true; break;
            case K::Bracket:
                if (isElapsedTime(t->text))
                    dateTime = true;
                break;
            default: break;
            }
        }
        s_.hasText = at;
        if (dateTime)
            s_.kind = Section::Kind::DateTime;
        else if (general)
            s_.kind = Section::Kind::General;
        else if (s_.kind == Section::Kind::Literal && digits)
            s_.kind = Section::Kind::Number;
        else if (s_.kind == Section::Kind::Literal && at)
            s_.kind = Section::Kind::Text;
    }

    // The fraction bar, the numerator's places just before it and the
    // denominator after it (places, or a number such as 8 or 16).
    void locateFraction()
    {
        for (const Token* t = b_ + 1; t + 1 < e_; ++t) {
            if (t->kind == K::Slash && isDigitToken(t[-1]) && (isDigitToken(t[1]) || isFigure(t[1]))) {
                slash_ = t;
                break;
            }
        }
        numeratorBegin_ = slash_;
        while (numeratorBegin_ > b_ && isDigitToken(numeratorBegin_[-1]))
            --numeratorBegin_;
        denominatorEnd_ = slash_ + 1;
        bool figures = false;
        int fixed = 0;
        while (denominatorEnd_ < e_ && (isDigitToken(*denominatorEnd_) || isFigure(*denominatorEnd_))) {
            const bool figure = isFigure(*denominatorEnd_);
            figures = figures || figure;
            if (fixed < 100000000)
                fixed = fixed * 10 + (figure ? denominatorEnd_->text[0].digitValue() : 0);
            ++denominatorEnd_;
        }
        // "?/8" and "?/10" have a fixed denominator; "?/??" has places.
        if (figures)
            s_.fixedDenominator = fixed;
    }

    void literal(const QString& text)
    {
        if (text.isEmpty())
            return;
        if (!s_.elements.empty() && s_.elements.back().kind == E::Literal)
            s_.elements.back().text += text;
        else
            s_.elements.push_back({E::Literal, {}, 0, text});
    }

    void bracket(const QString& content)
    {
        if (content.startsWith(u'$')) {
            // [$R$-416]: a currency symbol, then a locale code after the last "-".
            const qsizetype dash = content.lastIndexOf(u'-');
            literal(dash > 0 ? content.mid(1, dash - 1) : content.mid(1));
        } else if (auto c = bracketCondition(content)) {
            if (s_.condition.op == Condition::Op::None)
                s_.condition = *c;
        } else if (auto color = bracketColor(content)) {
            s_.color = color;
        }
        // Anything else (calendars, native digits) changes nothing drawn here.
    }

    bool isNumberSection() const
    {
        return s_.kind == Section::Kind::Number || s_.kind == Section::Kind::Scientific ||
               s_.kind == Section::Kind::Fraction;
    }

    // Reads the token at `t` (and those it takes along); returns the last one read.
    const Token* element(const Token* t)
    {
        switch (t->kind) {
        case K::Literal:
            if (s_.kind == Section::Kind::Fraction && t > slash_ && t < denominatorEnd_)
                return fixedDenominator(t);
            literal(t->text);
            return t;
        case K::Space: s_.elements.push_back({E::Space, t->ch, 0, {}}); return t;
        case K::Fill: s_.elements.push_back({E::Fill, t->ch, 0, {}}); return t;
        case K::At: s_.elements.push_back({E::Text, {}, 0, {}}); return t;
        case K::General:
            if (s_.kind == Section::Kind::General && !general_) {
                s_.elements.push_back({E::General, {}, 0, {}});
                general_ = true;
            }
            return t;
        case K::Bracket: bracket(t->text); return t;
        case K::DateTime: literal(t->text); return t;
        case K::Percent:
            if (isNumberSection() && !percent_) {
                s_.shift += 2;
                percent_ = true;
            }
            literal(QStringLiteral("%"));
            return t;
        case K::Digit: digit(t); return t;
        case K::Point:
            if (s_.kind == Section::Kind::Number || s_.kind == Section::Kind::Scientific) {
                if (phase_ == Phase::Int) {
                    s_.elements.push_back({E::Point, {}, 0, {}});
                    phase_ = Phase::Frac;
                    return t;
                }
            }
            literal(QStringLiteral("."));
            return t;
        case K::Comma: return comma(t);
        case K::Exponent:
            if (s_.kind == Section::Kind::Scientific && phase_ != Phase::Exp) {
                s_.elements.push_back({E::Exponent, {}, 0, {}});
                s_.expLetter = t->text[0];
                s_.expPlus = t->text[1] == u'+';
                phase_ = Phase::Exp;
                return t;
            }
            literal(t->text);
            return t;
        case K::Slash:
            if (t == slash_)
                s_.elements.push_back({E::FractionBar, {}, 0, {}});
            else
                literal(QStringLiteral("/"));
            return t;
        case K::Semicolon: return t;
        }
        return t;
    }

    void digit(const Token* t)
    {
        if (!isNumberSection())
            return;
        if (s_.kind == Section::Kind::Fraction) {
            if (t > slash_) {
                if (t >= denominatorEnd_)
                    literal(QString(t->ch));
                else if (s_.fixedDenominator > 0)
                    fixedDenominator(t);
                else
                    s_.elements.push_back({E::Denominator, t->ch, s_.denPlaces++, {}});
            } else if (t >= numeratorBegin_) {
                s_.elements.push_back({E::Numerator, t->ch, s_.numPlaces++, {}});
            } else {
                s_.elements.push_back({E::IntDigit, t->ch, s_.intPlaces++, {}});
            }
            return;
        }
        switch (phase_) {
        case Phase::Int: s_.elements.push_back({E::IntDigit, t->ch, s_.intPlaces++, {}}); break;
        case Phase::Frac: s_.elements.push_back({E::FracDigit, t->ch, s_.fracPlaces++, {}}); break;
        case Phase::Exp: ++s_.expPlaces; break;
        }
    }

    // A fixed denominator is one element, written where its first figure is.
    const Token* fixedDenominator(const Token* t)
    {
        if (t == slash_ + 1)
            s_.elements.push_back({E::Denominator, {}, -1, {}});
        return t;
    }

    // A run of commas right after a digit place groups thousands when another
    // place follows in the integer part, and divides by 1000 per comma when
    // none follows; elsewhere a comma is shown as written.
    const Token* comma(const Token* t)
    {
        const Token* last = t;
        while (last + 1 < e_ && last[1].kind == K::Comma)
            ++last;
        const bool afterDigit = t > b_ && isDigitToken(t[-1]);
        const bool beforeDigit = last + 1 < e_ && isDigitToken(last[1]);
        if (isNumberSection() && afterDigit && phase_ != Phase::Exp) {
            if (beforeDigit) {
                if (phase_ == Phase::Int)
                    s_.grouping = true;
            } else {
                s_.shift -= 3 * static_cast<int>(last - t + 1);
            }
            return last;
        }
        literal(QString(static_cast<qsizetype>(last - t + 1), u','));
        return last;
    }

    // Integer and numerator places are counted from the right.
    void numberPlaces()
    {
        for (Element& el : s_.elements) {
            if (el.kind == E::IntDigit)
                el.index = s_.intPlaces - 1 - el.index;
            else if (el.kind == E::Numerator)
                el.index = s_.numPlaces - 1 - el.index;
        }
    }

    enum class Phase { Int, Frac, Exp };
    const Token* b_;
    const Token* e_;
    Section s_;
    Phase phase_ = Phase::Int;
    bool percent_ = false;
    bool general_ = false;
    const Token* slash_ = nullptr;
    const Token* numeratorBegin_ = nullptr;
    const Token* denominatorEnd_ = nullptr;
};

} // namespace

std::optional<uint32_t> bracketColor(QStringView content)
{
    static const struct {
        const char* name;
        uint32_t rgb;
    } named[] = {{"Black", 0x000000}, {"Blue", 0x0000FF},    {"Cyan", 0x00FFFF},  {"Green", 0x00FF00},
                 {"Magenta", 0xFF00FF}, {"Red", 0xFF0000}, {"White", 0xFFFFFF}, {"Yellow", 0xFFFF00}};
    for (const auto& c : named)
        if (content.compare(QLatin1StringView(c.name), Qt::CaseInsensitive) == 0)
            return c.rgb;
    if (content.size() > 5 && content.left(5).compare(QLatin1StringView("Color"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const int n = content.mid(5).toInt(&ok);
        if (ok && n >= 1 && n <= 56)
            return indexedRgb(n + 7);
    }
    return std::nullopt;
}

std::vector<Section> parseSections(const std::vector<Token>& tokens)
{
    std::vector<Section> sections;
    const Token* begin = tokens.data();
    const Token* end = begin + tokens.size();
    const Token* start = begin;
    for (const Token* t = begin;; ++t) {
        if (t == end || t->kind == K::Semicolon) {
            sections.push_back(SectionReader(start, t).read());
            if (t == end)
                break;
            start = t + 1;
        }
    }
    return sections;
}

} // namespace sheet::numfmt
