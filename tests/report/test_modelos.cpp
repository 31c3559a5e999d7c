// The three report templates as the program carries them: loaded from their
// embedded text, with their layout, styles, names, charts and page setup.
#include "calc/fabricante.h"
#include "report/template_loader.h"
#include "resources/workbooks/embedded.h"
#include "resources/workbooks/templates.h"
#include "sheet/model/cell_ref.h"
#include "sheet/model/units.h"
#include "sheet/xlsx/reader.h"
#include "sheet/xlsx/writer.h"
#include "sheet/xlsx/zip_archive.h"
#include <gtest/gtest.h>

namespace {

using sheet::HAlign;
using sheet::VAlign;

sheet::Workbook carrega(const char* membro)
{
    sheet::Workbook wb;
    QString aviso;
    EXPECT_TRUE(report::Prepara_Template(embedded::Texto_Workbook(QString::fromLatin1(membro)), wb, &aviso))
        << aviso.toStdString();
    return wb;
}

const char* const kFinanciamento = "Analise_Novo_2.xlsx";
const char* const kInvestimento = "Analise_Investimento_Novo.xlsx";
const char* const kSAC = "Analise_SAC.xlsx";

// One cell of a template: what it holds, the merge it starts, and its look.
struct Celula {
    const char* modelo;
    const char* celula;
    const char* conteudo;  // text, or "=formula"
    const char* fusao;     // the merged range starting here, or null
    double tamanho;
    bool negrito;
    uint32_t fonte;        // RGB of the font colour
    int fundo;             // RGB of the fill, -1 = none
    HAlign h;
    VAlign v;
};

class CelulaModelo : public ::testing::TestWithParam<Celula> {};

TEST_P(CelulaModelo, HoldsItsContentMergeAndStyle)
{
    const Celula& c = GetParam();
    const sheet::Workbook wb = carrega(c.modelo);
    const sheet::Worksheet& ws = wb.sheet(0);
    const sheet::CellRef ref = *sheet::parseCellName(QString::fromLatin1(c.celula));
    const sheet::Cell* cell = ws.find(ref.row, ref.col);
    ASSERT_NE(cell, nullptr);
    const QString conteudo = QString::fromUtf8(c.conteudo);
    if (conteudo.startsWith('='))
        EXPECT_EQ(cell->formula, conteudo.mid(1));
    else
        EXPECT_EQ(cell->value, sheet::Value(conteudo));
    if (c.fusao) {
        const sheet::Range* m = ws.mergeAt(ref.row, ref.col);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(*m, *sheet::parseRangeName(QString::fromLatin1(c.fusao)));
    }
    const sheet::CellFormat& f = wb.format(cell->format);
    EXPECT_EQ(f.font.name, "Calibri");
    EXPECT_EQ(f.font.size, c.tamanho);
    EXPECT_EQ(f.font.bold, c.negrito);
    EXPECT_EQ(f.font.color.rgb, c.fonte);
    if (c.fundo < 0)
        EXPECT_TRUE(f.fill.isAuto());
    else
        EXPECT_EQ(f.fill.rgb, static_cast<uint32_t>(c.fundo));
    EXPECT_EQ(f.hAlign, c.h);
    EXPECT_EQ(f.vAlign, c.v);
}

constexpr uint32_t kBranco = 0xFFFFFF, kPreto = 0x000000, kVerdeEscuro = 0x385724;
constexpr int kFundoObs = 0xE2F0D9;
constexpr auto B = VAlign::Bottom, T = VAlign::Top, M = VAlign::Center;
constexpr auto L = HAlign::Left, C = HAlign::Center, R = HAlign::Right;

INSTANTIATE_TEST_SUITE_P(
    Celulas, CelulaModelo,
    ::testing::Values(
        Celula{kFinanciamento, "B2", "<#TITULO>", "B2:X2", 12, true, kBranco, 0x2F5597, C, B},
        Celula{kFinanciamento, "B4", "<#PV>", "B4:R4", 11, true, kBranco, 0x548235, L, M},
        Celula{kFinanciamento, "S4", "<#VPV>", "S4:X4", 11, true, kBranco, 0x548235, C, M},
        Celula{kFinanciamento, "Y4", "A", nullptr, 10, true, kBranco, 0x000000, C, T},
        Celula{kFinanciamento, "B6", "<#N>", "B6:R6", 11, true, kBranco, 0x7030A0, L, B},
        Celula{kFinanciamento, "S8", "<#VI>", "S8:X8", 11, true, kBranco, 0xCC6600, C, B},
        Celula{kFinanciamento, "S10", "<#VFATOR>", "S10:X10", 11, true, kBranco, 0x009999, C, B},
        Celula{kFinanciamento, "B12", "<#PMT>", "B12:R12", 11, true, kBranco, 0xFF0000, L, B},
        Celula{kFinanciamento, "S14", "<#VFV>", "S14:X14", 11, true, kBranco, 0x00B0F0, C, B},
        Celula{kFinanciamento, "S16", "=S6*S12", "S16:X16", 11, true, kBranco, 0xFF9900, C, B},
        Celula{kFinanciamento, "Y16", "G", nullptr, 10, true, kBranco, 0x000000, C, T},
        Celula{kFinanciamento, "B33", "Observações / comentários", "B33:X33", 10, true, kVerdeEscuro, kFundoObs, C, B},
        Celula{kFinanciamento, "A35", "A", nullptr, 10, true, kBranco, 0x000000, C, M},
        Celula{kFinanciamento, "B35", "<#OBS_A>", "B35:X36", 9, false, kPreto, kFundoObs, L, T},
        Celula{kFinanciamento, "Y35", "Digitado", "Y35:Y36", 7, true, kVerdeEscuro, kFundoObs, R, M},
        Celula{kFinanciamento, "Y44", "Calculado", "Y44:Y45", 7, true, kVerdeEscuro, kFundoObs, R, M},
        Celula{kFinanciamento, "B53", "<#OBS_G>", "B53:X54", 9, false, kPreto, kFundoObs, L, T},
        Celula{kFinanciamento, "Y53", "Calculado", "Y53:Y54", 7, true, kVerdeEscuro, kFundoObs, R, M},
        Celula{kFinanciamento, "B56", "<#OBS_H>", "B56:Y57", 9, false, kPreto, kFundoObs, L, T},
        Celula{kFinanciamento, "B59", "<#USUARIO>", "B59:X59", 11, true, kPreto, -1, C, B},
        Celula{kInvestimento, "S10", "<#VPMT>", "S10:X10", 11, true, kBranco, 0xFF0000, C, B},
        Celula{kInvestimento, "S14", "=S6*S10", "S14:X14", 11, true, kBranco, 0xFF9900, C, B},
        Celula{kInvestimento, "B31", "Observações / comentários", "B31:X31", 10, true, kVerdeEscuro, kFundoObs, C, B},
        Celula{kInvestimento, "B42", "<#OBS_D>", "B42:X43", 9, false, kPreto, kFundoObs, L, T},
        Celula{kInvestimento, "Y45", "Digitado", "Y45:Y46", 7, true, kVerdeEscuro, kFundoObs, R, M},
        Celula{kInvestimento, "Y48", "Calculado", "Y48:Y49", 7, true, kVerdeEscuro, kFundoObs, R, M},
        Celula{kInvestimento, "B51", "<#OBS_H>", "B51:Y52", 9, false, kPreto, kFundoObs, L, T},
        Celula{kInvestimento, "B54", "<#USUARIO>", "B54:X54", 11, true, kPreto, -1, C, B},
        Celula{kSAC, "B2", "<#TITULO>", "B2:X2", 12, true, kBranco, 0x2F5597, C, B},
        Celula{kSAC, "Y4", "A", nullptr, 10, true, kBranco, 0x000000, C, M},
        Celula{kSAC, "S8", "<#VI>", "S8:X8", 11, true, kBranco, 0xCC6600, C, B},
        Celula{kSAC, "B10", "nº", "B10:C10", 9, true, kBranco, 0xFF0000, C, B},
        Celula{kSAC, "T10", "Saldo devedor", "T10:X10", 9, true, kBranco, 0xFF0000, C, B},
        Celula{kSAC, "B11", "<#SAC.Numero>", "B11:C11", 11, false, kPreto, -1, C, B},
        Celula{kSAC, "I11", "+", nullptr, 11, false, kPreto, -1, C, B},
        Celula{kSAC, "N11", "=", nullptr, 11, false, kPreto, -1, C, B},
        Celula{kSAC, "O11", "<#SAC.Valor>", "O11:R11", 11, true, kPreto, -1, R, B},
        Celula{kSAC, "T11", "<#SAC.Saldo_Devedor>", "T11:X11", 11, false, kPreto, -1, R, B},
        Celula{kSAC, "B13", "Totais:", "B13:D13", 11, true, kBranco, 0xFF0000, R, B},
        Celula{kSAC, "E13", "=SUM(E11:H12)", "E13:H13", 11, true, kBranco, 0xFF0000, R, B},
        Celula{kSAC, "N13", "=", nullptr, 11, true, kBranco, 0xFF0000, C, B},
        Celula{kSAC, "O13", "=SUM(O11:R12)", "O13:R13", 11, true, kBranco, 0xFF0000, R, B},
        Celula{kSAC, "A15", "Observações / comentários", "A15:Y15", 10, true, kVerdeEscuro, kFundoObs, C, B},
        Celula{kSAC, "B23", "<#OBS_C>", "B23:Y24", 9, false, kPreto, kFundoObs, L, T},
        Celula{kSAC, "B26", "<#OBS_H>", "B26:Y27", 9, false, kPreto, kFundoObs, L, T}));

TEST(Modelos, SheetSizesAndNamedStyles)
{
    struct Tamanhos {
        const char* modelo;
        std::vector<std::pair<const char*, int>> larguras;  // pixels at 96 dpi
        std::vector<std::pair<int, double>> alturas;  // one-based row, points
    } casos[] = {
        {kFinanciamento, {{"A", 19}, {"B", 23}, {"C", 34}, {"J", 34}, {"K", 50}, {"X", 34}, {"Y", 21}, {"Z", 23}, {"AA", 32}},
         {{1, 1.5}, {2, 15.75}, {3, 4.5}, {4, 15.6}, {13, 4.5}, {15, 3.6}, {16, 15.6}, {20, 15}, {34, 3.6}, {35, 17.45}, {57, 17.45}, {58, 15}}},
        {kInvestimento, {{"A", 19}, {"K", 50}, {"Z", 23}},
         {{11, 4.5}, {13, 3.6}, {14, 15.6}, {32, 3.6}, {33, 17.45}, {50, 3.6}, {52, 17.45}}},
        {kSAC, {{"A", 19}, {"C", 23}, {"D", 25}, {"H", 38}, {"I", 25}, {"N", 25}, {"S", 25}, {"X", 38}, {"Y", 21}},
         {{1, 1.5}, {2, 15.75}, {9, 8.25}, {10, 15}, {16, 5.25}, {17, 14.45}, {18, 16.5}, {21, 16.5}, {23, 15}, {25, 5.25}, {28, 6}}},
    };
    for (const auto& c : casos) {
        const sheet::Workbook wb = carrega(c.modelo);
        ASSERT_EQ(wb.sheets.size(), 1u);
        const sheet::Worksheet& ws = wb.sheet(0);
        EXPECT_EQ(ws.name, "Análise");
        EXPECT_EQ(ws.defaultRowHeight, 15);
        for (const auto& [coluna, largura] : c.larguras)
            EXPECT_EQ(sheet::columnWidthPixels(ws.colWidth(sheet::parseCellName(QString::fromLatin1(coluna) + "1")->col)), largura)
                << c.modelo << " " << coluna;
        for (const auto& [linha, altura] : c.alturas)
            EXPECT_NEAR(ws.rowHeight(linha - 1), altura, 0.005) << c.modelo << " " << linha;
        EXPECT_FALSE(ws.pageSetup.printGridLines);

        for (const auto& [id, nome] : {std::pair{4, "Moeda"}, {5, "Porcentagem"}}) {
            const sheet::NamedStyle* s = wb.builtinStyle(id);
            ASSERT_NE(s, nullptr) << c.modelo << id;
            EXPECT_EQ(s->name, nome);
            EXPECT_EQ(s->format.font.size, 11);
            EXPECT_FALSE(s->format.font.bold);
            EXPECT_EQ(s->format.font.color.rgb, 0x000000u);
            EXPECT_TRUE(s->format.fill.isAuto());
        }
    }
}

TEST(Modelos, EntryMarksTurnDownwardsAndObservationsWrap)
{
    const sheet::Workbook wb = carrega(kFinanciamento);
    const sheet::Worksheet& ws = wb.sheet(0);
    EXPECT_EQ(wb.format(ws.find(34, 24)->format).rotation, 180);  // Y35
    EXPECT_TRUE(wb.format(ws.find(34, 1)->format).wrap);         // B35
}

// The descriptions use theme colours with tints (the file keeps their RGB).
TEST(Modelos, ThemeColoursWithTheirTints)
{
    const sheet::Workbook wb = workbooks::buildTemplateSAC();
    const sheet::Worksheet& ws = wb.sheet(0);
    struct {
        const char* celula;
        bool fundo;
        int tema;
        double tint;
        uint32_t rgb;
    } casos[] = {
        {"B2", true, 4, -0.25, 0x2F5597},
        {"B4", true, 9, -0.25, 0x548235},
        {"A15", true, 9, 0.8, 0xE2F0D9},
        {"A15", false, 9, -0.5, 0x385724},
        {"B4", false, 0, 0, 0xFFFFFF},
    };
    for (int id : {4, 5}) {
        EXPECT_EQ(wb.builtinStyle(id)->format.font.color.theme, 1);
        EXPECT_EQ(wb.builtinStyle(id)->format.font.color.kind, sheet::Color::Kind::Theme);
    }
    for (const auto& c : casos) {
        const sheet::CellRef r = *sheet::parseCellName(QString::fromLatin1(c.celula));
        const sheet::CellFormat& f = wb.format(ws.find(r.row, r.col)->format);
        const sheet::Color& cor = c.fundo ? f.fill : f.font.color;
        EXPECT_EQ(cor.kind, sheet::Color::Kind::Theme) << c.celula;
        EXPECT_EQ(cor.theme, c.tema) << c.celula;
        EXPECT_NEAR(cor.tint, c.tint, 0.001) << c.celula;
        EXPECT_EQ(cor.rgb, c.rgb) << c.celula;
    }
}

TEST(Modelos, CompoundInterestChartsAndPageSetup)
{
    struct {
        const char* modelo;
        sheet::CellRef de, ate;
        const char* categorias;
        const char* valores;
        sheet::Range areaImpressao;
    } casos[] = {
        {kFinanciamento, {16, 0}, {32, 25}, "('Análise'!$B$4,'Análise'!$B$12,'Análise'!$B$14,'Análise'!$B$16)",
         "('Análise'!$S$4,'Análise'!$S$12,'Análise'!$S$14,'Análise'!$S$16)", {0, 0, 59, 24}},
        {kInvestimento, {14, 0}, {30, 26}, "('Análise'!$B$4,'Análise'!$B$10,'Análise'!$B$12,'Análise'!$B$14)",
         "('Análise'!$S$4,'Análise'!$S$10,'Análise'!$S$12,'Análise'!$S$14)", {0, 0, 54, 24}},
    };
    for (const auto& c : casos) {
        const sheet::Workbook wb = carrega(c.modelo);
        const sheet::Worksheet& ws = wb.sheet(0);
        ASSERT_EQ(ws.charts.size(), 1u) << c.modelo;
        const sheet::Chart& ch = ws.charts.front();
        EXPECT_EQ(ch.anchor.from, c.de);
        EXPECT_EQ(ch.anchor.to, c.ate);
        ASSERT_EQ(ch.series.size(), 1u);
        const sheet::ChartSeries& s = ch.series.front();
        EXPECT_EQ(s.categories, QString::fromUtf8(c.categorias));
        EXPECT_EQ(s.values, QString::fromUtf8(c.valores));
        ASSERT_EQ(s.pointFills.size(), 4u);
        const uint32_t cores[] = {0x548235, 0xFF0000, 0x00B0F0, 0xFF9900};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.pointFills[static_cast<size_t>(i)].rgb, cores[i]);
        EXPECT_TRUE(s.dataLabels);
        EXPECT_EQ(s.dataLabelFont.size, 9);
        EXPECT_EQ(s.dataLabelFont.color.rgb, 0x404040u);
        EXPECT_EQ(ch.gapWidth, 107);
        EXPECT_EQ(ch.overlap, -27);
        EXPECT_FALSE(ch.legend);
        EXPECT_TRUE(ch.title.isEmpty());
        EXPECT_FALSE(ch.valueAxis.visible);
        EXPECT_FALSE(ch.valueAxis.majorGridlines);
        EXPECT_FALSE(ch.categoryAxis.tickMarks);
        EXPECT_EQ(ch.categoryAxis.lineColor.rgb, 0xD9D9D9u);
        EXPECT_EQ(ch.categoryAxis.font.size, 8);
        EXPECT_EQ(ch.categoryAxis.font.color.rgb, 0x595959u);
        EXPECT_EQ(ch.blanksAs, sheet::BlanksAs::Gap);
        EXPECT_FALSE(ch.chartAreaBorder);

        const sheet::PageSetup& p = ws.pageSetup;
        EXPECT_EQ(p.paperSize, 9);
        EXPECT_FALSE(p.landscape);
        EXPECT_TRUE(p.fitToPage);
        EXPECT_EQ(p.fitWidth, 1);
        EXPECT_EQ(p.fitHeight, 1);
        EXPECT_DOUBLE_EQ(p.marginLeft, 0.25);
        EXPECT_DOUBLE_EQ(p.marginTop, 0.75);
        EXPECT_DOUBLE_EQ(p.marginHeader, 0.3);
        EXPECT_EQ(p.printArea, c.areaImpressao);
        EXPECT_TRUE(p.header.isEmpty() && p.footer.isEmpty());
        EXPECT_TRUE(ws.conditionalFormats.empty());
    }
}

TEST(Modelos, SacBandConditionalFormatAndFooter)
{
    const sheet::Workbook wb = carrega(kSAC);
    const sheet::Worksheet& ws = wb.sheet(0);
    const sheet::DefinedName* banda = wb.findName("__SAC__X");
    ASSERT_NE(banda, nullptr);
    EXPECT_EQ(banda->refersTo, "'Análise'!$11:$11");
    ASSERT_EQ(ws.conditionalFormats.size(), 1u);
    EXPECT_EQ(ws.conditionalFormats[0].range, *sheet::parseRangeName(u"A11:Y11"));
    EXPECT_EQ(ws.conditionalFormats[0].formula, "MOD($B11,2)=0");
    EXPECT_EQ(wb.format(ws.conditionalFormats[0].format).fill.rgb, 0xFFF2CCu);
    for (const char* m : {"B12:C12", "E12:H12", "J12:M12", "O12:R12", "T12:X12"}) {
        const sheet::Range r = *sheet::parseRangeName(QString::fromLatin1(m));
        ASSERT_NE(ws.mergeAt(r.row1, r.col1), nullptr) << m;
        EXPECT_EQ(*ws.mergeAt(r.row1, r.col1), r);
    }
    EXPECT_TRUE(ws.charts.empty());

    const sheet::PageSetup& p = ws.pageSetup;
    EXPECT_TRUE(p.fitToPage);
    EXPECT_EQ(p.fitWidth, 1);
    EXPECT_EQ(p.fitHeight, 0);
    EXPECT_NEAR(p.marginLeft * 25.4, 6, 0.01);
    EXPECT_NEAR(p.marginTop * 25.4, 19, 0.01);
    EXPECT_NEAR(p.marginFooter * 25.4, 8, 0.01);
    EXPECT_EQ(p.repeatRowFirst, 0);
    EXPECT_EQ(p.repeatRowLast, 2);
    EXPECT_FALSE(p.printArea.has_value());
    EXPECT_EQ(p.footer, "&C&10&B<#USUARIO>&B\n&9&K08-023Gerado pelo Quantivo versão <#VERSAO> - by Veltrin (" +
                            calc::fabricante::Site + ")&R&8Pág. nº &P de &N");
}

TEST(Modelos, GeneratorLineOfTheCompoundInterestTemplates)
{
    for (const auto& [modelo, celula] : {std::pair{kFinanciamento, "B60"}, {kInvestimento, "B55"}}) {
        const sheet::Workbook wb = carrega(modelo);
        const sheet::CellRef r = *sheet::parseCellName(QString::fromLatin1(celula));
        const sheet::Cell* c = wb.sheet(0).find(r.row, r.col);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->value, sheet::Value("Gerado pelo Quantivo versão <#VERSAO> - by Veltrin (" + calc::fabricante::Site + ")"));
        const sheet::CellFormat& f = wb.format(c->format);
        EXPECT_EQ(f.font.size, 7);
        EXPECT_EQ(f.font.color.rgb, 0x00B0F0u);
        EXPECT_EQ(f.hAlign, HAlign::Center);
        EXPECT_EQ(*wb.sheet(0).mergeAt(r.row, r.col), (sheet::Range{r.row, 1, r.row, 23}));
    }
}

// The report stage copies the loaded template as a model instead of saving
// it as XLSX and opening it again: both give the same workbook, since the
// saved copy, opened and saved once more, is the same package byte for byte
// (but for the time of writing).
TEST(Modelos, SavingAndOpeningAgainChangesNothing)
{
    for (const char* membro : {kFinanciamento, kInvestimento, kSAC}) {
        const sheet::Workbook carregado = carrega(membro);
        QString erro;
        const QByteArray salvo = sheet::writeXlsx(carregado, &erro);
        sheet::Workbook reaberto;
        ASSERT_TRUE(sheet::readXlsx(salvo, reaberto, &erro)) << erro.toStdString();
        const QByteArray salvoDeNovo = sheet::writeXlsx(reaberto, &erro);
        sheet::ZipReader a, b;
        ASSERT_TRUE(a.open(salvo, &erro) && b.open(salvoDeNovo, &erro));
        ASSERT_EQ(a.count(), b.count());
        EXPECT_EQ(reaberto.properties, carregado.properties);
        for (int i = 0; i < a.count(); ++i) {
            if (a.name(i) == "docProps/core.xml")
                continue;  // carries the time of writing
            EXPECT_EQ(a.read(i, &erro), b.read(a.name(i), &erro)) << membro << " " << a.name(i).toStdString();
        }
    }
}

} // namespace
