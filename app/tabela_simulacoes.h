#pragma once
// The rows of the list of saved calculations, as the grid `wwDataGrid1`
// shows them: "Descrição", "Data", "Hora", "Comentários" and the hidden
// "vArquivo", one row per file in the order added. The texts are shown as
// plain text; comments keep their line breaks. Rows hold the fields at the
// sizes of the list (the name 100 characters, date and time 10).
#include "storage/simulacao_arquivo.h"

#include <QAbstractTableModel>
#include <QList>

namespace app {

class TabelaSimulacoes : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { vNome, vData, vHora, vComentarios, vArquivo, Colunas };

    explicit TabelaSimulacoes(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void Limpa();
    void Adiciona(storage::ItemLista item);
    void Remove(int linha);
    // The row `linha`; an empty row when there is none.
    storage::ItemLista Linha(int linha) const;

private:
    QList<storage::ItemLista> linhas_;
};

} // namespace app
