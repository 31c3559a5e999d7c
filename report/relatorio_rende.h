#pragma once
// The report of a savings comparison ("Quanto rende de verdade?"), made like
// the comparison's: its embedded template (Analise_Rende.xlsx) is loaded,
// copied into the report workbook, given the number formats of the settings
// and filled by the report engine with the plan's inputs, the summary of the
// products (table "RESUMO", a column group per product), the sentence, the
// months (table "TABELA": date, amount deposited, and each product's gross
// amount, tax if redeemed that day and net amount) and the closing note. The
// chart draws each product's net amount over the months; the columns of the
// products not chosen are hidden, and a report of three or four products is
// laid out across the page (landscape).
#include "calc/rende.h"
#include "report/relatorio.h"

namespace report {

QString Nome_Modelo_Rende(); // "Analise_Rende.xlsx"

// The settings as the report shows money and rates: the currency symbol
// (the headings of the months carry it), the spreadsheet formats of money
// with the symbol (inputs, summary) and without it (months), and of rates.
struct Formatos_Rende {
    QString simbolo;
    QString moeda;
    QString valor;
    QString percentual;
};

// The report of `resultado`, calculated from `entrada`.
ResultadoRelatorio Gera_Relatorio_Rende(const calc::Entrada_Rende& entrada, const calc::Resultado_Rende& resultado,
                                        const Formatos_Rende& formatos, sheet::Workbook& wBuffer_XLS,
                                        sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio);

// The same with the template's embedded text given.
ResultadoRelatorio Gera_Relatorio_Rende(const QString& textoModelo, const calc::Entrada_Rende& entrada,
                                        const calc::Resultado_Rende& resultado, const Formatos_Rende& formatos,
                                        sheet::Workbook& wBuffer_XLS, sheet::Workbook& wRelatorio_XLS,
                                        sheet::ReportEngine& wRelatorio);

// The report's closing note.
QString Nota_Rende();

} // namespace report
