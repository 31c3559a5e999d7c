// Results over the calculator rows, the number texts, and the hint banners.
#include "tela_fixture.h"

#include "app/retangulo.h"
#include "app/rotulo_resultado.h"
#include "calc/definicoes.h"
#include "calc/fabricante.h"

#include <QHelpEvent>
#include <QToolTip>

using namespace testes;

namespace {

// The banner texts are compared as whole HTML, tags and attributes included.
const QString kOrientacao = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Marque os valores conhecidos com <IMG src=\"Checkbox\" width=\"20\" "
    "height=\"20\">.<BR>Deixe com <IMG src=\"Checkoff\" width=\"20\" height=\"20\"> os que devem ser calculados.</P>");
const QString kPronto = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Após digitar os dados clique em <A href=\"calcular\"><IMG "
    "src=\"Calcular\" width=\"40\" height=\"40\"></A></P>");
const QString kExcesso = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\"><IMG src=\"Alerta\" width=\"40\" height=\"40\">Marque apenas 3 ou 4 "
    "opções</A></P>");
const QString kConcluido = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Clique em <A href=\"relatorio\"><IMG src=\"Relatorio\" width=\"40\" "
    "height=\"40\"></A> para mais informações</P>");

} // namespace

// The settings to apply, the present value, count and rate passed to Coloca_Valores, and the text
// each result label must show.
struct CasoFormato {
    QString moeda;
    int valores, percentuais;
    double pv;
    int n;
    double i;
    QString pv_texto, n_texto, i_texto;
};

class Formatos : public TelaTest, public testing::WithParamInterface<CasoFormato> { };

TEST_P(Formatos, ResultLabelsUseTheSettings)
{
    const CasoFormato c = GetParam();
    // The settings are changed after the window opens and only take effect through
    // Aplica_Definicoes.
    app::TpTela& t = abre();
    calc::Moeda = c.moeda;
    calc::Precisao_Valores = c.valores;
    calc::Precisao_Percentuais = c.percentuais;
    t.Aplica_Definicoes();
    clica(t.lbInvestimento);
    // The first three flags are set and the fourth is not, so the instalment row must stay hidden.
    t.Coloca_Valores(true, true, true, false, false, c.pv, c.n, c.i, 0, 0, 3);
    EXPECT_EQ(mostrado(t.lRes_Presente_Inv), c.pv_texto);
    EXPECT_EQ(mostrado(t.lRes_Qtde_Inv), c.n_texto);
    EXPECT_EQ(mostrado(t.lRes_Juros_Inv), c.i_texto);
    EXPECT_FALSE(t.lRes_Parcela_Inv->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Textos, Formatos,
    testing::Values(CasoFormato{"R$", 2, 3, 1234.56, 24, 2.5, "R$ 1.234,56", "24", "2,500%"},
                    CasoFormato{"R$", 0, 0, 1234.56, 1500, 2.25, "R$ 1.235", "1.500", "2%"},
                    CasoFormato{"R$", 5, 3, 1234.56, 999, 1234.5, "R$ 1.234,56000", "999", "1234,500%"},
                    CasoFormato{"R$", 2, 3, -1234.56, -3, -0.5, "R$ -1.234,56", "-3", "-0,500%"},
                    CasoFormato{"", 2, 3, 1234.56, 0, 0, " 1.234,56", "0", "0,000%"},
                    CasoFormato{"US$", 2, 1, 1e12, 12, 99999, "US$ 1.000.000.000.000,00", "12", "99999,0%"}));

TEST_F(TelaTest, MarkedValueIsNeverCovered)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    marca(t.ckPresente, true);
    t.Coloca_Valores(true, true, false, true, true, 5000, 12, 1, 400, 0, 1);
    // A marked value is written into its label but stays hidden, leaving the user's edit visible.
    EXPECT_FALSE(t.lRes_Presente->isVisible());
    EXPECT_EQ(t.lRes_Presente->text(), QStringLiteral("R$ 5.000,00")); // written all the same
    EXPECT_TRUE(t.edPresente->isVisible());
    EXPECT_EQ(mostrado(t.lRes_Qtde), QStringLiteral("12"));
    // The third flag is false, so the rate is not shown.
    EXPECT_EQ(mostrado(t.lRes_Juros), QStringLiteral("<hidden>"));
    EXPECT_EQ(mostrado(t.lRes_Parcela), QStringLiteral("R$ 400,00"));
    EXPECT_EQ(mostrado(t.lRes_Futuro), QStringLiteral("R$ 0,00"));

    // A result covers its whole row, right-aligned, and lets clicks through to the mark.
    EXPECT_EQ(t.lRes_Parcela->geometry(), t.Rectangle8->rect());
    EXPECT_TRUE(t.lRes_Parcela->alignment() & Qt::AlignRight);
    EXPECT_EQ(t.lRes_Parcela->contentsMargins().right(), 15);
    EXPECT_TRUE(t.lRes_Parcela->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Any input change withdraws the results.
    t.Ano_Price->click();
    for (QLabel* l : {t.lRes_Presente, t.lRes_Qtde, t.lRes_Parcela, t.lRes_Futuro}) {
        EXPECT_FALSE(l->isVisible());
        EXPECT_TRUE(l->text().isEmpty());
    }
    t.Coloca_Valores(true, true, true, true, true, 1, 2, 3, 4, 5, 1);
    digita(t.edPresente, QStringLiteral("9"));
    EXPECT_FALSE(t.lRes_Parcela->isVisible());
}

TEST_F(TelaTest, SacCaptionsNameTheLastInstalment)
{
    app::TpTela& t = abre();
    clica(t.lbSAC);
    EXPECT_FALSE(t.lRes_Inicial_SACp->isVisible());
    // Values are rounded for display: 616.6666 gives 616,67 and 424.9966 gives 425,00. The last
    // caption takes n, 120.
    t.Coloca_Valores(false, false, false, false, false, 0, 120, 0, 616.6666, 424.9966, 2);
    EXPECT_EQ(mostrado(t.lRes_Inicial_SACp), QStringLiteral("1ª parcela:"));
    EXPECT_EQ(mostrado(t.lRes_Inicial_SAC), QStringLiteral("R$ 616,67"));
    EXPECT_EQ(mostrado(t.lRes_Final_SACp), QStringLiteral("120ª parcela:"));
    EXPECT_EQ(mostrado(t.lRes_Final_SAC), QStringLiteral("R$ 425,00"));
    // With a single instalment the last one is the 1ª.
    t.Coloca_Valores(false, false, false, false, false, 0, 1, 0, 1020, 1020, 2);
    EXPECT_EQ(mostrado(t.lRes_Final_SACp), QStringLiteral("1ª parcela:"));

    digita(t.edQtde_SAC, QStringLiteral("5"));
    for (QLabel* l : {t.lRes_Inicial_SACp, t.lRes_Inicial_SAC, t.lRes_Final_SACp, t.lRes_Final_SAC})
        EXPECT_FALSE(l->isVisible());
}

TEST_F(TelaTest, UnknownModeIsAnInternalError)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    // Mode 4 selects no calculation; this gives one error dialog with code E02 and no result.
    t.Coloca_Valores(true, true, true, true, true, 1, 2, 3, 4, 5, 4);
    ASSERT_EQ(dialogos.shown.size(), 1u);
    EXPECT_EQ(dialogos.shown[0].kind, QStringLiteral("error"));
    EXPECT_EQ(
        dialogos.shown[0].text,
        QStringLiteral("A aplicação não conseguiu identificar o que deve ser calculado.\r\nEsse é um erro interno "
                       "da aplicação (entre em contato com o desenvolvedor pelo e-mail ")
            + calc::fabricante::EmailSuporte + QStringLiteral(" e informe o código E02)."));
    EXPECT_FALSE(t.lRes_Presente->isVisible());
    EXPECT_TRUE(t.lRes_Presente->text().isEmpty());
}

TEST_F(TelaTest, BannerFollowsTheCountOfMarks)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    const QColor azul = t.rt_Price->fill();
    // With fewer than three marks the banner shows the guidance text.
    EXPECT_EQ(t.msg_Price->html(), kOrientacao);
    marca(t.ckPresente, true);
    marca(t.ckQtde, true);
    EXPECT_EQ(t.msg_Price->html(), kOrientacao);
    marca(t.ckJuros, true);
    // Three or four marks give the ready text on the panel's own colour.
    EXPECT_EQ(t.msg_Price->html(), kPronto);
    marca(t.ckParcela, true);
    EXPECT_EQ(t.msg_Price->html(), kPronto);
    EXPECT_EQ(t.rt_Price_msg->fill(), azul);

    marca(t.ckFuturo, true);
    // A fifth mark switches to the warning, in bold on red.
    EXPECT_EQ(t.msg_Price->html(), kExcesso);
    EXPECT_TRUE(t.msg_Price->isBold());
    EXPECT_EQ(t.rt_Price_msg->fill(), QColor(0xFF, 0x00, 0x00));

    marca(t.ckQtde, false);
    // Unmarking one mark goes back to four, and the ready text and colour return.
    EXPECT_EQ(t.msg_Price->html(), kPronto);
    EXPECT_FALSE(t.msg_Price->isBold());
    EXPECT_EQ(t.rt_Price_msg->fill(), azul);

    // The done state links only to the report.
    t.Colocar_Mensagem(1);
    EXPECT_EQ(t.msg_Price->html(), kConcluido);
    EXPECT_EQ(t.msg_Price->anchors(), QStringList{QStringLiteral("relatorio")});
}

TEST_F(TelaTest, InvestmentAndSacBanners)
{
    app::TpTela& t = abre();
    clica(t.lbInvestimento);
    const QColor indigo = t.Rt_Investimento->fill();
    for (QCheckBox* ck : {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv})
        marca(ck, true);
    // The investment panel follows the same rule: five marks give the warning on red.
    EXPECT_EQ(t.msg_Investimento->html(), kExcesso);
    EXPECT_EQ(t.rt_Investimento_msg->fill(), QColor(Qt::red));
    // The done state also puts the panel's colour back.
    t.Colocar_Mensagem(1);
    EXPECT_EQ(t.msg_Investimento->html(), kConcluido);
    EXPECT_FALSE(t.msg_Investimento->isBold());
    EXPECT_EQ(t.rt_Investimento_msg->fill(), indigo);

    clica(t.btBack);
    clica(t.lbSAC);
    // The SAC banner starts with the ready text.
    EXPECT_EQ(t.msg_SAC->html(), kPronto);
    t.Colocar_Mensagem(1);
    EXPECT_EQ(t.msg_SAC->html(), kConcluido);
    // Clearing the labels puts the ready text back and hides the report button.
    t.Limpa_Labels();
    EXPECT_EQ(t.msg_SAC->html(), kPronto);
    EXPECT_FALSE(t.btAnalise->isVisible());
}

// A result never covers its row's caption: a value too wide is drawn smaller,
// and past the smallest font elided, with the whole value in the row's tooltip.
TEST_F(TelaTest, WideResultsLeaveTheCaptionsReadable)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    // The first case fits at the normal size, the second only at a smaller font, and the third not
    // even at the smallest.
    struct Caso {
        double valor;
        bool menor;    // drawn in a smaller font
        bool elidido;  // and elided
    } casos[] = {
        {528.71, false, false},
        {390455540841306000000.0, true, false},  // PV 999 999 999 999,99, n 999, 2 %
        {1e40, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // A huge count and rate make every visible row carry a long value, in the financing mode.
        t.Coloca_Valores(false, true, true, true, true, 0, 999999999, 99999.5, c.valor, c.valor, calc::Financiamento);
        for (auto [rotulo, marca] : {std::pair{t.lRes_Futuro, t.ckFuturo}, std::pair{t.lRes_Parcela, t.ckParcela},
                                     std::pair{t.lRes_Qtde, t.ckQtde}, std::pair{t.lRes_Juros, t.ckJuros}}) {
            SCOPED_TRACE(rotulo->objectName().toStdString());
            auto* r = qobject_cast<app::RotuloResultado*>(rotulo);
            ASSERT_TRUE(r);
            ASSERT_TRUE(r->isVisible());
            const app::RotuloResultado::Ajuste a = r->ajuste();
            // The caption's text ends left of where the value may be drawn.
            const int fim_legenda = marca->x() + marca->sizeHint().width();
            // The value's drawing area, in the row's coordinates, starts right of where the
            // caption's text ends.
            EXPECT_GT(a.area.left() + r->x(), fim_legenda);
            // The chosen text fits its area at the chosen font, never below kMenorFonte.
            EXPECT_LE(QFontMetrics(a.fonte).horizontalAdvance(a.texto), a.area.width());
            EXPECT_GE(a.fonte.pixelSize(), app::RotuloResultado::kMenorFonte);
            if (rotulo == t.lRes_Futuro) {
                EXPECT_EQ(a.fonte.pixelSize() < r->font().pixelSize(), c.menor);
                EXPECT_EQ(a.elidido, c.elidido);
                // Only the drawing is shortened; the label keeps the whole formatted value.
                EXPECT_EQ(r->text(), t.Ret_VLR(c.valor));  // the label keeps the whole value
                // Over the value, the row's tooltip tells the whole value when it is elided.
                QToolTip::hideText();
                const QPoint ponto(a.area.right() - 5, a.area.center().y());
                // A help event at a point inside the value area, sent to the row rectangle itself.
                QHelpEvent ajuda(QEvent::ToolTip, ponto, t.Rectangle9->mapToGlobal(ponto));
                QApplication::sendEvent(t.Rectangle9, &ajuda);
                EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.elidido ? r->text() : QString());
            }
        }
    }
}
