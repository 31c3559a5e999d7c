// The reports as they print: one page for the compound-interest reports, and
// the SAC schedule of 360 instalments broken into pages with the title rows
// on top of each and the page numbers of the footer right. Expected breaks are
// worked out by hand from the template's sizes: 118.8 characters of columns
// at 1.96 mm (660.0 pt) into 561.26 pt of A4 between 6 mm margins is 85 %.
#include "calc/sac.h"
#include "relatorio_fixture.h"
#include "sheet/render/header_footer.h"
#include "sheet/render/page_renderer.h"

using namespace relatorio_teste;
using sheet::render::Page;
using sheet::render::Strip;

namespace {

QString rodapeDireito(const Page& p, const QString& folha)
{
    sheet::render::HeaderFooterFields f;
    f.page = p.number;
    f.pages = p.count;
    f.sheetName = folha;
    const auto hf = sheet::render::parseHeaderFooter(p.footer, f);
    QString t;
    for (const auto& line : hf.right.lines)
        for (const auto& run : line.runs)
            t += run.text;
    return t;
}

TEST_F(RelatorioTeste, CompoundInterestReportsFitOnePage)
{
    for (uint8_t tipo : {calc::Financiamento, calc::Investimento}) {
        ASSERT_TRUE(e.gera(pedido(tipo, 28, 10000, 24, 2, 528.71, 16084.37, 0.0528711)).ok);
        sheet::render::PageRenderer r;
        r.setWorkbook(&e.wRelatorio_XLS);
        ASSERT_EQ(r.pageCount(), 1) << int(tipo);
        EXPECT_EQ(r.pageLayout(0).pageSize().id(), QPageSize::A4);
        EXPECT_EQ(r.pageLayout(0).orientation(), QPageLayout::Portrait);
        EXPECT_DOUBLE_EQ(r.layout().pages[0].scale, 0.85);
    }
}

TEST_F(RelatorioTeste, Sac360BreaksIntoPagesWithTheTitleRowsOnEach)
{
    calc::Pedido p = pedido(calc::SAC, 28, 350000, 360, 0.9, 0, 0);
    calc::Monta_Tabela_SAC(p, e.tbSAC);
    ASSERT_TRUE(e.gera(p).ok);
    sheet::render::PageRenderer r;
    r.setWorkbook(&e.wRelatorio_XLS);
    const auto& pages = r.layout().pages;
    ASSERT_EQ(pages.size(), 7u);

    // At 85 %, with the footer's band kept at full size, a page holds 869 pt
    // of cells. Page 1: rows 1..10 and 50 instalments (rows 11..60); pages 2
    // to 6: the title rows 1..3 (25.5 pt) and 56 instalments of 15 pt; page 7
    // the last 30, the totals and the observations (to row 385).
    EXPECT_EQ(pages[0].rows, (std::vector<Strip>{{0, 59, 0}}));
    for (int i = 1; i < 6; ++i) {
        const int first = 60 + 56 * (i - 1);
        EXPECT_EQ(pages[static_cast<size_t>(i)].rows, (std::vector<Strip>{{0, 2, 0}, {first, first + 55, 25.5}}))
            << "page " << i + 1;
    }
    EXPECT_EQ(pages[6].rows, (std::vector<Strip>{{0, 2, 0}, {340, 384, 25.5}}));
    EXPECT_EQ(e.texto("B371"), "Totais:");
    for (const Page& pg : pages) {
        EXPECT_DOUBLE_EQ(pg.scale, 0.85);
        EXPECT_EQ(pg.cols, (std::vector<Strip>{{0, 24, 0}}));
    }

    // "Pág. nº x de y" at the right of every footer.
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(rodapeDireito(pages[i], e.folha().name), QStringLiteral("Pág. nº %1 de 7").arg(i + 1));
}

TEST_F(RelatorioTeste, SacOfOneInstalmentIsOnePage)
{
    calc::Pedido p = pedido(calc::SAC, 28, 5000, 1, 1.5, 0, 0);
    calc::Monta_Tabela_SAC(p, e.tbSAC);
    ASSERT_TRUE(e.gera(p).ok);
    sheet::render::PageRenderer r;
    r.setWorkbook(&e.wRelatorio_XLS);
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(rodapeDireito(r.layout().pages[0], e.folha().name), "Pág. nº 1 de 1");
}

} // namespace
