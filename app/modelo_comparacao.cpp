#include "app/modelo_comparacao.h"

namespace app {

ModeloComparacao::ModeloComparacao(std::function<QString(double)> dinheiro, QObject* parent)
    : QAbstractTableModel(parent), dinheiro_(std::move(dinheiro))
{
}

void ModeloComparacao::setComparacao(const calc::Comparacao* comparacao)
{
    beginResetModel();
    comparacao_ = comparacao;
    endResetModel();
}

void ModeloComparacao::setCorPar(const QColor& cor)
{
    cor_par_ = cor;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int ModeloComparacao::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !comparacao_ ? 0 : comparacao_->Meses();
}

int ModeloComparacao::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 9;
}

QVariant ModeloComparacao::data(const QModelIndex& index, int role) const
{
    if (!comparacao_ || !index.isValid())
        return {};
    const int numero = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole: {
        if (index.column() == 0)
            return QString::number(numero);
        const calc::MesComparado m = calc::Mes_Comparado(*comparacao_, numero);
        const auto& s = index.column() <= 4 ? m.price : m.sac;
        if (!s)
            return QString();
        const double valores[] = {s->Parcela, s->Juros, s->Amortizacao, s->Saldo_Devedor};
        return dinheiro_(valores[(index.column() - 1) % 4]);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        if (numero % 2 == 0 && cor_par_.isValid())
            return cor_par_;
        return {};
    default:
        return {};
    }
}

QVariant ModeloComparacao::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 9)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Two lines: what the column holds, then the system.
    QString t = calc::Colunas_Tabela().at(section);
    const qsizetype espaco = t.lastIndexOf(QLatin1Char(' '));
    if (section > 0 && espaco > 0)
        t[espaco] = QLatin1Char('\n');
    return t;
}

} // namespace app
