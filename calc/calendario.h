#pragma once
// The business-day calendar of the savings comparison: Monday to Friday
// except the national holidays. Fixed holidays: 1/1, 21/4, 1/5, 7/9, 12/10,
// 2/11, 15/11, 20/11 (from 2024 on) and 25/12; movable ones, from Easter
// Sunday: Carnaval Monday and Tuesday (48 and 47 days before), Good Friday
// (2 days before) and Corpus Christi (60 days after). Easter is the Gregorian
// one, for any year from 1583 on.
//
// Dias_Uteis answers "how many business days from date a (included) to date b
// (excluded)" in O(1) for any pair of dates in the span it was built for.
#include <QDate>

#include <vector>

namespace calc {

// Easter Sunday of a Gregorian year (1583 or later).
QDate Pascoa(int ano);

// Whether `data` is one of the national holidays above (whatever its weekday).
bool Feriado_Nacional(const QDate& data);

// Monday to Friday and no national holiday.
bool Dia_Util(const QDate& data);

class Dias_Uteis {
public:
    // The span [inicio, fim], both valid and inicio <= fim.
    Dias_Uteis(const QDate& inicio, const QDate& fim);

    // Business days from `inicio` of the span (included) to `data` (excluded);
    // `data` within the span.
    int Antes(const QDate& data) const
    {
        return antes_[static_cast<size_t>(data.toJulianDay() - inicio_)];
    }
    // Business days from a (included) to b (excluded), a <= b, both within the span.
    int Entre(const QDate& a, const QDate& b) const { return Antes(b) - Antes(a); }

private:
    qint64 inicio_ = 0;
    std::vector<int> antes_;  // one entry per calendar day of the span
};

} // namespace calc
