// Moving between screens as a user would, with the side menu hiding itself
// and not.
#include "tela_fixture.h"

#include "app/retangulo.h"
#include "calc/definicoes.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>

using namespace testes;

namespace {

const QColor kBranco(Qt::white);
const QColor kAmarelo(Qt::yellow);

// What makes a screen: the panel in view, the side menu, and the parts of the bottom bar.
struct Tela {
    QWidget* painel; // null: none
    bool menu;
    bool barra;
    bool back, salvar, analise, config, btAnalise;
};

void confere(const app::TpTela& t, const Tela& esperado, const char* onde)
{
    SCOPED_TRACE(onde);
    for (QWidget* p : {t.lay_Price, t.Lay_SAC, t.Lay_Investimento, t.Lay_Analise, t.Lay_Ajuda, t.Lay_Definicoes,
                       t.Lay_Salvar, t.Lay_Recuperar})
        EXPECT_EQ(p->isVisible(), p == esperado.painel) << p->objectName().toStdString();
    EXPECT_EQ(t.Lay_Menu->isVisible(), esperado.menu);
    EXPECT_EQ(t.Lay_Botoes->isVisible(), esperado.barra);
    if (!esperado.barra)
        return;
    EXPECT_EQ(t.btBack->isVisible(), esperado.back);
    EXPECT_EQ(t.ly_Salvar->isVisible(), esperado.salvar);
    EXPECT_EQ(t.ly_Botoes_Analise->isVisible(), esperado.analise);
    EXPECT_EQ(t.ly_Botoes_Config->isVisible(), esperado.config);
    EXPECT_EQ(t.btAnalise->isVisible(), esperado.btAnalise);
}

} // namespace

class Navegacao : public TelaTest, public testing::WithParamInterface<bool> { };

TEST_P(Navegacao, EveryScreenReachedAndLeft)
{
    calc::Ocultar = GetParam();
    app::TpTela& t = abre();
    const bool menu = !calc::Ocultar; // the side menu beside a chosen option
    const Tela inicio{nullptr, true, false};
    confere(t, inicio, "start");

    // Calculator and back.
    clica(t.lbPrice);
    confere(t, {t.lay_Price, menu, true, true, true, false, false, false}, "financing");
    EXPECT_EQ(t.rtPrice->fill(), kAmarelo);
    for (app::Retangulo* r : {t.rtSAC, t.rtInvestimento, t.rtDefinicoes, t.rtInformacoes})
        EXPECT_EQ(r->fill(), kBranco);
    EXPECT_EQ(app::TpTela::Tag(t.lay_Price), 1);
    clica(t.btBack);
    confere(t, inicio, "back to the menu");
    EXPECT_EQ(t.rtPrice->fill(), kBranco);
    EXPECT_EQ(app::TpTela::Tag(t.lay_Price), 0);

    // The settings: no buttons but back until a setting changes.
    clica(t.rtDefinicoes);
    confere(t, {t.Lay_Definicoes, menu, true, true, false, false, false, false}, "settings");
    EXPECT_EQ(t.rtDefinicoes->fill(), kAmarelo);
    EXPECT_TRUE(t.msg_Definicoes->html().isEmpty());
    clica(t.btBack);
    confere(t, inicio, "back from the settings");

    // The information.
    clica(t.imInformacoes);
    confere(t, {t.Lay_Ajuda, menu, true, true, false, false, false, false}, "information");
    EXPECT_EQ(t.rtInformacoes->fill(), kAmarelo);
    clica(t.btBack);
    confere(t, inicio, "back from the information");

    // A calculation with its report, the analysis screen and back twice.
    clica(t.mnPrice);
    calcula_financiamento(t);
    confere(t, {t.lay_Price, menu, true, true, true, false, false, true}, "report made");
    clica(t.btAnalise);
    confere(t, {t.Lay_Analise, menu, true, true, false, true, false, false}, "analysis");
    EXPECT_EQ(app::TpTela::Tag(t.lay_Price), 1);
    clica(t.btBack);
    confere(t, {t.lay_Price, menu, true, true, true, false, false, true}, "back from the analysis");
    // The banner link does what the report button does.
    t.msg_Price->anchorClicked(QStringLiteral("relatorio"));
    confere(t, {t.Lay_Analise, menu, true, true, false, true, false, false}, "analysis from the banner");
    clica(t.btBack);
    clica(t.btBack);
    confere(t, inicio, "menu after two steps back");

    // The save screen, from a calculator whose report button shows: it comes back.
    clica(t.lbPrice);
    calcula_financiamento(t);
    t.Mostra_Tela_Salvar();
    confere(t, {t.Lay_Salvar, menu, true, true, false, false, true, false}, "save");
    EXPECT_TRUE(t.btUndo->isHidden());
    EXPECT_EQ(app::TpTela::Tag(t.Lay_Salvar), 1);
    clica(t.btBack);
    confere(t, {t.lay_Price, menu, true, true, true, false, false, true}, "back from save");
    EXPECT_FALSE(t.btUndo->isHidden());
    EXPECT_EQ(app::TpTela::Tag(t.Lay_Salvar), 0);

    // The list screen, from a calculator without a report: no report button after it.
    clica(t.btBack);
    clica(t.lbSAC);
    t.Mostra_Tela_Recuperar();
    confere(t, {t.Lay_Recuperar, menu, true, true, false, false, true, false}, "list");
    EXPECT_TRUE(t.btApagar->isVisible());
    EXPECT_TRUE(t.btUndo->isHidden());
    clica(t.btBack);
    confere(t, {t.Lay_SAC, menu, true, true, true, false, false, false}, "back from the list");
    clica(t.btBack);
    confere(t, inicio, "menu again");
    EXPECT_TRUE(t.btApagar->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Menu, Navegacao, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Ocultar" : "Mostrar"; });

TEST_F(TelaTest, AnotherOptionReplacesTheScreenInView)
{
    calc::Ocultar = false;
    app::TpTela& t = abre();
    clica(t.lbPrice);
    calcula_financiamento(t);
    clica(t.btAnalise);
    // With the menu beside the analysis, the information replaces it and the
    // preview's buttons stay in the bar.
    clica(t.lbInformacoes);
    confere(t, {t.Lay_Ajuda, true, true, true, false, true, false, false}, "information over the analysis");
    EXPECT_EQ(t.rtInformacoes->fill(), kAmarelo);
    EXPECT_EQ(t.rtPrice->fill(), kBranco);
    clica(t.lbInvestimento);
    confere(t, {t.Lay_Investimento, true, true, true, true, false, false, false}, "investment");
}

TEST_F(TelaTest, BannerLinksDoWhatTheirButtonsDo)
{
    app::TpTela& t = abre();
    clica(t.lbSAC);
    digita(t.edPresente_SAC, QStringLiteral("10000"));
    digita(t.edQtde_SAC, QStringLiteral("24"));
    digita(t.edJuros_SAC, QStringLiteral("2"));
    // A real click on the picture link of the ready banner.
    const QRect link = t.msg_SAC->anchorRect(QStringLiteral("calcular"));
    ASSERT_FALSE(link.isEmpty());
    QTest::mouseClick(t.msg_SAC, Qt::LeftButton, {}, link.center());
    EXPECT_EQ(mostrado(t.lRes_Inicial_SAC), QStringLiteral("R$ 616,67"));

    // Other links are ignored, and case does not matter.
    t.msg_PriceAnchorClick(QStringLiteral("http://example.com"));
    EXPECT_TRUE(t.Lay_SAC->isVisible());
    t.msg_PriceAnchorClick(QStringLiteral("RelaTorio"));
    EXPECT_TRUE(t.Lay_Analise->isVisible());
}

TEST_F(TelaTest, ListButtonOnlyWhenSomethingWasSaved)
{
    app::TpTela& t = abre();
    const QDir pasta(calc::Pasta_Dados);
    const auto cria = [&](const QString& nome) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    for (const QString& nome : pasta.entryList(QDir::Files))
        QFile::remove(pasta.filePath(nome));

    clica(t.lbPrice);
    EXPECT_FALSE(t.btLer->isEnabled());
    cria(QStringLiteral("Casa_PRC.DAT"));
    clica(t.lbPrice);
    EXPECT_TRUE(t.btLer->isEnabled());
    clica(t.lbSAC);
    EXPECT_FALSE(t.btLer->isEnabled());

    // Without named saves only the calculator's own file counts.
    calc::Nomear = false;
    clica(t.lbPrice);
    EXPECT_FALSE(t.btLer->isEnabled());
    cria(QStringLiteral("QUANTIVO_SAC.DAT"));
    clica(t.lbSAC);
    EXPECT_TRUE(t.btLer->isEnabled());
    clica(t.lbInvestimento);
    EXPECT_FALSE(t.btLer->isEnabled());
}

TEST_F(TelaTest, BackWithoutNamedSavesGoesToTheMenu)
{
    app::TpTela& t = abre();
    clica(t.lbInvestimento);
    t.Mostra_Tela_Salvar();
    ASSERT_TRUE(t.Lay_Salvar->isVisible());
    calc::Nomear = false;
    clica(t.btBack);
    confere(t, {nullptr, true, false}, "menu");
}

// The panels meet the content area's edges: the information's background 50
// in from every side, the preview edge to edge, and the calculators centred
// at their own size.
TEST_F(TelaTest, PanelsSitInTheContentAreaWithoutAFrame)
{
    app::TpTela& t = abre();
    QWidget* area = t.Scroll_Tela->viewport();
    const auto em_area = [&](const QWidget* w) { return QRect(w->mapTo(area, QPoint(0, 0)), w->size()); };

    clica(t.imInformacoes);
    EXPECT_EQ(em_area(t.Rectangle11), area->rect().adjusted(50, 50, -50, -50));
    clica(t.btBack);

    clica(t.mnPrice);
    EXPECT_EQ(em_area(t.lay_Price).size(), QSize(335, 330));
    const QPoint desvio = em_area(t.lay_Price).center() - area->rect().center();
    EXPECT_LE(desvio.manhattanLength(), 2) << desvio.x() << "," << desvio.y();
    calcula_financiamento(t);
    clica(t.btAnalise);
    ASSERT_TRUE(t.Lay_Analise->isVisible());
    EXPECT_EQ(em_area(t.Lay_Analise), area->rect());
}
