/*
 * Serves a Price and SAC comparison to a table view. setComparacao keeps a pointer to the
 * comparison and derives from it the column list and each row's month number. data asks
 * calc::Celula for just the cell a view requests and formats money through the function given at
 * construction. The column list also supplies the header titles, which are split into lines to fit
 * narrow columns.
 */
#include "app/modelo_comparacao.h"

namespace app {

ModeloComparacao::ModeloComparacao(std::function<QString(double)> dinheiro, QObject* parent)
    : QAbstractTableModel(parent), dinheiro_(std::move(dinheiro))
{
    // Takes the columns of an empty comparison, so the header exists before any data is set.
    colunas_ = calc::Colunas_Tabela(calc::Comparacao{});
}

void ModeloComparacao::setComparacao(const calc::Comparacao* comparacao)
{
    // The reset brackets the swap of pointer, columns and months, so views drop their cached rows
    // and column count before any of them change.
    beginResetModel();
    comparacao_ = comparacao;
    colunas_ = calc::Colunas_Tabela(comparacao ? *comparacao : calc::Comparacao{});
    meses_ = comparacao ? calc::Meses_Tabela(*comparacao) : std::vector<int>{};
    endResetModel();
}

void ModeloComparacao::setCorPar(const QColor& cor)
{
    cor_par_ = cor;
    // Only the fill changes, so only the background role is announced, over every cell. With no
    // rows there is nothing to announce.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int ModeloComparacao::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(meses_.size());
}

int ModeloComparacao::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant ModeloComparacao::data(const QModelIndex& index, int role) const
{
    if (!comparacao_ || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // Rows map to month numbers through meses_, not simply to row + 1.
    const int numero = meses_[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const calc::Celula_Tabela c = calc::Celula(*comparacao_, colunas_[static_cast<size_t>(index.column())], numero);
        switch (c.tipo) {
        // Numbers, dates and money show text but have no tooltip; a Texto cell answers both roles
        // with its text.
        case calc::Celula_Tabela::Tipo::Numero: return role == Qt::DisplayRole ? QString::number(numero) : QVariant();
        case calc::Celula_Tabela::Tipo::Data: return role == Qt::DisplayRole ? c.texto : QVariant();
        case calc::Celula_Tabela::Tipo::Dinheiro: return role == Qt::DisplayRole ? dinheiro_(c.valor) : QVariant();
        // A text may not fit its column: the tooltip shows it whole.
        case calc::Celula_Tabela::Tipo::Texto: return c.texto;
        case calc::Celula_Tabela::Tipo::Vazia: break;
        }
        // An empty cell shows an empty string and gets no tooltip.
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    case Qt::TextAlignmentRole:
        // The first two columns are centred; the money columns are right-aligned.
        return QVariant::fromValue(index.column() <= 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // Rows 1, 3, 5 and so on (the table's second, fourth and sixth rows) take the fill. An
        // invalid colour leaves the view's own fill.
        if (index.row() % 2 == 1 && cor_par_.isValid())
            return cor_par_;
        return {};
    default:
        return {};
    }
}

QVariant ModeloComparacao::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    // A word a line: what the column holds, then the system ("Saldo",
    // "devedor", "Price"; at most three lines), so twelve columns of money
    // fit the width.
    QString t = colunas_[static_cast<size_t>(section)].titulo;
    // The first two columns keep their title on one line. For the rest, "Saldo devedor Price"
    // becomes three lines.
    if (section > 1) {
        t.replace(QLatin1Char(' '), QLatin1Char('\n'));
        // The one word wider than a column of money, split as it is written.
        t.replace(QStringLiteral("Amortização"), QStringLiteral("Amorti-\nzação"));
    }
    return t;
}

} // namespace app
