#pragma once
// The fixed-instalment (Price) repayment schedule, in whole cents.
//
// PMT = PV · i / (1 − (1 + i)^−n), rounded half up to cents. Every month the
// interest is the balance times i cut down to whole cents (the SAC's cut),
// the amortisation is PMT minus that interest and the balance falls by it.
// The last instalment is the balance left plus its interest, so the schedule
// always ends owing exactly 0,00: the amortisations add up to PV and every
// instalment but the last equals PMT.
//
// With high rates over long terms, half a cent of rounding in PMT (and the
// cents the cut leaves out) grows by (1 + i) every month; with a PMT rounded
// up, paying it in full would take the balance below zero before month n. The
// loan is then paid off in the month in which PMT reaches the balance plus its
// interest: that month is the last one, the balance plus its interest, and
// the schedule has fewer than n records. A balance is never negative.
#include <QtGlobal>
#include <vector>

namespace calc {

struct RegistroPrice {
    int Numero = 0;
    qint64 Parcela = 0;        // the instalment: interest + amortisation
    qint64 Juros = 0;          // interest of the month, cut down to whole cents
    qint64 Amortizacao = 0;
    qint64 Saldo_Devedor = 0;  // balance after this instalment
};

// PMT in cents, rounded half up, for PV `presente` cents, `n` ≥ 1 months and
// the monthly rate `juros_percentual` (≥ 0, in percent: 2.0 is 2 %):
// presente · i / (1 − (1 + i)^−n), or presente / n at a zero rate.
qint64 Parcela_Price(qint64 presente, int n, double juros_percentual);

// The interest of a month on `saldo` cents, cut down to whole cents. The rate
// is a double: a product that is a whole number of cents up to the rate's own
// representation error (1000,00 at 1,1 %) is that number, not one cent less.
qint64 Juros_Centavos(qint64 saldo, double juros_percentual);

// The schedule of PV `presente` cents (> 0) over `n` (≥ 1) months at the
// monthly rate `juros_percentual` (> 0): records 1 to n, or fewer when the
// loan is paid off earlier (see above). Empty for inputs out of range.
std::vector<RegistroPrice> Monta_Tabela_Price(qint64 presente, int n, double juros_percentual);

} // namespace calc
