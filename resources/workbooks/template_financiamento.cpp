// The template of the compound-interest financing report.
#include "template_juros_compostos.h"
#include "templates.h"

namespace workbooks {

using namespace modelos;

sheet::Workbook buildTemplateFinanciamento()
{
    const QString digitado = QStringLiteral("Digitado");
    const QString calculado = QStringLiteral("Calculado");
    // Seven value rows land on rows 4 to 16, so <#SPMT> multiplies S6, the <#VN> row, by S12, the
    // <#VPMT> row. The four rows flagged true become bars, the chart spans A to Y, and the seven
    // marks fill boxes A to G before the H box.
    return montaModeloJurosCompostos({
        .linhas = {
            {{"<#PV>", "<#VPV>", "A", cor::presente(), kFormatoContabil}, true},
            {{"<#N>", "<#VN>", "B", cor::rgb(0x7030A0), "General"}},
            {{"<#I>", "<#VI>", "C", cor::rgb(0xCC6600), kFormatoPercentual}},
            {{"<#FATOR>", "<#VFATOR>", "D", cor::rgb(0x009999), "0.0000000"}},
            {{"<#PMT>", "<#VPMT>", "E", cor::rgb(0xFF0000), kFormatoMoeda}, true},
            {{"<#FV>", "<#VFV>", "F", cor::rgb(0x00B0F0), kFormatoMoeda}, true},
            {{"<#SPMT>", formula("S6*S12"), "G", cor::rgb(0xFF9900), kFormatoMoeda}, true},
        },
        .marcas = {digitado, digitado, digitado, calculado, digitado, digitado, calculado},
        .ultimaColunaGrafico = "Y",
    });
}

} // namespace workbooks
