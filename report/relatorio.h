#pragma once
// The report stage: after a successful calculation, the template of the
// calculator is loaded, copied into the report workbook, given the number
// formats of the settings, filled with the labels, values and observations of
// the request, and given its document properties. The window shows the
// messages and applies the panel changes this returns, then hands the report
// workbook to the preview.
#include "calc/pedido.h"
#include "calc/tabela_sac.h"
#include "sheet/fill/report_engine.h"
#include "sheet/model/workbook.h"
#include <QString>
#include <optional>

namespace calc {
class CalculoCore;
}

namespace report {

struct ResultadoRelatorio {
    bool ok = false;
    // When the template could not be loaded: the loader's warning (shown
    // first, in a warning box) and the E04/E05 message (then an error box).
    // The earlier report is left as it was.
    QString aviso;
    QString erro;
    // Investment only: the new texts of the panel's result labels, when the
    // report treats their value as absent.
    std::optional<QString> lRes_Presente_Inv;
    std::optional<QString> lRes_Parcela_Inv;
};

// The member name of the template for a calculator (Tipo_Calculo).
QString Nome_Modelo(uint8_t tipoCalculo);

// Runs the report stage for `pedido` with its embedded template. `core` is
// the recalculated calculation workbook of the compound-interest calculators
// (read for the notes on a rounded number of instalments; null for SAC or
// when unavailable); `tbSAC` is read by the SAC report only.
ResultadoRelatorio Gera_Relatorio(const calc::Pedido& pedido, const calc::CalculoCore* core,
                                  const calc::TabelaSAC& tbSAC, sheet::Workbook& wBuffer_XLS,
                                  sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio);

// The same with the template's embedded text given (Base64 of the one-member
// archive).
ResultadoRelatorio Gera_Relatorio(const QString& textoModelo, const calc::Pedido& pedido,
                                  const calc::CalculoCore* core, const calc::TabelaSAC& tbSAC,
                                  sheet::Workbook& wBuffer_XLS, sheet::Workbook& wRelatorio_XLS,
                                  sheet::ReportEngine& wRelatorio);

// The error text when a template cannot be prepared: code "E04" for the
// compound-interest calculators, "E05" for SAC.
QString Mensagem_Modelo_Indisponivel(uint8_t tipoCalculo);

// The user line of the reports: "Relatório preparado para " and the name of
// the user logged in, or empty when the system does not tell it.
QString Linha_Usuario();
// The name the user line gives an account: the full name, the first field of
// its comment ("Ana Souza,Sala 3,,"), or the login name when it has none.
QString Nome_Usuario(const QString& gecos, const QString& login);

} // namespace report
