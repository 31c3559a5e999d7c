#pragma once
// The balance of a loan whose first due date is not one month after the
// signing: interest pro rata die, compounded on a 30-day month, for the days
// the first instalment is late (or early) against one month.
#include <QtGlobal>

namespace calc {

// P' = P · (1 + i)^(dias / 30), rounded half up to whole cents; `valor` in
// cents, `juros_percentual` a month (1.5 is 1,5 %), `dias` may be negative
// (a first due date before one month). P' = P when dias is 0; the largest
// qint64 when P' would not fit in one.
qint64 Saldo_Pro_Rata(qint64 valor, double juros_percentual, int dias);

} // namespace calc
