#pragma once
// The months of one savings product as a table model: the date, the amount
// deposited so far, the gross amount, the tax if redeemed that day and the
// net amount. Texts are made when a row is drawn, so 480 months cost
// nothing until they are scrolled into view.
#include "calc/rende.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace app {

class ModeloMesesRende : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloMesesRende(QObject* parent = nullptr);

    // The months shown (none: null); they must outlive the model's use.
    void setMeses(const std::vector<calc::Mes_Rende>* meses);
    // Decimals of the amounts, and the currency that the headings name.
    void setFormato(int casas, const QString& moeda);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const std::vector<calc::Mes_Rende>* meses_ = nullptr;
    int casas_ = 2;
    QStringList titulos_;
};

} // namespace app
