// The report filler: tags in cells and page footers, and bands written once
// per record with everything below them moved.
#include "sheet/model/cell_ref.h"
#include "sheet/fill/report_engine.h"
#include <gtest/gtest.h>

using namespace sheet;

namespace {

// Fake table of n records for the engine. Field 0 gives the record's 1-based number, field 1 ten
// times that number, and any other field the text "r" followed by the number, so record index 1
// reads 2, 20 and "r2".
class Tabela : public ReportTable {
public:
    explicit Tabela(int n) : n_(n) {}
    QStringList fields() const override { return {"Num", "Val", "Nome"}; }
    int rowCount() const override { return n_; }
    Value value(int row, int field) const override
    {
        if (field == 0)
            return double(row + 1);
        if (field == 1)
            return 10.0 * (row + 1);
        return QStringLiteral("r%1").arg(row + 1);
    }

private:
    int n_;
};

// Both helpers dereference the parse result without checking it, so they accept only valid A1
// names written in the tests.
CellRef at(const char* a1) { return *parseCellName(QString::fromLatin1(a1)); }
Range rng(const char* a1) { return *parseRangeName(QString::fromLatin1(a1)); }

// Wraps a workbook and works on its first sheet by A1 name. Cell addresses are zero-based, so "A3"
// is row 2, column 0.
struct Folha {
    Workbook wb;
    Worksheet& ws() { return wb.sheet(0); }
    void texto(const char* a1, const QString& t) { ws().setText(at(a1).row, at(a1).col, t); }
    void formula(const char* a1, const QString& f) { ws().setFormula(at(a1).row, at(a1).col, f); }
    Value valor(const char* a1) { return ws().value(at(a1).row, at(a1).col); }
    // Returns an empty text when the cell does not exist, so a missing cell reads the same as a
    // cell with no formula.
    QString formulaDe(const char* a1)
    {
        const Cell* c = ws().find(at(a1).row, at(a1).col);
        return c ? c->formula : QString();
    }
    QString formulaEm(int row, int col)
    {
        const Cell* c = ws().find(row, col);
        return c ? c->formula : QString();
    }
    // Only an exact match counts, so a merge that grew or shrank is not found under its old range.
    bool fundido(const Range& r) { return std::find(ws().merges.begin(), ws().merges.end(), r) != ws().merges.end(); }
};

TEST(ReportFillerTags, WholeTagTakesTheValueAndKeepsTheFormat)
{
    Folha f;
    CellFormat moeda;
    moeda.numberFormat = "#,##0.00";
    const int fmt = f.wb.addFormat(moeda);
    f.texto("A1", "<#VALOR>");
    f.ws().setFormat(0, 0, fmt);
    f.texto("A2", "<#titulo>");
    f.texto("A3", "Total: <#VALOR> em <#MESES> meses");
    f.texto("A4", "<#VAZIO>");
    f.texto("A5", "<#FALTA> e <# não é tag");
    f.texto("A6", "<#SIM>");

    // Tag names match without regard to case: "valor" fills <#VALOR> and "TITULO" fills <#titulo>.
    ReportEngine e;
    e.setValue("valor", 1234.5);
    e.setValue("TITULO", QStringLiteral("Relatório"));
    e.setValue("MESES", 24.0);
    // An empty value leaves A4 empty rather than holding an empty text.
    e.setValue("VAZIO", Value{});
    e.setValue("SIM", true);
    e.run(f.wb);

    // A cell that holds only a tag takes the value with its own type, number or boolean, and keeps
    // its format.
    EXPECT_EQ(f.valor("A1"), Value(1234.5));
    EXPECT_EQ(f.ws().find(0, 0)->format, fmt);
    EXPECT_EQ(f.valor("A2"), Value(QStringLiteral("Relatório")));
    // A number inside a text is written as General writes it, as "&" does.
    EXPECT_EQ(f.valor("A3"), Value(QStringLiteral("Total: 1234,5 em 24 meses")));
    EXPECT_TRUE(isEmpty(f.valor("A4")));
    // An unmatched tag stays as written and is reported, while "<#" followed by a space is not
    // read as a tag and is not reported.
    EXPECT_EQ(f.valor("A5"), Value(QStringLiteral("<#FALTA> e <# não é tag")));
    EXPECT_EQ(f.valor("A6"), Value(true));
    EXPECT_EQ(e.unknownTags(), QStringList{"<#FALTA>"});
}

TEST(ReportFillerTags, NumbersInsideATextTakeTheGivenSeparators)
{
    Folha f;
    f.texto("A1", "<#A> e <#B>");
    ReportEngine e;
    e.setValue("A", 1234.5);
    e.setValue("B", 1e-10);
    // With '.' as the decimal separator, 1234.5 is written as General writes it, and a tiny number
    // takes the exponent form 1E-10.
    e.setSeparators(numfmt::Separators(u'.', u','));
    e.run(f.wb);
    EXPECT_EQ(f.valor("A1"), Value(QStringLiteral("1234.5 e 1E-10")));
}

TEST(ReportFillerTags, HeaderAndFooterTagsBecomeTextWithAmpersandsDoubled)
{
    Folha f;
    f.ws().pageSetup.header = "&L<#EMPRESA>";
    f.ws().pageSetup.footer = "&C&10&B<#USUARIO>&B\n&9&K08-023versão <#VERSAO>&R&8Pág. nº &P de &N";
    ReportEngine e;
    // The "&" in this value is doubled in the header, because a single one would start a header
    // code. The codes already in the footer are left as they are.
    e.setValue("EMPRESA", QStringLiteral("Silva & Filhos"));
    e.setValue("USUARIO", QStringLiteral("Ana"));
    e.setValue("VERSAO", QStringLiteral("1.0.23"));
    e.run(f.wb);
    EXPECT_EQ(f.ws().pageSetup.header, "&LSilva && Filhos");
    EXPECT_EQ(f.ws().pageSetup.footer, "&C&10&BAna&B\n&9&K08-023versão 1.0.23&R&8Pág. nº &P de &N");
}

// A sheet laid out like a report template: a band in row 3 with its spacer
// row 4, totals in row 5 and more below, on sheet "Dados".
struct Modelo : Folha {
    // x picks the band's name. With the X suffix, the spacer row after the band is removed once
    // the band is filled; without it, the spacer stays.
    explicit Modelo(bool x = true)
    {
        ws().name = "Dados";
        texto("A1", "<#TITULO>");
        texto("A3", "<#TAB.Num>");
        texto("B3", "<#TAB.Val>");
        formula("C3", "B3*2");
        texto("D3", "item <#TAB.Nome> de <#TITULO>");
        ws().merge(rng("D3:E3"));
        ws().merge(rng("D4:E4"));
        CellFormat negrito;
        negrito.font.bold = true;
        ws().setFormat(2, 1, wb.addFormat(negrito));
        ws().setRowHeight(2, 20);
        texto("A5", "Total");
        formula("B5", "SUM(B3:B4)");
        formula("C5", "B3");
        formula("D5", "SUM($B$3:$B$4)*A7");
        texto("A7", "fim");
        ws().merge(rng("A7:B8"));
        ws().setRowHeight(6, 30);
        ConditionalFormat par;
        par.range = rng("A3:E3");
        par.formula = "MOD($A3,2)=0";
        ws().conditionalFormats.push_back(par);
        ConditionalFormat baixo;
        baixo.range = rng("A7:B7");
        baixo.formula = "$A7=\"fim\"";
        ws().conditionalFormats.push_back(baixo);
        // The defined name marks row 3 as the band, and the part between the underscores, "TAB",
        // is the table filled into it.
        wb.names.push_back({x ? "__TAB__X" : "__TAB__", "'Dados'!$3:$3"});
        wb.names.push_back({"Fim", "'Dados'!$A$7:$B$8"});
        // The print area, repeated rows, footer tag, chart, conditional formats, names and the
        // other sheet's formula all point into or below the band, so the test can check that each
        // one is moved.
        ws().pageSetup.printArea = rng("A1:E8");
        ws().pageSetup.repeatRowFirst = 0;
        ws().pageSetup.repeatRowLast = 1;
        ws().pageSetup.repeatRowUntil = 2;
        ws().pageSetup.footer = "&C<#TITULO>";
        Chart ch;
        ch.anchor.from = {5, 0};
        ch.anchor.to = {9, 4};
        ChartSeries s;
        s.categories = "('Dados'!$A$5,'Dados'!$A$7)";
        s.values = "('Dados'!$B$5,'Dados'!$B$7)";
        ch.series.push_back(s);
        ws().charts.push_back(ch);
        wb.sheets.emplace_back("Outra");
        wb.sheet(1).setFormula(0, 0, "SUM(Dados!B3:B4)+Dados!A7");
    }
    // Fills with one title and a table of n records, and fails the test if any tag is left
    // unmatched.
    void preenche(int n)
    {
        ReportEngine e;
        e.setValue("TITULO", QStringLiteral("T"));
        e.setTable("TAB", std::make_shared<Tabela>(n));
        e.run(wb);
        EXPECT_TRUE(e.unknownTags().isEmpty()) << e.unknownTags().join(",").toStdString();
    }
};

class BandaX : public ::testing::TestWithParam<int> {};

TEST_P(BandaX, WritesOneRowPerRecordAndMovesEverythingBelow)
{
    const int n = GetParam();
    Modelo m;
    m.preenche(n);
    Worksheet& ws = m.ws();
    // The band grows from one row to n, which is n−1 rows more, and the spacer row goes, which is
    // one row less. For n = 24, d = 22, so Total moves from row index 4 to 26 and "fim" from 6 to
    // 28. For n = 1, d = −1 and everything below moves up.
    const int d = n - 2;  // rows below the spacer move by n - 2

    for (int k = 0; k < n; ++k) {
        const int r = 2 + k;
        EXPECT_EQ(ws.value(r, 0), Value(double(k + 1))) << r;
        EXPECT_EQ(ws.value(r, 1), Value(10.0 * (k + 1))) << r;
        // The band's relative formula B3*2 is rewritten for each copy, so the copy at row index r
        // refers to its own A1 row r+1.
        EXPECT_EQ(m.formulaEm(r, 2), QStringLiteral("B%1*2").arg(r + 1));
        EXPECT_EQ(ws.value(r, 3), Value(QStringLiteral("item r%1 de T").arg(k + 1)));
        EXPECT_TRUE(ws.find(r, 1) && m.wb.format(ws.find(r, 1)->format).font.bold);
        EXPECT_EQ(ws.rowHeight(r), 20);
        EXPECT_TRUE(m.fundido({r, 3, r, 4})) << r;
    }
    // The spacer and its merge are gone; the totals follow the last record.
    const int totais = 2 + n;
    EXPECT_EQ(ws.value(totais, 0), Value(QStringLiteral("Total")));
    EXPECT_FALSE(m.fundido({totais, 3, totais, 4}));
    // SUM(B3:B4) spanned the band and the spacer, so after the fill it ends on the last record's
    // row, 2+n in A1 numbering.
    EXPECT_EQ(m.formulaEm(totais, 1), QStringLiteral("SUM(B3:B%1)").arg(2 + n));
    EXPECT_EQ(m.formulaEm(totais, 2), "B3");
    EXPECT_EQ(m.formulaEm(totais, 3), QStringLiteral("SUM($B$3:$B$%1)*A%2").arg(2 + n).arg(7 + d));

    EXPECT_EQ(ws.value(6 + d, 0), Value(QStringLiteral("fim")));
    EXPECT_EQ(ws.rowHeight(6 + d), 30);
    EXPECT_TRUE(m.fundido({6 + d, 0, 7 + d, 1}));

    ASSERT_EQ(ws.conditionalFormats.size(), 2u);
    // The band's rule covers every copy. Its formula stays relative to the range's top row, so it
    // is not rewritten.
    EXPECT_EQ(ws.conditionalFormats[0].range, (Range{2, 0, 1 + n, 4}));
    EXPECT_EQ(ws.conditionalFormats[0].formula, "MOD($A3,2)=0");
    EXPECT_EQ(ws.conditionalFormats[1].range, (Range{6 + d, 0, 6 + d, 1}));
    EXPECT_EQ(ws.conditionalFormats[1].formula, QStringLiteral("$A%1=\"fim\"").arg(7 + d));

    // The band's name is dropped after the fill, which is what keeps a second run from writing the
    // band again.
    EXPECT_EQ(m.wb.findName("__TAB__X"), nullptr);
    ASSERT_NE(m.wb.findName("Fim"), nullptr);
    EXPECT_EQ(m.wb.findName("Fim")->refersTo, QStringLiteral("'Dados'!$A$%1:$B$%2").arg(7 + d).arg(8 + d));
    EXPECT_EQ(ws.pageSetup.printArea, (Range{0, 0, 7 + d, 4}));
    EXPECT_EQ(ws.pageSetup.repeatRowFirst, 0);
    EXPECT_EQ(ws.pageSetup.repeatRowLast, 1);
    EXPECT_EQ(ws.pageSetup.repeatRowUntil, 1 + n);  // the headings head the band's last copy
    EXPECT_EQ(ws.pageSetup.footer, "&CT");
    EXPECT_EQ(ws.charts[0].anchor.from.row, 5 + d);
    EXPECT_EQ(ws.charts[0].anchor.to.row, 9 + d);
    EXPECT_EQ(ws.charts[0].series[0].values, QStringLiteral("('Dados'!$B$%1,'Dados'!$B$%2)").arg(5 + d).arg(7 + d));
    EXPECT_EQ(m.wb.sheet(1).find(0, 0)->formula, QStringLiteral("SUM(Dados!B3:B%1)+Dados!A%2").arg(2 + n).arg(7 + d));
}

// n = 2 gives d = 0, so rows below end where they started; n = 1 moves them up and n = 24 moves
// them far down.
INSTANTIATE_TEST_SUITE_P(Registros, BandaX, ::testing::Values(1, 2, 24));

TEST(ReportFillerBands, WithoutXTheRowAfterTheBandStays)
{
    Modelo m(false);
    m.preenche(3);
    // Three records fill row indexes 2 to 4 and the spacer follows at 5, so the total's sum grows
    // from B3:B4 to B3:B6.
    EXPECT_TRUE(m.fundido({5, 3, 5, 4}));  // the spacer, after three records
    EXPECT_EQ(m.ws().value(6, 0), Value(QStringLiteral("Total")));
    EXPECT_EQ(m.formulaEm(6, 1), "SUM(B3:B6)");
    EXPECT_EQ(m.ws().value(8, 0), Value(QStringLiteral("fim")));
}

TEST(ReportFillerBands, NoRecordRemovesTheBandAndKeepsTheSpacer)
{
    Modelo m;
    m.preenche(0);
    // With no records the band row is deleted and the spacer is kept, even with the X suffix.
    // SUM(B3:B4) shrinks to B3:B3, and the band's conditional format is dropped.
    EXPECT_TRUE(m.fundido({2, 3, 2, 4}));  // the spacer moved up into row 3
    EXPECT_EQ(m.ws().value(3, 0), Value(QStringLiteral("Total")));
    EXPECT_EQ(m.formulaEm(3, 1), "SUM(B3:B3)");
    EXPECT_EQ(m.ws().conditionalFormats.size(), 1u);
    EXPECT_EQ(m.ws().value(5, 0), Value(QStringLiteral("fim")));
}

TEST(ReportFillerBands, BandOfTwoRowsCopiesItsFormulasRelatively)
{
    Folha f;
    f.ws().name = "S";
    f.texto("A2", "<#T.Num>");
    f.formula("B3", "A2+1");
    f.ws().merge(rng("C2:C3"));
    f.formula("A5", "SUM(B2:B4)");
    // The band spans rows 2 and 3, and the table given as "t" is still found. Three copies take
    // six rows and spacer row 4 goes, so A5 ends three rows lower, at row 8, and its sum reaches
    // B7.
    f.wb.names.push_back({"__T__X", "S!$2:$3"});
    ReportEngine e;
    e.setTable("t", std::make_shared<Tabela>(3));
    e.run(f.wb);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(f.ws().value(1 + 2 * k, 0), Value(double(k + 1)));
        EXPECT_EQ(f.formulaEm(2 + 2 * k, 1), QStringLiteral("A%1+1").arg(2 + 2 * k));
        EXPECT_TRUE(f.fundido({1 + 2 * k, 2, 2 + 2 * k, 2}));
    }
    EXPECT_EQ(f.formulaEm(7, 0), "SUM(B2:B7)");
}

// The first run moves Total to row index 6. The second run finds no band name and leaves Total
// there.
TEST(ReportFillerBands, RunningAgainDoesNotWriteTheBandTwice)
{
    Modelo m;
    m.preenche(4);
    m.preenche(4);
    EXPECT_EQ(m.ws().value(6, 0), Value(QStringLiteral("Total")));
}

TEST(ReportFillerBands, BandWithoutTableIsLeftAndReported)
{
    Modelo m;
    ReportEngine e;
    e.setValue("TITULO", QStringLiteral("T"));
    e.run(m.wb);
    // Without a table, the band is reported by its name without the X suffix and the sheet is not
    // moved, so Total stays on row 5.
    EXPECT_TRUE(e.unknownTags().contains("__TAB__"));
    EXPECT_EQ(m.ws().value(4, 0), Value(QStringLiteral("Total")));
}

} // namespace
