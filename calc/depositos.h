#pragma once
// The dates and amounts of a savings plan's deposits: the initial amount on
// the start date, then the monthly deposit on the same day of each following
// month (on the month's last day when it is shorter), every deposit at least
// one day before the redemption. A zero amount makes no deposit.
#include <QDate>
#include <QtGlobal>

#include <vector>

namespace calc {

struct Deposito {
    QDate Data;
    qint64 Valor = 0;  // cents, > 0
};

// The deposits of a plan from `inicio` to the redemption on `fim`, in date
// order. Month k's date is inicio.addMonths(k) — always counted from the start
// date, so a plan begun on the 31st comes back to the 31st after February.
std::vector<Deposito> Datas_Depositos(const QDate& inicio, const QDate& fim, qint64 inicial, qint64 aporte);

} // namespace calc
