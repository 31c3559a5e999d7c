#pragma once
// The report of a request solved the way the calculate button solves it:
// the typed values of the known-value code, the others computed by the
// calculation workbook (or the SAC schedule), then the report stage. For the
// page tests, the comparison with LibreOffice and the renderer's benchmarks.
#include "calc/calculo_core.h"
#include "calc/sac.h"
#include "pedido_exemplo.h"
#include "report/relatorio.h"
#include "resources/workbooks/core_workbook.h"
#include "sheet/fill/report_engine.h"

namespace relatorio_teste {

struct RelatorioResolvido {
    sheet::Workbook wXLS = workbooks::buildCoreWorkbook();
    calc::CalculoCore core{wXLS};
    calc::TabelaSAC tbSAC;
    sheet::Workbook wBuffer_XLS, wRelatorio_XLS;
    sheet::ReportEngine wRelatorio;

    // Unknown values are given as 0. On a refusal or failure returns false
    // with the message in `erro`.
    bool gera(uint8_t tipo, int codigo, double pv, int n, double juros, double pmt, double fv, QString* erro = nullptr)
    {
        calc::Restaura_Padroes();
        calc::Pedido p = pedido(tipo, tipo == calc::SAC ? 28 : codigo, pv, n, juros, pmt, fv);
        auto falha = [&](const QString& m) {
            if (erro)
                *erro = m;
            return false;
        };
        if (tipo == calc::SAC) {
            calc::Monta_Tabela_SAC(p, tbSAC);
        } else {
            core.Escreve_Entradas(p);
            core.Recalcula();
            const calc::Resultado r = core.Le_Resultados(p);
            if (!r.ok)
                return falha(r.aviso);
            if (!p.Sel_Juros)
                p.vJuros_Anual = calc::Juros_Anual(p.vJuros);
            if (const calc::Recusa recusa = calc::Verifica_Resultados(p); recusa.recusada())
                return falha(recusa.mensagem);
        }
        const report::ResultadoRelatorio r = report::Gera_Relatorio(
            p, tipo == calc::SAC ? nullptr : &core, tbSAC, wBuffer_XLS, wRelatorio_XLS, wRelatorio);
        return r.ok || falha(r.aviso + u' ' + r.erro);
    }
};

} // namespace relatorio_teste
