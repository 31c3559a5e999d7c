// The report of a solved request: built from its embedded template into the
// report workbook, which the preview, the exports and the printer use.
#include "app/tela.h"

#include "calc/calculo_core.h"
#include "report/relatorio.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"

#include <QCoreApplication>
#include <QLabel>

namespace app {

void TpTela::Gera_Analise(calc::Pedido& p)
{
    const calc::CalculoCore* core = p.Tipo_Calculo == calc::SAC ? nullptr : core_.get();
    const report::ResultadoRelatorio r
        = report::Gera_Relatorio(p, core, tbSAC, wBuffer_XLS, wRelatorio_XLS, wRelatorio);
    if (!r.ok) {
        // The template could not be loaded: the earlier report stays.
        Mostra_Falha_Relatorio(r.aviso, r.erro);
        return;
    }
    // Values the investment report treats as absent are shown as it says.
    if (r.lRes_Presente_Inv)
        lRes_Presente_Inv->setText(*r.lRes_Presente_Inv);
    if (r.lRes_Parcela_Inv)
        lRes_Parcela_Inv->setText(*r.lRes_Parcela_Inv);

    // wRelatorio_XLS now holds the finished report: the preview lays out its pages.
    Mostra_Relatorio();
    btAnalise->show();
    Colocar_Mensagem(1);
}

void TpTela::Mostra_Falha_Relatorio(const QString& aviso, const QString& erro)
{
    if (!aviso.isEmpty())
        dialogs_.warning(aviso);
    QCoreApplication::processEvents();
    if (!erro.isEmpty())
        dialogs_.error(erro);
}

} // namespace app
