#pragma once
// What the three report templates share: the sheet and its named styles, the
// colours and cell styles, and a compact way to lay out merged cells with
// their contents.
#include "sheet/model/workbook.h"
#include <QString>
#include <initializer_list>

namespace workbooks::modelos {

// Tints as the spreadsheet programs store "darker 25 %", "lighter 80 %" ...
constexpr double kEscurece25 = -0.249977111117893;
constexpr double kEscurece50 = -0.499984740745262;
constexpr double kClareia80 = 0.799981688894314;

namespace cor {
sheet::Color branco();        // theme light 1
sheet::Color textoEscuro();   // theme dark 1
sheet::Color titulo();        // accent 1 darkened 25 % (2F5597)
sheet::Color presente();      // accent 6 darkened 25 % (548235)
sheet::Color fundoObs();      // accent 6 lightened 80 % (E2F0D9)
sheet::Color textoObs();      // accent 6 darkened 50 % (385724)
sheet::Color linhaPar();      // accent 4 lightened 80 % (FFF2CC)
inline sheet::Color rgb(uint32_t v) { return sheet::Color::fromRgb(v); }
} // namespace cor

// Number formats of the value cells (the money and rate cells get the
// formats of the settings when a report is made).
extern const QString kFormatoContabil;    // accounting currency
extern const QString kFormatoMoeda;       // currency
extern const QString kFormatoPercentual;  // percentage, two decimals

// Cell styles of the templates.
sheet::CellFormat titulo();
sheet::CellFormat rotulo(const sheet::Color& fundo, bool centroVertical = false);
sheet::CellFormat valor(const sheet::Color& fundo, const QString& formato, bool centroVertical = false);
sheet::CellFormat letra(sheet::VAlign vertical);
sheet::CellFormat cabecalhoObs();
sheet::CellFormat textoObs();
sheet::CellFormat marcaEntrada();
sheet::CellFormat linhaUsuario();
sheet::CellFormat linhaGerador();
// The headings of a table band: 9 pt bold white on `fundo`, centred and
// wrapped; and its cells: 10 pt in `formato`.
sheet::CellFormat cabecalhoTabela(const sheet::Color& fundo);
sheet::CellFormat celulaTabela(const QString& formato, sheet::HAlign h, bool negrito = false);

// "Gerado pelo Quantivo versão <#VERSAO> - by Veltrin (<site>)".
QString textoGerador();

// The page of a long report: A4 portrait, one page wide and as many tall as
// it needs, margins of 6 mm at the sides and 19 mm at top and bottom
// (header and footer 8 mm), rows `primeiraRepetida` .. `ultimaRepetida`
// (zero-based) at the top of every page, and the footer with the user line,
// the generator line and "Pág. nº x de N".
void paginaRelatorioLongo(sheet::PageSetup& p, int primeiraRepetida, int ultimaRepetida);

// A new template: one sheet "Análise" with the default sizes, the Office
// theme's Calibri, grid lines not printed, and the named styles "Moeda"
// (Currency) and "Porcentagem" (Percent).
sheet::Workbook novoModelo();

// Column widths: {"C:J", 4.14}, {"K", 6.43} ...
struct Largura {
    const char* colunas;
    double largura;
};
void defineLarguras(sheet::Worksheet& ws, std::initializer_list<Largura> larguras);
// The same height (points) for several one-based rows.
void defineAlturas(sheet::Worksheet& ws, std::initializer_list<int> linhas, double altura);

// What an entry writes into its first cell: a text, or a formula made with
// formula("SUM(E11:H12)").
struct Conteudo {
    Conteudo() = default;
    Conteudo(const char* t) : texto(QString::fromUtf8(t)) {}
    Conteudo(QString t) : texto(std::move(t)) {}
    QString texto;
    bool formula = false;
};
inline Conteudo formula(const char* f)
{
    Conteudo c(f);
    c.formula = true;
    return c;
}

// One entry of a layout: a cell or a range (merged), its content, and the
// style given to every cell of the range.
struct Item {
    QString celulas;
    Conteudo conteudo;
    sheet::CellFormat estilo;
};
void escreve(sheet::Workbook& wb, sheet::Worksheet& ws, const Item& item);
void escreve(sheet::Workbook& wb, sheet::Worksheet& ws, std::initializer_list<Item> itens);

// A value row: label over B:R, value over S:X, the row letter in Y.
struct LinhaValor {
    QString rotulo;   // the label's tag, "<#PV>"
    Conteudo valor;   // the value's tag or formula
    QString letra;
    sheet::Color cor;
    QString formato;
};
void escreveLinhaValor(sheet::Workbook& wb, sheet::Worksheet& ws, int linha, const LinhaValor& v,
                       sheet::VAlign alinhamentoLetra);

// An observation box of two rows: the letter in A, the text from B to
// `ultimaColuna` and, when `marca` is given, the entry mark in Y.
void escreveCaixaObs(sheet::Workbook& wb, sheet::Worksheet& ws, int linha, const QString& letraCaixa,
                     const QString& tag, const QString& ultimaColuna, const QString& marca = {});

} // namespace workbooks::modelos
