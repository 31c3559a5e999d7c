/*
 * Serves one savings product's months to a table view. setMeses points the model at a vector of
 * months, and setFormato sets the decimals and the currency named in the headings. data formats
 * each amount from cents only when its cell is drawn.
 */
#include "app/modelo_meses_rende.h"

#include "widgets/money_edit.h"

namespace app {

ModeloMesesRende::ModeloMesesRende(QObject* parent) : QAbstractTableModel(parent)
{
    // Two decimals and R$ apply until the settings say otherwise.
    setFormato(2, QStringLiteral("R$"));
}

void ModeloMesesRende::setMeses(const std::vector<calc::Mes_Rende>* meses)
{
    beginResetModel();
    meses_ = meses;
    endResetModel();
}

void ModeloMesesRende::setFormato(int casas, const QString& moeda)
{
    casas_ = casas;
    // The currency goes on its own line under the heading, as in "Bruto\n(R$)"; an empty currency
    // leaves the headings bare.
    const QString unidade = moeda.isEmpty() ? QString() : QStringLiteral("\n(%1)").arg(moeda);
    titulos_ = {QStringLiteral("Data"), QStringLiteral("Depositado") + unidade, QStringLiteral("Bruto") + unidade,
                QStringLiteral("Imposto") + unidade, QStringLiteral("Líquido") + unidade};
    // All five headings are announced; the column count is fixed, so this holds even with no rows.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

int ModeloMesesRende::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !meses_ ? 0 : static_cast<int>(meses_->size());
}

int ModeloMesesRende::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant ModeloMesesRende::data(const QModelIndex& index, int role) const
{
    if (!meses_ || !index.isValid() || index.row() >= rowCount())
        return {};
    // Alignment is answered before the display check, because it is a role of its own.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const calc::Mes_Rende& m = (*meses_)[static_cast<size_t>(index.row())];
    const auto dinheiro = [&](qint64 centavos) {
        // With two decimals, 123456 cents becomes 1234.56 in MoneyEdit's format.
        return widgets::MoneyEdit::formatted(static_cast<double>(centavos) / 100, casas_);
    };
    switch (index.column()) {
    case 0: return m.Data.toString(QStringLiteral("dd/MM/yyyy"));
    case 1: return dinheiro(m.Depositado);
    case 2: return dinheiro(m.Bruto);
    // The tax is not stored; Imposto() works it out from the month.
    case 3: return dinheiro(m.Imposto());
    case 4: return dinheiro(m.Liquido);
    default: return {};
    }
}

QVariant ModeloMesesRende::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= titulos_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return titulos_.at(section);
}

} // namespace app
