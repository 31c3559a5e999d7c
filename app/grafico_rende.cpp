/*
 * Shows a savings comparison as one line per product. setResultado puts each product's net amounts
 * in its own column of a one-sheet workbook. Monta_Grafico builds the chart over those columns
 * under the products' names, and paintEvent draws it with the shared chart painter. The names, the
 * month count and the colours are kept, so setCores can rebuild the chart without the result.
 */
#include "app/grafico_rende.h"

#include "calc/formatacao.h"
#include "sheet/render/chart_painter.h"
#include "sheet/render/colors.h"

#include <QPainter>

namespace app {

GraficoRende::GraficoRende(QWidget* parent) : QWidget(parent)
{
    dados_.sheet(0).name = QStringLiteral("Dados");
    Monta_Grafico();
}

void GraficoRende::setResultado(const calc::Resultado_Rende* r, const QString& moeda)
{
    dados_ = sheet::Workbook();
    sheet::Worksheet& ws = dados_.sheet(0);
    ws.name = QStringLiteral("Dados");
    // The names and the month count start over too, so a null result leaves an empty chart with no
    // series.
    nomes_.clear();
    meses_ = 0;
    if (r) {
        sheet::CellFormat eixo;
        eixo.numberFormat = workbooks::Formato_Eixo(moeda);
        const int formato = dados_.addFormat(eixo);
        for (std::size_t j = 0; j < r->Produtos.size(); ++j) {
            const calc::Resultado_Produto& p = r->Produtos[j];
            nomes_ << calc::Descricao_Produto(p.Produto);
            // Products may run for different lengths. The longest sets the row count, and shorter
            // ones leave empty cells at their end.
            meses_ = std::max(meses_, static_cast<int>(p.Meses.size()));
            for (std::size_t k = 0; k < p.Meses.size(); ++k) {
                const int linha = static_cast<int>(k);
                const int coluna = static_cast<int>(j) + 1;
                // Net amounts are whole cents; product j lands in column j + 1, so the first
                // product fills B.
                ws.setNumber(linha, coluna, static_cast<double>(p.Meses[k].Liquido) / 100);
                ws.setFormat(linha, coluna, formato);
            }
        }
        // The month numbers go in only now, once the longest product is known: products of 12 and
        // 24 months give months 1 to 24 in column A.
        for (int k = 0; k < meses_; ++k)
            ws.setNumber(k, 0, k + 1);
    }
    Monta_Grafico();
}

void GraficoRende::setCores(const workbooks::CoresGrafico& cores)
{
    cores_ = cores;
    Monta_Grafico();
}

void GraficoRende::Monta_Grafico()
{
    QStringList colunas;
    for (int j = 0; j < nomes_.size(); ++j)
        colunas << QString(QChar(u'B' + j));
    grafico_ = workbooks::Grafico_Rende(QStringLiteral("Dados"), 1, meses_, QStringLiteral("A"), colunas, nomes_, cores_);
    update();
}

void GraficoRende::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), sheet::render::toQColor(dados_, cores_.fundo, Qt::white));
    if (meses_ == 0)
        return;
    // The chart painter works in points.
    const double escala = logicalDpiX() / 72.0;
    p.scale(escala, escala);
    sheet::render::paintChart(p, QRectF(0, 0, width() / escala, height() / escala), grafico_, dados_, 0, fontes_,
                              calc::Separadores_Regionais());
}

} // namespace app
