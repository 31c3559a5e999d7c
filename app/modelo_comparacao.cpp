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

bool ModeloComparacao::Com_Extras() const { return comparacao_ && !comparacao_->extras.empty(); }

int ModeloComparacao::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !comparacao_)
        return 0;
    return comparacao_->Meses() + 1 - comparacao_->Primeira_Linha();
}

int ModeloComparacao::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(calc::Colunas_Tabela(Com_Extras()).size());
}

QVariant ModeloComparacao::data(const QModelIndex& index, int role) const
{
    if (!comparacao_ || !index.isValid())
        return {};
    const int numero = index.row() + comparacao_->Primeira_Linha();
    switch (role) {
    case Qt::ToolTipRole:
        return numero == 0 ? calc::Texto_Numero(0) : QVariant();
    case Qt::DisplayRole: {
        if (index.column() == 0)
            return calc::Texto_Numero(numero);
        const calc::MesComparado m = calc::Mes_Comparado(*comparacao_, numero);
        if (index.column() == 1)
            return calc::Texto_Data(m.Vencimento);
        // Per system: instalment, interest, amortisation, [extra,] balance.
        const int porSistema = Com_Extras() ? 5 : 4;
        const auto& s = index.column() <= porSistema + 1 ? m.price : m.sac;
        if (!s)
            return QString();
        const int k = (index.column() - 2) % porSistema;
        // Row 0 pays nothing: only its interest and the balance it leaves.
        if (numero == 0 && k != 1 && k != porSistema - 1)
            return QString();
        if (porSistema == 5 && k == 3)
            return s->Extra > 0 ? dinheiro_(s->Extra) : QString();
        const double valores[] = {s->Parcela, s->Juros, s->Amortizacao, s->Saldo_Devedor};
        return dinheiro_(valores[k == 4 ? 3 : k]);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() <= 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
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
    const QStringList colunas = calc::Colunas_Tabela(Com_Extras());
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= colunas.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    // Two lines: what the column holds, then the system.
    QString t = colunas.at(section);
    const qsizetype espaco = t.lastIndexOf(QLatin1Char(' '));
    if (section > 1 && espaco > 0)
        t[espaco] = QLatin1Char('\n');
    return t;
}

} // namespace app
