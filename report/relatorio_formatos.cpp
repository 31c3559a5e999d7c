/*
 * Builds cell formats on a report's first sheet. Formata_Valores picks a list of value cells by
 * calculation type. Each cell gets a format started from a built-in style, with the settings'
 * money or rate number format and, where its row asks for one, a bold fill. Formata_Celulas only
 * replaces the number format of the named cells and keeps the rest of their format. Every change
 * adds a format to the workbook and points the cell at the returned index.
 */
#include "relatorio_formatos.h"
#include "calc/pedido.h"
#include "sheet/model/cell_ref.h"
#include <optional>
#include <vector>

namespace report {

namespace {

// Indexes passed to builtinStyle. The rate rows of the financing and investment lists still start
// from kCurrency; only the SAC rate row uses kPercent.
constexpr int kCurrency = 4;
constexpr int kPercent = 5;

enum class Numero { Moeda, Percentual };

struct FormatoValor {
    const char* celula;
    int estilo;  // built-in style the format starts from
    Numero numero;
    std::optional<sheet::Color> fundo;  // bold white on this fill; none = the style's font and fill
    sheet::HAlign horizontal;
    std::optional<sheet::VAlign> vertical;
};

using sheet::HAlign;
using sheet::VAlign;

sheet::Color rgb(uint32_t v) { return sheet::Color::fromRgb(v); }
// Accent 6 darkened 25 %, the colour of the present-value row.
sheet::Color presente() { return sheet::Color::fromTheme(9, -0.249977111117893); }

// Any type other than the three returns an empty list, so Formata_Valores changes nothing. The
// present-value cell S4 is the same entry in all three lists.
std::vector<FormatoValor> celulas(uint8_t tipo)
{
    const FormatoValor pv{"S4", kCurrency, Numero::Moeda, presente(), HAlign::Center, VAlign::Center};
    switch (tipo) {
    case calc::Financiamento:
        return {pv,
                {"S8", kCurrency, Numero::Percentual, rgb(0xCC6600), HAlign::Center, {}},
                {"S12", kCurrency, Numero::Moeda, rgb(0xFF0000), HAlign::Center, {}},
                {"S14", kCurrency, Numero::Moeda, rgb(0x00B0F0), HAlign::Center, {}},
                {"S16", kCurrency, Numero::Moeda, rgb(0xFF9900), HAlign::Center, {}}};
    case calc::Investimento:
        return {pv,
                {"S8", kCurrency, Numero::Percentual, rgb(0xCC6600), HAlign::Center, {}},
                {"S10", kCurrency, Numero::Moeda, rgb(0xFF0000), HAlign::Center, {}},
                {"S12", kCurrency, Numero::Moeda, rgb(0x00B0F0), HAlign::Center, {}},
                {"S14", kCurrency, Numero::Moeda, rgb(0xFF9900), HAlign::Center, {}}};
    case calc::SAC:
        return {pv,
                {"S8", kPercent, Numero::Percentual, rgb(0xCC6600), HAlign::Center, {}},
                {"E11", kCurrency, Numero::Moeda, {}, HAlign::Right, {}},
                {"J11", kCurrency, Numero::Moeda, {}, HAlign::Right, {}},
                {"O11", kCurrency, Numero::Moeda, {}, HAlign::Right, {}},
                {"T11", kCurrency, Numero::Moeda, {}, HAlign::Right, {}},
                {"E13", kCurrency, Numero::Moeda, rgb(0xFF0000), HAlign::Right, {}},
                {"J13", kCurrency, Numero::Moeda, rgb(0xFF0000), HAlign::Right, {}},
                {"O13", kCurrency, Numero::Moeda, rgb(0xFF0000), HAlign::Right, {}}};
    default:
        return {};
    }
}

} // namespace

void Formata_Valores(sheet::Workbook& wb, uint8_t tipoCalculo, const QString& formatoMoeda,
                     const QString& formatoPercentual)
{
    sheet::Worksheet& folha = wb.sheet(0);
    for (const FormatoValor& v : celulas(tipoCalculo)) {
        const sheet::NamedStyle* estilo = wb.builtinStyle(v.estilo);
        // When the workbook has no such built-in style, the format starts from a default
        // CellFormat.
        sheet::CellFormat f = estilo ? estilo->format : sheet::CellFormat{};
        f.numberFormat = v.numero == Numero::Moeda ? formatoMoeda : formatoPercentual;
        if (v.fundo) {
            f.font.bold = true;
            f.font.color = sheet::Color::fromTheme(0);
            f.fill = *v.fundo;
        }
        f.hAlign = v.horizontal;
        // Without a vertical alignment in the list, the style's own stays.
        if (v.vertical)
            f.vAlign = *v.vertical;
        const sheet::CellRef ref = *sheet::parseCellName(QString::fromLatin1(v.celula));
        folha.setFormat(ref.row, ref.col, wb.addFormat(f));
    }
}

void Formata_Celulas(sheet::Workbook& wb, std::initializer_list<const char*> celulas, const QString& formato)
{
    sheet::Worksheet& ws = wb.sheet(0);
    for (const char* nome : celulas) {
        const sheet::CellRef ref = *sheet::parseCellName(QString::fromLatin1(nome));
        const sheet::Cell* cell = ws.find(ref.row, ref.col);
        // A cell not yet in the sheet starts from format 0. Only its number format then differs
        // from the workbook's base format.
        sheet::CellFormat f = wb.format(cell ? cell->format : 0);
        f.numberFormat = formato;
        ws.setFormat(ref.row, ref.col, wb.addFormat(f));
    }
}

} // namespace report
