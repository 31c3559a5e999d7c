/*
 * Serves one schedule of a house loan to a table view. setFinanciamento keeps a pointer to the
 * chosen system's rows and picks the columns by whether the loan has extra payments. data turns
 * each cell's value from calc::Valor_Coluna into text only when that cell is drawn.
 */
#include "app/modelo_imovel.h"

#include "calc/formatacao.h"

namespace app {

ModeloImovel::ModeloImovel(QObject* parent)
    : QAbstractTableModel(parent)
    , colunas_(calc::Colunas_Imovel(false))
{
}

void ModeloImovel::setFinanciamento(const calc::Financiamento_Imovel* f, calc::Sistema sistema)
{
    beginResetModel();
    // Points into f, so the loan must outlive every read the view makes.
    linhas_ = f ? &f->Linhas(sistema) : nullptr;
    colunas_ = calc::Colunas_Imovel(f && f->Com_Extras());
    endResetModel();
}

void ModeloImovel::setCorPar(const QColor& cor)
{
    cor_par_ = cor;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int ModeloImovel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !linhas_ ? 0 : static_cast<int>(linhas_->size());
}

int ModeloImovel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant ModeloImovel::data(const QModelIndex& index, int role) const
{
    if (!linhas_ || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const calc::Linha_Imovel& linha = (*linhas_)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = calc::Valor_Coluna(linha, colunas_[static_cast<std::size_t>(index.column())]);
        // A value is a date, a whole number or an amount in cents; 123456 cents shows as 1234.56
        // in Ret_VLR's format.
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (v.typeId() == QMetaType::Int)
            return QString::number(v.toInt());
        return calc::Ret_VLR(static_cast<double>(v.toLongLong()) / 100);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The stripe follows the month's own number, so months 2, 4, 6 and so on take the fill
        // whatever row they sit in.
        if (linha.Numero % 2 == 0 && cor_par_.isValid())
            return cor_par_;
        return {};
    default:
        return {};
    }
}

QVariant ModeloImovel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return calc::Titulo_Coluna(colunas_[static_cast<std::size_t>(section)]);
}

} // namespace app
