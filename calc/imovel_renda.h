#pragma once
// The income a house loan needs: banks lend only while the first monthly
// charge fits in a share of the family's income (30 % as a rule).
#include "cronograma.h"
#include "imovel_dados.h"

#include <QtGlobal>

#include <optional>

namespace calc {

// renda × comprometimento, cut down to the cent: the largest first charge
// the income allows.
qint64 Limite_Encargo(qint64 renda, double comprometimento);

// encargo ÷ comprometimento, rounded up to the cent: the least income whose
// limit (above) takes a first charge of `encargo`; nullopt when it would
// leave the range of imovel_limites.h (a tiny share of the income).
std::optional<qint64> Renda_Minima(qint64 encargo, double comprometimento);

// The largest amount financed, from 0 to the request's PV, whose first
// charge under `sistema` is within `limite` (the same rates, term and
// property): PV itself when its charge fits, 0 when even the property's
// insurance and the fee do not. The first charge grows with the amount, so
// a bisection over the cents finds it.
qint64 Valor_Maximo_Financiavel(Sistema sistema, const Dados_Imovel& dados, qint64 limite);

} // namespace calc
