/*
 * Shows a house loan's monthly charges as a two-line chart. setFinanciamento copies the Price and
 * SAC charges into a one-sheet workbook. Monta_Grafico rebuilds the chart definition over those
 * rows, and paintEvent hands both to the shared chart painter. Every step reads the workbook, the
 * month count and the colours, so each setter ends by rebuilding the chart and asking for a
 * repaint.
 */
#include "app/grafico_imovel.h"

#include "calc/formatacao.h"
#include "sheet/render/chart_painter.h"
#include "sheet/render/colors.h"

#include <QPainter>

#include <algorithm>

namespace app {

GraficoImovel::GraficoImovel(QWidget* parent)
    : QWidget(parent)
{
    // The sheet gets the name that the chart's ranges refer to, so the chart is valid from the
    // start, before any loan is set.
    dados_.sheet(0).name = QStringLiteral("Dados");
    Monta_Grafico();
}

void GraficoImovel::setFinanciamento(const calc::Financiamento_Imovel* f, const QString& moeda)
{
    dados_ = sheet::Workbook();
    sheet::Worksheet& ws = dados_.sheet(0);
    ws.name = QStringLiteral("Dados");
    // Rows run to the longer schedule: with Price at 360 months and SAC at 300, there are 360 rows
    // and column C stops after row 300. A null loan gives zero rows, so the loop below never reads
    // f.
    meses_ = f ? static_cast<int>(std::max(f->price.size(), f->sac.size())) : 0;
    sheet::CellFormat eixo;
    eixo.numberFormat = workbooks::Formato_Eixo(moeda);
    const int formato = dados_.addFormat(eixo);
    for (int k = 0; k < meses_; ++k) {
        ws.setNumber(k, 0, k + 1);
        const std::pair<int, const calc::Cronograma_Imovel*> colunas[] = {{1, &f->price}, {2, &f->sac}};
        for (const auto& [coluna, linhas] : colunas) {
            if (static_cast<std::size_t>(k) >= linhas->size())
                continue; // ended: a gap in its line
            // Charges are whole cents; dividing by 100 gives the amount the axis format shows, so
            // 150000 becomes 1500.00.
            ws.setNumber(k, coluna, static_cast<double>((*linhas)[static_cast<std::size_t>(k)].Encargo) / 100);
            ws.setFormat(k, coluna, formato);
        }
    }
    Monta_Grafico();
}

void GraficoImovel::setCores(const workbooks::CoresGrafico& cores)
{
    cores_ = cores;
    Monta_Grafico();
}

void GraficoImovel::Monta_Grafico()
{
    grafico_ = workbooks::Grafico_Comparacao(QStringLiteral("Dados"), 1, meses_, QStringLiteral("A"),
                                             QStringLiteral("B"), QStringLiteral("C"), cores_);
    update();
}

void GraficoImovel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), sheet::render::toQColor(dados_, cores_.fundo, Qt::white));
    // With no months, only the background is painted.
    if (meses_ == 0)
        return;
    // The chart painter works in points.
    const double escala = logicalDpiX() / 72.0;
    // At 96 dpi the scale is 96/72, about 1.33, so a widget 400 pixels wide gives the painter a
    // rectangle 300 points wide.
    p.scale(escala, escala);
    sheet::render::paintChart(p, QRectF(0, 0, width() / escala, height() / escala), grafico_, dados_, 0, fontes_,
                              calc::Separadores_Regionais());
}

} // namespace app
