// The light and dark looks: every part of the window in each, the way back
// to the exact light window, and the look of the settings file at start-up.
#include "definicoes_fixture.h"

#include "app/retangulo.h"

#include <QAbstractSpinBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace testes;

namespace {

// The colours of each look, as the program's design gives them.
struct Look {
    // The label gtest gives each instance of the parameterised suite, through the name generator
    // at the suite's instantiation, so results read "Temas/Looks.…/Claro" or "…/Escuro".
    const char* nome;
    // Compared with calc::Modo_Tela after confirming; escolhe clicks df_Claro when it is 0 and
    // df_Escuro for any other value.
    int modo;
    QRgb janela, destaque, menu, price, sac, investimento, config, ajuda, definicoes_confirmadas;
    QRgb impar, par, legenda, resultado, menu_texto, menu_borda, edit_fundo, edit_texto;
    // Appended to every picture name: "" keeps "btBack", "_B" gives "btBack_B".
    const char* sufixo;
    const char* titulo_instrucoes; // colour of "Instruções:"
    // Expected five times in the instructions, while the manufacturer colour below is expected
    // once.
    const char* corpo_instrucoes;
    const char* fabricante_instrucoes;
};

// Positional initialisation, so the values must follow the field order of Look exactly; one value
// moved shifts every colour after it onto the wrong check.
const Look kClaro{"Claro",    0,          0xFFF0FFFF, 0xFFFFFF00, 0xFFFFFFFF, 0xFF4169E1, 0xFF5F9EA0,
                  0xFF4B0082, 0xFFFF4500, 0xFFFFFFFF, 0xFFFFFF00, 0xFFFCFCD6, 0xFFF0F8FF, 0xFF000000,
                  0xFF000080, 0xFF000080, 0xFF000080, 0xFFFFFFFF, 0xFF000000, "",         "#FF0000",
                  "#000000",  "#108407"};
const Look kEscuro{"Escuro",   1,          0xFF464646, 0xFF808080, 0xFF000000, 0xFF000080, 0xFF708090,
                   0xFF8B008B, 0xFF8B4513, 0xFF483D8B, 0xFFB0C4DE, 0xFF9B9B0F, 0xFF696969, 0xFFFFFFFF,
                   0xFFAFEEEE, 0xFFFFFFFF, 0xFFC0C0C0, 0xFF000000, 0xFFFFFFFF, "_B",       "#FF00FF",
                   "#FFFFFF",  "#FFFF00"};

// fromRgba keeps the alpha byte of the table, whereas QColor(QRgb) would force it opaque; every
// table value carries FF, so both sides of each comparison are opaque.
QColor c(QRgb argb)
{
    return QColor::fromRgba(argb);
}

// Reads the palette rather than the drawing, so it checks the colour a label or check box would
// use for its text, even when hidden.
QColor texto_de(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

// What an input shows: the colour inside its frame, and the colour of its text.
QColor fundo_de(QWidget* w)
{
    // Renders the widget and samples four pixels in from the left edge on the middle row, inside
    // the frame and before the text; a 30-pixel-high edit is sampled at (4, 15).
    const QImage img = w->grab().toImage();
    return img.pixelColor(4, img.height() / 2);
}

QColor texto_da_entrada(QWidget* w)
{
    // A spin box paints its digits through its inner QLineEdit, so that child's palette is the one
    // that counts.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        w = s->findChild<QLineEdit*>();
    // Polishing first applies style and style sheet to the palette, which an unshown widget may
    // not yet have had.
    w->ensurePolished();
    return w->palette().color(QPalette::Text);
}

// Only marks the option; the tests click btConfirmar afterwards for the look to take effect.
void escolhe(app::TpTela& t, const Look& look)
{
    clica(look.modo == 0 ? static_cast<QWidget*>(t.df_Claro) : t.df_Escuro);
}

// Everything the looks may touch, control by control.
QMap<QString, QString> retrato(const app::TpTela& t)
{
    // Keyed by object name; unnamed widgets are skipped because they could not be matched between
    // two portraits, and a repeated name keeps only the last widget found.
    QMap<QString, QString> r;
    for (const QWidget* w : t.findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        if (nome.isEmpty())
            continue;
        QStringList partes;
        const QPalette& p = w->palette();
        for (QPalette::ColorRole papel : {QPalette::Window, QPalette::WindowText, QPalette::Text, QPalette::Base,
                                          QPalette::Link})
            partes << p.color(papel).name(QColor::HexArgb);
        partes << w->styleSheet();
        if (auto* ret = qobject_cast<const app::Retangulo*>(w))
            partes << ret->fill().name(QColor::HexArgb) << ret->stroke().name(QColor::HexArgb);
        if (auto* b = qobject_cast<const widgets::ImageButton*>(w))
            partes << b->pictureName();
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            partes << l->text();
            // A label without a pixmap yields a null image and so hashes zero bytes, which still
            // compares equal from one portrait to the next.
            const QImage img = l->pixmap().toImage();
            partes << QString::fromLatin1(QCryptographicHash::hash(
                QByteArrayView(img.constBits(), img.sizeInBytes()), QCryptographicHash::Sha1).toHex());
        }
        r.insert(nome, partes.join(u'|'));
    }
    return r;
}

} // namespace

// Each TEST_P below runs once for kClaro and once for kEscuro.
class Looks : public DefinicoesTest, public testing::WithParamInterface<Look> { };

TEST_P(Looks, ConfirmingPaintsEveryPartOfTheWindow)
{
    const Look& l = GetParam();
    const Look& outro = l.modo == 0 ? kEscuro : kClaro;
    app::TpTela& t = abre();
    clica(t.lbDefinicoes);
    // From the other look, so that every value below was really changed.
    escolhe(t, outro);
    // Confirming the other look first makes it the current one, so the second confirmation has to
    // repaint everything.
    clica(t.btConfirmar);
    escolhe(t, l);
    clica(t.btConfirmar);
    // ASSERT rather than EXPECT: if the mode did not change, every colour check below would only
    // report the same failure again.
    ASSERT_EQ(calc::Modo_Tela, l.modo);

    EXPECT_EQ(t.centralWidget()->palette().color(QPalette::Window), c(l.janela));
    EXPECT_EQ(calc::Cor_Destaque, l.destaque);
    EXPECT_EQ(calc::Cor_Menu, l.menu);
    for (const auto& [ret, cor] : std::initializer_list<std::pair<app::Retangulo*, QRgb>>{
             {t.rt_Price, l.price}, {t.Ret_SAC, l.sac}, {t.Rt_Investimento, l.investimento},
             {t.Ret_Config, l.config}, {t.Rectangle11, l.ajuda}})
        EXPECT_EQ(ret->fill(), c(cor)) << ret->objectName().toStdString();
    // The investment rectangle is the one whose border is expected in its fill colour too.
    EXPECT_EQ(t.Rt_Investimento->stroke(), c(l.investimento));

    // The menu: the settings entry marked, the others in the menu colour.
    for (app::Retangulo* r : {t.rtPrice, t.rtSAC, t.rtInvestimento, t.rtDefinicoes, t.rtManual, t.rtInformacoes}) {
        // The settings screen is open, so its menu entry is the one expected in the highlight
        // colour.
        EXPECT_EQ(r->fill(), c(r == t.rtDefinicoes ? l.destaque : l.menu)) << r->objectName().toStdString();
        EXPECT_EQ(r->stroke(), c(l.menu_borda)) << r->objectName().toStdString();
    }
    for (QLabel* m : {t.lbPrice, t.lbSAC, t.lbInvestimento, t.lbDefinicoes, t.lbManual, t.lbInformacoes})
        EXPECT_EQ(texto_de(m), c(l.menu_texto)) << m->objectName().toStdString();

    // Rows, captions and results of the settings, the three calculators and saving.
    for (app::Retangulo* r : {t.Rectangle1, t.Rectangle3, t.Rectangle10, t.Rectangle28, t.Rectangle16, t.Rectangle18,
                              t.Rectangle20, t.Rectangle5, t.Rectangle6, t.Rectangle7, t.Rectangle22, t.Rectangle24,
                              t.Rectangle26, t.Rectangle21})
        EXPECT_EQ(r->fill(), c(l.impar)) << r->objectName().toStdString();
    for (app::Retangulo* r : {t.Rectangle2, t.Rectangle4, t.Rectangle13, t.Rectangle17, t.Rectangle19, t.Rectangle8,
                              t.Rectangle9, t.Rectangle23, t.Rectangle25, t.Rectangle27})
        EXPECT_EQ(r->fill(), c(l.par)) << r->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{
             t.Label4, t.Label3, t.Label5, t.Label6, t.df_Maximizada, t.df_Ocultar_Menu, t.df_Claro, t.df_Escuro,
             t.df_Nomear, t.df_Auto, t.lbPresente_SAC, t.lbPresente_SAC_0, t.lbQtde_SAC, t.lbJuros_SAC, t.Mes_SAC,
             t.Ano_SAC, t.ckPresente, t.lbPresente, t.ckQtde, t.ckJuros, t.Mes_Price, t.Ano_Price, t.ckParcela,
             t.lbParcela, t.ckFuturo, t.lbFuturo, t.ckPresente_Inv, t.lbPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv,
             t.Ano_Invest, t.Mes_Invest, t.ckParcela_Inv, t.lbParcela_Inv, t.ckFuturo_Inv, t.lbFuturo_Inv, t.lbNome,
             t.lbComentarios})
        EXPECT_EQ(texto_de(w), c(l.legenda)) << w->objectName().toStdString();
    for (QLabel* r : {t.lRes_Inicial_SACp, t.lRes_Inicial_SAC, t.lRes_Final_SACp, t.lRes_Final_SAC, t.lRes_Presente,
                      t.lRes_Qtde, t.lRes_Juros, t.lRes_Parcela, t.lRes_Futuro, t.lRes_Presente_Inv, t.lRes_Qtde_Inv,
                      t.lRes_Juros_Inv, t.lbResgate_Periodo, t.lRes_Parcela_Inv, t.lRes_Futuro_Inv})
        EXPECT_EQ(texto_de(r), c(l.resultado)) << r->objectName().toStdString();

    // Pictures.
    const std::pair<widgets::ImageButton*, const char*> figuras[] = {
        {t.imPrice, "Financiamento"}, {t.imSAC, "Financiamento_SAC"}, {t.imInvestimento, "Investimento"},
        {t.imDefinicoes, "Definicoes"}, {t.imManual, "Manual"}, {t.imInformacoes, "Informacoes"},
        {t.btBack, "btBack"}, {t.btAnalisar, "btAnalisar"}, {t.btSalvar, "btSalvar"}, {t.btLer, "btLer"},
        {t.btLimpar, "btLimpar"}, {t.btApagar, "btLimpar"}, {t.btToFit, "btToFit"}, {t.btToWidth, "btToWidth"},
        {t.bt100, "bt100"}, {t.btZoomIn, "btZoomIn"}, {t.btZoomOut, "btZoomOut"}, {t.btPDF, "btPDF"},
        {t.btXLS, "btXLS"}, {t.btPrint, "btPrint"}, {t.btUndo, "btUndo"}, {t.btConfirmar, "btConfirmar"},
        {t.btAnalise, "btAnalise"}};
    // E.g. btSalvar must be "btSalvar" in the light look and "btSalvar_B" in the dark one;
    // btApagar shares the btLimpar picture.
    for (const auto& [botao, nome] : figuras)
        EXPECT_EQ(botao->pictureName(), QString::fromLatin1(nome) + QString::fromLatin1(l.sufixo))
            << botao->objectName().toStdString();

    // Inputs, as drawn.
    for (QWidget* e : std::initializer_list<QWidget*>{
             t.edPresente, t.edQtde, t.edJuros, t.edParcela, t.edFuturo, t.edPresente_SAC, t.edQtde_SAC,
             t.edJuros_SAC, t.edPresente_Inv, t.edQtde_Inv, t.edJuros_Inv, t.edParcela_Inv, t.edFuturo_Inv,
             t.df_Moeda, t.df_Precisao_Valores, t.df_Precisao_Percentuais, t.sNome, t.sComentarios}) {
        // Both the drawn background and the palette text colour are checked, since a style sheet
        // can override the one without the other.
        EXPECT_EQ(fundo_de(e), c(l.edit_fundo)) << e->objectName().toStdString();
        EXPECT_EQ(texto_da_entrada(e), c(l.edit_texto)) << e->objectName().toStdString();
    }

    // The instructions' colours, every occurrence.
    const QString instrucoes = t.lbInstrucoes->text();
    EXPECT_TRUE(instrucoes.startsWith(
        QStringLiteral("<B><FONT size=\"16\" color=\"%1\">Instruções:").arg(QLatin1String(l.titulo_instrucoes))));
    // Counting exact color="…" attributes makes a missed occurrence fail even when the title
    // already matched.
    EXPECT_EQ(instrucoes.count(QStringLiteral("color=\"%1\"").arg(QLatin1String(l.corpo_instrucoes))), 5);
    EXPECT_EQ(instrucoes.count(QStringLiteral("color=\"%1\"").arg(QLatin1String(l.fabricante_instrucoes))), 1);
    // None of the other look's three colours may remain anywhere in the text, so every replacement
    // was made.
    for (const char* cor : {outro.titulo_instrucoes, outro.corpo_instrucoes, outro.fabricante_instrucoes})
        EXPECT_FALSE(instrucoes.contains(QLatin1String(cor))) << cor;

    // What the looks leave alone: titles, the information header, saving and the list.
    for (QLabel* titulo : {t.Label1, t.Label8, t.Label20, t.Label2, t.Label7, t.Label50, t.Label10})
        EXPECT_EQ(texto_de(titulo), QColor(Qt::white)) << titulo->objectName().toStdString();
    // Plain RGB values, opaque, the same in both looks whatever was confirmed.
    EXPECT_EQ(t.Rectangle12->fill(), QColor(0x00, 0x00, 0x80));
    for (app::Retangulo* r : {t.rtSalvar, t.rtRecuperar, t.Rectangle30, t.Rectangle65})
        EXPECT_EQ(r->fill(), QColor(0x1E, 0x90, 0xFF)) << r->objectName().toStdString();

    // The strips behind the banners take their panel's new fill with the next banner.
    clica(t.lbPrice);
    // The strip behind the banner is checked only after the banner is shown, since it is repainted
    // then; the menu highlight moves from settings to the Price entry.
    EXPECT_EQ(t.rt_Price_msg->fill(), c(l.price));
    EXPECT_EQ(t.rtPrice->fill(), c(l.destaque));
    EXPECT_EQ(t.rtDefinicoes->fill(), c(l.menu));
    clica(t.lbInvestimento);
    EXPECT_EQ(t.rt_Investimento_msg->fill(), c(l.investimento));
}

// The settings confirmed while the information shows (the settings buttons
// stay in the bar): the information entry is marked, the settings entry
// keeps the fill the confirmation gives it.
TEST_P(Looks, ConfirmedFromTheInformationScreen)
{
    const Look& l = GetParam();
    const Look& outro = l.modo == 0 ? kEscuro : kClaro;
    app::TpTela& t = abre();
    clica(t.lbDefinicoes);
    escolhe(t, outro);
    escolhe(t, l);
    ASSERT_TRUE(t.ly_Botoes_Config->isVisible());
    clica(t.lbInformacoes);
    ASSERT_TRUE(t.Lay_Ajuda->isVisible());
    ASSERT_TRUE(t.btConfirmar->isVisible());
    clica(t.btConfirmar);
    EXPECT_EQ(calc::Modo_Tela, l.modo);
    // The marked entry follows the screen on show, not the settings screen that was left.
    EXPECT_EQ(t.rtInformacoes->fill(), c(l.destaque));
    // Here the settings entry takes the separate definicoes_confirmadas colour rather than the
    // menu colour.
    EXPECT_EQ(t.rtDefinicoes->fill(), c(l.definicoes_confirmadas));
    EXPECT_EQ(t.rtPrice->fill(), c(l.menu));
}

// The generator turns each Look into its name, giving the test suffixes "Claro" and "Escuro".
INSTANTIATE_TEST_SUITE_P(Temas, Looks, testing::Values(kClaro, kEscuro),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DefinicoesTest, LightDarkLightGivesBackTheLightWindowExactly)
{
    app::TpTela& t = abre();
    clica(t.lbInformacoes);
    const QString instrucoes = t.lbInstrucoes->text();
    const QMap<QString, QString> claro = retrato(t);
    const QImage tela_clara = t.grab().toImage();

    // Applied directly, bypassing the settings screen, so only the repainting is tested.
    t.Aplica_Tema(1, false);
    const QMap<QString, QString> escuro = retrato(t);
    EXPECT_NE(escuro, claro);
    EXPECT_NE(t.grab().toImage(), tela_clara);

    t.Aplica_Tema(0, false);
    EXPECT_EQ(t.lbInstrucoes->text(), instrucoes);
    const QMap<QString, QString> de_novo = retrato(t);
    // Walks the light keys only; a widget missing afterwards gives an empty value from value() and
    // fails with its name.
    for (auto it = claro.cbegin(); it != claro.cend(); ++it)
        EXPECT_EQ(de_novo.value(it.key()), it.value()) << it.key().toStdString();
    // A pixel-for-pixel comparison of the whole window catches differences the portrait does not
    // record.
    EXPECT_EQ(t.grab().toImage(), tela_clara);

    // And dark twice is dark.
    t.Aplica_Tema(1, false);
    // Applying the dark look a second time must change nothing, so it does not build on its own
    // earlier changes.
    t.Aplica_Tema(1, false);
    EXPECT_EQ(retrato(t), escuro);
}

TEST_F(DefinicoesTest, StartsInTheLookOfTheFile)
{
    // A settings file holding only TELA=1 must open the window in the dark look.
    escreve("TELA=1\r\n");
    app::TpTela& t = abre();
    EXPECT_EQ(t.centralWidget()->palette().color(QPalette::Window), c(kEscuro.janela));
    // At start-up the settings entry is painted like the others.
    for (app::Retangulo* r : {t.rtPrice, t.rtSAC, t.rtInvestimento, t.rtDefinicoes, t.rtManual, t.rtInformacoes})
        EXPECT_EQ(r->fill(), c(kEscuro.menu)) << r->objectName().toStdString();
    EXPECT_EQ(t.btBack->pictureName(), QStringLiteral("btBack_B"));
    // The dark title colour of the instructions, as in kEscuro.
    EXPECT_TRUE(t.lbInstrucoes->text().startsWith(QStringLiteral("<B><FONT size=\"16\" color=\"#FF00FF\">")));
    clica(t.lbDefinicoes);
    // The settings entry takes the highlight only once its screen is opened.
    EXPECT_EQ(t.rtDefinicoes->fill(), c(kEscuro.destaque));
    EXPECT_TRUE(t.df_Escuro->isChecked());

    // A TELA value other than 1, here 2, is expected to open in the light look, with unsuffixed
    // picture names.
    escreve("TELA=2\r\n");
    app::TpTela& clara = abre();
    EXPECT_EQ(clara.centralWidget()->palette().color(QPalette::Window), c(kClaro.janela));
    EXPECT_EQ(clara.btBack->pictureName(), QStringLiteral("btBack"));
}
