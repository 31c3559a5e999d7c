#pragma once
// One schedule of a house loan as a table model: a row per month with the
// columns of calc/imovel_resumo.h (the "Amortização extra" column only when
// the loan has extra payments). Texts are made when a row is drawn.
#include "calc/imovel.h"
#include "calc/imovel_resumo.h"

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

namespace app {

class ModeloImovel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloImovel(QObject* parent = nullptr);

    // The schedule of `sistema` in `financiamento` (kept by reference: it must
    // outlive the model's use of it); null empties the table.
    void setFinanciamento(const calc::Financiamento_Imovel* financiamento, calc::Sistema sistema);
    // The fill of even-numbered months.
    void setCorPar(const QColor& cor);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const calc::Cronograma_Imovel* linhas_ = nullptr;
    std::vector<calc::Coluna_Imovel> colunas_;
    QColor cor_par_;
};

} // namespace app
