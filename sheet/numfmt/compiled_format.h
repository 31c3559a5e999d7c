#pragma once
// A format code read once and kept: its sections, which of them serve
// numbers and which one serves text, and the conditions that choose among
// them. Reading never fails: any code gives a format (an empty or unreadable
// one behaves as General where it has nothing to say).
//
// Choosing the section of a number, as spreadsheet programs do:
// - no conditions: one section for all numbers; two: the first for 0 and
//   above, the second for negatives; three: positive, negative, zero;
// - with conditions ([<100]), the first section whose condition holds; a
//   second section without one takes what the first leaves (with a third
//   section it takes the negatives), the third takes the rest;
// - a number no section takes is shown as General.
// Only the first section shows a minus sign of its own, and not when its
// condition already means "negative" ([<0]); a value that rounds to zero
// shows none. A fourth section, or a last one with "@" and no digits, serves
// text values; without one a text is shown as it is.
#include "result.h"
#include "section_parser.h"
#include "separators.h"
#include <QString>
#include <memory>
#include <vector>

namespace sheet::numfmt {

class CompiledFormat {
public:
    explicit CompiledFormat(QStringView code);

    // A number that is not finite is formatted as 0.
    Result format(double value, const Separators& separators) const;
    Result format(const QString& text) const;

    // The index of the section that shows `value`, or -1 for General.
    int sectionFor(double value) const;
    const std::vector<Section>& sections() const { return sections_; }
    int textSection() const { return text_; }

private:
    std::vector<Section> sections_;
    int numberSections_ = 0;  // the first ones serve numbers
    int text_ = -1;
    Condition first_;
    Condition second_;
    bool firstIsNegative_ = false;  // the first section's condition means "negative"
};

// The compiled format of `code`, from a per-thread cache keyed by the code.
std::shared_ptr<const CompiledFormat> compiledFormat(const QString& code);

} // namespace sheet::numfmt
