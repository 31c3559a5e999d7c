#include "app/tabela_simulacoes.h"

namespace app {

namespace {

// The sizes of the list's text fields; the file name is never cut, it is
// the key to the file.
constexpr int kTamanhoNome = 100;
constexpr int kTamanhoData = 10;
constexpr int kTamanhoHora = 10;

// A row is two lines high; the grid lays out every character it is given,
// so a huge comment (a damaged file) would stall each paint. It shows the
// beginning of the comments, marked as cut.
constexpr int kExibidoComentarios = 1000;
constexpr int kLinhasComentarios = 20;

// Comments are stored with CR LF; the grid breaks lines on LF.
QString Linhas_Exibidas(const QString& comentarios)
{
    QString texto = comentarios.left(kExibidoComentarios);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    qsizetype corte = comentarios.size() > kExibidoComentarios ? texto.size() : -1;
    qsizetype quebra = -1;
    // The first lines only: cut at the line break that would start one more.
    for (int linha = 0; linha < kLinhasComentarios; ++linha) {
        quebra = texto.indexOf(QLatin1Char('\n'), quebra + 1);
        if (quebra < 0)
            break;
    }
    if (quebra >= 0 && quebra + 1 < texto.size() && (corte < 0 || quebra < corte))
        corte = quebra;
    if (corte >= 0)
        texto = texto.left(corte) + QChar(0x2026);
    return texto;
}

} // namespace

TabelaSimulacoes::TabelaSimulacoes(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int TabelaSimulacoes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(linhas_.size());
}

int TabelaSimulacoes::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Colunas;
}

QVariant TabelaSimulacoes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= linhas_.size())
        return {};
    const storage::ItemLista& l = linhas_.at(index.row());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case vNome:
        return l.vNome;
    case vData:
        return l.vData;
    case vHora:
        return l.vHora;
    case vComentarios:
        return Linhas_Exibidas(l.vComentarios);
    case vArquivo:
        return l.vArquivo;
    default:
        return {};
    }
}

QVariant TabelaSimulacoes::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case vNome:
        return QStringLiteral("Descrição");
    case vData:
        return QStringLiteral("Data");
    case vHora:
        return QStringLiteral("Hora");
    case vComentarios:
        return QStringLiteral("Comentários");
    case vArquivo:
        return QStringLiteral("vArquivo");
    default:
        return {};
    }
}

void TabelaSimulacoes::Limpa()
{
    if (linhas_.isEmpty())
        return;
    beginResetModel();
    linhas_.clear();
    endResetModel();
}

void TabelaSimulacoes::Adiciona(storage::ItemLista item)
{
    item.vNome.truncate(kTamanhoNome);
    item.vData.truncate(kTamanhoData);
    item.vHora.truncate(kTamanhoHora);
    const int linha = int(linhas_.size());
    beginInsertRows({}, linha, linha);
    linhas_.append(std::move(item));
    endInsertRows();
}

void TabelaSimulacoes::Remove(int linha)
{
    if (linha < 0 || linha >= linhas_.size())
        return;
    beginRemoveRows({}, linha, linha);
    linhas_.removeAt(linha);
    endRemoveRows();
}

storage::ItemLista TabelaSimulacoes::Linha(int linha) const
{
    return linha >= 0 && linha < linhas_.size() ? linhas_.at(linha) : storage::ItemLista{};
}

} // namespace app
