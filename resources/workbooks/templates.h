#pragma once
// Builders of the report templates (written to XLSX and embedded at
// build time).
#include "sheet/model/workbook.h"

#include <QString>
#include <vector>

namespace workbooks {

sheet::Workbook buildTemplateFinanciamento();   // Analise_Novo_2.xlsx
sheet::Workbook buildTemplateInvestimento();    // Analise_Investimento_Novo.xlsx
sheet::Workbook buildTemplateSAC();             // Analise_SAC.xlsx
sheet::Workbook buildTemplateComparacao();      // Analise_Comparacao.xlsx
sheet::Workbook buildTemplateRende();           // Analise_Rende.xlsx
sheet::Workbook buildTemplateImovel();          // Analise_Imovel.xlsx
// The same with an "Extra" column per system (extra payments), a "Seguro"
// column per system (a monthly insurance), or both.
sheet::Workbook buildTemplateComparacaoExtras();        // Analise_Comparacao_Extras.xlsx
sheet::Workbook buildTemplateComparacaoSeguro();        // Analise_Comparacao_Seguro.xlsx
sheet::Workbook buildTemplateComparacaoExtrasSeguro();  // Analise_Comparacao_Extras_Seguro.xlsx

// Where the comparison templates place the schedules (zero-based columns):
// A the month, B the due date, then the Price's columns (Parcela, Juros,
// Amortização, Extra with extra payments, Seguro with an insurance, Saldo
// devedor), a narrow column, the SAC's and another narrow column.
// Everything above and below the schedules reaches to the SAC's last column.
struct Colunas_Comparacao {
    bool extras = false;
    bool seguro = false;
    int Por_Sistema() const { return 4 + int(extras) + int(seguro); }
    int Price() const { return 2; }
    int SAC() const { return Price() + Por_Sistema() + 1; }
    int Ultima() const { return SAC() + Por_Sistema() - 1; }
};

// The cells of a comparison template that take the money format of the
// settings, and those that take its rate format.
std::vector<QString> Celulas_Moeda_Comparacao(const Colunas_Comparacao& colunas);
std::vector<QString> Celulas_Percentual_Comparacao();

// Where the house loan template places the schedules (zero-based columns):
// A the month, B the due date, the Price's columns from C, a narrow column,
// the SAC's from N; each system's columns in the order of the list below.
inline constexpr int kColunaPrice_Imovel = 2;
inline constexpr int kColunaSAC_Imovel = 13;

// A column of a house loan schedule in the template: its heading, the field
// of the band ("<#TABELA.Price_Juros>") and its width (characters).
struct Coluna_Modelo_Imovel {
    const char* titulo;
    const char* campo;
    double largura;
};
// Correção, Juros, Amortização, Parcela, MIP, DFI, Taxa adm., Encargo,
// Amortização extra, Saldo devedor.
const std::vector<Coluna_Modelo_Imovel>& Colunas_Modelo_Imovel();

} // namespace workbooks
