#pragma once
// The savings comparison's chart, one definition for the report template and
// the screen: a line per product through its net amount month by month, in
// the looks of the comparison's chart, each product in its own colour.
#include "grafico_comparacao.h"

#include <QStringList>

namespace workbooks {

// The colour of product `i` (0..3, its place among the chosen products):
// the comparison's two colours first, then two more.
sheet::Color Cor_Produto_Rende(const CoresGrafico& cores, int i);

// The chart over `meses` rows of `folha` from the one-based row `linha`, the
// month numbers in column `colMes` and product i's net amounts in
// `colunas[i]`, named `nomes[i]` in the legend (as many lines as names).
sheet::Chart Grafico_Rende(const QString& folha, int linha, int meses, const QString& colMes,
                           const QStringList& colunas, const QStringList& nomes, const CoresGrafico& cores);

} // namespace workbooks
