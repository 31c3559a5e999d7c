/*
 * Gives each savings product a colour by position and turns the names and column letters into
 * lines for the shared line chart.
 */
#include "grafico_rende.h"

namespace workbooks {

sheet::Color Cor_Produto_Rende(const CoresGrafico& cores, int i)
{
    switch (i) {
    case 0: return cores.price;
    case 1: return cores.sac;
    case 2: return sheet::Color::fromRgb(0x2E8B57);  // sea green
    // Any index outside 0..2, negative ones too, gets this colour.
    default: return sheet::Color::fromRgb(0xC71585); // medium violet red
    }
}

sheet::Chart Grafico_Rende(const QString& folha, int linha, int meses, const QString& colMes,
                           const QStringList& colunas, const QStringList& nomes, const CoresGrafico& cores)
{
    std::vector<LinhaGrafico> linhas;
    // Lines stop at the shorter of the two lists, so an extra name or column is dropped.
    for (int j = 0; j < nomes.size() && j < colunas.size(); ++j)
        linhas.push_back({nomes[j], colunas[j], Cor_Produto_Rende(cores, j)});
    return Grafico_Linhas(folha, linha, meses, colMes, linhas, cores);
}

} // namespace workbooks
