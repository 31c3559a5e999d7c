#pragma once
// The SAC (constant amortisation) repayment schedule.
#include "pedido.h"
#include "tabela_sac.h"

namespace calc {

// Rebuilds `tabela` from the request's PV (vPresente), number of instalments
// (vQtde, at least 1) and monthly rate in percent (vJuros), as the schedule
// builder's SAC (Monta_Cronograma_SAC, cronograma.h) makes it: every month
// the same amortisation PV / n, the interest of the month charged on the
// balance and cut down to whole cents (a balance that is a whole number of
// cents up to the rounding error of the running subtractions is charged as
// that number), the instalment their sum. Sets vParcela to the first and
// vFuturo to the last instalment. The request was validated before.
void Monta_Tabela_SAC(Pedido& pedido, TabelaSAC& tabela);

} // namespace calc
