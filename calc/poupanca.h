#pragma once
// Poupança's yield: each deposit earns on its monthly anniversary, only on
// full months, nothing between anniversaries. A deposit made on the 29th,
// 30th or 31st counts from the 1st of the next month, so every anniversary
// falls on a day from 1 to 28 and exists in every month. The monthly rate is
// (1 + TR) · (1 + 0,5 %) − 1 while the Selic is above 8,5 % a year, else
// (1 + TR) · (1 + 70 % · Selic)^(1/12) − 1.
#include <QDate>

namespace calc {

// The monthly rate as a fraction, from the Selic in percent a year and the
// TR in percent a month.
double Taxa_Poupanca(double selic_anual, double tr_mensal);

// The date a deposit made on `deposito` starts counting from: the deposit's
// date, or the 1st of the next month for the 29th, 30th and 31st.
QDate Aniversario_Poupanca(const QDate& deposito);

// A date as its month count since year 0 and its day, for counting months
// without converting dates again and again.
struct Mes_Dia {
    int Mes = 0;  // year * 12 + month - 1
    int Dia = 0;
    explicit Mes_Dia(const QDate& d) : Mes(d.year() * 12 + d.month() - 1), Dia(d.day()) {}
};

// Full months from the anniversary date `base` (day 1 to 28) to `resgate`:
// the count of k >= 1 with base.addMonths(k) <= resgate; 0 before the first.
inline int Meses_Poupanca(const Mes_Dia& base, const Mes_Dia& resgate)
{
    const int meses = resgate.Mes - base.Mes - (resgate.Dia < base.Dia ? 1 : 0);
    return meses > 0 ? meses : 0;
}

} // namespace calc
