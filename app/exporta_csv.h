#pragma once
// A screen's CSV export: the save dialog in the documents folder proposing
// `nome`, the ".csv" extension made sure of, the question before replacing
// the file that will be written (the window's one export path, as for the
// PDF and the spreadsheet), the file written and the box that tells how it
// went. Nothing happens when the dialog is cancelled or the answer is Não.
#include "app/tela_base.h"

#include <QByteArray>
#include <QString>

namespace app {

void Exporta_Csv_Tela(ServicosTela& servicos, const QString& nome, const QByteArray& csv);

} // namespace app
