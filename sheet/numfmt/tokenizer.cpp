#include "tokenizer.h"

namespace sheet::numfmt {

namespace {

bool startsWithNoCase(QStringView s, qsizetype at, QLatin1StringView word)
{
    return s.size() - at >= word.size() && s.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

bool isDateTimeLetter(QChar c)
{
    switch (c.toLower().unicode()) {
    case u'y': case u'm': case u'd': case u'h': case u's': return true;
    default: return false;
    }
}

} // namespace

std::vector<Token> tokenize(QStringView code)
{
    using K = Token::Kind;
    std::vector<Token> out;
    const qsizetype n = code.size();
    qsizetype i = 0;
    auto add = [&out](K kind, QChar ch = {}, QString text = {}) { out.push_back({kind, ch, std::move(text)}); };
    while (i < n) {
        const QChar c = code[i];
        switch (c.unicode()) {
        case u'"': {
            // A quoted text; an unclosed quote runs to the end of the code.
            qsizetype end = code.indexOf(u'"', i + 1);
            if (end < 0)
                end = n;
            add(K::Literal, {}, code.mid(i + 1, end - i - 1).toString());
            i = end + 1;
            continue;
        }
        case u'\\':
            if (i + 1 < n)
                add(K::Literal, {}, QString(code[i + 1]));
            i += 2;
            continue;
        case u'_':
            if (i + 1 < n)
                add(K::Space, code[i + 1]);
            i += 2;
            continue;
        case u'*':
            add(K::Fill, i + 1 < n ? code[i + 1] : QChar());
            i += 2;
            continue;
        case u'[': {
            // An unclosed bracket is shown as written.
            const qsizetype end = code.indexOf(u']', i + 1);
            if (end < 0) {
                add(K::Literal, {}, code.mid(i).toString());
                i = n;
            } else {
                add(K::Bracket, {}, code.mid(i + 1, end - i - 1).toString());
                i = end + 1;
            }
            continue;
        }
        case u'0': case u'#': case u'?': add(K::Digit, c); break;
        case u'.': add(K::Point); break;
        case u',': add(K::Comma); break;
        case u'%': add(K::Percent); break;
        case u'/': add(K::Slash); break;
        case u'@': add(K::At); break;
        case u';': add(K::Semicolon); break;
        case u'E': case u'e':
            if (i + 1 < n && (code[i + 1] == u'+' || code[i + 1] == u'-')) {
                add(K::Exponent, {}, code.mid(i, 2).toString());
                i += 2;
                continue;
            }
            add(K::Literal, {}, QString(c));
            break;
        default:
            if (startsWithNoCase(code, i, QLatin1StringView("General"))) {
                add(K::General);
                i += 7;
                continue;
            }
            if (startsWithNoCase(code, i, QLatin1StringView("AM/PM"))) {
                add(K::DateTime, {}, code.mid(i, 5).toString());
                i += 5;
                continue;
            }
            if (startsWithNoCase(code, i, QLatin1StringView("A/P"))) {
                add(K::DateTime, {}, code.mid(i, 3).toString());
                i += 3;
                continue;
            }
            if (isDateTimeLetter(c))
                add(K::DateTime, {}, QString(c));
            else
                add(K::Literal, {}, QString(c));
            break;
        }
        ++i;
    }
    return out;
}

} // namespace sheet::numfmt
