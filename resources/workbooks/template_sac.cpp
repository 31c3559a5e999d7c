// The template of the SAC report: three value rows, the schedule band with
// its totals, three observation boxes and a page footer.
#include "template_estilos.h"
#include "templates.h"

namespace workbooks {

using namespace modelos;
using sheet::HAlign;

namespace {

// Returns the format with only its horizontal alignment replaced. The format is taken by value, so
// the caller's copy is left unchanged.
sheet::CellFormat alinhado(sheet::CellFormat f, HAlign h)
{
    f.hAlign = h;
    return f;
}

// The schedule's headings use the red style from valor with the General format, reduced to a
// 9-point font.
sheet::CellFormat cabecalhoTabela()
{
    sheet::CellFormat f = valor(cor::rgb(0xFF0000), QStringLiteral("General"));
    f.font.size = 9;
    return f;
}

// The totals use the same red style as the headings, but each one takes its own number format and
// alignment.
sheet::CellFormat totais(const QString& formato, HAlign h)
{
    return alinhado(valor(cor::rgb(0xFF0000), formato), h);
}

// The band cells start from a default CellFormat, so only the number format, alignment and
// boldness differ from it. Only the instalment value column asks for bold.
sheet::CellFormat linhaTabela(const QString& formato, HAlign h, bool negrito = false)
{
    sheet::CellFormat f;
    f.numberFormat = formato;
    f.hAlign = h;
    f.font.bold = negrito;
    return f;
}

} // namespace

sheet::Workbook buildTemplateSAC()
{
    sheet::Workbook wb = novoModelo();
    sheet::Worksheet& ws = wb.sheet(0);
    defineLarguras(ws, {{"A", 2}, {"B:C", 2.57}, {"D", 2.86}, {"E:H", 4.71}, {"I", 2.86}, {"J:M", 4.71},
                        {"N", 2.86}, {"O:R", 4.71}, {"S", 2.86}, {"T:X", 4.71}, {"Y", 2.29}, {"Z", 2.57}});
    defineAlturas(ws, {1}, 1.5);
    defineAlturas(ws, {2}, 15.75);
    // These thin rows space out the three value rows (4, 6, 8) and the schedule heading on row 10.
    defineAlturas(ws, {3, 5, 7, 9}, 8.25);
    defineAlturas(ws, {16, 19, 22, 25}, 5.25);
    defineAlturas(ws, {17, 20}, 14.45);
    defineAlturas(ws, {18, 21}, 16.5);
    defineAlturas(ws, {28}, 6);

    escreve(wb, ws, {"B2:X2", QStringLiteral("<#TITULO>"), titulo()});
    const sheet::VAlign centro = sheet::VAlign::Center;
    // The three value rows differ only in their tags, letter, colour and number format: money,
    // General and percent in turn.
    escreveLinhaValor(wb, ws, 4, {"<#PV>", "<#VPV>", "A", cor::presente(), kFormatoMoeda}, centro);
    escreveLinhaValor(wb, ws, 6, {"<#N>", "<#VN>", "B", cor::rgb(0x7030A0), "General"}, centro);
    escreveLinhaValor(wb, ws, 8, {"<#I>", "<#VI>", "C", cor::rgb(0xCC6600), kFormatoPercentual}, centro);

    // The schedule: header, the band row 11 (one copy per instalment), the
    // spacer row 12 that the totals' ranges reach into, and the totals.
    const sheet::CellFormat cab = cabecalhoTabela();
    const sheet::CellFormat sinal = linhaTabela(QStringLiteral("General"), HAlign::Center);
    const sheet::CellFormat moeda = linhaTabela(kFormatoMoeda, HAlign::Right);
    escreve(wb, ws,
            {{"B10:C10", QStringLiteral("nº"), cab},
             {"E10:H10", QStringLiteral("Valor amortização"), cab},
             {"J10:M10", QStringLiteral("Valor juros"), cab},
             {"O10:R10", QStringLiteral("Valor da parcela"), cab},
             {"T10:X10", QStringLiteral("Saldo devedor"), cab},
             {"B11:C11", QStringLiteral("<#SAC.Numero>"), linhaTabela(QStringLiteral("#,##0"), HAlign::Center)},
             {"E11:H11", QStringLiteral("<#SAC.Amortizacao>"), moeda},
             {"I11", QStringLiteral("+"), sinal},
             {"J11:M11", QStringLiteral("<#SAC.Juros_Parcela>"), moeda},
             {"N11", QStringLiteral("="), sinal},
             {"O11:R11", QStringLiteral("<#SAC.Valor>"), linhaTabela(kFormatoMoeda, HAlign::Right, true)},
             {"T11:X11", QStringLiteral("<#SAC.Saldo_Devedor>"), moeda}});
    // Row 12 is merged in the same column blocks as the band row. When the row is kept because
    // there are no records, the totals' ranges still find the same merged cells.
    for (const char* r : {"B12:C12", "E12:H12", "J12:M12", "O12:R12", "T12:X12"})
        ws.merge(*sheet::parseRangeName(QString::fromLatin1(r)));
    // Each SUM covers the band row and row 12. With 3 records the engine inserts 2 rows after row
    // 11, so E11:H12 becomes E11:H14, and then removes the old row 12 (now row 14), giving
    // SUM(E11:H13). With no records row 11 is deleted, and the range shrinks to the former row 12,
    // which is now row 11.
    escreve(wb, ws,
            {{"B13:D13", QStringLiteral("Totais:"), totais(QStringLiteral("General"), HAlign::Right)},
             {"E13:H13", formula("SUM(E11:H12)"), totais(kFormatoMoeda, HAlign::Right)},
             {"I13", QStringLiteral("+"), totais(QStringLiteral("General"), HAlign::Center)},
             {"J13:M13", formula("SUM(J11:M12)"), totais(kFormatoMoeda, HAlign::Right)},
             {"N13", QStringLiteral("="), totais(QStringLiteral("General"), HAlign::Center)},
             {"O13:R13", formula("SUM(O11:R12)"), totais(kFormatoMoeda, HAlign::Right)}});

    // This defined name makes the band: parseBand reads table SAC over whole row 11, and the
    // trailing X removes row 12 when the table has records. The sheet's name must match 'Análise',
    // case aside, or parseBand refuses the band.
    wb.names.push_back({QStringLiteral("__SAC__X"), QStringLiteral("'Análise'!$11:$11")});
    sheet::CellFormat par;
    par.fill = cor::linhaPar();
    // The range lies wholly in the band, so mapRange stretches it over every copy. The relative
    // $B11 is then evaluated per row, which fills every row whose instalment number is even.
    ws.conditionalFormats.push_back({*sheet::parseRangeName(u"A11:Y11"), QStringLiteral("MOD($B11,2)=0"),
                                     wb.addFormat(par)});

    escreve(wb, ws, {"A15:Y15", QStringLiteral("Observações / comentários"), cabecalhoObs()});
    escreveCaixaObs(wb, ws, 17, QStringLiteral("A"), QStringLiteral("<#OBS_A>"), QStringLiteral("Y"));
    escreveCaixaObs(wb, ws, 20, QStringLiteral("B"), QStringLiteral("<#OBS_B>"), QStringLiteral("Y"));
    escreveCaixaObs(wb, ws, 23, QStringLiteral("C"), QStringLiteral("<#OBS_C>"), QStringLiteral("Y"));
    escreve(wb, ws, {"B26:Y27", QStringLiteral("<#OBS_H>"), textoObs()});

    paginaRelatorioLongo(ws.pageSetup, 0, 2);
    return wb;
}

} // namespace workbooks
