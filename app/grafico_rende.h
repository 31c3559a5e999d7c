#pragma once
// The savings comparison's chart on screen, drawn by the report renderer's
// chart painting: a line per product through its net amount month by month.
#include "calc/rende.h"
#include "resources/workbooks/grafico_rende.h"
#include "sheet/model/workbook.h"
#include "sheet/render/fonts.h"

#include <QWidget>

namespace app {

class GraficoRende : public QWidget {
    Q_OBJECT
public:
    explicit GraficoRende(QWidget* parent = nullptr);

    // The months of every product of `r` (copied); the value axis in
    // `moeda`. Null leaves the chart empty.
    void setResultado(const calc::Resultado_Rende* r, const QString& moeda);
    void setCores(const workbooks::CoresGrafico& cores);

    const sheet::Chart& grafico() const { return grafico_; }
    const sheet::Workbook& dados() const { return dados_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Monta_Grafico();

    sheet::Workbook dados_; // A: month, then a column per product: its net amount
    sheet::Chart grafico_;
    sheet::render::Fonts fontes_;
    workbooks::CoresGrafico cores_ = workbooks::Cores_Relatorio();
    QStringList nomes_;
    int meses_ = 0;
};

} // namespace app
