// The template of the investment report: the financing layout without the
// coefficient row.
#include "template_juros_compostos.h"
#include "templates.h"

namespace workbooks {

using namespace modelos;

sheet::Workbook buildTemplateInvestimento()
{
    const QString digitado = QStringLiteral("Digitado");
    // Six value rows land on rows 4 to 14, so the payment sits in S10, and the <#SPMT> formula
    // multiplies it by the <#VN> row's S6. Four rows become bars, the chart spans A to Z, and the
    // six marks fill boxes A to F before the H box.
    return montaModeloJurosCompostos({
        .linhas = {
            {{"<#PV>", "<#VPV>", "A", cor::presente(), kFormatoContabil}, true},
            {{"<#N>", "<#VN>", "B", cor::rgb(0x7030A0), "General"}},
            {{"<#I>", "<#VI>", "C", cor::rgb(0xCC6600), kFormatoPercentual}},
            {{"<#PMT>", "<#VPMT>", "D", cor::rgb(0xFF0000), kFormatoMoeda}, true},
            {{"<#FV>", "<#VFV>", "E", cor::rgb(0x00B0F0), kFormatoMoeda}, true},
            {{"<#SPMT>", formula("S6*S10"), "F", cor::rgb(0xFF9900), kFormatoMoeda}, true},
        },
        .marcas = {digitado, digitado, digitado, digitado, digitado, QStringLiteral("Calculado")},
        .ultimaColunaGrafico = "Z",
    });
}

} // namespace workbooks
