// The template of the Price × SAC comparison report: the inputs, the summary
// of both systems (a band, one row per line of the summary), the sentence
// that compares them, the chart of the instalments, both schedules side by
// side (a band, one row per month, its number in column A and its due date
// in B, opened by row 0 when there is one) under headings that repeat on every
// printed page, the note on rounding, the closing remark, the extra payments
// and the contract's costs when there are any, and a page footer.
#include "grafico_comparacao.h"
#include "template_estilos.h"
#include "templates.h"

namespace workbooks {

using namespace modelos;
using sheet::HAlign;

namespace {

sheet::CellFormat cabecalho(uint32_t fundo)
{
    sheet::CellFormat f = valor(cor::rgb(fundo), QStringLiteral("General"));
    f.font.size = 9;
    f.hAlign = HAlign::Center;
    f.wrap = true;
    return f;
}

sheet::CellFormat celula(const QString& formato, HAlign h, bool negrito = false)
{
    sheet::CellFormat f;
    f.numberFormat = formato;
    f.hAlign = h;
    f.font.bold = negrito;
    f.font.size = 10;
    return f;
}

sheet::CellFormat rotuloValor(uint32_t fundo)
{
    sheet::CellFormat f = rotulo(cor::rgb(fundo), true);
    return f;
}

} // namespace

sheet::Workbook buildTemplateComparacao()
{
    sheet::Workbook wb = novoModelo();
    sheet::Worksheet& ws = wb.sheet(0);
    // A holds only the schedules' numbers, B their due dates (and the
    // captions above the schedules).
    defineLarguras(ws, {{"A", 5}, {"B", 9.5}, {"C:F", 11.5}, {"G", 1.5}, {"H:K", 11.5}, {"L", 1.5}});
    defineAlturas(ws, {1}, 1.5);
    defineAlturas(ws, {2}, 18);
    defineAlturas(ws, {3, 11, 15, 18, 35, 41}, 6);
    defineAlturas(ws, {5, 7, 9}, 3);
    defineAlturas(ws, {4, 6, 8, 10}, 15.6);
    defineAlturas(ws, {16, 17}, 15);
    defineAlturas(ws, {36, 37}, 13.5);
    defineAlturas(ws, {42, 43, 44, 45}, 14.45);

    escreve(wb, ws, {"B2:K2", QStringLiteral("<#TITULO>"), titulo()});

    // The inputs.
    const struct {
        int linha;
        const char* rotulo;
        const char* valor;
        uint32_t cor;
        const QString& formato;
    } entradas[] = {
        {4, "<#PV>", "<#VPV>", 0x548235, kFormatoMoeda},
        {6, "<#N>", "<#VN>", 0x7030A0, QStringLiteral("General")},
        {8, "<#I>", "<#VI>", 0xCC6600, kFormatoPercentual},
        {10, "<#IA>", "<#VIA>", 0xCC6600, kFormatoPercentual},
    };
    for (const auto& e : entradas) {
        escreve(wb, ws, {QStringLiteral("B%1:H%1").arg(e.linha), QString::fromLatin1(e.rotulo), rotuloValor(e.cor)});
        escreve(wb, ws,
                {QStringLiteral("I%1:K%1").arg(e.linha), QString::fromLatin1(e.valor), valor(cor::rgb(e.cor), e.formato, true)});
    }

    // The summary: one band row per line, the row after it removed.
    escreve(wb, ws,
            {{"B12:D12", QStringLiteral("Resumo"), cabecalho(0x2E8B57)},
             {"E12:G12", QStringLiteral("Price"), cabecalho(0x4169E1)},
             {"H12:I12", QStringLiteral("SAC"), cabecalho(0xFF8C00)},
             {"B13:D13", QStringLiteral("<#RESUMO.Rotulo>"), celula(QStringLiteral("General"), HAlign::Left, true)},
             {"E13:G13", QStringLiteral("<#RESUMO.Price>"), celula(kFormatoMoeda, HAlign::Right)},
             {"H13:I13", QStringLiteral("<#RESUMO.SAC>"), celula(kFormatoMoeda, HAlign::Right)}});
    for (const char* r : {"B14:D14", "E14:G14", "H14:I14"})
        ws.merge(*sheet::parseRangeName(QString::fromLatin1(r)));
    wb.names.push_back({QStringLiteral("__RESUMO__X"), QStringLiteral("'Análise'!$13:$13")});

    // The sentence that compares them.
    escreve(wb, ws, {"B16:K17", QStringLiteral("<#COMPARACAO>"), textoObs()});

    // The chart of the instalments, over rows 19 to 34; its series reach from
    // the schedule band into the row after it, so they cover every month.
    sheet::Chart grafico = workbooks::Grafico_Comparacao(ws.name, 39, 2, QStringLiteral("A"), QStringLiteral("C"),
                                                      QStringLiteral("H"), workbooks::Cores_Relatorio());
    grafico.anchor.from = {18, 1};
    grafico.anchor.to = {34, 11};
    ws.charts.push_back(grafico);

    // The schedules: the systems over their columns, the columns' headings
    // (both rows repeat on every printed page), the band and the row after it.
    escreve(wb, ws,
            {{"A36:A37", QStringLiteral("nº"), cabecalho(0x2E8B57)},
             {"B36:B37", QStringLiteral("Vencimento"), cabecalho(0x2E8B57)},
             {"C36:F36", QStringLiteral("Price"), cabecalho(0x4169E1)},
             {"H36:K36", QStringLiteral("SAC"), cabecalho(0xFF8C00)}});
    const char* const colunas[] = {"Parcela", "Juros", "Amortização", "Saldo devedor"};
    for (int k = 0; k < 4; ++k) {
        escreve(wb, ws, {QStringLiteral("%1").arg(QChar(u'C' + k)) + QStringLiteral("37"), QString::fromUtf8(colunas[k]),
                         cabecalho(0x4169E1)});
        escreve(wb, ws, {QStringLiteral("%1").arg(QChar(u'H' + k)) + QStringLiteral("37"), QString::fromUtf8(colunas[k]),
                         cabecalho(0xFF8C00)});
    }
    // Row 0, when the first due date is not one month after the signing: a
    // band of one record, its caption over the number and the date, then
    // its interest and the balance it leaves in each system.
    defineAlturas(ws, {38}, 24);
    sheet::CellFormat legenda_zero = celula(QStringLiteral("General"), HAlign::Left);
    legenda_zero.font.size = 7;
    legenda_zero.wrap = true;
    escreve(wb, ws,
            {{"A38:B38", QStringLiteral("<#ZERO.Rotulo>"), legenda_zero},
             {"D38", QStringLiteral("<#ZERO.Price_Juros>"), celula(kFormatoMoeda, HAlign::Right)},
             {"F38", QStringLiteral("<#ZERO.Price_Saldo>"), celula(kFormatoMoeda, HAlign::Right)},
             {"I38", QStringLiteral("<#ZERO.SAC_Juros>"), celula(kFormatoMoeda, HAlign::Right)},
             {"K38", QStringLiteral("<#ZERO.SAC_Saldo>"), celula(kFormatoMoeda, HAlign::Right)}});
    wb.names.push_back({QStringLiteral("__ZERO__"), QStringLiteral("'Análise'!$38:$38")});

    const char* const campos[] = {"Parcela", "Juros", "Amortizacao", "Saldo"};
    escreve(wb, ws,
            {{"A39", QStringLiteral("<#TABELA.Numero>"), celula(QStringLiteral("#,##0"), HAlign::Center)},
             {"B39", QStringLiteral("<#TABELA.Vencimento>"), celula(QStringLiteral("General"), HAlign::Center)}});
    for (int k = 0; k < 4; ++k) {
        const sheet::CellFormat f = celula(kFormatoMoeda, HAlign::Right, k == 0);
        escreve(wb, ws, {QStringLiteral("%1").arg(QChar(u'C' + k)) + QStringLiteral("39"),
                         QStringLiteral("<#TABELA.Price_%1>").arg(QLatin1String(campos[k])), f});
        escreve(wb, ws, {QStringLiteral("%1").arg(QChar(u'H' + k)) + QStringLiteral("39"),
                         QStringLiteral("<#TABELA.SAC_%1>").arg(QLatin1String(campos[k])), f});
    }
    wb.names.push_back({QStringLiteral("__TABELA__X"), QStringLiteral("'Análise'!$39:$39")});
    sheet::CellFormat par;
    par.fill = cor::linhaPar();
    ws.conditionalFormats.push_back(
        {*sheet::parseRangeName(u"A39:K39"), QStringLiteral("MOD($A39,2)=0"), wb.addFormat(par)});

    // The note on rounding and the closing remark.
    escreve(wb, ws, {"B42:K43", QStringLiteral("<#NOTA>"), textoObs()});
    escreve(wb, ws, {"B44:K45", QStringLiteral("<#OBS_H>"), textoObs()});

    // The extra payments, when there are any: a heading band of one record
    // over the band of the payments (month, amount, repetition); with none
    // both rows go.
    defineAlturas(ws, {47, 48}, 14.45);
    escreve(wb, ws,
            {{"B47:D47", QStringLiteral("<#EXTRAS_TITULO.Titulo>"), cabecalho(0x2E8B57)},
             {"E47:F47", QStringLiteral("Valor"), cabecalho(0x2E8B57)},
             {"H47:K47", QStringLiteral("Repetição"), cabecalho(0x2E8B57)},
             {"B48:D48", QStringLiteral("<#EXTRAS.Mes>"), celula(QStringLiteral("General"), HAlign::Left, true)},
             {"E48:F48", QStringLiteral("<#EXTRAS.Valor>"), celula(kFormatoMoeda, HAlign::Right)},
             {"H48:K48", QStringLiteral("<#EXTRAS.Repeticao>"), celula(QStringLiteral("General"), HAlign::Left)}});
    wb.names.push_back({QStringLiteral("__EXTRAS_TITULO__"), QStringLiteral("'Análise'!$47:$47")});
    wb.names.push_back({QStringLiteral("__EXTRAS__"), QStringLiteral("'Análise'!$48:$48")});

    // The contract's costs, when there are any: a heading of one record over
    // the band of the costs (caption, value); with none both rows go.
    defineAlturas(ws, {50, 51}, 14.45);
    escreve(wb, ws,
            {{"B50:F50", QStringLiteral("<#CUSTOS_TITULO.Titulo>"), cabecalho(0x2E8B57)},
             {"H50:K50", QStringLiteral("Valor"), cabecalho(0x2E8B57)},
             {"B51:F51", QStringLiteral("<#CUSTOS.Rotulo>"), celula(QStringLiteral("General"), HAlign::Left, true)},
             {"H51:K51", QStringLiteral("<#CUSTOS.Valor>"), celula(QStringLiteral("General"), HAlign::Right)}});
    wb.names.push_back({QStringLiteral("__CUSTOS_TITULO__"), QStringLiteral("'Análise'!$50:$50")});
    wb.names.push_back({QStringLiteral("__CUSTOS__"), QStringLiteral("'Análise'!$51:$51")});

    paginaRelatorioLongo(ws.pageSetup, 35, 36);
    return wb;
}

} // namespace workbooks
