#pragma once
// Builders of the report templates (written to XLSX and embedded at
// build time).
#include "sheet/model/workbook.h"

namespace workbooks {

sheet::Workbook buildTemplateFinanciamento();   // Analise_Novo_2.xlsx
sheet::Workbook buildTemplateInvestimento();    // Analise_Investimento_Novo.xlsx
sheet::Workbook buildTemplateSAC();             // Analise_SAC.xlsx
sheet::Workbook buildTemplateComparacao();      // Analise_Comparacao.xlsx
sheet::Workbook buildTemplateRende();           // Analise_Rende.xlsx

} // namespace workbooks
