#pragma once
// The report of a house loan ("Financiamento imobiliário"), made like the
// comparison's: its embedded template (Analise_Imovel.xlsx) is loaded, copied
// into the report workbook, given the number formats of the settings and
// filled by the report engine with the inputs, the extra payments and the
// option chosen, the summary of both systems (table "RESUMO"), the sentence
// on the income, both schedules side by side (table "TABELA": number, due
// date, then every column of the Price's schedule and of the SAC's) and the
// closing note. The chart draws the monthly charge of both systems; the
// extra payments' columns are hidden when no payment was made.
#include "calc/imovel.h"
#include "report/relatorio.h"

namespace report {

QString Nome_Modelo_Imovel(); // "Analise_Imovel.xlsx"

// The settings as the report shows money and rates: the currency symbol
// (the schedules' headings carry it), the spreadsheet formats of money with
// the symbol (inputs, summary) and without it (schedules), and of rates.
struct Formatos_Imovel {
    QString simbolo;
    QString moeda;
    QString valor;
    QString percentual;
};

// The report of `financiamento` (not refused).
ResultadoRelatorio Gera_Relatorio_Imovel(const calc::Financiamento_Imovel& financiamento,
                                         const Formatos_Imovel& formatos, sheet::Workbook& wBuffer_XLS,
                                         sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio);

// The same with the template's embedded text given.
ResultadoRelatorio Gera_Relatorio_Imovel(const QString& textoModelo, const calc::Financiamento_Imovel& financiamento,
                                         const Formatos_Imovel& formatos, sheet::Workbook& wBuffer_XLS,
                                         sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio);

// The report's closing note.
QString Nota_Imovel();

} // namespace report
