// The three calculator panels: financing and investment under compound
// interest (five marked rows each) and the SAC financing (three inputs and
// two result rows).
#include "app/construcao.h"
#include "app/cores.h"
#include "app/tela.h"
#include "widgets/html_banner.h"
#include "widgets/money_edit.h"
#include "widgets/picture_container.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <type_traits>

namespace app {

using namespace construcao;
using widgets::MoneyEdit;

namespace {

// Every calculator panel, the two compound ones and the SAC one, is fixed to this size, so all
// three sit the same way in the middle of the shared grid cell.
constexpr QSize kPainel(335, 330);
constexpr int kTexto = 15;
constexpr int kLarguraValor = 112;
constexpr int kLarguraQtde = 60;
constexpr int kLarguraJuros = 76;
// Rows without an "R$" label add a spacer of this width plus the layout's spacing, so that their
// edits end at the same x as the edits of the money rows.
constexpr int kLarguraMoeda = 28;

// Builds a row's mark: black text at kTexto, no focus, and checked, so on a fresh panel all five
// rows start marked.
QCheckBox* marca(const char* nome, const QString& texto, QWidget* parent)
{
    auto* ck = cria<QCheckBox>(nome, texto, parent);
    ck->setFont(fonte(kTexto));
    cor_texto(ck, cores::Preto);
    // Marks never take the focus from the edits.
    ck->setFocusPolicy(Qt::NoFocus);
    ck->setChecked(true);
    return ck;
}

// Money edit with two decimals and a fixed width, used for PV, PMT and FV and for the SAC amount.
MoneyEdit* edit_valor(const char* nome, QWidget* parent)
{
    auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Money, parent);
    ed->setPrecision(2);
    ed->setFixedWidth(kLarguraValor);
    return ed;
}

// Numeric edit for the number of periods; both MoneyEdit's text cap and its own length limit are
// set to three characters.
MoneyEdit* edit_qtde(const char* nome, QWidget* parent)
{
    auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Numeric, parent);
    ed->setMaxLength(3);
    ed->setLengthLimit(3);
    ed->setFixedWidth(kLarguraQtde);
    return ed;
}

// Rate edit with three decimals; its text cap (7) is set apart from its length limit (5), whereas
// the quantity edit uses one value for both.
MoneyEdit* edit_juros(const char* nome, QWidget* parent)
{
    auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Rate, parent);
    ed->setMaxLength(7);
    ed->setLengthLimit(5);
    ed->setPrecision(3);
    ed->setFixedWidth(kLarguraJuros);
    return ed;
}

// Fixed-width "R$" label that follows a money edit; its width is the one the spacer rows copy.
QLabel* moeda(const char* nome, QWidget* parent)
{
    auto* l = rotulo(nome, QStringLiteral("R$"), kTexto, cores::Preto, parent);
    l->setFixedWidth(kLarguraMoeda);
    return l;
}

// Builds the month/year choice for a rate row: the two radio buttons go into one button group, so
// only one can be checked. The results come back through the reference parameters, which the
// callers bind straight to the window's members. The group's parent is the returned widget, so it
// lives as long as that widget does. The month starts checked.
QWidget* unidade_juros(const char* nome, const char* nome_mes, const char* nome_ano, const char* nome_grupo,
                       QRadioButton*& mes, QRadioButton*& ano, QButtonGroup*& grupo, QWidget* parent)
{
    auto* ly = cria<QWidget>(nome, parent);
    auto* h = new QHBoxLayout(ly);
    h->setContentsMargins(2, 0, 0, 0);
    h->setSpacing(6);
    mes = cria<QRadioButton>(nome_mes, QStringLiteral("mês"), ly);
    ano = cria<QRadioButton>(nome_ano, QStringLiteral("ano"), ly);
    grupo = cria<QButtonGroup>(nome_grupo, ly);
    for (auto* r : {mes, ano}) {
        r->setFont(fonte(kTexto));
        cor_texto(r, cores::Preto);
        grupo->addButton(r);
        h->addWidget(r);
    }
    mes->setChecked(true);
    return ly;
}

// Message banner drawn with the shared banner pictures, at the panels' text size.
widgets::HtmlBanner* banner(const char* nome, QWidget* parent)
{
    auto* b = cria<widgets::HtmlBanner>(nome, widgets::PictureContainer::bannerPictures(), parent);
    b->setFont(fonte(kTexto));
    return b;
}

// A control of the form: its name and the member of the window that holds it.
template <class T> struct Controle {
    // Used as the control's object name.
    const char* nome;
    // Pointer to the window member that receives the created control; monta_compostos writes
    // through it with t.*membro.
    T* TpTela::*membro;
};

// One compound-interest calculator, control by control.
struct Compostos {
    Controle<QWidget> painel;
    Controle<Retangulo> fundo;
    Controle<QLabel> titulo;
    QString texto_titulo;
    // cor fills the panel and its banner strip; borda goes to painel as the second colour (the
    // Investimento calculator passes the same value for both).
    QRgb cor, borda;
    // The five-element arrays are indexed by row in the order PV, n, i, PMT, FV.
    Controle<Retangulo> linhas[5];
    Controle<QCheckBox> marcas[5];
    QString textos[5];
    Controle<MoneyEdit> edits[5];
    Controle<QLabel> resultados[5];
    // Only three entries, since only rows 0, 3 and 4 take an "R$" label.
    Controle<QLabel> moedas[3];
    // A null nome means that row n gets a spacer in place of the label.
    Controle<QLabel> unidade_qtde; // the label beside n, when there is one
    Controle<QWidget> ly_juros;
    Controle<QRadioButton> mes, ano;
    Controle<QButtonGroup> grupo;
    Controle<Retangulo> faixa;
    Controle<widgets::HtmlBanner> banner;
};

// Five rows (PV, n, i, PMT, FV), each a mark, its edit and the edit's
// companion, with the banner strip below them. Returns the calculator's
// table of controls.
Controles_Calculadora monta_compostos(TpTela& t, const Compostos& c, uint8_t tipo)
{
    Controles_Calculadora k;
    k.tipo = tipo;
    // painel returns the outer widget, its background, its title and the vertical body that the
    // rows are stacked into.
    const Painel p = painel(c.painel.nome, c.fundo.nome, c.cor, c.borda, c.titulo.nome, c.texto_titulo, &t);
    // Each chained assignment stores the control both in the window member and in the calculator's
    // table.
    k.painel = t.*c.painel.membro = p.layout;
    k.fundo = t.*c.fundo.membro = p.fundo;
    t.*c.titulo.membro = p.titulo;
    p.layout->setFixedSize(kPainel);
    // Counts the money rows, so that each one takes the next moedas entry: rows 0, 3 and 4 get m =
    // 0, 1 and 2.
    int m = 0;
    for (int i = 0; i < 5; ++i) {
        // Rows alternate colours: rows 0, 2 and 4 use Linha_Impar, and rows 1 and 3 use Linha_Par.
        Linha l = linha(c.linhas[i].nome, i % 2 == 0 ? cores::Linha_Impar : cores::Linha_Par, c.resultados[i].nome,
                        p.fundo);
        t.*c.linhas[i].membro = l.fundo;
        t.*c.resultados[i].membro = l.resultado;
        QCheckBox* ck = t.*c.marcas[i].membro = marca(c.marcas[i].nome, c.textos[i], l.fundo);
        // The result label is handed its row's mark through setLegenda, in the same way as the SAC
        // result rows are given their caption labels.
        l.resultado->setLegenda(ck);
        l.entradas->addWidget(ck);
        // The stretch pushes the edit and its companion to the right edge, with the mark at the
        // left.
        l.entradas->addStretch(1);
        MoneyEdit* ed = nullptr;
        if (i == 1) {
            ed = edit_qtde(c.edits[i].nome, l.fundo);
            l.entradas->addWidget(ed);
            // Only the calculator that supplies unidade_qtde shows "meses" beside n; the other one
            // keeps the column aligned with a spacer.
            if (c.unidade_qtde.nome) {
                QLabel* meses = rotulo(c.unidade_qtde.nome, QStringLiteral("meses"), kTexto, cores::Preto, l.fundo);
                k.companheiros[i] = t.*c.unidade_qtde.membro = meses;
                l.entradas->addWidget(meses);
            } else {
                l.entradas->addSpacing(kLarguraMoeda + l.entradas->spacing());
            }
        } else if (i == 2) {
            ed = edit_juros(c.edits[i].nome, l.fundo);
            l.entradas->addWidget(ed);
            QWidget* unidade = unidade_juros(c.ly_juros.nome, c.mes.nome, c.ano.nome, c.grupo.nome, t.*c.mes.membro,
                                             t.*c.ano.membro, t.*c.grupo.membro, l.fundo);
            // For the rate row the companion is the whole month/year widget, and the table also
            // keeps both radio buttons.
            k.companheiros[i] = t.*c.ly_juros.membro = unidade;
            k.mes = t.*c.mes.membro;
            k.ano = t.*c.ano.membro;
            l.entradas->addWidget(unidade);
        } else {
            ed = edit_valor(c.edits[i].nome, l.fundo);
            l.entradas->addWidget(ed);
            QLabel* simbolo = t.*c.moedas[m].membro = moeda(c.moedas[m].nome, l.fundo);
            k.companheiros[i] = simbolo;
            l.entradas->addWidget(simbolo);
            ++m;
        }
        k.marcas[i] = ck;
        k.edits[i] = t.*c.edits[i].membro = ed;
        k.resultados[i] = l.resultado;
        // rotulos_resultado ends up holding the five result labels in row order.
        k.rotulos_resultado.push_back(l.resultado);
        // The result label is created by linha before the mark and the edit, which would otherwise
        // be stacked above it; raise brings it back to the top.
        l.resultado->raise();
        p.corpo->addWidget(l.fundo);
    }

    // The banner sits in a strip of the panel's colour. Its stretch factor of 1 gives it whatever
    // height the five rows leave free.
    k.faixa_banner = t.*c.faixa.membro = faixa(c.faixa.nome, c.cor, 0, p.fundo);
    auto* v = new QVBoxLayout(k.faixa_banner);
    v->setContentsMargins(4, 2, 4, 2);
    k.banner = t.*c.banner.membro = banner(c.banner.nome, k.faixa_banner);
    v->addWidget(k.banner);
    p.corpo->addWidget(k.faixa_banner, 1);
    return k;
}

} // namespace

// Builds a Controle from a member name: the name becomes the string, which is later used as the
// object name, and T is the member's pointee type. This keeps every object name equal to its
// member's name.
#define CONTROLE(nome)                                                                                                 \
    Controle<std::remove_pointer_t<decltype(TpTela::nome)>>                                                            \
    {                                                                                                                  \
#nome, &TpTela::nome                                                                                           \
    }

void TpTela::Monta_Price()
{
    // The table slot is the calculator kind minus one. The {nullptr, nullptr} entry leaves row n
    // without a "meses" label, so that row gets a spacer.
    calculadoras_[calc::Financiamento - 1] = monta_compostos(
        *this,
        Compostos{CONTROLE(lay_Price),
                  CONTROLE(rt_Price),
                  CONTROLE(Label1),
                  QStringLiteral("Financiamento (juros compostos)"),
                  cores::Price,
                  cores::Price_Borda,
                  {CONTROLE(Rectangle5), CONTROLE(Rectangle6), CONTROLE(Rectangle7), CONTROLE(Rectangle8),
                   CONTROLE(Rectangle9)},
                  {CONTROLE(ckPresente), CONTROLE(ckQtde), CONTROLE(ckJuros), CONTROLE(ckParcela), CONTROLE(ckFuturo)},
                  {QStringLiteral("Valor a financiar"), QStringLiteral("Nº de parcelas"),
                   QStringLiteral("Taxa de juros"), QStringLiteral("Valor da parcela"), QStringLiteral("Valor futuro")},
                  {CONTROLE(edPresente), CONTROLE(edQtde), CONTROLE(edJuros), CONTROLE(edParcela), CONTROLE(edFuturo)},
                  {CONTROLE(lRes_Presente), CONTROLE(lRes_Qtde), CONTROLE(lRes_Juros), CONTROLE(lRes_Parcela),
                   CONTROLE(lRes_Futuro)},
                  {CONTROLE(lbPresente), CONTROLE(lbParcela), CONTROLE(lbFuturo)},
                  {nullptr, nullptr},
                  CONTROLE(lyJuros_Price),
                  CONTROLE(Mes_Price),
                  CONTROLE(Ano_Price),
                  CONTROLE(pPrice),
                  CONTROLE(rt_Price_msg),
                  CONTROLE(msg_Price)},
        calc::Financiamento);
}

void TpTela::Monta_Investimento()
{
    // Unlike the financing panel, this one passes lbResgate_Periodo, so its row n shows "meses"
    // beside the edit.
    calculadoras_[calc::Investimento - 1] = monta_compostos(
        *this,
        Compostos{CONTROLE(Lay_Investimento),
                  CONTROLE(Rt_Investimento),
                  CONTROLE(Label20),
                  QStringLiteral("Investimento (juros compostos)"),
                  cores::Investimento,
                  cores::Investimento,
                  {CONTROLE(Rectangle22), CONTROLE(Rectangle23), CONTROLE(Rectangle24), CONTROLE(Rectangle25),
                   CONTROLE(Rectangle26)},
                  {CONTROLE(ckPresente_Inv), CONTROLE(ckQtde_Inv), CONTROLE(ckJuros_Inv), CONTROLE(ckParcela_Inv),
                   CONTROLE(ckFuturo_Inv)},
                  {QStringLiteral("Investimento inicial"), QStringLiteral("Período para resgate"),
                   QStringLiteral("Taxa de juros"), QStringLiteral("Valor da parcela"), QStringLiteral("Valor futuro")},
                  {CONTROLE(edPresente_Inv), CONTROLE(edQtde_Inv), CONTROLE(edJuros_Inv), CONTROLE(edParcela_Inv),
                   CONTROLE(edFuturo_Inv)},
                  {CONTROLE(lRes_Presente_Inv), CONTROLE(lRes_Qtde_Inv), CONTROLE(lRes_Juros_Inv),
                   CONTROLE(lRes_Parcela_Inv), CONTROLE(lRes_Futuro_Inv)},
                  {CONTROLE(lbPresente_Inv), CONTROLE(lbParcela_Inv), CONTROLE(lbFuturo_Inv)},
                  CONTROLE(lbResgate_Periodo),
                  CONTROLE(lyJuros_Inv),
                  CONTROLE(Mes_Invest),
                  CONTROLE(Ano_Invest),
                  CONTROLE(pINV),
                  CONTROLE(rt_Investimento_msg),
                  CONTROLE(msg_Investimento)},
        calc::Investimento);
}

#undef CONTROLE

// The SAC panel is built by hand: three input rows with plain labels in place of marks, then two
// result rows, each a caption plus a value.
void TpTela::Monta_SAC()
{
    Painel p = painel("Lay_SAC", "Ret_SAC", cores::SAC, cores::SAC, "Label8",
                      QStringLiteral("Financiamento (tabela SAC)"), this);
    Lay_SAC = p.layout;
    Ret_SAC = p.fundo;
    Label8 = p.titulo;
    Lay_SAC->setFixedSize(kPainel);

    // The input rows pass no result name, and the code never uses their resultado.
    Linha pv = linha("Rectangle16", cores::Linha_Impar, nullptr, p.fundo);
    Rectangle16 = pv.fundo;
    lbPresente_SAC_0 = rotulo("lbPresente_SAC_0", QStringLiteral("Valor a financiar"), kTexto, cores::Preto, pv.fundo);
    edPresente_SAC = edit_valor("edPresente_SAC", pv.fundo);
    lbPresente_SAC = moeda("lbPresente_SAC", pv.fundo);
    pv.entradas->addWidget(lbPresente_SAC_0);
    pv.entradas->addStretch(1);
    pv.entradas->addWidget(edPresente_SAC);
    pv.entradas->addWidget(lbPresente_SAC);

    Linha n = linha("Rectangle17", cores::Linha_Par, nullptr, p.fundo);
    Rectangle17 = n.fundo;
    lbQtde_SAC = rotulo("lbQtde_SAC", QStringLiteral("Nº de parcelas"), kTexto, cores::Preto, n.fundo);
    edQtde_SAC = edit_qtde("edQtde_SAC", n.fundo);
    n.entradas->addWidget(lbQtde_SAC);
    n.entradas->addStretch(1);
    n.entradas->addWidget(edQtde_SAC);
    // The same spacer as in the compound rows, so that edQtde_SAC lines up with edPresente_SAC.
    n.entradas->addSpacing(kLarguraMoeda + n.entradas->spacing());

    Linha i = linha("Rectangle18", cores::Linha_Impar, nullptr, p.fundo);
    Rectangle18 = i.fundo;
    lbJuros_SAC = rotulo("lbJuros_SAC", QStringLiteral("Taxa de juros"), kTexto, cores::Preto, i.fundo);
    edJuros_SAC = edit_juros("edJuros_SAC", i.fundo);
    lyJuros_SAC = unidade_juros("lyJuros_SAC", "Mes_SAC", "Ano_SAC", "pSAC", Mes_SAC, Ano_SAC, pSAC, i.fundo);
    i.entradas->addWidget(lbJuros_SAC);
    i.entradas->addStretch(1);
    i.entradas->addWidget(edJuros_SAC);
    i.entradas->addWidget(lyJuros_SAC);

    // The two result rows: a caption at the left and the value over the row.
    Linha inicial = linha("Rectangle19", cores::Linha_Par, "lRes_Inicial_SAC", p.fundo);
    Rectangle19 = inicial.fundo;
    lRes_Inicial_SAC = inicial.resultado;
    lRes_Inicial_SACp = rotulo_resultado("lRes_Inicial_SACp", inicial.fundo);
    lRes_Inicial_SACp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lRes_Inicial_SACp->setContentsMargins(0, 0, 0, 0);
    lRes_Inicial_SACp->setText(QStringLiteral("Primeira parcela:"));
    // The caption is handed to the result label in the same way the compound rows hand over their
    // marks.
    inicial.resultado->setLegenda(lRes_Inicial_SACp);
    inicial.entradas->addWidget(lRes_Inicial_SACp);
    inicial.entradas->addStretch(1);

    Linha final_ = linha("Rectangle20", cores::Linha_Impar, "lRes_Final_SAC", p.fundo);
    Rectangle20 = final_.fundo;
    lRes_Final_SAC = final_.resultado;
    lRes_Final_SACp = rotulo_resultado("lRes_Final_SACp", final_.fundo);
    lRes_Final_SACp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lRes_Final_SACp->setContentsMargins(0, 0, 0, 0);
    lRes_Final_SACp->setText(QStringLiteral("Última parcela:"));
    final_.resultado->setLegenda(lRes_Final_SACp);
    final_.entradas->addWidget(lRes_Final_SACp);
    final_.entradas->addStretch(1);

    // The rows are added to the body only once all five exist; the order of this list is the
    // top-to-bottom order.
    for (Retangulo* r : {Rectangle16, Rectangle17, Rectangle18, Rectangle19, Rectangle20})
        p.corpo->addWidget(r);
    // Both value labels are raised over the captions and rows created after them.
    lRes_Inicial_SAC->raise();
    lRes_Final_SAC->raise();

    // The banner goes straight into the body with no coloured strip, unlike in the compound
    // panels.
    msg_SAC = banner("msg_SAC", p.fundo);
    p.corpo->addWidget(msg_SAC, 1);

    // Filled by reference in the SAC slot. Slots 3 and 4 stay null because SAC has no PMT or FV
    // inputs, no marks are stored, and rotulos_resultado holds four labels: the caption, then the
    // value, for each of the two rows.
    Controles_Calculadora& k = calculadoras_[calc::SAC - 1];
    k.tipo = calc::SAC;
    k.painel = Lay_SAC;
    k.fundo = Ret_SAC;
    k.edits = {edPresente_SAC, edQtde_SAC, edJuros_SAC, nullptr, nullptr};
    k.companheiros = {lbPresente_SAC, nullptr, lyJuros_SAC, nullptr, nullptr};
    k.rotulos_resultado = {lRes_Inicial_SACp, lRes_Inicial_SAC, lRes_Final_SACp, lRes_Final_SAC};
    k.mes = Mes_SAC;
    k.ano = Ano_SAC;
    k.banner = msg_SAC;
}

} // namespace app
