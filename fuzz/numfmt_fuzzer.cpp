// libFuzzer target for number formats. An input is eight bytes of a double
// followed by a format code in UTF-8; the code is compiled and applied to
// the number and to a text. What comes back must hold together: the fill and
// every blank inside the text, a blank where a Space says.
#include "sheet/numfmt/numfmt.h"
#include <cstdint>
#include <cstring>

namespace {

void check(const sheet::numfmt::Result& r)
{
    const int size = static_cast<int>(r.text.size());
    if (r.hasFill() && (r.fillPosition > size || r.fill.isNull()))
        __builtin_trap();
    for (const sheet::numfmt::Space& s : r.spaces)
        if (s.position < 0 || s.position >= size || r.text[s.position] != u' ')
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data + sizeof value),
                                           static_cast<qsizetype>(size - sizeof value));
    const sheet::numfmt::CompiledFormat format(code);
    check(format.format(value, sheet::numfmt::Separators(u',', u'.')));
    check(format.format(QStringLiteral("texto")));
    return 0;
}
