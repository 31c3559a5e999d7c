// The template of the house loan report ("Financiamento imobiliário"), laid
// across the page (landscape): the inputs in two columns of pairs, the extra
// payments with the option chosen (three rows that go when there are none),
// the summary of both systems (a band, one row per line of the summary), the
// sentence on the income, the chart of the monthly charge of both systems,
// both schedules side by side (a band, one row per month: its number and due
// date, then the Price's columns and the SAC's) under headings that repeat on
// every printed page that has months under them, the closing note and a page
// footer.
//
// Each system has ten columns, C:L and N:W (Colunas_Imovel: Correção …
// Saldo devedor, with "Amortização extra" before the balance); the report
// hides the extra payments' columns when no payment was made.
#include "grafico_comparacao.h"
#include "template_estilos.h"
#include "templates.h"
#include "sheet/model/cell_ref.h"
#include "sheet/model/units.h"

#include <tuple>

namespace workbooks {

using namespace modelos;
using sheet::HAlign;

namespace {

constexpr uint32_t kVerde = 0x2E8B57;
constexpr uint32_t kCorPrice = 0x4169E1;
constexpr uint32_t kCorSAC = 0xFF8C00;
// The rates as typed (up to four decimals): "10,49%", "0,025%", "0,0035%".
const QString kTaxaDigitada = QStringLiteral("0.00##%");

QString faixa(int c1, int c2, int linha)
{
    return QStringLiteral("%1%3:%2%3").arg(sheet::columnName(c1), sheet::columnName(c2)).arg(linha);
}

} // namespace

const std::vector<Coluna_Modelo_Imovel>& Colunas_Modelo_Imovel()
{
    static const std::vector<Coluna_Modelo_Imovel> colunas = {
        {"Correção", "Correcao", 9},      {"Juros", "Juros", 10.5},   {"Amortização", "Amortizacao", 10.5},
        {"Parcela", "Parcela", 10.5},     {"MIP", "MIP", 8},          {"DFI", "DFI", 8},
        {"Taxa adm.", "Taxa_Adm", 7.5},   {"Encargo", "Encargo", 10.5}, {"Amortização extra", "Extra", 10.5},
        {"Saldo devedor", "Saldo", 12},
    };
    return colunas;
}

sheet::Workbook buildTemplateImovel()
{
    sheet::Workbook wb = novoModelo();
    sheet::Worksheet& ws = wb.sheet(0);
    const std::vector<Coluna_Modelo_Imovel>& colunas = Colunas_Modelo_Imovel();
    const int por_sistema = static_cast<int>(colunas.size());
    const int ultima = kColunaSAC_Imovel + por_sistema - 1;
    // A holds only the months' numbers, B their due dates (and the captions
    // of the lists above); a narrow column between the systems.
    defineLarguras(ws, {{"A", 4.5}, {"B", 9.5}});
    for (int j = 0; j < por_sistema; ++j)
        for (int sistema : {kColunaPrice_Imovel, kColunaSAC_Imovel})
            ws.setColWidth(sistema + j, sheet::columnWidthFromShown(colunas[static_cast<size_t>(j)].largura));
    ws.setColWidth(kColunaPrice_Imovel + por_sistema, sheet::columnWidthFromShown(1));
    defineAlturas(ws, {1}, 1.5);
    defineAlturas(ws, {2}, 18);
    defineAlturas(ws, {3, 12, 16, 20, 23, 41, 46}, 6);
    defineAlturas(ws, {4, 5, 6, 7, 8, 9, 10, 11}, 15.6);
    defineAlturas(ws, {13, 14, 15, 17, 18, 19}, 14.45);
    defineAlturas(ws, {21, 22}, 15);
    defineAlturas(ws, {42}, 15);
    defineAlturas(ws, {43}, 24);
    defineAlturas(ws, {44, 45}, 13.5);
    defineAlturas(ws, {47, 48}, 14.45);

    escreve(wb, ws, {faixa(1, ultima, 2), QStringLiteral("<#TITULO>"), titulo()});

    // The inputs, in two columns of caption and value: the property and the
    // loan on the left, the costs, the income and the dates on the right.
    const struct {
        int linha;
        bool direita;
        const char* rotulo;
        const char* valor;
        uint32_t cor;
        const QString& formato;
    } entradas[] = {
        {4, false, "Valor do imóvel", "<#IMOVEL>", 0x548235, kFormatoMoeda},
        {5, false, "Entrada", "<#ENTRADA>", 0x548235, kFormatoMoeda},
        {6, false, "FGTS na entrada", "<#FGTS>", 0x548235, kFormatoMoeda},
        {7, false, "Valor financiado", "<#PV>", 0x548235, kFormatoMoeda},
        {8, false, "Prazo (meses)", "<#PRAZO>", 0x7030A0, QStringLiteral("#,##0")},
        {9, false, "Taxa efetiva de juros ao ano", "<#JUROS>", 0xCC6600, kTaxaDigitada},
        {10, false, "Taxa de juros ao mês (equivalente)", "<#JUROS_MES>", 0xCC6600, kFormatoPercentual},
        {11, false, "Data do contrato", "<#CONTRATO>", 0x7030A0, QStringLiteral("General")},
        {4, true, "TR estimada ao mês", "<#TR>", 0xCC6600, kTaxaDigitada},
        {5, true, "Seguro MIP ao mês sobre o saldo", "<#MIP>", 0xCC6600, kTaxaDigitada},
        {6, true, "Seguro DFI ao mês sobre o valor do imóvel", "<#DFI>", 0xCC6600, kTaxaDigitada},
        {7, true, "Taxa de administração mensal", "<#TAXA_ADM>", 0x548235, kFormatoMoeda},
        {8, true, "Renda familiar mensal", "<#RENDA>", 0x548235, kFormatoMoeda},
        {9, true, "Comprometimento máximo da renda", "<#COMPROMETIMENTO>", 0xCC6600, kTaxaDigitada},
        {10, true, "Primeiro vencimento", "<#VENCIMENTO>", 0x7030A0, QStringLiteral("General")},
    };
    for (const auto& e : entradas) {
        const int c = e.direita ? kColunaSAC_Imovel : 1;
        escreve(wb, ws, {faixa(c, c + 4, e.linha), QString::fromUtf8(e.rotulo), rotulo(cor::rgb(e.cor), true)});
        escreve(wb, ws,
                {faixa(c + 5, e.direita ? ultima : c + 8, e.linha), QString::fromLatin1(e.valor),
                 valor(cor::rgb(e.cor), e.formato, true)});
    }

    // The extra payments, when there are any: a heading band of one record
    // over the band of the payments (month with its due date, amount,
    // repetition) and the option chosen; with none all three rows go.
    const sheet::CellFormat cabecalho = cabecalhoTabela(cor::rgb(kVerde));
    escreve(wb, ws,
            {{"B13:F13", QStringLiteral("<#EXTRAS_TITULO.Titulo>"), cabecalho},
             {"G13:J13", QStringLiteral("Valor"), cabecalho},
             {faixa(10, ultima, 13), QStringLiteral("Repetição"), cabecalho},
             {"B14:F14", QStringLiteral("<#EXTRAS.Mes>"), celulaTabela(QStringLiteral("General"), HAlign::Left, true)},
             {"G14:J14", QStringLiteral("<#EXTRAS.Valor>"), celulaTabela(kFormatoMoeda, HAlign::Right)},
             {faixa(10, ultima, 14), QStringLiteral("<#EXTRAS.Repeticao>"),
              celulaTabela(QStringLiteral("General"), HAlign::Left)},
             {faixa(1, ultima, 15), QStringLiteral("<#EXTRAS_MODO.Titulo>"),
              celulaTabela(QStringLiteral("General"), HAlign::Left)}});
    wb.names.push_back({QStringLiteral("__EXTRAS_TITULO__"), QStringLiteral("'Análise'!$13:$13")});
    wb.names.push_back({QStringLiteral("__EXTRAS__"), QStringLiteral("'Análise'!$14:$14")});
    wb.names.push_back({QStringLiteral("__EXTRAS_MODO__"), QStringLiteral("'Análise'!$15:$15")});

    // The summary: one band row per line, the row after it removed.
    escreve(wb, ws,
            {{"B17:F17", QStringLiteral("Resumo"), cabecalho},
             {"G17:J17", QStringLiteral("Price"), cabecalhoTabela(cor::rgb(kCorPrice))},
             {"K17:N17", QStringLiteral("SAC"), cabecalhoTabela(cor::rgb(kCorSAC))},
             {"B18:F18", QStringLiteral("<#RESUMO.Rotulo>"), celulaTabela(QStringLiteral("General"), HAlign::Left, true)},
             {"G18:J18", QStringLiteral("<#RESUMO.Price>"), celulaTabela(kFormatoMoeda, HAlign::Right)},
             {"K18:N18", QStringLiteral("<#RESUMO.SAC>"), celulaTabela(kFormatoMoeda, HAlign::Right)}});
    for (const char* r : {"B19:F19", "G19:J19", "K19:N19"})
        ws.merge(*sheet::parseRangeName(QString::fromLatin1(r)));
    wb.names.push_back({QStringLiteral("__RESUMO__X"), QStringLiteral("'Análise'!$18:$18")});

    // The sentence on the income.
    escreve(wb, ws, {QStringLiteral("B21:%1").arg(sheet::cellName(21, ultima)), QStringLiteral("<#RENDA_TEXTO>"),
                     textoObs()});

    // The chart of the monthly charges, over rows 24 to 40; its series reach
    // from the schedules' band into the row after it, so they cover every
    // month.
    const int encargo = 7; // the place of "Encargo" among a system's columns
    sheet::Chart grafico = Grafico_Comparacao(ws.name, 44, 2, QStringLiteral("A"),
                                              sheet::columnName(kColunaPrice_Imovel + encargo),
                                              sheet::columnName(kColunaSAC_Imovel + encargo), Cores_Relatorio());
    grafico.anchor.from = {23, 1};
    grafico.anchor.to = {40, ultima + 1};
    ws.charts.push_back(grafico);

    // The schedules: the systems over their columns, the columns' headings
    // (both rows repeat on every printed page with months), the band and the
    // row after it.
    escreve(wb, ws,
            {{"A42:A43", QStringLiteral("Nº"), cabecalho},
             {"B42:B43", QStringLiteral("Vencimento"), cabecalho},
             {faixa(kColunaPrice_Imovel, kColunaPrice_Imovel + por_sistema - 1, 42),
              QStringLiteral("Price<#UNIDADE>"), cabecalhoTabela(cor::rgb(kCorPrice))},
             {faixa(kColunaSAC_Imovel, ultima, 42), QStringLiteral("SAC<#UNIDADE>"),
              cabecalhoTabela(cor::rgb(kCorSAC))}});
    escreve(wb, ws,
            {{"A44", QStringLiteral("<#TABELA.Numero>"), celulaTabela(QStringLiteral("#,##0"), HAlign::Center)},
             {"B44", QStringLiteral("<#TABELA.Vencimento>"), celulaTabela(QStringLiteral("General"), HAlign::Center)}});
    for (int j = 0; j < por_sistema; ++j) {
        const Coluna_Modelo_Imovel& k = colunas[static_cast<size_t>(j)];
        const bool destaque = j == encargo;
        for (const auto& [sistema, nome, fundo] :
             {std::tuple{kColunaPrice_Imovel, "Price", kCorPrice}, std::tuple{kColunaSAC_Imovel, "SAC", kCorSAC}}) {
            escreve(wb, ws, {sheet::cellName(42, sistema + j), QString::fromUtf8(k.titulo), cabecalhoTabela(cor::rgb(fundo))});
            sheet::CellFormat f = celulaTabela(kFormatoMoeda, HAlign::Right, destaque);
            f.font.size = 9;
            escreve(wb, ws,
                    {sheet::cellName(43, sistema + j),
                     QStringLiteral("<#TABELA.%1_%2>").arg(QLatin1String(nome), QLatin1String(k.campo)), f});
        }
    }
    wb.names.push_back({QStringLiteral("__TABELA__X"), QStringLiteral("'Análise'!$44:$44")});
    sheet::CellFormat par;
    par.fill = cor::linhaPar();
    ws.conditionalFormats.push_back({*sheet::parseRangeName(QStringLiteral("A44:%1").arg(sheet::cellName(43, ultima))),
                                     QStringLiteral("MOD($A44,2)=0"), wb.addFormat(par)});

    // The closing note.
    escreve(wb, ws, {QStringLiteral("B47:%1").arg(sheet::cellName(47, ultima)), QStringLiteral("<#NOTA>"), textoObs()});

    // The headings repeat over the months only; the page lies across.
    paginaRelatorioLongo(ws.pageSetup, 41, 42);
    ws.pageSetup.repeatRowUntil = 43;
    ws.pageSetup.landscape = true;
    return wb;
}

} // namespace workbooks
