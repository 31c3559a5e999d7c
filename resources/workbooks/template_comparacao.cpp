// The templates of the Price × SAC comparison report: the inputs, the summary
// of both systems (a band, one row per line of the summary), the sentence
// that compares them, the chart of the instalments, both schedules side by
// side (a band, one row per month, its number in column A and its due date
// in B, opened by row 0 when there is one) under headings that repeat on
// every printed page that has months under them, the note on rounding, the
// closing remark, the extra payments and the contract's costs when there are
// any, and a page footer. With extra payments each system has one more
// column, "Extra", in narrower columns, so that the page keeps its width.
#include "grafico_comparacao.h"
#include "template_estilos.h"
#include "templates.h"
#include "sheet/model/cell_ref.h"
#include "sheet/model/units.h"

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


// The template with the columns `k`.
sheet::Workbook Monta_Modelo_Comparacao(const Colunas_Comparacao& k)
{
    sheet::Workbook wb = novoModelo();
    sheet::Worksheet& ws = wb.sheet(0);
    const auto letra = [](int coluna) { return sheet::columnName(coluna); };
    const auto faixa = [&](int c1, int c2, int linha) {
        return QStringLiteral("%1%3:%2%3").arg(letra(c1), letra(c2)).arg(linha);
    };
    const int ultima = k.Ultima();
    const int por_sistema = k.Por_Sistema();
    // A holds only the schedules' numbers, B their due dates (and the
    // captions above the schedules); a narrow column after each system.
    // With the Extra columns the instalment, the interest and the
    // amortisation get narrower, and the extra payment, which can be as
    // large as the balance, as wide as the balance.
    // The insurance, the same small amount every month, is narrower still.
    const bool largas = por_sistema == 4;
    defineLarguras(ws, {{"A", largas ? 5 : 4.5}, {"B", 9.5}});
    for (int sistema : {k.Price(), k.SAC()}) {
        for (int j = 0; j < por_sistema; ++j) {
            const bool seguro = k.seguro && j == por_sistema - 2;
            ws.setColWidth(sistema + j,
                           sheet::columnWidthFromShown(seguro ? 9 : !largas && j < 3 ? 10.5 : 11.5));
        }
        ws.setColWidth(sistema + por_sistema, sheet::columnWidthFromShown(largas ? 1.5 : 1));
    }
    defineAlturas(ws, {1}, 1.5);
    defineAlturas(ws, {2}, 18);
    defineAlturas(ws, {3, 11, 15, 18, 35, 41}, 6);
    defineAlturas(ws, {5, 7, 9}, 3);
    defineAlturas(ws, {4, 6, 8, 10}, 15.6);
    defineAlturas(ws, {16, 17}, 15);
    defineAlturas(ws, {36, 37}, 13.5);
    defineAlturas(ws, {42, 43, 44, 45}, 14.45);

    escreve(wb, ws, {faixa(1, ultima, 2), QStringLiteral("<#TITULO>"), titulo()});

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
        escreve(wb, ws, {faixa(1, 7, e.linha), QString::fromLatin1(e.rotulo), rotuloValor(e.cor)});
        escreve(wb, ws, {faixa(8, ultima, e.linha), QString::fromLatin1(e.valor), valor(cor::rgb(e.cor), e.formato, true)});
    }

    // The summary: one band row per line, the row after it removed. The
    // SAC's values take as much room as the Price's.
    const int fim_sac = por_sistema > 4 ? 9 : 8;
    escreve(wb, ws,
            {{"B12:D12", QStringLiteral("Resumo"), cabecalho(0x2E8B57)},
             {"E12:G12", QStringLiteral("Price"), cabecalho(0x4169E1)},
             {faixa(7, fim_sac, 12), QStringLiteral("SAC"), cabecalho(0xFF8C00)},
             {"B13:D13", QStringLiteral("<#RESUMO.Rotulo>"), celula(QStringLiteral("General"), HAlign::Left, true)},
             {"E13:G13", QStringLiteral("<#RESUMO.Price>"), celula(kFormatoMoeda, HAlign::Right)},
             {faixa(7, fim_sac, 13), QStringLiteral("<#RESUMO.SAC>"), celula(kFormatoMoeda, HAlign::Right)}});
    for (const QString& r : {QStringLiteral("B14:D14"), QStringLiteral("E14:G14"), faixa(7, fim_sac, 14)})
        ws.merge(*sheet::parseRangeName(r));
    wb.names.push_back({QStringLiteral("__RESUMO__X"), QStringLiteral("'Análise'!$13:$13")});

    // The sentence that compares them.
    escreve(wb, ws, {QStringLiteral("B16:%1").arg(sheet::cellName(16, ultima)), QStringLiteral("<#COMPARACAO>"), textoObs()});

    // The chart of the instalments, over rows 19 to 34; its series reach from
    // the schedule band into the row after it, so they cover every month.
    sheet::Chart grafico = workbooks::Grafico_Comparacao(ws.name, 39, 2, QStringLiteral("A"), letra(k.Price()),
                                                         letra(k.SAC()), workbooks::Cores_Relatorio());
    grafico.anchor.from = {18, 1};
    grafico.anchor.to = {34, ultima + 1};
    ws.charts.push_back(grafico);

    // The schedules: the systems over their columns, the columns' headings
    // (both rows repeat on every printed page with months), the band and the
    // row after it.
    escreve(wb, ws,
            {{"A36:A37", QStringLiteral("nº"), cabecalho(0x2E8B57)},
             {"B36:B37", QStringLiteral("Vencimento"), cabecalho(0x2E8B57)},
             {faixa(k.Price(), k.Price() + por_sistema - 1, 36), QStringLiteral("Price"), cabecalho(0x4169E1)},
             {faixa(k.SAC(), ultima, 36), QStringLiteral("SAC"), cabecalho(0xFF8C00)}});
    std::vector<std::pair<QString, QString>> colunas = {{QStringLiteral("Parcela"), QStringLiteral("Parcela")},
                                                        {QStringLiteral("Juros"), QStringLiteral("Juros")},
                                                        {QStringLiteral("Amortização"), QStringLiteral("Amortizacao")}};
    if (k.extras)
        colunas.emplace_back(QStringLiteral("Extra"), QStringLiteral("Extra"));
    if (k.seguro)
        colunas.emplace_back(QStringLiteral("Seguro"), QStringLiteral("Seguro"));
    colunas.emplace_back(QStringLiteral("Saldo devedor"), QStringLiteral("Saldo"));
    for (int j = 0; j < por_sistema; ++j) {
        const QString& titulo = colunas[static_cast<size_t>(j)].first;
        escreve(wb, ws, {sheet::cellName(36, k.Price() + j), titulo, cabecalho(0x4169E1)});
        escreve(wb, ws, {sheet::cellName(36, k.SAC() + j), titulo, cabecalho(0xFF8C00)});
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
             {sheet::cellName(37, k.Price() + 1), QStringLiteral("<#ZERO.Price_Juros>"), celula(kFormatoMoeda, HAlign::Right)},
             {sheet::cellName(37, k.Price() + por_sistema - 1), QStringLiteral("<#ZERO.Price_Saldo>"),
              celula(kFormatoMoeda, HAlign::Right)},
             {sheet::cellName(37, k.SAC() + 1), QStringLiteral("<#ZERO.SAC_Juros>"), celula(kFormatoMoeda, HAlign::Right)},
             {sheet::cellName(37, ultima), QStringLiteral("<#ZERO.SAC_Saldo>"), celula(kFormatoMoeda, HAlign::Right)}});
    wb.names.push_back({QStringLiteral("__ZERO__"), QStringLiteral("'Análise'!$38:$38")});

    escreve(wb, ws,
            {{"A39", QStringLiteral("<#TABELA.Numero>"), celula(QStringLiteral("#,##0"), HAlign::Center)},
             {"B39", QStringLiteral("<#TABELA.Vencimento>"), celula(QStringLiteral("General"), HAlign::Center)}});
    for (int j = 0; j < por_sistema; ++j) {
        const sheet::CellFormat f = celula(kFormatoMoeda, HAlign::Right, j == 0);
        const QString& campo = colunas[static_cast<size_t>(j)].second;
        escreve(wb, ws, {sheet::cellName(38, k.Price() + j), QStringLiteral("<#TABELA.Price_%1>").arg(campo), f});
        escreve(wb, ws, {sheet::cellName(38, k.SAC() + j), QStringLiteral("<#TABELA.SAC_%1>").arg(campo), f});
    }
    wb.names.push_back({QStringLiteral("__TABELA__X"), QStringLiteral("'Análise'!$39:$39")});
    sheet::CellFormat par;
    par.fill = cor::linhaPar();
    ws.conditionalFormats.push_back(
        {*sheet::parseRangeName(QStringLiteral("A39:%1").arg(sheet::cellName(38, ultima))), QStringLiteral("MOD($A39,2)=0"),
         wb.addFormat(par)});

    // The note on rounding and the closing remark.
    escreve(wb, ws, {QStringLiteral("B42:%1").arg(sheet::cellName(42, ultima)), QStringLiteral("<#NOTA>"), textoObs()});
    escreve(wb, ws, {QStringLiteral("B44:%1").arg(sheet::cellName(44, ultima)), QStringLiteral("<#OBS_H>"), textoObs()});

    // The extra payments, when there are any: a heading band of one record
    // over the band of the payments (month, amount, repetition) and the
    // sentence on what they lower; with none all three rows go.
    defineAlturas(ws, {47, 48, 49}, 14.45);
    escreve(wb, ws,
            {{"B47:D47", QStringLiteral("<#EXTRAS_TITULO.Titulo>"), cabecalho(0x2E8B57)},
             {"E47:F47", QStringLiteral("Valor"), cabecalho(0x2E8B57)},
             {faixa(7, ultima, 47), QStringLiteral("Repetição"), cabecalho(0x2E8B57)},
             {"B48:D48", QStringLiteral("<#EXTRAS.Mes>"), celula(QStringLiteral("General"), HAlign::Left, true)},
             {"E48:F48", QStringLiteral("<#EXTRAS.Valor>"), celula(kFormatoMoeda, HAlign::Right)},
             {faixa(7, ultima, 48), QStringLiteral("<#EXTRAS.Repeticao>"), celula(QStringLiteral("General"), HAlign::Left)},
             {faixa(1, ultima, 49), QStringLiteral("<#EXTRAS_MODO.Titulo>"), celula(QStringLiteral("General"), HAlign::Left)}});
    wb.names.push_back({QStringLiteral("__EXTRAS_TITULO__"), QStringLiteral("'Análise'!$47:$47")});
    wb.names.push_back({QStringLiteral("__EXTRAS__"), QStringLiteral("'Análise'!$48:$48")});
    wb.names.push_back({QStringLiteral("__EXTRAS_MODO__"), QStringLiteral("'Análise'!$49:$49")});

    // The contract's costs, when there are any: a heading of one record over
    // the band of the costs (caption, value); with none both rows go.
    defineAlturas(ws, {51, 52}, 14.45);
    escreve(wb, ws,
            {{"B51:F51", QStringLiteral("<#CUSTOS_TITULO.Titulo>"), cabecalho(0x2E8B57)},
             {faixa(7, ultima, 51), QStringLiteral("Valor"), cabecalho(0x2E8B57)},
             {"B52:F52", QStringLiteral("<#CUSTOS.Rotulo>"), celula(QStringLiteral("General"), HAlign::Left, true)},
             {faixa(7, ultima, 52), QStringLiteral("<#CUSTOS.Valor>"), celula(QStringLiteral("General"), HAlign::Right)}});
    wb.names.push_back({QStringLiteral("__CUSTOS_TITULO__"), QStringLiteral("'Análise'!$51:$51")});
    wb.names.push_back({QStringLiteral("__CUSTOS__"), QStringLiteral("'Análise'!$52:$52")});

    // The headings repeat over the months only: a page that holds nothing
    // but the notes and the lists after them goes without.
    paginaRelatorioLongo(ws.pageSetup, 35, 36);
    ws.pageSetup.repeatRowUntil = 38;
    return wb;
}

} // namespace

sheet::Workbook buildTemplateComparacao() { return Monta_Modelo_Comparacao(Colunas_Comparacao{false, false}); }

sheet::Workbook buildTemplateComparacaoExtras() { return Monta_Modelo_Comparacao(Colunas_Comparacao{true, false}); }

sheet::Workbook buildTemplateComparacaoSeguro() { return Monta_Modelo_Comparacao(Colunas_Comparacao{false, true}); }

sheet::Workbook buildTemplateComparacaoExtrasSeguro()
{
    return Monta_Modelo_Comparacao(Colunas_Comparacao{true, true});
}

std::vector<QString> Celulas_Moeda_Comparacao(const Colunas_Comparacao& k)
{
    std::vector<QString> celulas = {QStringLiteral("I4"), QStringLiteral("E13"), QStringLiteral("H13"),
                                    QStringLiteral("E48")};
    // Row 0: each system's interest and balance; the band: every column of
    // the systems but the narrow one between them.
    for (int c : {k.Price() + 1, k.Price() + k.Por_Sistema() - 1, k.SAC() + 1, k.Ultima()})
        celulas.push_back(sheet::cellName(37, c));
    for (int c = k.Price(); c <= k.Ultima(); ++c)
        if (c != k.Price() + k.Por_Sistema())
            celulas.push_back(sheet::cellName(38, c));
    return celulas;
}

std::vector<QString> Celulas_Percentual_Comparacao() { return {QStringLiteral("I8"), QStringLiteral("I10")}; }

} // namespace workbooks
