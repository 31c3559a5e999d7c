#pragma once
// While an object of this class lives, the C library's number conversions of
// the calling thread (the printf and strtod families) use the "C" locale: a
// decimal point and no grouping, whatever locale the process runs under.
// libxlsxwriter prints every double of the package with snprintf, so a
// Brazilian desktop (LC_NUMERIC=pt_BR, decimal comma) would otherwise write
// "0,0189" where the file format asks for "0.0189".
//
// Only LC_NUMERIC is replaced; character classification and everything else
// keep the thread's locale. Other threads are not affected (uselocale).
#include <locale.h>

namespace sheet {

class CNumericLocale {
public:
    CNumericLocale()
    {
        // A copy of the current locale with its numeric part set to "C". If
        // either step fails the thread keeps its locale (nothing better exists).
        const locale_t atual = duplocale(uselocale(static_cast<locale_t>(nullptr)));
        if (atual != static_cast<locale_t>(nullptr)) {
            c_ = newlocale(LC_NUMERIC_MASK, "C", atual);
            if (c_ == static_cast<locale_t>(nullptr))
                freelocale(atual);
        }
        if (c_ != static_cast<locale_t>(nullptr))
            anterior_ = uselocale(c_);
    }
    ~CNumericLocale()
    {
        if (c_ != static_cast<locale_t>(nullptr)) {
            uselocale(anterior_);
            freelocale(c_);
        }
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t c_ = static_cast<locale_t>(nullptr);
    locale_t anterior_ = static_cast<locale_t>(nullptr);
};

} // namespace sheet
