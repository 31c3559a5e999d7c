/*
 * Links a family's income to a house loan's first charge: the largest charge an income allows, the
 * least income a charge needs, and the largest amount financed whose first charge stays within
 * that limit, found by bisection over Primeiro_Encargo_Imovel.
 */
#include "imovel_renda.h"

#include "centavos.h"
#include "imovel_cronograma.h"
#include "imovel_limites.h"

#include <cfloat>
#include <cmath>

namespace calc {

qint64 Limite_Encargo(qint64 renda, double comprometimento)
{
    const double valor = static_cast<double>(renda) * comprometimento / 100;
    // 30 % of R$ 1.000,00 is R$ 300,00 even when the product lands a hair below.
    return static_cast<qint64>(Corta_Centavos(valor, Tolerancia_Juros(2, static_cast<double>(renda) / 100,
                                                                         comprometimento)));
}

std::optional<qint64> Renda_Minima(qint64 encargo, double comprometimento)
{
    const double valor = static_cast<double>(encargo) * 100 / comprometimento;
    if (!Cabe_Centavos(valor))
        return std::nullopt;
    const double inteiro = std::nearbyint(valor);
    // A quotient a few ulps from a whole cent, such as 30000 × 100 ÷ 30 giving 100000, is taken as
    // that cent instead of being rounded up to the next.
    if (std::fabs(valor - inteiro) <= 8 * DBL_EPSILON * valor)
        return static_cast<qint64>(inteiro);
    return static_cast<qint64>(std::ceil(valor));
}

qint64 Valor_Maximo_Financiavel(Sistema sistema, const Dados_Imovel& dados, qint64 limite)
{
    auto cabe = [&](qint64 valor) {
        const std::optional<qint64> encargo = Primeiro_Encargo_Imovel(sistema, dados, valor);
        return encargo && *encargo <= limite;
    };
    const qint64 pedido = Valor_Financiado_Imovel(dados);
    if (cabe(pedido))
        return pedido;
    // When even zero financed does not fit, the bisection has no fitting lower end, so the answer
    // is 0.
    if (!cabe(0))
        return 0;
    qint64 cabe_lo = 0;       // fits
    qint64 passa_hi = pedido; // does not
    while (passa_hi - cabe_lo > 1) {
        const qint64 meio = cabe_lo + (passa_hi - cabe_lo) / 2;
        (cabe(meio) ? cabe_lo : passa_hi) = meio;
    }
    return cabe_lo;
}

} // namespace calc
