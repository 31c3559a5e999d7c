/*
 * Draws the monthly Price-versus-SAC comparison as a chart. setComparacao writes the data into a
 * one-sheet workbook named "Dados": column A holds the month, B and C the Price and SAC
 * instalments, and D and E their balances, with month k in row k − 1. Monta_Grafico points the
 * chart at B:C or D:E for the chosen series, and each setter calls it again. paintEvent draws that
 * chart, or only the background when there are no months.
 */
#include "app/grafico_comparacao.h"

#include "calc/formatacao.h"
#include "sheet/render/chart_painter.h"
#include "sheet/render/colors.h"

#include <QPainter>

namespace app {

GraficoComparacao::GraficoComparacao(QWidget* parent) : QWidget(parent)
{
    // The sheet must be named "Dados" because that is the name the chart's references use.
    dados_.sheet(0).name = QStringLiteral("Dados");
    Monta_Grafico();
}

void GraficoComparacao::setComparacao(const calc::Comparacao* c, const QString& moeda)
{
    // A fresh workbook drops the previous cells and formats, so the sheet is named again here.
    dados_ = sheet::Workbook();
    sheet::Worksheet& ws = dados_.sheet(0);
    ws.name = QStringLiteral("Dados");
    // A null comparison gives zero months, so only the background is painted.
    meses_ = c ? c->Meses() : 0;
    sheet::CellFormat eixo;
    eixo.numberFormat = workbooks::Formato_Eixo(moeda);
    const int formato = dados_.addFormat(eixo);
    for (int k = 1; k <= meses_; ++k) {
        const calc::MesComparado m = calc::Mes_Comparado(*c, k);
        const int linha = k - 1;
        ws.setNumber(linha, 0, k);
        const std::pair<int, const std::optional<calc::MesComparado::Sistema>*> colunas[] = {{1, &m.price}, {2, &m.sac}};
        for (const auto& [coluna, sistema] : colunas) {
            // A system that has already ended leaves its cells empty.
            if (!*sistema)
                continue; // ended: a gap in its line
            ws.setNumber(linha, coluna, (*sistema)->Parcela);
            ws.setFormat(linha, coluna, formato);
            ws.setNumber(linha, coluna + 2, (*sistema)->Saldo_Devedor);
            ws.setFormat(linha, coluna + 2, formato);
        }
    }
    Monta_Grafico();
}

void GraficoComparacao::setSerie(Serie serie)
{
    serie_ = serie;
    Monta_Grafico();
}

void GraficoComparacao::setCores(const workbooks::CoresGrafico& cores)
{
    cores_ = cores;
    Monta_Grafico();
}

void GraficoComparacao::Monta_Grafico()
{
    const bool saldo = serie_ == Serie::Saldo;
    // Rows 1 to meses_ of column A are the months. The balance series uses D and E; the instalment
    // series uses B and C.
    grafico_ = workbooks::Grafico_Comparacao(QStringLiteral("Dados"), 1, meses_, QStringLiteral("A"),
                                          saldo ? QStringLiteral("D") : QStringLiteral("B"),
                                          saldo ? QStringLiteral("E") : QStringLiteral("C"), cores_);
    update();
}

void GraficoComparacao::paintEvent(QPaintEvent*)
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
