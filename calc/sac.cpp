/*
 * Copies the SAC schedule built by Monta_Cronograma_SAC into the table, row by row, and sets the
 * request's first and last instalment from it.
 */
#include "sac.h"

#include "cronograma.h"

namespace calc {

void Monta_Tabela_SAC(Pedido& pedido, TabelaSAC& tabela)
{
    tabela.clear();
    const Cronograma linhas = Monta_Cronograma_SAC(pedido.vPresente, pedido.vQtde, pedido.vJuros);
    // With an empty schedule, the table stays cleared and vParcela and vFuturo keep their values.
    if (linhas.empty())
        return;
    tabela.reserve(linhas.size());
    for (const Linha_Cronograma& l : linhas)
        tabela.append({l.Mes, l.Parcela, l.Juros, l.Amortizacao, l.Saldo});
    pedido.vParcela = tabela.primeiro().Valor;
    pedido.vFuturo = tabela.ultimo().Valor;
}

} // namespace calc
