#include "header_footer.h"
#include <QLocale>

namespace sheet::render {

bool HeaderFooterSection::isEmpty() const
{
    for (const TextLine& l : lines)
        for (const TextRun& r : l.runs)
            if (!r.text.isEmpty())
                return false;
    return true;
}

namespace {

class Parser {
public:
    Parser(const QString& codes, const HeaderFooterFields& fields) : s_(codes), f_(fields) {}

    HeaderFooter run()
    {
        HeaderFooter out;
        HeaderFooterSection* section = &out.center;  // text before any section code is centred
        startSection(section);
        const qsizetype n = s_.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = s_[i];
            if (c == u'\r') {
                ++i;
                continue;
            }
            if (c == u'\n') {
                section_->lines.emplace_back();
                ++i;
                continue;
            }
            if (c != u'&' || i + 1 >= n) {
                append(QString(c));
                ++i;
                continue;
            }
            const QChar k = s_[i + 1];
            i += 2;
            switch (k.toUpper().unicode()) {
            case u'&': append(QStringLiteral("&")); break;
            case u'L': startSection(&out.left); break;
            case u'C': startSection(&out.center); break;
            case u'R': startSection(&out.right); break;
            case u'P': append(QString::number(f_.page + pageShift(i))); break;
            case u'N': append(QString::number(f_.pages)); break;
            case u'D': append(QLocale().toString(f_.now.date(), QLocale::ShortFormat)); break;
            case u'T': append(QLocale().toString(f_.now.time(), QLocale::ShortFormat)); break;
            case u'F': append(f_.documentName); break;
            case u'Z': append(f_.documentFolder); break;
            case u'A': append(f_.sheetName); break;
            case u'B': style_.bold = !style_.bold; break;
            case u'I': style_.italic = !style_.italic; break;
            case u'U': style_.underline = !style_.underline, style_.doubleUnderline = false; break;
            case u'E': style_.doubleUnderline = !style_.doubleUnderline, style_.underline = false; break;
            case u'S': style_.strikeOut = !style_.strikeOut; break;
            case u'X': style_.superscript = !style_.superscript, style_.subscript = false; break;
            case u'Y': style_.subscript = !style_.subscript, style_.superscript = false; break;
            case u'K': color(i); break;
            case u'"': font(i); break;
            default:
                if (k.isDigit()) {
                    // &nn: the size; the digits run on.
                    qsizetype j = i - 1;
                    int size = 0;
                    while (j < n && s_[j].isDigit() && j < i + 2)
                        size = size * 10 + s_[j++].digitValue();
                    i = j;
                    if (size > 0)
                        style_.size = std::min(size, 409);
                }
                // Pictures (&G), outline (&O), shadow (&H) and unknown codes draw nothing.
                break;
            }
        }
        return out;
    }

private:
    void startSection(HeaderFooterSection* s)
    {
        section_ = s;
        if (section_->lines.empty())
            section_->lines.emplace_back();
        style_ = TextRun{};
    }

    void append(const QString& text)
    {
        if (text.isEmpty())
            return;
        auto& runs = section_->lines.back().runs;
        TextRun styled = style_;
        if (!runs.empty()) {
            styled.text = runs.back().text;
            if (styled == runs.back()) {
                runs.back().text += text;
                return;
            }
        }
        styled.text = text;
        runs.push_back(std::move(styled));
    }

    // "+n" or "-n" right after &P.
    int pageShift(qsizetype& i)
    {
        if (i + 1 >= s_.size() || (s_[i] != u'+' && s_[i] != u'-') || !s_[i + 1].isDigit())
            return 0;
        const int sign = s_[i] == u'-' ? -1 : 1;
        ++i;
        int v = 0;
        while (i < s_.size() && s_[i].isDigit() && v < 100000)
            v = v * 10 + s_[i++].digitValue();
        return sign * v;
    }

    // &Krrggbb or &KttSnnn.
    void color(qsizetype& i)
    {
        if (i + 6 > s_.size())
            return;
        const QString code = s_.mid(i, 6);
        if ((code[2] == u'+' || code[2] == u'-') && code[0].isDigit() && code[1].isDigit()) {
            bool okTheme = false, okTint = false;
            const int theme = code.left(2).toInt(&okTheme);
            const int tint = code.mid(3).toInt(&okTint);
            if (okTheme && okTint) {
                style_.color = Color::fromTheme(theme, (code[2] == u'-' ? -tint : tint) / 100.0);
                i += 6;
            }
            return;
        }
        bool ok = false;
        const uint rgb = code.toUInt(&ok, 16);
        if (ok) {
            style_.color = Color::fromRgb(rgb);
            i += 6;
        }
    }

    // &"Family,Style".
    void font(qsizetype& i)
    {
        const qsizetype end = s_.indexOf(u'"', i);
        const QString spec = s_.mid(i, end < 0 ? -1 : end - i);
        i = end < 0 ? s_.size() : end + 1;
        const qsizetype comma = spec.indexOf(u',');
        const QString family = (comma < 0 ? spec : spec.left(comma)).trimmed();
        if (!family.isEmpty() && family != u"-")
            style_.family = family;
        if (comma >= 0) {
            const QString st = spec.mid(comma + 1).toLower();
            style_.bold = st.contains(u"bold") || st.contains(u"negrito");
            style_.italic = st.contains(u"italic") || st.contains(u"itálico") || st.contains(u"oblique");
        }
    }

    const QString& s_;
    const HeaderFooterFields& f_;
    HeaderFooterSection* section_ = nullptr;
    TextRun style_;
};

} // namespace

HeaderFooter parseHeaderFooter(const QString& codes, const HeaderFooterFields& fields)
{
    return Parser(codes, fields).run();
}

} // namespace sheet::render
