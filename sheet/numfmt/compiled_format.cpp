#include "compiled_format.h"
#include "general_text.h"
#include "section_renderer.h"
#include <QHash>
#include <cmath>

namespace sheet::numfmt {

namespace {

using Op = Condition::Op;

constexpr Condition kPositiveOrZero{Op::GreaterEqual, 0};
constexpr Condition kPositive{Op::Greater, 0};
constexpr Condition kNegative{Op::Less, 0};

} // namespace

CompiledFormat::CompiledFormat(QStringView code)
    : sections_(parseSections(tokenize(code.trimmed().isEmpty() ? QStringView(u"General") : code)))
{
    const int count = static_cast<int>(sections_.size());
    numberSections_ = std::min(count, 3);
    if (count >= 4) {
        text_ = 3;
    } else if (sections_.back().kind == Section::Kind::Text) {
        text_ = count - 1;
        numberSections_ = count - 1;
    }
    if (numberSections_ >= 1)
        first_ = sections_[0].condition;
    if (numberSections_ >= 2)
        second_ = sections_[1].condition;
    const bool ownFirst = first_.op != Op::None;
    const bool ownSecond = second_.op != Op::None;
    if (!ownFirst)
        first_ = numberSections_ == 3 ? kPositive : numberSections_ == 2 ? kPositiveOrZero : first_;
    if (!ownSecond && numberSections_ == 3)
        second_ = kNegative;
    firstIsNegative_ = first_.limit == 0 && second_.limit == 0 &&
                       ((first_.op == Op::Less && (second_.op == Op::Greater || second_.op == Op::Equal ||
                                                   second_.op == Op::GreaterEqual || second_.op == Op::None)) ||
                        (first_.op == Op::LessEqual && (second_.op == Op::None || second_.op == Op::Greater)));
}

int CompiledFormat::sectionFor(double value) const
{
    const int index = first_.holds(value) ? 0 : second_.holds(value) ? 1 : 2;
    return index < numberSections_ ? index : -1;
}

Result CompiledFormat::format(double value, const Separators& separators) const
{
    if (!std::isfinite(value))
        value = 0;
    const int index = sectionFor(value);
    if (index < 0) {
        Result r;
        r.text = generalText(value, separators);
        r.general = true;
        return r;
    }
    const bool minus = index == 0 && value < 0 && !firstIsNegative_;
    return renderNumber(sections_[static_cast<size_t>(index)], std::fabs(value), minus, separators);
}

Result CompiledFormat::format(const QString& text) const
{
    if (text_ < 0) {
        Result r;
        r.text = text;
        return r;
    }
    return renderText(sections_[static_cast<size_t>(text_)], text);
}

std::shared_ptr<const CompiledFormat> compiledFormat(const QString& code)
{
    // Formats come from workbooks, which may hold any number of codes; the
    // cache starts afresh rather than grow without end.
    constexpr qsizetype kMaxEntries = 1024;
    thread_local QHash<QString, std::shared_ptr<const CompiledFormat>> cache;
    auto it = cache.constFind(code);
    if (it != cache.constEnd())
        return it.value();
    if (cache.size() >= kMaxEntries)
        cache.clear();
    auto compiled = std::make_shared<const CompiledFormat>(code);
    cache.insert(code, compiled);
    return compiled;
}

} // namespace sheet::numfmt
