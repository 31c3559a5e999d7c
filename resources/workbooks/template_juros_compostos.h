#pragma once
// The layout that the financing and the investment templates share: value
// rows from row 4, the column chart below them, the observation boxes, the
// user and generator lines and the page setup.
#include "template_estilos.h"
#include <vector>

namespace workbooks::modelos {

struct LinhaJurosCompostos {
    LinhaValor valor;
    bool barra = false;  // drawn as a bar of the chart
};

struct LayoutJurosCompostos {
    std::vector<LinhaJurosCompostos> linhas;  // rows 4, 6, 8 ...
    std::vector<QString> marcas;              // entry marks of the boxes A, B, C ...
    QString ultimaColunaGrafico;              // the chart covers A to this column
};

sheet::Workbook montaModeloJurosCompostos(const LayoutJurosCompostos& layout);

} // namespace workbooks::modelos
