#pragma once
// The comparison's chart on screen, drawn by the report renderer's chart
// painting from the same chart definition as the report's: the instalments
// of both systems month by month, or the balance owed of both.
#include "calc/comparacao.h"
#include "resources/workbooks/grafico_comparacao.h"
#include "sheet/model/workbook.h"
#include "sheet/render/fonts.h"

#include <QWidget>

namespace app {

class GraficoComparacao : public QWidget {
    Q_OBJECT
public:
    enum class Serie { Parcelas, Saldo };

    explicit GraficoComparacao(QWidget* parent = nullptr);

    // The months of `comparacao` (copied); the value axis in `moeda`. Null
    // leaves the chart empty.
    void setComparacao(const calc::Comparacao* comparacao, const QString& moeda);
    void setSerie(Serie serie);
    Serie serie() const { return serie_; }
    void setCores(const workbooks::CoresGrafico& cores);

    // What is drawn: the chart and the cells it reads.
    const sheet::Chart& grafico() const { return grafico_; }
    const sheet::Workbook& dados() const { return dados_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Monta_Grafico();

    sheet::Workbook dados_; // A: month, B/C: instalments Price/SAC, D/E: balances Price/SAC
    sheet::Chart grafico_;
    sheet::render::Fonts fontes_;
    workbooks::CoresGrafico cores_ = workbooks::Cores_Relatorio();
    int meses_ = 0;
    Serie serie_ = Serie::Parcelas;
};

} // namespace app
