/*
 * Pairs each embedded member name with the function that builds its workbook, in a fixed table.
 * embeddedWorkbooks exposes the whole table, and findEmbeddedWorkbook looks up one entry by name.
 */
#include "workbooks.h"

#include "core_workbook.h"
#include "templates.h"

namespace workbooks {

namespace {

// With duplicate names, findEmbeddedWorkbook would only ever return the earlier entry.
constexpr EmbeddedWorkbook kWorkbooks[] = {
    {"Core.xlsx", buildCoreWorkbook},
    {"Analise_Novo_2.xlsx", buildTemplateFinanciamento},
    {"Analise_Investimento_Novo.xlsx", buildTemplateInvestimento},
    {"Analise_SAC.xlsx", buildTemplateSAC},
    {"Analise_Comparacao.xlsx", buildTemplateComparacao},
    {"Analise_Rende.xlsx", buildTemplateRende},
    {"Analise_Imovel.xlsx", buildTemplateImovel},
    {"Analise_Comparacao_Extras.xlsx", buildTemplateComparacaoExtras},
    {"Analise_Comparacao_Seguro.xlsx", buildTemplateComparacaoSeguro},
    {"Analise_Comparacao_Extras_Seguro.xlsx", buildTemplateComparacaoExtrasSeguro},
};

} // namespace

std::span<const EmbeddedWorkbook> embeddedWorkbooks()
{
    return kWorkbooks;
}

const EmbeddedWorkbook* findEmbeddedWorkbook(const QString& memberName)
{
    // The scan is linear and case-sensitive, so a name that differs from an entry only in case is
    // not found.
    for (const EmbeddedWorkbook& w : kWorkbooks)
        if (memberName == QLatin1String(w.memberName))
            return &w;
    return nullptr;
}

} // namespace workbooks
