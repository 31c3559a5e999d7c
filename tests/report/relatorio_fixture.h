#pragma once
// Shared by the report tests: requests built as the solver leaves them, a
// report stage with its long-lived workbooks and engine, and cell reads.
#include "calc/calculo_core.h"
#include "pedido_exemplo.h"
#include "calc/definicoes.h"
#include "calc/fabricante.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "calc/pedido.h"
#include "calc/tabela_sac.h"
#include "report/relatorio.h"
#include "report/template_loader.h"
#include "sheet/model/cell_ref.h"
#include <gtest/gtest.h>

namespace relatorio_teste {

// The objects the main window keeps for its reports.
struct Estagio {
    sheet::Workbook wBuffer_XLS;
    sheet::Workbook wRelatorio_XLS;
    sheet::ReportEngine wRelatorio;
    calc::TabelaSAC tbSAC;

    report::ResultadoRelatorio gera(const calc::Pedido& p, const calc::CalculoCore* core = nullptr)
    {
        return report::Gera_Relatorio(p, core, tbSAC, wBuffer_XLS, wRelatorio_XLS, wRelatorio);
    }
    const sheet::Worksheet& folha() const { return wRelatorio_XLS.sheet(0); }
    sheet::Value valor(const char* celula) const
    {
        const auto ref = sheet::parseCellName(QString::fromLatin1(celula));
        return folha().value(ref->row, ref->col);
    }
    QString texto(const char* celula) const
    {
        const sheet::Value v = valor(celula);
        const QString* s = std::get_if<QString>(&v);
        return s ? *s : QString();
    }
    double numero(const char* celula) const
    {
        const sheet::Value v = valor(celula);
        const double* d = std::get_if<double>(&v);
        return d ? *d : std::nan("");
    }
    const sheet::CellFormat& formato(const char* celula) const
    {
        const auto ref = sheet::parseCellName(QString::fromLatin1(celula));
        const sheet::Cell* c = folha().find(ref->row, ref->col);
        return wRelatorio_XLS.format(c ? c->format : 0);
    }
    // Every text of the sheet and its footer, for looking for leftovers.
    QString todoTexto() const
    {
        QString out = folha().pageSetup.header + u'\n' + folha().pageSetup.footer + u'\n';
        for (const sheet::Row& r : folha().rows())
            for (const sheet::Cell& c : r.cells)
                if (const QString* s = std::get_if<QString>(&c.value))
                    out += *s + u'\n';
        return out;
    }
};

// Settings as they are by default (R$, two decimals for money, three for rates).
class RelatorioTeste : public ::testing::Test {
protected:
    void SetUp() override { calc::Restaura_Padroes(); }
    Estagio e;
};

} // namespace relatorio_teste
