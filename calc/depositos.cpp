/*
 * Lists a plan's deposits in date order: the initial amount on the start date, then one monthly
 * amount for each month that falls strictly before the redemption.
 */
#include "depositos.h"

namespace calc {

std::vector<Deposito> Datas_Depositos(const QDate& inicio, const QDate& fim, qint64 inicial, qint64 aporte)
{
    std::vector<Deposito> depositos;
    if (!inicio.isValid() || !fim.isValid() || !(inicio < fim))
        return depositos;
    if (inicial > 0)
        depositos.push_back({inicio, inicial});
    if (aporte > 0) {
        for (int k = 1;; ++k) {
            const QDate data = inicio.addMonths(k);
            // E.g. a start on 31 Jan and a redemption on 30 Apr: k=1 gives Feb's last day, k=2
            // gives 31 Mar, and k=3 gives 30 Apr, which is not before fim, so there are two
            // monthly deposits.
            if (!(data < fim))
                break;
            depositos.push_back({data, aporte});
        }
    }
    return depositos;
}

} // namespace calc
