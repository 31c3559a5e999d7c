#pragma once
// The house loan's chart on screen: the monthly charge ("encargo") of Price
// and of SAC month by month, drawn by the report renderer's chart painting
// from the comparison chart's definition (one line per system).
#include "calc/imovel.h"
#include "resources/workbooks/grafico_comparacao.h"
#include "sheet/model/workbook.h"
#include "sheet/render/fonts.h"

#include <QWidget>

namespace app {

class GraficoImovel : public QWidget {
    Q_OBJECT
public:
    explicit GraficoImovel(QWidget* parent = nullptr);

    // The charges of both schedules (copied); the value axis in `moeda`.
    // Null leaves the chart empty.
    void setFinanciamento(const calc::Financiamento_Imovel* financiamento, const QString& moeda);
    void setCores(const workbooks::CoresGrafico& cores);
    const sheet::Chart& grafico() const { return grafico_; }
    const sheet::Workbook& dados() const { return dados_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Monta_Grafico();

    sheet::Workbook dados_; // A: month, B: Price's charge, C: SAC's charge
    sheet::Chart grafico_;
    sheet::render::Fonts fontes_;
    workbooks::CoresGrafico cores_ = workbooks::Cores_Relatorio();
    int meses_ = 0;
};

} // namespace app
