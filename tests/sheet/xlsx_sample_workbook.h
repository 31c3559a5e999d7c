#pragma once
// A workbook that uses every feature the XLSX writer and reader carry, laid
// out like a report template: used by the round-trip tests.
#include "sheet/model/workbook.h"

namespace sheet::testing {

inline Workbook sampleWorkbook()
{
    Workbook wb;
    wb.sheets.clear();
    wb.sheets.emplace_back(QStringLiteral("Análise"));
    wb.sheets.emplace_back(QStringLiteral("Dados 2"));
    Worksheet& a = wb.sheets[0];
    a.defaultColWidth = 3.86;
    a.defaultRowHeight = 15.0;
    a.showGridLines = false;
    a.setColWidth(0, 2.7109375);
    a.setColWidth(1, 3.28515625);
    for (int c = 2; c <= 23; ++c)
        a.setColWidth(c, 4.85546875);
    a.setColWidth(24, 3.0);
    a.setColWidth(25, 3.28515625);
    a.setRowHeight(0, 1.5);
    a.setRowHeight(1, 15.75);
    a.setRowHeight(2, 4.5);
    a.setRowHeight(3, 15.6);
    a.rowRef(40).hidden = true;

    CellFormat title;
    title.font.bold = true;
    title.font.size = 12;
    title.font.color = Color::fromTheme(0);
    title.fill = Color::fromTheme(4, -0.249977111117893);
    title.hAlign = HAlign::Center;
    const int fTitle = wb.addFormat(title);

    CellFormat value = title;
    value.font.size = 11;
    value.fill = Color::fromRgb(0xFF0000);
    value.numberFormat = QStringLiteral("\"R$\" #,##0.00");
    value.vAlign = VAlign::Center;
    const int fValue = wb.addFormat(value);

    CellFormat mark;
    mark.font.size = 7;
    mark.font.bold = true;
    mark.font.color = Color::fromRgb(0x385724);
    mark.fill = Color::fromRgb(0xE2F0D9);
    mark.hAlign = HAlign::Right;
    mark.vAlign = VAlign::Center;
    mark.rotation = 180;
    const int fMark = wb.addFormat(mark);

    CellFormat obs;
    obs.font.size = 9;
    obs.font.italic = true;
    obs.font.underline = true;
    obs.font.name = QStringLiteral("Arial");
    obs.fill = Color::fromRgb(0xE2F0D9);
    obs.vAlign = VAlign::Top;
    obs.wrap = true;
    obs.left = {BorderStyle::Thin, Color::fromRgb(0x000000)};
    obs.right = {BorderStyle::Medium, Color::fromRgb(0x00B0F0)};
    obs.top = {BorderStyle::Dashed, Color{}};
    obs.bottom = {BorderStyle::Double, Color::fromRgb(0x7030A0)};
    const int fObs = wb.addFormat(obs);

    CellFormat pct;
    pct.numberFormat = QStringLiteral("0.00%");
    pct.rotation = 45;
    const int fPct = wb.addFormat(pct);

    CellFormat band;
    band.fill = Color::fromTheme(7, 0.79998168889431442);
    const int fBand = wb.addFormat(band);

    a.setText(1, 1, QStringLiteral("<#TITULO>"));
    for (int c = 1; c <= 23; ++c)
        a.setFormat(1, c, fTitle);
    a.merge({1, 1, 1, 23});
    a.setText(3, 1, QStringLiteral("<#PV>"));
    a.setNumber(3, 18, 10000.5);
    for (int c = 18; c <= 23; ++c)
        a.setFormat(3, c, fValue);
    a.merge({3, 18, 3, 23});
    a.setText(5, 1, QStringLiteral("Número"));
    a.setNumber(5, 18, 24);
    a.setText(11, 1, QStringLiteral("<#PMT>"));
    a.setNumber(11, 18, 528.71);
    a.setFormat(11, 18, fValue);
    a.setText(13, 1, QStringLiteral("<#FV>"));
    a.setText(13, 18, QStringLiteral("<ver observações>"));
    a.setText(15, 1, QStringLiteral("<#SPMT>"));
    a.setFormula(15, 18, QStringLiteral("S6*S12"), 12689.04);
    a.setFormat(15, 18, fValue);
    a.setText(34, 24, QStringLiteral("Digitado"));
    a.setFormat(34, 24, fMark);
    a.setFormat(35, 24, fMark);
    a.merge({34, 24, 35, 24});
    a.setText(34, 1, QStringLiteral("Linha um\r\nLinha dois & <três>  "));
    for (int r = 34; r <= 35; ++r)
        for (int c = 1; c <= 23; ++c)
            a.setFormat(r, c, fObs);
    a.merge({34, 1, 35, 23});
    a.setNumber(7, 18, 0.02);
    a.setFormat(7, 18, fPct);
    a.conditionalFormats.push_back({{10, 0, 10, 24}, QStringLiteral("MOD($B11,2)=0"), fBand});

    PageSetup& ps = a.pageSetup;
    ps.paperSize = 9;
    ps.fitToPage = true;
    ps.fitWidth = 1;
    ps.fitHeight = 0;
    ps.marginLeft = ps.marginRight = 0.25;
    ps.marginTop = ps.marginBottom = 0.75;
    ps.marginHeader = ps.marginFooter = 0.3;
    ps.printArea = Range{0, 0, 59, 24};
    ps.repeatRowFirst = 0;
    ps.repeatRowLast = 2;
    ps.repeatRowUntil = 40;
    ps.footer = QStringLiteral("&C&\"-,Negrito\"&10<#USUARIO>\n&9&K08-023Gerado pelo Quantivo versão <#VERSAO> - "
                               "by Veltrin (endereço com acentuação)&R&8Pág. nº &P de &N");

    Chart chart;
    chart.anchor.from = {16, 0};
    chart.anchor.to = {32, 24};
    chart.anchor.fromColOffset = 9525 * 3;
    chart.anchor.fromRowOffset = 9525 * 2;
    chart.anchor.toColOffset = 9525 * 10;
    chart.anchor.toRowOffset = 9525 * 5;
    ChartSeries series;
    series.categories = QStringLiteral("('Análise'!$B$4,'Análise'!$B$12,'Análise'!$B$14,'Análise'!$B$16)");
    series.values = QStringLiteral("('Análise'!$S$4,'Análise'!$S$12,'Análise'!$S$14,'Análise'!$S$16)");
    series.pointFills = {Color::fromRgb(0x548235), Color::fromRgb(0xFF0000), Color{}, Color::fromRgb(0xFF9900)};
    series.dataLabels = true;
    series.dataLabelFont = {9, true, Color::fromRgb(0x404040)};
    chart.series.push_back(series);
    ChartSeries second;
    second.name = QStringLiteral("Segunda");
    second.categories = QStringLiteral("'Análise'!$B$4:$B$6");
    second.values = QStringLiteral("'Análise'!$S$4:$S$6");
    second.dataLabels = true;
    second.dataLabelFont = {8, false, Color{}};
    second.dataLabelNumberFormat = QStringLiteral("#,##0.00");
    second.dataLabelNumberFormatLinked = false;
    chart.series.push_back(second);
    chart.gapWidth = 107;
    chart.overlap = -27;
    chart.valueAxis.visible = false;
    chart.valueAxis.majorGridlines = false;
    chart.categoryAxis.lineColor = Color::fromRgb(0xD9D9D9);
    chart.categoryAxis.tickMarks = false;
    chart.categoryAxis.font = {8, false, Color::fromRgb(0x595959)};
    a.charts.push_back(chart);

    Worksheet& b = wb.sheets[1];
    b.setNumber(0, 0, -1.25e-7);
    b.setText(0, 1, QStringLiteral("texto"));
    b.setBool(0, 2, true);
    b.setBool(0, 3, false);
    b.setError(0, 4, ErrorValue::Div0);
    b.setFormula(1, 0, QStringLiteral("A1*2"), -2.5e-7);
    b.setFormula(1, 1, QStringLiteral("B1&\"!\""), QStringLiteral("texto!"));
    b.setFormula(1, 2, QStringLiteral("NOT(D1)"), true);
    b.setFormula(1, 3, QStringLiteral("1/0"), ErrorValue::Div0);
    b.setFormula(1, 4, QStringLiteral("_xlfn.PDURATION(0.02,100,200)"), Value{});
    b.setFormula(1, 5, QStringLiteral("RATE(24,-1000,10000)"), ErrorValue::Num);
    b.setNumber(2, 0, 1e300);
    b.setNumber(2, 1, 0.1 + 0.2);  // needs 17 significant digits
    b.setFormula(2, 2, QStringLiteral("B3/3"), (0.1 + 0.2) / 3);
    b.pageSetup.landscape = true;
    b.pageSetup.paperSize = 1;
    b.pageSetup.scale = 85;
    b.pageSetup.printGridLines = true;
    b.pageSetup.header = QStringLiteral("&LEsquerda&CCentro&RDireita");
    b.pageSetup.marginHeader = 0.2;
    b.pageSetup.marginFooter = 0.4;
    b.pageSetup.centerHorizontally = true;
    b.pageSetup.centerVertically = true;
    b.pageSetup.overThenDown = true;
    b.pageSetup.differentFirst = true;
    b.pageSetup.differentOddEven = true;
    b.pageSetup.evenHeader = QStringLiteral("&CPar &P");
    b.pageSetup.firstFooter = QStringLiteral("&RPrimeira");
    b.rowBreaks = {10, 20};
    b.colBreaks = {3};
    b.hiddenCols = {7, 8};
    b.setColWidth(8, 12.5);
    b.hidden = true;
    CellFormat pattern;
    pattern.fill = Color::fromRgb(0x7030A0);
    pattern.fillPattern = FillPattern::Gray125;
    pattern.fillBackground = Color::fromRgb(0xFFFF00);
    pattern.indent = 2;
    pattern.hAlign = HAlign::Left;
    pattern.left = {BorderStyle::MediumDashed, Color::fromRgb(0x0000FF)};
    pattern.bottom = {BorderStyle::SlantDashDot, Color{}};
    b.setText(3, 0, QStringLiteral("padrão"));
    b.setFormat(3, 0, wb.addFormat(pattern));
    // Every alignment that spreads or spans text.
    CellFormat distributed;
    distributed.hAlign = HAlign::Distributed;
    distributed.vAlign = VAlign::Distributed;
    distributed.indent = 1;
    b.setText(4, 0, QStringLiteral("espalhado nas duas direções"));
    b.setFormat(4, 0, wb.addFormat(distributed));
    CellFormat justified;
    justified.hAlign = HAlign::Justify;
    justified.vAlign = VAlign::Justify;
    b.setText(4, 1, QStringLiteral("justificado"));
    b.setFormat(4, 1, wb.addFormat(justified));
    CellFormat across;
    across.hAlign = HAlign::CenterAcross;
    const int fAcross = wb.addFormat(across);
    b.setText(5, 0, QStringLiteral("centrado na seleção"));
    b.setFormat(5, 0, fAcross);
    b.setFormat(5, 1, fAcross);

    wb.names.push_back({QStringLiteral("__SAC__X"), QStringLiteral("'Análise'!$11:$11"), -1});
    wb.names.push_back({QStringLiteral("Local"), QStringLiteral("'Dados 2'!$A$1:$B$2"), 1});

    NamedStyle currency;
    currency.name = QStringLiteral("Moeda");
    currency.builtinId = 4;
    currency.format.font.color = Color::fromTheme(1);
    currency.format.numberFormat = QStringLiteral("_-\"R$\"\\ * #,##0.00_-;\\-\"R$\"\\ * #,##0.00_-;_-\"R$\"\\ * \"-\"??_-;_-@_-");
    wb.namedStyles.push_back(currency);
    NamedStyle percent;
    percent.name = QStringLiteral("Porcentagem");
    percent.builtinId = 5;
    percent.format.numberFormat = QStringLiteral("0%");
    wb.namedStyles.push_back(percent);

    wb.properties.title = QStringLiteral("Análise de financiamentos");
    wb.properties.subject = QStringLiteral("Assunto");
    wb.properties.author = QStringLiteral("Gerado pelo Quantivo - versão 1.0.23");
    wb.properties.keywords = QStringLiteral("juros, parcelas");
    wb.properties.comments = QStringLiteral("Gerado pelo Quantivo.\r\nSegunda linha");
    wb.properties.company = QStringLiteral("Empresa");
    wb.properties.category = QStringLiteral("Finanças");
    wb.properties.manager = QStringLiteral("Gerente");
    wb.calc.iterate = true;
    wb.calc.iterateCount = 50;
    wb.calc.iterateDelta = 0.0001;
    return wb;
}

} // namespace sheet::testing
