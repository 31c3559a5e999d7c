/*
 * Helps decide between paying a price in cash or in instalments. The panel asks for the cash
 * price, the number and value of the instalments, whether the first is paid at purchase, and what
 * the buyer's money earns. Calcula turns these into the plan's monthly and yearly interest, the
 * instalments' value today and a verdict. Monta builds the rows, and Liga_Eventos wires every
 * input so that any change hides the results. resultadosMudaram is emitted whenever results appear
 * or go, and com_resultados_ tells which.
 */
#include "app/painel_avista.h"

#include "app/construcao.h"
#include "app/cores.h"
#include "calc/avista.h"
#include "calc/formatacao.h"
#include "widgets/dialog_service.h"
#include "widgets/money_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace app {

using namespace construcao;
using widgets::MoneyEdit;

namespace {

// The fixed width of the whole panel.
constexpr int kLargura = 450;
// The font size of the captions, the inputs and the verdict.
constexpr int kTexto = 15;
constexpr int kLarguraValor = 112;
constexpr int kLarguraQtde = 60;
constexpr int kLarguraJuros = 76;
constexpr int kLarguraMoeda = 28;
constexpr int kLarguraUnidade = 112; // "mês" and "ano" side by side
constexpr QRgb kFundoClaro = 0xFF008080; // teal
constexpr QRgb kFundoEscuro = 0xFF2F4F4F; // dark slate gray

// Whole cents of a typed amount, half away from zero.
qint64 centavos(double valor)
{
    // llround rounds half away from zero: 0.125 gives 12.5 cents, which is stored as 13.
    return std::llround(valor * 100);
}

QLabel* legenda(const char* nome, const QString& texto, QWidget* parent)
{
    // A black caption at the panel's text size.
    return rotulo(nome, texto, kTexto, cores::Preto, parent);
}

// A result row: its caption at the left and the value over the row, both
// hidden until a calculation shows them.
Linha linha_resultado(const char* nome, QRgb cor, const char* nome_valor, const char* nome_legenda,
                      const QString& texto, QLabel*& valor, QLabel*& caption, QWidget* parent)
{
    // The row's result label comes from linha under nome_valor. The caption becomes a child of the
    // row's background and is set as that result's legend.
    Linha l = linha(nome, cor, nome_valor, parent);
    RotuloResultado* c = rotulo_resultado(nome_legenda, l.fundo);
    c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c->setContentsMargins(0, 0, 0, 0);
    c->setText(texto);
    l.resultado->setLegenda(c);
    l.entradas->addWidget(c);
    l.entradas->addStretch(1);
    // The value is raised above the caption and the stretch, so it draws over the row rather than
    // under them.
    l.resultado->raise();
    valor = l.resultado;
    caption = c;
    return l;
}

} // namespace

PainelAvista::PainelAvista(widgets::DialogService& dialogs, QWidget* parent)
    : QWidget(parent)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Lay_Avista"));
    // Order matters here: Monta creates every widget that Liga_Eventos connects, and the inputs
    // are zeroed and the results hidden only once both have run.
    Monta();
    Liga_Eventos();
    Limpa_Entradas();
    Limpa_Resultados();
}

void PainelAvista::Monta()
{
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    const Painel p = painel("Lay_Avista_Painel", "Ret_Avista", kFundoClaro, kFundoClaro, "lbTitulo_Avista",
                            QStringLiteral("À vista ou parcelado?"), this);
    externo->addWidget(p.layout);
    Ret_Avista = p.fundo;
    lbTitulo_Avista = p.titulo;
    // The fixed width keeps the right-aligned edits of every row in one column however the window
    // is resized.
    setFixedWidth(kLargura);

    // An input row: the caption at the left, the edit and what goes beside
    // it at the right (the rows' layout takes them in).
    const auto entrada_linha = [&](const char* nome, QRgb cor, const char* nome_legenda, const QString& texto,
                                   QLabel*& caption, QWidget* edit, QWidget* companheiro) {
        // Input rows take no result label, hence the null name.
        Linha l = linha(nome, cor, nullptr, p.fundo);
        caption = legenda(nome_legenda, texto, l.fundo);
        l.entradas->addWidget(caption);
        l.entradas->addStretch(1);
        l.entradas->addWidget(edit);
        if (companheiro)
            l.entradas->addWidget(companheiro);
        else // lined up with the money edits
            l.entradas->addSpacing(kLarguraMoeda + l.entradas->spacing());
        return l.fundo;
    };
    const auto valor = [](const char* nome) {
        auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Money);
        ed->setFixedWidth(kLarguraValor);
        return ed;
    };
    const auto moeda = [](const char* nome) {
        QLabel* l = legenda(nome, QStringLiteral("R$"), nullptr);
        l->setFixedWidth(kLarguraMoeda);
        return l;
    };

    // Each input row makes its edit first, then hands it to entrada_linha with its caption and
    // companion.
    edPreco_Avista = valor("edPreco_Avista");
    lbMoedaPreco_Avista = moeda("lbMoedaPreco_Avista");
    rtPreco_Avista = entrada_linha("rtPreco_Avista", cores::Linha_Impar, "lbPreco_Avista",
                                   QStringLiteral("Preço à vista"), lbPreco_Avista, edPreco_Avista,
                                   lbMoedaPreco_Avista);

    edQtde_Avista = cria<MoneyEdit>("edQtde_Avista", MoneyEdit::Kind::Numeric);
    // Three characters cap the count at 999 instalments.
    edQtde_Avista->setMaxLength(3);
    edQtde_Avista->setLengthLimit(3);
    edQtde_Avista->setFixedWidth(kLarguraQtde);
    rtQtde_Avista = entrada_linha("rtQtde_Avista", cores::Linha_Par, "lbQtde_Avista", QStringLiteral("Nº de parcelas"),
                                  lbQtde_Avista, edQtde_Avista, nullptr);

    edParcela_Avista = valor("edParcela_Avista");
    lbMoedaParcela_Avista = moeda("lbMoedaParcela_Avista");
    rtParcela_Avista = entrada_linha("rtParcela_Avista", cores::Linha_Impar, "lbParcela_Avista",
                                     QStringLiteral("Valor de cada parcela"), lbParcela_Avista, edParcela_Avista,
                                     lbMoedaParcela_Avista);

    Linha entrada = linha("rtEntrada_Avista", cores::Linha_Par, nullptr, p.fundo);
    rtEntrada_Avista = entrada.fundo;
    ckEntrada_Avista = cria<QCheckBox>("ckEntrada_Avista",
                                       QStringLiteral("Primeira parcela no ato da compra (1 + n−1)"), entrada.fundo);
    ckEntrada_Avista->setFont(fonte(kTexto));
    cor_texto(ckEntrada_Avista, cores::Preto);
    entrada.entradas->addWidget(ckEntrada_Avista);
    entrada.entradas->addStretch(1);

    edRendimento_Avista = cria<MoneyEdit>("edRendimento_Avista", MoneyEdit::Kind::Rate);
    edRendimento_Avista->setMaxLength(7);
    edRendimento_Avista->setLengthLimit(5);
    edRendimento_Avista->setFixedWidth(kLarguraJuros);
    // The unit's two radio buttons sit in one fixed-width widget, which serves as the yield row's
    // companion.
    lyRendimento_Avista = cria<QWidget>("lyRendimento_Avista");
    lyRendimento_Avista->setFixedWidth(kLarguraUnidade);
    auto* unidade = new QHBoxLayout(lyRendimento_Avista);
    unidade->setContentsMargins(2, 0, 0, 0);
    unidade->setSpacing(6);
    Mes_Avista = cria<QRadioButton>("Mes_Avista", QStringLiteral("mês"), lyRendimento_Avista);
    Ano_Avista = cria<QRadioButton>("Ano_Avista", QStringLiteral("ano"), lyRendimento_Avista);
    pAvista = cria<QButtonGroup>("pAvista", lyRendimento_Avista);
    for (QRadioButton* r : {Mes_Avista, Ano_Avista}) {
        r->setFont(fonte(kTexto));
        cor_texto(r, cores::Preto);
        pAvista->addButton(r);
        unidade->addWidget(r);
    }
    // A monthly yield is the default unit.
    Mes_Avista->setChecked(true);
    rtRendimento_Avista = entrada_linha("rtRendimento_Avista", cores::Linha_Impar, "lbRendimento_Avista",
                                        QStringLiteral("Quanto o seu dinheiro rende"), lbRendimento_Avista,
                                        edRendimento_Avista, lyRendimento_Avista);

    // The result rows keep alternating the stripe colours after the inputs; each caption and value
    // pair is returned through the references.
    const Linha taxa = linha_resultado("rtRes_Taxa_Avista", cores::Linha_Par, "lRes_Taxa_Avista", "lRes_Taxa_Avistap",
                                       QStringLiteral("Juros do parcelamento ao mês:"), lRes_Taxa_Avista,
                                       lRes_Taxa_Avistap, p.fundo);
    rtRes_Taxa_Avista = taxa.fundo;
    const Linha anual = linha_resultado("rtRes_TaxaAno_Avista", cores::Linha_Impar, "lRes_TaxaAno_Avista",
                                        "lRes_TaxaAno_Avistap", QStringLiteral("Juros do parcelamento ao ano:"),
                                        lRes_TaxaAno_Avista, lRes_TaxaAno_Avistap, p.fundo);
    rtRes_TaxaAno_Avista = anual.fundo;
    const Linha hoje = linha_resultado("rtRes_ValorHoje_Avista", cores::Linha_Par, "lRes_ValorHoje_Avista",
                                       "lRes_ValorHoje_Avistap", QStringLiteral("Parcelas em valores de hoje:"),
                                       lRes_ValorHoje_Avista, lRes_ValorHoje_Avistap, p.fundo);
    rtRes_ValorHoje_Avista = hoje.fundo;

    // The order here is the order on screen.
    for (Retangulo* r : {rtPreco_Avista, rtQtde_Avista, rtParcela_Avista, rtEntrada_Avista, rtRendimento_Avista,
                         rtRes_Taxa_Avista, rtRes_TaxaAno_Avista, rtRes_ValorHoje_Avista})
        p.corpo->addWidget(r);

    // The verdict: a sentence or two on the panel's own colour, where the
    // calculators have their banner.
    rtVeredito_Avista = faixa("rtVeredito_Avista", kFundoClaro, 0, p.fundo);
    rtVeredito_Avista->setMinimumHeight(4 * 21);
    auto* v = new QVBoxLayout(rtVeredito_Avista);
    v->setContentsMargins(6, 4, 6, 4);
    lRes_Veredito_Avista = rotulo("lRes_Veredito_Avista", QString(), kTexto, cores::Branco, rtVeredito_Avista);
    lRes_Veredito_Avista->setFont(fonte(kTexto, QFont::DemiBold));
    lRes_Veredito_Avista->setWordWrap(true);
    // Plain text, so no character of a verdict is ever read as markup.
    lRes_Veredito_Avista->setTextFormat(Qt::PlainText);
    lRes_Veredito_Avista->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    v->addWidget(lRes_Veredito_Avista);
    // A stretch of 1 gives the verdict all the height left below the rows.
    p.corpo->addWidget(rtVeredito_Avista, 1);
}

void PainelAvista::Liga_Eventos()
{
    for (MoneyEdit* ed : {edPreco_Avista, edQtde_Avista, edParcela_Avista, edRendimento_Avista}) {
        // Any edit, the check box or the unit clears the results, so what is shown always matches
        // what is typed.
        connect(ed, &QLineEdit::textChanged, this, &PainelAvista::Limpa_Resultados);
    }
    connect(ckEntrada_Avista, &QCheckBox::toggled, this, &PainelAvista::Limpa_Resultados);
    // The two radio buttons share one exclusive group, so choosing either one toggles Mes_Avista,
    // and one connection covers both.
    connect(Mes_Avista, &QRadioButton::toggled, this, &PainelAvista::Limpa_Resultados);
    // Tab runs down the rows in the order they appear on screen.
    setTabOrder(edPreco_Avista, edQtde_Avista);
    setTabOrder(edQtde_Avista, edParcela_Avista);
    setTabOrder(edParcela_Avista, ckEntrada_Avista);
    setTabOrder(ckEntrada_Avista, edRendimento_Avista);
    setTabOrder(edRendimento_Avista, Mes_Avista);
    setTabOrder(Mes_Avista, Ano_Avista);
    // A screen reader names each edit after its row.
    const std::pair<MoneyEdit*, QLabel*> rotulos[] = {{edPreco_Avista, lbPreco_Avista},
                                                      {edQtde_Avista, lbQtde_Avista},
                                                      {edParcela_Avista, lbParcela_Avista},
                                                      {edRendimento_Avista, lbRendimento_Avista}};
    for (const auto& [ed, rotulo] : rotulos)
        ed->setAccessibleName(rotulo->text());
}

void PainelAvista::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches here from the edits (which pass it on whatever they
    // hold, so an empty one is refused too) and the check box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Once accepted, the key stops here instead of reaching the parent window.
        event->accept();
        Calcula();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PainelAvista::Limpa_Entradas()
{
    for (MoneyEdit* ed : {edPreco_Avista, edParcela_Avista, edRendimento_Avista})
        ed->setFloatValue(0.0);
    // The count is an integer edit, so it is zeroed through setIntValue.
    edQtde_Avista->setIntValue(0);
}

void PainelAvista::Limpa_Resultados()
{
    // Captions hide along with their values, so a result row shows only its stripe until Calcula
    // fills it.
    for (QLabel* l : {lRes_Taxa_Avistap, lRes_Taxa_Avista, lRes_TaxaAno_Avistap, lRes_TaxaAno_Avista,
                      lRes_ValorHoje_Avistap, lRes_ValorHoje_Avista, lRes_Veredito_Avista})
        l->hide();
    for (QLabel* l : {lRes_Taxa_Avista, lRes_TaxaAno_Avista, lRes_ValorHoje_Avista, lRes_Veredito_Avista})
        l->clear();
    com_resultados_ = false;
    emit resultadosMudaram();
}

void PainelAvista::Calcula()
{
    // What was typed is read, and shown as read, before anything is computed;
    // a text that is no number keeps the focus with its note.
    for (MoneyEdit* ed : {edPreco_Avista, edQtde_Avista, edParcela_Avista, edRendimento_Avista}) {
        // readText fails on a text that is no number. The loop stops at the first such edit from
        // the top, so later ones are not read.
        if (!ed->readText()) {
            ed->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Old results go before new ones are computed, so a refusal or failure below leaves none
    // shown.
    Limpa_Resultados();
    calc::Entrada_Avista e;
    // Amounts become whole cents; the count stays an integer.
    e.Preco = centavos(edPreco_Avista->floatValue());
    e.Parcelas = edQtde_Avista->intValue();
    e.Parcela = centavos(edParcela_Avista->floatValue());
    e.Entrada = ckEntrada_Avista->isChecked();
    const double rende = edRendimento_Avista->floatValue();
    // A yearly yield is turned into the monthly rate that the calculation takes; a monthly one is
    // used as typed.
    e.Rendimento = Mes_Avista->isChecked() ? rende : calc::Juros_Mensal(rende);

    // Verifica_Avista refuses inputs it cannot work with, giving a message and the field to blame.
    const calc::Recusa recusa = calc::Verifica_Avista(e);
    if (recusa.recusada()) {
        dialogs_.warning(recusa.mensagem);
        // The refused field gets the focus. Any field other than price, count or instalment points
        // to the yield edit.
        MoneyEdit* foco = recusa.foco == calc::Campo::Presente ? edPreco_Avista
            : recusa.foco == calc::Campo::Qtde                 ? edQtde_Avista
            : recusa.foco == calc::Campo::Parcela              ? edParcela_Avista
                                                               : edRendimento_Avista;
        foco->setFocus();
        return;
    }
    // An empty result means no interest rate solves the plan, even though the inputs passed the
    // checks.
    const std::optional<calc::Resultado_Avista> r = calc::Calcula_Avista(e);
    if (!r) {
        dialogs_.warning(QStringLiteral("Verifique os valores digitados: não há uma taxa de juros que leve as parcelas "
                                        "ao preço à vista."));
        return;
    }
    // A plan cheaper than the cash price hides no interest: a negative rate
    // would read as a discount rate nobody charges.
    const bool sem_taxa = r->Taxa < 0;
    lRes_Taxa_Avista->setText(sem_taxa ? QStringLiteral("—") : calc::Ret_PER(r->Taxa));
    lRes_TaxaAno_Avista->setText(sem_taxa ? QStringLiteral("—") : calc::Ret_PER(r->Taxa_Anual));
    // Valor_Hoje is in cents and is shown in Ret_VLR's format.
    lRes_ValorHoje_Avista->setText(calc::Ret_VLR(static_cast<double>(r->Valor_Hoje) / 100));
    // The verdict weighs the result against the monthly yield, whichever unit was typed.
    lRes_Veredito_Avista->setText(calc::Texto_Veredito(*r, e.Rendimento));
    for (QLabel* l : {lRes_Taxa_Avistap, lRes_Taxa_Avista, lRes_TaxaAno_Avistap, lRes_TaxaAno_Avista,
                      lRes_ValorHoje_Avistap, lRes_ValorHoje_Avista, lRes_Veredito_Avista})
        l->show();
    // The state and the signal change together, as in Limpa_Resultados, so listeners read
    // com_resultados_ after each emit.
    com_resultados_ = true;
    emit resultadosMudaram();
}

void PainelAvista::Aplica_Definicoes(const DefinicoesTela& d)
{
    // Only the amounts carry the currency; the count edit stays plain numeric.
    for (QLabel* moeda : {lbMoedaPreco_Avista, lbMoedaParcela_Avista})
        moeda->setText(d.moeda);
    for (MoneyEdit* valor : {edPreco_Avista, edParcela_Avista}) {
        valor->setPrecision(d.precisao_valores);
        valor->setCurrencySymbol(d.moeda);
    }
    // The yield edit takes the percentage precision, not the money one.
    edRendimento_Avista->setPrecision(d.precisao_percentuais);
}

void PainelAvista::Aplica_Tema(bool escuro, const QColor& linha_impar, const QColor& linha_par, QRgb legenda,
                               QRgb resultado, QRgb edit_fundo, QRgb edit_texto)
{
    // The panel, its border and the verdict share one background: teal in the light theme and dark
    // slate gray in the dark one.
    const QColor fundo = QColor::fromRgba(escuro ? kFundoEscuro : kFundoClaro);
    Ret_Avista->setFill(fundo);
    Ret_Avista->setStroke(fundo);
    rtVeredito_Avista->setFill(fundo);
    // The same odd and even split that Monta gives the rows, so the stripes keep alternating after
    // a theme change.
    for (Retangulo* r : {rtPreco_Avista, rtParcela_Avista, rtRendimento_Avista, rtRes_TaxaAno_Avista})
        r->setFill(linha_impar);
    for (Retangulo* r : {rtQtde_Avista, rtEntrada_Avista, rtRes_Taxa_Avista, rtRes_ValorHoje_Avista})
        r->setFill(linha_par);
    for (QLabel* l : {lbPreco_Avista, lbMoedaPreco_Avista, lbQtde_Avista, lbParcela_Avista, lbMoedaParcela_Avista,
                      lbRendimento_Avista})
        cor_texto(l, legenda);
    // The check box and the radio buttons keep their text role: the style
    // draws the tick and the dot in it, on the indicator's white box.
    for (QWidget* w : std::initializer_list<QWidget*>{ckEntrada_Avista, Mes_Avista, Ano_Avista}) {
        QPalette paleta = w->palette();
        paleta.setColor(QPalette::WindowText, QColor::fromRgba(legenda));
        w->setPalette(paleta);
    }
    // Result captions and values share the result colour.
    for (QLabel* l : {lRes_Taxa_Avistap, lRes_Taxa_Avista, lRes_TaxaAno_Avistap, lRes_TaxaAno_Avista,
                      lRes_ValorHoje_Avistap, lRes_ValorHoje_Avista})
        cor_texto(l, resultado);
    // Colours are written as uppercase hex names such as "#FFFFFF", in one style sheet shared by
    // all four edits.
    const QString folha = QStringLiteral("QLineEdit { background: %1; color: %2; }")
                              .arg(QColor::fromRgba(edit_fundo).name().toUpper(),
                                   QColor::fromRgba(edit_texto).name().toUpper());
    for (MoneyEdit* ed : {edPreco_Avista, edQtde_Avista, edParcela_Avista, edRendimento_Avista})
        ed->setStyleSheet(folha);
}

} // namespace app
