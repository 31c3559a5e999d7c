// The template of the savings comparison report ("Quanto rende de
// verdade?"): the plan's inputs (amounts, dates, indices), the summary of the
// products (a band, one row per line of the summary, a column group per
// product), the sentence naming the product that leaves most in hand, the
// chart of each product's net amount month by month, the table of months (a
// band, one row per month: its number, date and amount deposited, then for
// each product the gross amount, the tax if redeemed that day and the net
// amount) under headings that repeat on every printed page, the closing note
// and a page footer.
//
// Every product has three columns, D:F, G:I, J:L and M:O; the report hides
// those of the products not chosen, so nothing below column F may depend on
// them being shown (the inputs stay in B:F).
#include "grafico_rende.h"
#include "template_estilos.h"
#include "templates.h"

namespace workbooks {

using namespace modelos;
using sheet::HAlign;

namespace {

constexpr uint32_t kVerde = 0x2E8B57;
// The colour of each product's headings, as its line in the chart.
constexpr uint32_t kCoresProdutos[] = {0x4169E1, 0xFF8C00, 0x2E8B57, 0xC71585};

QString coluna(int c)
{
    return QString(QChar(u'A' + c));
}

// "D15:F15": the three columns of product `p` (0..3) in one-based row `linha`.
QString grupo(int p, int linha)
{
    return QStringLiteral("%1%3:%2%3").arg(coluna(3 + 3 * p), coluna(5 + 3 * p)).arg(linha);
}

} // namespace

sheet::Workbook buildTemplateRende()
{
    sheet::Workbook wb = novoModelo();
    sheet::Worksheet& ws = wb.sheet(0);
    // A holds only the months' numbers, B their dates, C the amount
    // deposited; then three columns per product.
    defineLarguras(ws, {{"A", 4.5}, {"B", 10}, {"C", 12}, {"D:O", 11}});
    defineAlturas(ws, {1}, 1.5);
    defineAlturas(ws, {2}, 18);
    defineAlturas(ws, {3, 15, 19, 22, 40, 45}, 6);
    defineAlturas(ws, {6, 10}, 3);
    defineAlturas(ws, {4, 5, 7, 8, 9, 11, 12, 13, 14}, 15.6);
    defineAlturas(ws, {16}, 27);
    defineAlturas(ws, {20, 21}, 15);
    // The products' names over the months take two lines with a custody fee.
    defineAlturas(ws, {41}, 24);
    defineAlturas(ws, {42}, 13.5);
    defineAlturas(ws, {46, 47}, 14.45);

    escreve(wb, ws, {"B2:O2", QStringLiteral("<#TITULO>"), titulo()});

    // The inputs: the amounts, the dates, the indices.
    const struct {
        int linha;
        const char* rotulo;
        const char* valor;
        uint32_t cor;
        const QString& formato;
    } entradas[] = {
        {4, "Aplicação inicial", "<#INICIAL>", 0x548235, kFormatoMoeda},
        {5, "Depósito mensal", "<#APORTE>", 0x548235, kFormatoMoeda},
        {7, "Data da aplicação", "<#INICIO>", 0x7030A0, QStringLiteral("General")},
        {8, "Data do resgate", "<#FIM>", 0x7030A0, QStringLiteral("General")},
        {9, "Prazo", "<#PRAZO>", 0x7030A0, QStringLiteral("General")},
        {11, "CDI ao ano", "<#CDI>", 0xCC6600, kFormatoPercentual},
        {12, "Selic ao ano", "<#SELIC>", 0xCC6600, kFormatoPercentual},
        {13, "TR ao mês", "<#TR>", 0xCC6600, kFormatoPercentual},
        {14, "IPCA esperado ao ano", "<#IPCA>", 0xCC6600, kFormatoPercentual},
    };
    for (const auto& e : entradas) {
        escreve(wb, ws,
                {QStringLiteral("B%1:D%1").arg(e.linha), QString::fromUtf8(e.rotulo), rotulo(cor::rgb(e.cor), true)});
        escreve(wb, ws,
                {QStringLiteral("E%1:F%1").arg(e.linha), QString::fromLatin1(e.valor),
                 valor(cor::rgb(e.cor), e.formato, true)});
    }

    // The summary: the products over their column groups, one band row per
    // line, the row after it removed.
    escreve(wb, ws, {"A16:C16", QStringLiteral("Resumo"), cabecalhoTabela(cor::rgb(kVerde))});
    sheet::CellFormat rotuloResumo = celulaTabela(QStringLiteral("General"), HAlign::Left, true);
    escreve(wb, ws, {"A17:C17", QStringLiteral("<#RESUMO.Rotulo>"), rotuloResumo});
    ws.merge(*sheet::parseRangeName(u"A18:C18"));
    for (int p = 0; p < 4; ++p) {
        escreve(wb, ws, {grupo(p, 16), QStringLiteral("<#NOME%1>").arg(p + 1), cabecalhoTabela(cor::rgb(kCoresProdutos[p]))});
        escreve(wb, ws, {grupo(p, 17), QStringLiteral("<#RESUMO.Produto%1>").arg(p + 1),
                         celulaTabela(kFormatoMoeda, HAlign::Right)});
        ws.merge(*sheet::parseRangeName(grupo(p, 18)));
    }
    wb.names.push_back({QStringLiteral("__RESUMO__X"), QStringLiteral("'Análise'!$17:$17")});

    // The sentence that names the product that leaves most in hand.
    escreve(wb, ws, {"B20:O21", QStringLiteral("<#FRASE>"), textoObs()});

    // The chart of the net amounts, over rows 23 to 39; its series reach
    // from the months' band into the row after it, so they cover every month.
    QStringList colunas, nomes;
    for (int p = 0; p < 4; ++p) {
        colunas << coluna(5 + 3 * p);
        nomes << QStringLiteral("Produto %1").arg(p + 1);
    }
    sheet::Chart grafico = Grafico_Rende(ws.name, 43, 2, QStringLiteral("A"), colunas, nomes, Cores_Relatorio());
    grafico.anchor.from = {22, 1};
    grafico.anchor.to = {39, 15};
    ws.charts.push_back(grafico);

    // The months: the products over their columns, the columns' headings
    // (both rows repeat on every printed page), the band and the row after it.
    escreve(wb, ws,
            {{"A41:A42", QStringLiteral("nº"), cabecalhoTabela(cor::rgb(kVerde))},
             {"B41:B42", QStringLiteral("Data"), cabecalhoTabela(cor::rgb(kVerde))},
             {"C41:C42", QStringLiteral("Depositado<#UNIDADE>"), cabecalhoTabela(cor::rgb(kVerde))}});
    escreve(wb, ws,
            {{"A43", QStringLiteral("<#TABELA.Numero>"), celulaTabela(QStringLiteral("#,##0"), HAlign::Center)},
             {"B43", QStringLiteral("<#TABELA.Data>"), celulaTabela(QStringLiteral("General"), HAlign::Center)},
             {"C43", QStringLiteral("<#TABELA.Depositado>"), celulaTabela(kFormatoMoeda, HAlign::Right)}});
    const char* const titulos[] = {"Bruto", "Imposto", "Líquido"};
    const char* const campos[] = {"Bruto", "Imposto", "Liquido"};
    for (int p = 0; p < 4; ++p) {
        const sheet::Color fundo = cor::rgb(kCoresProdutos[p]);
        escreve(wb, ws, {grupo(p, 41), QStringLiteral("<#NOME%1>").arg(p + 1), cabecalhoTabela(fundo)});
        for (int k = 0; k < 3; ++k) {
            const QString c = coluna(3 + 3 * p + k);
            escreve(wb, ws, {c + QStringLiteral("42"), QString::fromUtf8(titulos[k]) + QStringLiteral("<#UNIDADE>"),
                             cabecalhoTabela(fundo)});
            escreve(wb, ws, {c + QStringLiteral("43"),
                             QStringLiteral("<#TABELA.Produto%1_%2>").arg(p + 1).arg(QLatin1String(campos[k])),
                             celulaTabela(kFormatoMoeda, HAlign::Right, k == 2)});
        }
    }
    wb.names.push_back({QStringLiteral("__TABELA__X"), QStringLiteral("'Análise'!$43:$43")});
    sheet::CellFormat par;
    par.fill = cor::linhaPar();
    ws.conditionalFormats.push_back(
        {*sheet::parseRangeName(u"A43:O43"), QStringLiteral("MOD($A43,2)=0"), wb.addFormat(par)});

    // The closing note.
    escreve(wb, ws, {"B46:O47", QStringLiteral("<#NOTA>"), textoObs()});

    paginaRelatorioLongo(ws.pageSetup, 40, 41);
    return wb;
}

} // namespace workbooks
