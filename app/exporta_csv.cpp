/*
 * Asks where to save a screen's CSV in the documents folder, writes the bytes there, and reports
 * the outcome through the screen's services.
 */
#include "app/exporta_csv.h"

#include "report/exportacao.h"
#include "widgets/dialog_service.h"

namespace app {

void Exporta_Csv_Tela(ServicosTela& servicos, const QString& nome, const QByteArray& csv)
{
    widgets::SaveFileRequest pedido;
    pedido.title = QStringLiteral("Exportar CSV");
    pedido.filter = QStringLiteral("Arquivos CSV (*.csv)|*.csv|Todos os arquivos (*.*)|*.*");
    pedido.defaultSuffix = QStringLiteral("csv");
    pedido.proposedName = nome;
    pedido.folder = servicos.Pasta_Documentos();
    const QString arquivo = servicos.Arquivo_Exportacao(pedido, QStringLiteral(".csv"));
    // An empty name means that nothing is to be written.
    if (arquivo.isEmpty())
        return;
    QString erro;
    servicos.Mostra_Exportacao(arquivo, report::Exporta_Csv(csv, arquivo, &erro), erro);
}

} // namespace app
