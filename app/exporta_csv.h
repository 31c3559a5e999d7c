#pragma once
// A screen's CSV export: the save dialog in the documents folder (proposing
// `nome`), the ".csv" extension added when missing, the file written as it
// stands, and the box after it (its success or the error). Nothing happens
// when the user cancels.
#include <QByteArray>
#include <QString>

namespace app {

class ServicosTela;

void Exporta_Csv_Tela(ServicosTela& servicos, const QString& nome, const QByteArray& csv);

} // namespace app
