// Format codes cut into tokens.
#include "sheet/numfmt/tokenizer.h"

#include <QStringList>
#include <gtest/gtest.h>

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace sheet::numfmt;

namespace {

// One word per token: L(text) literal, _x blank, *x fill, the digit place
// itself, . , % / @ ; as they are, E+ exponent, G General, [..] bracket,
// D(..) date or time code.
QString describe(const std::vector<Token>& tokens)
{
    using K = Token::Kind;
    QStringList words;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case K::Literal: words << "L(" + t.text + ")"; break;
        case K::Space: words << QStringLiteral("_") + t.ch; break;
        case K::Fill: words << QStringLiteral("*") + (t.ch.isNull() ? QString() : QString(t.ch)); break;
        case K::Digit: words << QString(t.ch); break;
        case K::Point: words << "."; break;
        case K::Comma: words << ","; break;
        case K::Percent: words << "%"; break;
        case K::Exponent: words << t.text; break;
        case K::Slash: words << "/"; break;
        case K::At: words << "@"; break;
        case K::General: words << "G"; break;
        case K::Bracket: words << "[" + t.text + "]"; break;
        case K::DateTime: words << "D(" + t.text + ")"; break;
        case K::Semicolon: words << ";"; break;
        }
    }
    return words.join(u' ');
}

TEST(NumfmtTokenizer, Tokens)
{
    const struct {
        const char* code;
        const char* tokens;
    } cases[] = {
        {"", ""},
        {"#,##0.00", "# , # # 0 . 0 0"},
        {"0.00%", "0 . 0 0 %"},
        {R"(_-"R$"\ * #,##0.00_-;\-"R$"\ * #,##0.00_-;_-"R$"\ * "-"??_-;_-@_-)",
         "_- L(R$) L( ) *  # , # # 0 . 0 0 _- ; L(-) L(R$) L( ) *  # , # # 0 . 0 0 _- ; "
         "_- L(R$) L( ) *  L(-) ? ? _- ; _- @ _-"},
        {"[Red][<=100]0;[Color10]@", "[Red] [<=100] 0 ; [Color10] @"},
        {"[$R$-416] #,##0", "[$R$-416] L( ) # , # # 0"},
        {"0.00E+00", "0 . 0 0 E+ 0 0"},
        {"0.0e-0", "0 . 0 e- 0"},
        {"# ?/8", "# L( ) ? / L(8)"},
        {"general;GENERAL\" x\"", "G ; G L( x)"},
        {"Ea0", "L(E) L(a) 0"},
        {"dd/mm/yyyy hh:mm AM/PM", "D(d) D(d) / D(m) D(m) / D(y) D(y) D(y) D(y) L( ) D(h) D(h) L(:) D(m) D(m) L( ) D(AM/PM)"},
        // What a damaged code leaves: an open quote or bracket runs to the end,
        // a lone escape, blank or fill at the end.
        {"0\"abc", "0 L(abc)"},
        {"0[Red", "0 L([Red)"},
        {"0\\", "0"},
        {"0_", "0"},
        {"0*", "0 *"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(tokenize(QString::fromUtf8(c.code))), QString::fromUtf8(c.tokens)) << c.code;
}

} // namespace
