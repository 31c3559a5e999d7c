// The calculation workbook. Column A holds captions, column B the inputs and
// the formulas, column C a "●" beside each value that is an input of its
// block. Every block starts with a header row (its code in A, merged over
// A:C); the solver reads the rows of the block that belongs to a request.
#include "core_workbook.h"

#include <QString>
#include <cstring>
#include <iterator>
#include <variant>
#include <vector>

namespace workbooks {

namespace {

const QString kMarca = QStringLiteral("●");

// Row kinds: caption and number format of a row.
enum class Tipo { PV, N, I, PMT, FV, CF, SPMT };

struct TipoLinha {
    const char* legenda;
    const char* formato;
};

TipoLinha tipoLinha(Tipo t)
{
    switch (t) {
    case Tipo::PV: return {"Valor presente (PV)", "#,##0.00"};
    case Tipo::N: return {"Número de parcelas (n)", "#,##0.0000"};
    case Tipo::I: return {"Taxa de juros (i)", "0.000000"};
    case Tipo::PMT: return {"Valor da parcela (PMT)", "#,##0.00"};
    case Tipo::FV: return {"Valor futuro (FV)", "#,##0.00"};
    case Tipo::CF: return {"Coeficiente de financiamento (CF)", "0.000000"};
    case Tipo::SPMT: return {"Somatória das parcelas (∑PMT)", "#,##0.00"};
    }
    return {"", "General"};
}

// One row of a block: its kind, an optional caption of its own, and the
// formula of column B (a plain "0" is the constant 0).
struct Linha {
    Tipo tipo;
    const char* formula;
    const char* legenda = nullptr;
};

struct Bloco {
    int cabecalho;  // one-based row of the header
    std::variant<int, const char*> codigo;
    std::vector<Linha> linhas;  // from the row below the header on
};

// A block with the seven usual rows: PV, n, i, PMT, FV, CF and the sum of
// the instalments.
Bloco padrao(int cabecalho, std::variant<int, const char*> codigo, const char* pv, const char* n,
             const char* i, const char* pmt, const char* fv, const char* cf, const char* soma)
{
    return {cabecalho, codigo,
            {{Tipo::PV, pv}, {Tipo::N, n}, {Tipo::I, i}, {Tipo::PMT, pmt}, {Tipo::FV, fv},
             {Tipo::CF, cf}, {Tipo::SPMT, soma}}};
}

// The same without the CF and sum rows.
Bloco curto(int cabecalho, std::variant<int, const char*> codigo, const char* pv, const char* n,
            const char* i, const char* pmt, const char* fv)
{
    return {cabecalho, codigo, {{Tipo::PV, pv}, {Tipo::N, n}, {Tipo::I, i}, {Tipo::PMT, pmt}, {Tipo::FV, fv}}};
}

std::vector<Bloco> blocos()
{
    return {
        padrao(8, 28, "$B$2", "$B$3", "$B$4", "-PMT(B11, B10, B9)", "-FV(B11, B10, 0, B9)",
               "B11 / (1 - (1 / POWER(1 + B11, B10)))", "B12*B10"),
        padrao(17, 26, "$B$2", "$B$3", "RATE(B19, -B21, B18)", "$B$5", "-FV(B20, B19, 0, B18)",
               "B20 / (1 - (1 / POWER(1 + B20, B19)))", "B21*B19"),
        padrao(26, 25, "$B$2", "$B$3", "RATE(B28, 0, -B27, B31)", "-PMT(B29, B28, B27)", "$B$6",
               "B29 / (1 - (1 / POWER(1 + B29, B28)))", "B30*B28"),
        padrao(35, 22, "$B$2", "NPER(B38,- B39, B36)", "$B$4", "$B$5", "-FV(B38, B37, B39)",
               "B38 / (1 - (1 / POWER(1 + B38, B37)))", "B39*B37"),
        padrao(44, 21, "$B$2", "_xlfn.PDURATION(B47, B45, B49)", "$B$4", "-PMT(B47, B46, B45)", "$B$6",
               "B47 / (1 - (1 / POWER(1 + B47, B46)))", "B48*B46"),
        {53, "19 - Impossível calcular", {}},
        padrao(55, 14, "-PV(B58, B57, B59)", "$B$3", "$B$4", "$B$5", "-FV(B58, B57, 0, B56)",
               "B58 / (1 - (1 / POWER(1 + B58, B57)))", "B59*B57"),
        padrao(64, 13, "-PV(B67, B66, B68)", "$B$3", "$B$4", "-PMT(B67, B66, 0, B69)", "$B$6",
               "B67 / (1 - (1 / POWER(1 + B67, B66)))", "B68*B66"),
        padrao(73, 11, "-PV(B76, B75, B77)", "$B$3", "RATE(B75, -B77, 0, B78)", "$B$5", "$B$6",
               "B76 / (1 - (1 / POWER(1 + B76, B75)))", "B77*B75"),
        padrao(82, 7, "-PV(B85, B84, B86)", "NPER(B85, B86, 0, -B87)", "$B$4", "$B$5", "$B$6",
               "B85 / (1 - (1 / POWER(1 + B85, B84)))", "B86*B84"),
        padrao(91, 30, "$B$2", "$B$3", "$B$4", "$B$5", "FV(B94, B93, B95, -B92)",
               "B94 / (1 - (1 / POWER(1 + B94, B93)))", "B95*B93"),
        padrao(100, "29 (Financiamento)", "$B$2", "$B$3", "$B$4", "-PMT(B103, B102, B101, -B105)", "$B$6",
               "B103 / (1 - (1 / POWER(1 + B103, B102)))", "B104*B102"),
        padrao(109, "15 (Financiamento)", "-PV(B112, B111, B113, B114)", "$B$3", "$B$4", "$B$5", "$B$6",
               "B112 / (1 - (1 / POWER(1 + B112, B111)))", "B113*B111"),
        {122, "29 (Investimento)",
         {{Tipo::PV, "$B$2"},
          {Tipo::N, "$B$3"},
          {Tipo::I, "$B$4"},
          {Tipo::FV, "-FV(B125, B124, 0, B123)"},
          {Tipo::FV, "$B6-B126", "Valor futuro para os PMT (FV PMT)"},
          {Tipo::PMT, "-PMT(B125, B124, 0, B127)", "Valor PMT"},
          {Tipo::CF, "0"}}},
        {131, "15 (investimento)",
         {{Tipo::PV, "-PV(B134, B133, B135)"},
          {Tipo::N, "$B$3"},
          {Tipo::I, "$B$4"},
          {Tipo::PMT, "$B$5"},
          {Tipo::FV, "-FV(B134, B133, 0, B132)"},
          {Tipo::FV, "$B$6 - B136", "Saldo valor futuro (Saldo FV)"},
          {Tipo::PV, "PV(B134,B133,0,-B137)", "Valor presente do saldo (PV)"},
          {Tipo::CF, "0"}}},
        curto(141, 23, "$B$2", "NPER(B144,B145,B142,-B146)", "$B$4", "$B$5", "$B$6"),
        curto(148, 27, "$B$2", "$B$3", "RATE(B150,B152,-B149,B153)", "$B$5", "$B$6"),
        // The two blocks above solve the investment's 23 and the financing's 27. The
        // other calculator reads the same known values as another problem: a loan
        // whose instalments leave a balance to pay at the end (n from the loan's
        // balance, a positive number), and savings whose monthly amount is a deposit.
        curto(155, "23 (Financiamento)", "$B$2", "NPER(B158, -B159, B156, -B160)", "$B$4", "$B$5", "$B$6"),
        curto(162, "27 (Investimento)", "$B$2", "$B$3", "RATE(B164, -B166, -B163, B167)", "$B$5", "$B$6"),
    };
}

// Codes of the known-value grid, one per column from C on.
constexpr int kCodigosGrade[] = {28, 26, 25, 22, 21, 19, 14, 13, 11, 7, 30, 29, 15, 23, 27};

// Empty rows between the financing and the investment variants.
constexpr int kSeparadores[] = {118, 120};

bool ehEntrada(const char* formula)
{
    const QString f = QString::fromLatin1(formula);
    return f.size() == 4 && f.startsWith(QLatin1String("$B$"));
}

struct Formatos {
    int titulo, cabecalho, legenda, marca;
};

Formatos criaFormatos(sheet::Workbook& wb)
{
    sheet::CellFormat titulo;
    titulo.font.bold = true;
    titulo.fill = sheet::Color::fromRgb(0xD9E1F2);
    titulo.hAlign = sheet::HAlign::Center;

    sheet::CellFormat cabecalho;
    cabecalho.font.bold = true;
    cabecalho.fill = sheet::Color::fromRgb(0xFFF2CC);
    cabecalho.hAlign = sheet::HAlign::Left;

    sheet::CellFormat marca;
    marca.hAlign = sheet::HAlign::Center;

    return {wb.addFormat(titulo), wb.addFormat(cabecalho), wb.addFormat(sheet::CellFormat{}),
            wb.addFormat(marca)};
}

int formatoNumero(sheet::Workbook& wb, const char* mascara)
{
    sheet::CellFormat f;
    f.numberFormat = QString::fromLatin1(mascara);
    return wb.addFormat(f);
}

// Zero-based row of a one-based row number.
constexpr int linha(int umBase) { return umBase - 1; }
constexpr int colA = 0, colB = 1, colC = 2;

void escreveEntradas(sheet::Workbook& wb, sheet::Worksheet& ws, const Formatos& f)
{
    ws.setText(0, colA, QStringLiteral("Descrição"));
    ws.setText(0, colB, QStringLiteral("Valor"));
    ws.setText(0, colC, QStringLiteral("Valores conhecidos"));
    for (int c = colA; c <= colC; ++c)
        ws.setFormat(0, c, f.titulo);
    ws.merge({0, colC, 0, colC + 14});

    const Tipo tipos[] = {Tipo::PV, Tipo::N, Tipo::I, Tipo::PMT, Tipo::FV};
    const double padroes[] = {10000, 24, 0.02, 1000, 30000};
    for (int k = 0; k < 5; ++k) {
        const TipoLinha t = tipoLinha(tipos[k]);
        ws.setText(linha(2 + k), colA, QString::fromUtf8(t.legenda));
        ws.setNumber(linha(2 + k), colB, padroes[k]);
        ws.setFormat(linha(2 + k), colB, formatoNumero(wb, t.formato));
    }

    // The known-value grid: the code in row 7, a mark in rows 2 to 6 (PV, n,
    // i, PMT, FV) where the code knows the value (16, 8, 4, 2, 1).
    for (int k = 0; k < static_cast<int>(std::size(kCodigosGrade)); ++k) {
        const int col = colC + k;
        const int codigo = kCodigosGrade[k];
        ws.setNumber(linha(7), col, codigo);
        ws.setFormat(linha(7), col, f.marca);
        for (int v = 0; v < 5; ++v) {
            if (codigo & (16 >> v)) {
                ws.setText(linha(2 + v), col, kMarca);
                ws.setFormat(linha(2 + v), col, f.marca);
            }
        }
    }
}

void escreveBloco(sheet::Workbook& wb, sheet::Worksheet& ws, const Formatos& f, const Bloco& b)
{
    const int cab = linha(b.cabecalho);
    if (std::holds_alternative<int>(b.codigo))
        ws.setNumber(cab, colA, std::get<int>(b.codigo));
    else
        ws.setText(cab, colA, QString::fromUtf8(std::get<const char*>(b.codigo)));
    for (int c = colA; c <= colC; ++c)
        ws.setFormat(cab, c, f.cabecalho);
    ws.merge({cab, colA, cab, colC});

    int r = cab + 1;
    for (const Linha& l : b.linhas) {
        const TipoLinha t = tipoLinha(l.tipo);
        ws.setText(r, colA, QString::fromUtf8(l.legenda ? l.legenda : t.legenda));
        ws.setFormat(r, colA, f.legenda);
        if (std::strcmp(l.formula, "0") == 0)
            ws.setNumber(r, colB, 0);
        else
            ws.setFormula(r, colB, QString::fromLatin1(l.formula));
        ws.setFormat(r, colB, formatoNumero(wb, t.formato));
        if (ehEntrada(l.formula)) {
            ws.setText(r, colC, kMarca);
            ws.setFormat(r, colC, f.marca);
        }
        ++r;
    }
}

} // namespace

sheet::Workbook buildCoreWorkbook()
{
    sheet::Workbook wb;
    wb.calc.iterate = true;
    sheet::Worksheet& ws = wb.sheet(0);
    ws.name = QStringLiteral("Core");
    ws.setColWidth(colA, 36);
    ws.setColWidth(colB, 18);
    for (int c = colC; c < colC + 15; ++c)
        ws.setColWidth(c, 4.5);

    const Formatos f = criaFormatos(wb);
    escreveEntradas(wb, ws, f);
    for (const Bloco& b : blocos())
        escreveBloco(wb, ws, f, b);
    for (int s : kSeparadores)
        ws.merge({linha(s), colA, linha(s), colC});
    return wb;
}

} // namespace workbooks
