// The calculation workbook as described in code: layout, inputs, the
// known-value grid, headers, formulas and their signs.
#include "resources/workbooks/core_workbook.h"
#include "sheet/model/cell_ref.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace {

// Checks the single-sheet workbook built by `buildCoreWorkbook`: its input legends and defaults,
// the known-value grid, the merged headers, the formulas as stored text, and which legends carry
// an input mark. The helpers turn A1-style names into zero-based row and column indices and read
// from one sheet built once. `valor`, `texto` and `formula` return a cell's value, its text, or
// its formula text. `mesclado` asks whether a range appears among the sheet's merges.
const sheet::Worksheet& core()
{
    // The function-local static is built on the first call and then shared by every test that
    // reads through these helpers.
    static const sheet::Workbook wb = workbooks::buildCoreWorkbook();
    return wb.sheet(0);
}

sheet::Value valor(const char* nome)
{
    const auto ref = sheet::parseCellName(QString::fromLatin1(nome));
    return core().value(ref->row, ref->col);
}

QString texto(const char* nome)
{
    const sheet::Value v = valor(nome);
    // Any value that is not text, numbers included, comes back as an empty string. So an expected
    // "" passes both for an empty cell and for a numeric one.
    return sheet::isText(v) ? std::get<QString>(v) : QString();
}

QString formula(const char* nome)
{
    const auto ref = sheet::parseCellName(QString::fromLatin1(nome));
    const sheet::Cell* c = core().find(ref->row, ref->col);
    // A cell with no stored entry gives an empty formula, the same as a cell that holds only a
    // value.
    return c ? c->formula : QString();
}

bool mesclado(const char* intervalo)
{
    const auto r = sheet::parseRangeName(QString::fromLatin1(intervalo));
    const auto& m = core().merges;
    // Only an exact match counts. A merge that merely contains the range does not.
    return std::find(m.begin(), m.end(), *r) != m.end();
}

TEST(CoreWorkbook, FolhaEntradasEPadroes)
{
    const sheet::Workbook wb = workbooks::buildCoreWorkbook();
    // Builds its own copy because the sheet count and the `calc.iterate` flag belong to the
    // workbook, which `core()` does not return.
    ASSERT_EQ(wb.sheets.size(), 1u);
    EXPECT_EQ(wb.sheet(0).name, "Core");
    EXPECT_TRUE(wb.calc.iterate);

    EXPECT_EQ(texto("A1"), "Descrição");
    EXPECT_EQ(texto("B1"), "Valor");
    EXPECT_EQ(texto("C1"), "Valores conhecidos");
    EXPECT_TRUE(mesclado("C1:Q1"));
    const struct {
        const char* legenda;
        const char* celula;
        double padrao;
    } entradas[] = {
        {"Valor presente (PV)", "B2", 10000}, {"Número de parcelas (n)", "B3", 24},
        {"Taxa de juros (i)", "B4", 0.02},    {"Valor da parcela (PMT)", "B5", 1000},
        {"Valor futuro (FV)", "B6", 30000},
    };
    // Rows are zero-based, so k = 0 reads row index 1, cell A2, and pairs it with B2.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(core().value(k + 1, 0), sheet::Value(QString::fromUtf8(entradas[k].legenda)));
        EXPECT_EQ(valor(entradas[k].celula), sheet::Value(entradas[k].padrao));
    }
}

TEST(CoreWorkbook, GradeDeValoresConhecidos)
{
    // Column, code, marks in PV n i PMT FV.
    const struct {
        const char* coluna;
        double codigo;
        const char* marcas;
    } colunas[] = {
        {"C", 28, "XXX.."}, {"H", 19, "X..XX"}, {"L", 7, "..XXX"},
        {"M", 30, "XXXX."}, {"Q", 27, "XX.XX"},
    };
    // Character v of `marcas` stands for row 2 + v. For "C", "XXX.." expects ● in C2, C3 and C4
    // and no text in C5 and C6. The code sits in row 7.
    for (const auto& c : colunas) {
        const QString col = QString::fromLatin1(c.coluna);
        EXPECT_EQ(valor((col + "7").toLatin1()), sheet::Value(c.codigo)) << c.coluna;
        for (int v = 0; v < 5; ++v) {
            const QString celula = col + QString::number(2 + v);
            EXPECT_EQ(texto(celula.toLatin1()), c.marcas[v] == 'X' ? "●" : "") << qPrintable(celula);
        }
    }
}

TEST(CoreWorkbook, CabecalhosMescladosSobreAC)
{
    const struct {
        int linha;
        sheet::Value codigo;
    } cabecalhos[] = {
        {8, 28.0}, {17, 26.0}, {26, 25.0}, {35, 22.0}, {44, 21.0},
        {53, QStringLiteral("19 - Impossível calcular")},
        {55, 14.0}, {64, 13.0}, {73, 11.0}, {82, 7.0}, {91, 30.0},
        {100, QStringLiteral("29 (Financiamento)")}, {109, QStringLiteral("15 (Financiamento)")},
        {122, QStringLiteral("29 (Investimento)")}, {131, QStringLiteral("15 (investimento)")},
        {141, 23.0}, {148, 27.0},
    };
    for (const auto& c : cabecalhos) {
        // `linha` is the one-based sheet row and `value` takes a zero-based index. For example, 8
        // becomes index 7, which is A8.
        EXPECT_EQ(core().value(c.linha - 1, 0), c.codigo) << c.linha;
        const QString intervalo = QStringLiteral("A%1:C%1").arg(c.linha);
        EXPECT_TRUE(mesclado(intervalo.toLatin1())) << qPrintable(intervalo);
    }
    // Rows 118 and 120 are merged like the headers, but no code in them is checked.
    EXPECT_TRUE(mesclado("A118:C118"));
    EXPECT_TRUE(mesclado("A120:C120"));
    EXPECT_TRUE(sheet::isEmpty(valor("A54")));  // code 19 has no rows
}

TEST(CoreWorkbook, FormulasComSeusSinais)
{
    const struct {
        const char* celula;
        const char* formula;
    } casos[] = {
        {"B9", "$B$2"},
        {"B12", "-PMT(B11, B10, B9)"},
        {"B14", "B11 / (1 - (1 / POWER(1 + B11, B10)))"},
        {"B15", "B12*B10"},
        {"B20", "RATE(B19, -B21, B18)"},
        {"B29", "RATE(B28, 0, -B27, B31)"},
        {"B37", "NPER(B38,- B39, B36)"},
        {"B40", "-FV(B38, B37, B39)"},
        {"B46", "_xlfn.PDURATION(B47, B45, B49)"},
        {"B69", "$B$6"},
        {"B68", "-PMT(B67, B66, 0, B69)"},
        {"B84", "NPER(B85, B86, 0, -B87)"},
        {"B96", "FV(B94, B93, B95, -B92)"},
        {"B104", "-PMT(B103, B102, B101, -B105)"},
        {"B110", "-PV(B112, B111, B113, B114)"},
        {"B127", "$B6-B126"},
        {"B128", "-PMT(B125, B124, 0, B127)"},
        {"B137", "$B$6 - B136"},
        {"B138", "PV(B134,B133,0,-B137)"},
        {"B143", "NPER(B144,B145,B142,-B146)"},
        {"B151", "RATE(B150,B152,-B149,B153)"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formula(c.celula), QString::fromLatin1(c.formula)) << c.celula;

    // B129 holds a plain 0 with no formula. For B139 only the value is checked.
    EXPECT_EQ(valor("B129"), sheet::Value(0.0));
    EXPECT_TRUE(formula("B129").isEmpty());
    EXPECT_EQ(valor("B139"), sheet::Value(0.0));
}

TEST(CoreWorkbook, LegendasEMarcasDeEntrada)
{
    const struct {
        const char* celula;
        const char* legenda;
        bool entrada;
    } casos[] = {
        {"A9", "Valor presente (PV)", true},
        {"A14", "Coeficiente de financiamento (CF)", false},
        {"A15", "Somatória das parcelas (∑PMT)", false},
        {"A20", "Taxa de juros (i)", false},
        {"A21", "Valor da parcela (PMT)", true},
        {"A123", "Valor presente (PV)", true},
        {"A127", "Valor futuro para os PMT (FV PMT)", false},
        {"A128", "Valor PMT", false},
        {"A129", "Coeficiente de financiamento (CF)", false},
        {"A137", "Saldo valor futuro (Saldo FV)", false},
        {"A138", "Valor presente do saldo (PV)", false},
        {"A146", "Valor futuro (FV)", true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(texto(c.celula), QString::fromUtf8(c.legenda)) << c.celula;
        // `c.celula + 1` drops the column letter, so "A9" becomes "C9". This relies on every name
        // having a one-letter column.
        const QString marca = QStringLiteral("C") + QString::fromLatin1(c.celula + 1);
        EXPECT_EQ(texto(marca.toLatin1()), c.entrada ? "●" : "") << qPrintable(marca);
    }
    EXPECT_TRUE(sheet::isEmpty(valor("A147")));  // code 23 has no CF row
}

} // namespace
