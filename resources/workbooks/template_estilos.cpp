/*
 * Shared building blocks of the report templates: theme colours, number formats, cell-format
 * factories that all pass through one private `estilo`, a long-report page setup with footer, and
 * writers. A template starts from `novoModelo`, sizes columns and one-based rows with
 * `defineLarguras` and `defineAlturas`, then places content with `escreve`, which formats a range,
 * merges it when it spans more than one cell and writes the top-left cell. `escreveLinhaValor` and
 * `escreveCaixaObs` are fixed layouts built from `escreve` over columns A to Y.
 */
#include "template_estilos.h"
#include "calc/fabricante.h"
#include "sheet/model/cell_ref.h"
#include "sheet/model/units.h"
#include <QStringList>

namespace workbooks::modelos {

using sheet::CellFormat;
using sheet::Color;
using sheet::HAlign;
using sheet::VAlign;

namespace cor {
Color branco() { return Color::fromTheme(0); }
Color textoEscuro() { return Color::fromTheme(1); }
Color titulo() { return Color::fromTheme(4, kEscurece25); }
Color presente() { return Color::fromTheme(9, kEscurece25); }
Color fundoObs() { return Color::fromTheme(9, kClareia80); }
Color textoObs() { return Color::fromTheme(9, kEscurece50); }
Color linhaPar() { return Color::fromTheme(7, kClareia80); }
} // namespace cor

// Four sections: positive, negative, zero shown as a dash, and text.
const QString kFormatoContabil =
    QStringLiteral("_-\"R$\"\\ * #,##0.00_-;\\-\"R$\"\\ * #,##0.00_-;_-\"R$\"\\ * \"-\"??_-;_-@_-");
const QString kFormatoMoeda = QStringLiteral("\"R$\"\\ #,##0.00");
const QString kFormatoPercentual = QStringLiteral("0.00%");

namespace {
// Every factory here starts from this; anything not set keeps the `CellFormat` defaults, and the
// vertical alignment is bottom unless asked.
CellFormat estilo(double tamanho, bool negrito, const Color& fonte, const Color& fundo, HAlign h,
                  VAlign v = VAlign::Bottom)
{
    CellFormat f;
    f.font.size = tamanho;
    f.font.bold = negrito;
    f.font.color = fonte;
    f.fill = fundo;
    f.hAlign = h;
    f.vAlign = v;
    return f;
}
} // namespace

CellFormat titulo() { return estilo(12, true, cor::branco(), cor::titulo(), HAlign::Center); }

CellFormat rotulo(const Color& fundo, bool centroVertical)
{
    return estilo(11, true, cor::branco(), fundo, HAlign::Left, centroVertical ? VAlign::Center : VAlign::Bottom);
}

CellFormat valor(const Color& fundo, const QString& formato, bool centroVertical)
{
    CellFormat f = estilo(11, true, cor::branco(), fundo, HAlign::Center,
                          centroVertical ? VAlign::Center : VAlign::Bottom);
    f.numberFormat = formato;
    return f;
}

// White bold on a black fill, for the single-letter markers in column A and Y.
CellFormat letra(VAlign vertical) { return estilo(10, true, cor::branco(), cor::rgb(0x000000), HAlign::Center, vertical); }

CellFormat cabecalhoObs() { return estilo(10, true, cor::textoObs(), cor::fundoObs(), HAlign::Center); }

CellFormat textoObs()
{
    CellFormat f = estilo(9, false, cor::rgb(0x000000), cor::fundoObs(), HAlign::Left, VAlign::Top);
    f.wrap = true;
    return f;
}

CellFormat marcaEntrada()
{
    CellFormat f = estilo(7, true, cor::textoObs(), cor::fundoObs(), HAlign::Right, VAlign::Center);
    f.rotation = 180;
    return f;
}

CellFormat linhaUsuario() { return estilo(11, true, cor::rgb(0x000000), Color{}, HAlign::Center); }

CellFormat linhaGerador() { return estilo(7, true, cor::rgb(0x00B0F0), Color{}, HAlign::Center); }

void paginaRelatorioLongo(sheet::PageSetup& p, int primeiraRepetida, int ultimaRepetida)
{
    constexpr double kMm = 1.0 / 25.4; // inches per millimetre
    p.paperSize = 9;
    p.landscape = false;
    // Fit to one page wide with height 0, so the sheet may run over any number of pages.
    p.fitToPage = true;
    p.fitWidth = 1;
    p.fitHeight = 0;
    p.marginLeft = p.marginRight = 6 * kMm;
    p.marginTop = p.marginBottom = 19 * kMm;
    p.marginHeader = p.marginFooter = 8 * kMm;
    // Both row numbers are stored as passed; the caller picks their base.
    p.repeatRowFirst = primeiraRepetida;
    p.repeatRowLast = ultimaRepetida;
    // Centre: the user line (10 pt bold) over the generator line (9 pt, theme
    // colour 8 darkened 23 %); right: the page number.
    p.footer = QStringLiteral("&C&10&B<#USUARIO>&B\n&9&K08-023") + textoGerador() +
               QStringLiteral("&R&8Pág. nº &P de &N");
}

// Starts from `valor` (white bold on the fill), then shrinks to 9 pt and wraps so long headings
// fit narrow columns.
CellFormat cabecalhoTabela(const Color& fundo)
{
    CellFormat f = valor(fundo, QStringLiteral("General"));
    f.font.size = 9;
    f.hAlign = HAlign::Center;
    f.wrap = true;
    return f;
}

// No fill or font colour is set, so body cells keep the defaults.
CellFormat celulaTabela(const QString& formato, HAlign h, bool negrito)
{
    CellFormat f;
    f.numberFormat = formato;
    f.hAlign = h;
    f.font.bold = negrito;
    f.font.size = 10;
    return f;
}

QString textoGerador()
{
    namespace fab = calc::fabricante;
    // The version stays as the "<#VERSAO>" tag in the returned text.
    return QStringLiteral("Gerado pelo %1 versão <#VERSAO> - by %2 (%3)").arg(fab::Programa, fab::NomeCurto, fab::Site);
}

sheet::Workbook novoModelo()
{
    sheet::Workbook wb;
    sheet::Worksheet& ws = wb.sheet(0);
    // The defined names the templates add refer to 'Análise'!, so they depend on this sheet name.
    ws.name = QStringLiteral("Análise");
    ws.defaultColWidth = sheet::columnWidthFromShown(3.86);
    ws.defaultRowHeight = 15.0;
    ws.pageSetup.printGridLines = false;

    // The built-in money and percent styles under their Portuguese names,
    // plain 11 pt Calibri in the dark text colour without fill.
    CellFormat base;
    base.font.color = cor::textoEscuro();
    CellFormat moeda = base;
    moeda.numberFormat = kFormatoContabil;
    CellFormat porcentagem = base;
    porcentagem.numberFormat = QStringLiteral("0%");
    wb.namedStyles.push_back({QStringLiteral("Moeda"), 4, moeda});
    wb.namedStyles.push_back({QStringLiteral("Porcentagem"), 5, porcentagem});
    return wb;
}

void defineLarguras(sheet::Worksheet& ws, std::initializer_list<Largura> larguras)
{
    // Each entry is one column ("B") or a span ("B:D"); a single letter splits into one part, so
    // the first and last are the same. The entries must be valid column letters, since the parse
    // results are used without a check.
    for (const Largura& l : larguras) {
        const QString texto = QString::fromLatin1(l.colunas);
        const auto partes = texto.split(QLatin1Char(':'));
        const auto primeira = sheet::parseCellName(partes.first() + QLatin1Char('1'));
        const auto ultima = sheet::parseCellName(partes.last() + QLatin1Char('1'));
        for (int c = primeira->col; c <= ultima->col; ++c)
            ws.setColWidth(c, sheet::columnWidthFromShown(l.largura));
    }
}

void defineAlturas(sheet::Worksheet& ws, std::initializer_list<int> linhas, double altura)
{
    // Callers give one-based rows; the worksheet is addressed from zero, so {2} sets index 1.
    for (int linha : linhas)
        ws.setRowHeight(linha - 1, altura);
}

void escreve(sheet::Workbook& wb, sheet::Worksheet& ws, const Item& item)
{
    // The range must parse, since it is used without a check.
    const sheet::Range r = *sheet::parseRangeName(item.celulas);
    const int formato = wb.addFormat(item.estilo);
    for (int row = r.row1; row <= r.row2; ++row)
        for (int col = r.col1; col <= r.col2; ++col)
            ws.setFormat(row, col, formato);
    // A single cell is never merged; anything larger always is.
    if (r.rows() > 1 || r.cols() > 1)
        ws.merge(r);
    // A formula takes precedence over text. Empty text writes nothing, yet the range is still
    // formatted and merged, as the blank box in `escreveCaixaObs` relies on.
    if (item.conteudo.formula)
        ws.setFormula(r.row1, r.col1, item.conteudo.texto);
    else if (!item.conteudo.texto.isEmpty())
        ws.setText(r.row1, r.col1, item.conteudo.texto);
}

void escreve(sheet::Workbook& wb, sheet::Worksheet& ws, std::initializer_list<Item> itens)
{
    for (const Item& item : itens)
        escreve(wb, ws, item);
}

// Fixed layout of an input row: label over B:R, value over S:X, marker letter in Y.
void escreveLinhaValor(sheet::Workbook& wb, sheet::Worksheet& ws, int linha, const LinhaValor& v,
                       VAlign alinhamentoLetra)
{
    // The present-value row (the first) is also centred vertically.
    const bool centro = linha == 4;
    const QString n = QString::number(linha);
    escreve(wb, ws,
            {{"B" + n + ":R" + n, v.rotulo, rotulo(v.cor, centro)},
             {"S" + n + ":X" + n, v.valor, valor(v.cor, v.formato, centro)},
             {"Y" + n, v.letra, letra(alinhamentoLetra)}});
}

void escreveCaixaObs(sheet::Workbook& wb, sheet::Worksheet& ws, int linha, const QString& letraCaixa,
                     const QString& tag, const QString& ultimaColuna, const QString& marca)
{
    const QString a = QString::number(linha);
    const QString b = QString::number(linha + 1);
    // The box spans rows `linha` and `linha + 1`. With no letter, A over both rows is merged into
    // a blank part of the box; with one, only A of the first row holds it.
    if (letraCaixa.isEmpty())
        escreve(wb, ws, {"A" + a + ":A" + b, {}, textoObs()});
    else
        escreve(wb, ws, {"A" + a, letraCaixa, letra(VAlign::Center)});
    escreve(wb, ws, {"B" + a + ":" + ultimaColuna + b, tag, textoObs()});
    // The marker, when given, is merged over Y of both rows.
    if (!marca.isEmpty())
        escreve(wb, ws, {"Y" + a + ":Y" + b, marca, marcaEntrada()});
}

} // namespace workbooks::modelos
