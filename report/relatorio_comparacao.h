#pragma once
// The report of a Price × SAC comparison, made like the calculators' reports:
// its embedded template (Analise_Comparacao.xlsx, or with extra payments
// Analise_Comparacao_Extras.xlsx, whose schedules have an "Extra" column per
// system) is loaded, copied into the report workbook, given the number
// formats of the settings and filled by the report engine with the inputs,
// the summary (table "RESUMO"), the sentence that compares the systems, both
// schedules (table "TABELA"), the notes, the extra payments with what they
// lower ("As amortizações extras reduzem o prazo.") and the contract's
// costs; the chart over the schedules grows with them.
#include "calc/comparacao.h"
#include "report/relatorio.h"

namespace report {

// "Analise_Comparacao.xlsx"; with extra payments "Analise_Comparacao_Extras.xlsx",
// with a monthly insurance "Analise_Comparacao_Seguro.xlsx", with both
// "Analise_Comparacao_Extras_Seguro.xlsx": the template with a cell for every
// column of the comparison's column list.
QString Nome_Modelo_Comparacao(bool extras, bool seguro = false);

// `formatoMoeda` and `formatoPercentual` are the spreadsheet number formats
// of the settings (calc/formatos_planilha.h).
ResultadoRelatorio Gera_Relatorio_Comparacao(const calc::Comparacao& comparacao, const QString& formatoMoeda,
                                             const QString& formatoPercentual, sheet::Workbook& wBuffer_XLS,
                                             sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio);

// The same with the template's embedded text given (the one of
// Nome_Modelo_Comparacao for the comparison).
ResultadoRelatorio Gera_Relatorio_Comparacao(const QString& textoModelo, const calc::Comparacao& comparacao,
                                             const QString& formatoMoeda, const QString& formatoPercentual,
                                             sheet::Workbook& wBuffer_XLS, sheet::Workbook& wRelatorio_XLS,
                                             sheet::ReportEngine& wRelatorio);

} // namespace report
