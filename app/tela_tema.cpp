// The two looks, light and dark: every colour, picture and text colour of
// the window set to fixed values, so switching back and forth always gives
// the same window.
#include "app/construcao.h"
#include "app/cores.h"
#include "app/tela.h"

#include "calc/definicoes.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/picture_container.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace app {

using construcao::cor_texto;

namespace {

// What differs between the looks; everything else copies one of these.
struct Tema {
    QRgb janela;
    QRgb destaque;        // Cor_Destaque: the chosen menu entry
    QRgb menu;            // Cor_Menu: the other menu entries
    QRgb price, sac, investimento, config, ajuda;
    QRgb definicoes;      // settings entry, when the settings confirmation paints
    QRgb linha_impar;     // Rectangle1: first row of the settings, every odd row
    QRgb linha_par;       // Rectangle2: second row, every even row
    QRgb legenda;         // Label4: captions
    QRgb resultado;       // lRes_Inicial_SACp: result labels
    QRgb menu_texto;      // lbPrice: menu labels
    QRgb menu_borda;      // rtPrice stroke
    QRgb edit_fundo, edit_texto;
    const char* sufixo;   // of the picture names
    const char* logo;
};

constexpr Tema kClaro{cores::Janela, 0xFFFFFF00, cores::Branco, cores::Price, cores::SAC, cores::Investimento,
                      cores::Config, cores::Branco, 0xFFFFFF00, cores::Linha_Impar, cores::Linha_Par, cores::Preto,
                      cores::Navy, cores::Navy, cores::Navy, cores::Branco, cores::Preto, "", "Logo"};
constexpr Tema kEscuro{0xFF464646, 0xFF808080, cores::Preto, 0xFF000080, 0xFF708090, 0xFF8B008B,
                       0xFF8B4513, 0xFF483D8B, 0xFFB0C4DE, 0xFF9B9B0F, 0xFF696969, cores::Branco,
                       0xFFAFEEEE, cores::Branco, 0xFFC0C0C0, cores::Preto, cores::Branco, "_B", "Logo_B"};

// The colour values of the instructions, light and dark; each swap is the
// exact inverse of the other.
const std::pair<QString, QString> kCoresInstrucoes[] = {
    {QStringLiteral("\"#FF0000\""), QStringLiteral("\"#FF00FF\"")},
    {QStringLiteral("\"#000000\""), QStringLiteral("\"#FFFFFF\"")},
    {QStringLiteral("\"#108407\""), QStringLiteral("\"#FFFF00\"")},
};

QColor cor(QRgb argb)
{
    return QColor::fromRgba(argb);
}

QRgb cor_de(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText).rgba();
}

// A caption's colour. Check boxes and radio buttons keep their text role:
// the style draws the tick and the dot in it, on the indicator's white box.
void cor_legenda(QWidget* w, QRgb argb)
{
    if (!qobject_cast<QAbstractButton*>(w)) {
        cor_texto(w, argb);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor(argb));
    w->setPalette(p);
}

QString css(QRgb argb)
{
    return cor(argb).name(QColor::HexRgb).toUpper();
}

// An input's background and text. The spin box's own text sits in an inner
// edit, which the rule reaches too.
void pinta_entrada(QWidget* w, QRgb fundo, QRgb texto)
{
    const char* seletor = qobject_cast<QAbstractSpinBox*>(w) ? "QAbstractSpinBox, QLineEdit"
        : qobject_cast<QPlainTextEdit*>(w)                   ? "QPlainTextEdit"
                                                             : "QLineEdit";
    w->setStyleSheet(QStringLiteral("%1 { background: %2; color: %3; }")
                         .arg(QLatin1String(seletor), css(fundo), css(texto)));
}

} // namespace

void TpTela::Aplica_Tema(int Modo, bool Das_Definicoes)
{
    const Tema& t = Modo == 0 ? kClaro : kEscuro;

    // 1. The look's own values.
    QWidget* area = centralWidget();
    QPalette fundo = area->palette();
    fundo.setColor(QPalette::Window, cor(t.janela));
    area->setPalette(fundo);
    Ret_Config->setFill(cor(t.config));
    Rectangle1->setFill(cor(t.linha_impar));
    Rectangle2->setFill(cor(t.linha_par));
    Ret_SAC->setFill(cor(t.sac));
    rt_Price->setFill(cor(t.price));
    Rt_Investimento->setFill(cor(t.investimento));
    cor_texto(Label4, t.legenda);
    cor_texto(lRes_Inicial_SACp, t.resultado);
    cor_texto(lbPrice, t.menu_texto);

    const std::pair<widgets::ImageButton*, const char*> figuras[] = {
        {imPrice, "Financiamento"}, {imSAC, "Financiamento_SAC"}, {imInvestimento, "Investimento"},
        {imDefinicoes, "Definicoes"}, {imManual, "Manual"},        {imInformacoes, "Informacoes"},
        {btBack, "btBack"},          {btAnalisar, "btAnalisar"},  {btSalvar, "btSalvar"},
        {btLer, "btLer"},            {btLimpar, "btLimpar"},      {btApagar, "btLimpar"},
        {btToFit, "btToFit"},        {btToWidth, "btToWidth"},    {bt100, "bt100"},
        {btZoomIn, "btZoomIn"},      {btZoomOut, "btZoomOut"},    {btPDF, "btPDF"},
        {btXLS, "btXLS"},            {btPrint, "btPrint"},        {btUndo, "btUndo"},
        {btConfirmar, "btConfirmar"}, {btAnalise, "btAnalise"},
    };
    for (const auto& [botao, nome] : figuras)
        botao->setPictureName(QLatin1String(nome) + QLatin1String(t.sufixo));

    Rectangle11->setFill(cor(t.ajuda));
    if (Das_Definicoes)
        rtDefinicoes->setFill(cor(t.definicoes));

    QString instrucoes = lbInstrucoes->text();
    for (const auto& [claro, escuro] : kCoresInstrucoes)
        instrucoes.replace(Modo == 0 ? escuro : claro, Modo == 0 ? claro : escuro, Qt::CaseInsensitive);
    lbInstrucoes->setText(instrucoes);

    calc::Cor_Destaque = t.destaque;
    calc::Cor_Menu = t.menu;
    rtPrice->setStroke(cor(t.menu_borda));
    rtPrice->setFill(cor(calc::Cor_Menu));

    // 2. The menu copies its first entry.
    for (QLabel* l : {lbSAC, lbInvestimento, lbDefinicoes, lbManual, lbInformacoes})
        cor_texto(l, cor_de(lbPrice));
    for (Retangulo* r : {rtSAC, rtInvestimento, rtManual, rtInformacoes}) {
        r->setFill(rtPrice->fill());
        r->setStroke(rtPrice->stroke());
    }
    rtDefinicoes->setStroke(rtPrice->stroke());
    if (!Das_Definicoes)
        rtDefinicoes->setFill(rtPrice->fill());

    // 3. The investment panel's border is its fill.
    Rt_Investimento->setStroke(Rt_Investimento->fill());

    // 4.-8. Rows take the first two rows' fills, captions Label4's colour and
    // results that of the SAC panel's first caption.
    const QColor impar = Rectangle1->fill();
    const QColor par = Rectangle2->fill();
    for (Retangulo* r : {Rectangle3, Rectangle10, Rectangle28, Rectangle16, Rectangle18, Rectangle20, Rectangle5,
                         Rectangle6, Rectangle7, Rectangle22, Rectangle24, Rectangle26, Rectangle21})
        r->setFill(impar);
    for (Retangulo* r : {Rectangle4, Rectangle13, Rectangle17, Rectangle19, Rectangle8, Rectangle9, Rectangle23,
                         Rectangle25, Rectangle27})
        r->setFill(par);

    const QRgb legenda = cor_de(Label4);
    QWidget* const legendas[] = {
        // settings
        Label3, Label5, Label6, df_Maximizada, df_Ocultar_Menu, df_Claro, df_Escuro, df_Nomear, df_Auto,
        // SAC
        lbPresente_SAC, lbPresente_SAC_0, lbQtde_SAC, lbJuros_SAC, Mes_SAC, Ano_SAC,
        // financing
        ckPresente, lbPresente, ckQtde, ckJuros, Mes_Price, Ano_Price, ckParcela, lbParcela, ckFuturo, lbFuturo,
        // investment
        ckPresente_Inv, lbPresente_Inv, ckQtde_Inv, ckJuros_Inv, Ano_Invest, Mes_Invest, ckParcela_Inv,
        lbParcela_Inv, ckFuturo_Inv, lbFuturo_Inv,
        // the save screen's captions sit on its rows
        lbNome, lbComentarios};
    for (QWidget* w : legendas)
        cor_legenda(w, legenda);

    const QRgb resultado = cor_de(lRes_Inicial_SACp);
    for (QLabel* l : {lRes_Inicial_SAC, lRes_Final_SACp, lRes_Final_SAC, lRes_Presente, lRes_Qtde, lRes_Juros,
                      lRes_Parcela, lRes_Futuro, lRes_Presente_Inv, lRes_Qtde_Inv, lRes_Juros_Inv, lbResgate_Periodo,
                      lRes_Parcela_Inv, lRes_Futuro_Inv})
        cor_texto(l, resultado);

    // 9. The edits, the currency symbol, the two spin boxes and the name of a save.
    for (QWidget* w : std::initializer_list<QWidget*>{
             edPresente, edQtde, edJuros, edParcela, edFuturo, edPresente_SAC, edQtde_SAC, edJuros_SAC, edPresente_Inv,
             edQtde_Inv, edJuros_Inv, edParcela_Inv, edFuturo_Inv, df_Moeda, df_Precisao_Valores,
             df_Precisao_Percentuais, sNome})
        pinta_entrada(w, t.edit_fundo, t.edit_texto);

    // 10. The comment editor.
    pinta_entrada(sComentarios, t.edit_fundo, t.edit_texto);

    // The information panel's foot and the logo drawn for its ground; the
    // version under the menu in the menu's text colour.
    rtLogo->setFill(Rectangle11->fill());
    imLogo->setPixmap(widgets::PictureContainer::bannerPictures()->pixmap(QString::fromLatin1(t.logo), QSize(160, 44),
                                                                          devicePixelRatioF()));
    cor_texto(lbVersao, cor_de(lbPrice));

    // 11. The chosen menu entry, marked again in the look's colour.
    const std::pair<const QWidget*, Retangulo*> calculadoras[] = {
        {lay_Price, rtPrice}, {Lay_SAC, rtSAC}, {Lay_Investimento, rtInvestimento}};
    for (const auto& [painel, entrada] : calculadoras)
        if (Tag(painel) > 0)
            entrada->setFill(cor(calc::Cor_Destaque));
    if (Visivel(Lay_Definicoes))
        rtDefinicoes->setFill(cor(calc::Cor_Destaque));
    if (Visivel(Lay_Ajuda))
        rtInformacoes->setFill(cor(calc::Cor_Destaque));

    // 12. The screens of the list: their menu entries as the others (the open
    // one marked), their panels and their own buttons in the look's colours.
    const TemaTela tema{Modo != 0,   Rectangle1->fill().rgba(), Rectangle2->fill().rgba(), t.legenda, t.resultado,
                        t.edit_fundo, t.edit_texto,             QLatin1String(t.sufixo)};
    for (std::size_t i = 0; i < telas_.size(); ++i) {
        TelaBase& tela = *telas_[i];
        const QString nome = tela.Menu().nome;
        Retangulo* entrada = menu_telas_[i];
        entrada->setStroke(rtPrice->stroke());
        entrada->setFill(cor(Tag(tela.Painel()) > 0 ? calc::Cor_Destaque : calc::Cor_Menu));
        if (QLabel* rotulo = entrada->findChild<QLabel*>(QStringLiteral("lb") + nome))
            cor_texto(rotulo, cor_de(lbPrice));
        if (auto* figura = entrada->findChild<widgets::ImageButton*>(QStringLiteral("im") + nome))
            figura->setPictureName(tela.Menu().figura + tema.sufixo);
        for (const BotaoTela& b : tela.Botoes())
            b.botao->setPictureName(b.figura + tema.sufixo);
        tela.Aplica_Tema(tema);
    }
}

} // namespace app
