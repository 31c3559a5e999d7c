#pragma once
// Both schedules of a comparison as a table model, with the columns and the
// rows of the comparison's one column list (calc/tabela_comparacao.h): the
// month's number and then, for Price and for SAC, the instalment, the
// interest, the amortisation, the extra payment and the insurance when there
// are any, and the balance owed. Texts are made when a row is drawn, so a
// schedule of 999 months costs nothing until it is scrolled into view; a
// system whose schedule has ended shows empty cells.
#include "calc/tabela_comparacao.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <vector>

namespace app {

class ModeloComparacao : public QAbstractTableModel {
    Q_OBJECT
public:
    // `dinheiro` turns an amount into its text (the settings' format).
    explicit ModeloComparacao(std::function<QString(double)> dinheiro, QObject* parent = nullptr);

    // The months of `comparacao` (kept by reference: it must outlive the
    // model's use of it); null empties the table.
    void setComparacao(const calc::Comparacao* comparacao);
    // The fill of even-numbered months (the look's second row colour).
    void setCorPar(const QColor& cor);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::function<QString(double)> dinheiro_;
    const calc::Comparacao* comparacao_ = nullptr;
    std::vector<calc::Coluna_Tabela> colunas_;
    std::vector<int> meses_;
    QColor cor_par_;
};

} // namespace app
