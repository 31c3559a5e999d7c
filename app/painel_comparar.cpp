/*
 * Builds the Price × SAC comparison panel. The top part holds a column of inputs (amount,
 * instalment count, rate with its month/year unit, the two dates, the extra-payment box, the
 * contract costs), a summary table, a sentence, warnings and a chart. A splitter puts the
 * schedules' table under it. Callers read the inputs through Le_Entradas, Le_Custos, Le_Datas and
 * the extra-payment forwards, and hand a finished calc::Comparacao to Mostra. The panel owns that
 * result in comparacao_, and the chart and the table model are pointed at it. Typed changes call
 * Limpa_Resultados, which emits resultadosMudaram; cost boxes and the extras box emit
 * extrasMudaram; Enter emits calcular.
 */
#include "app/painel_comparar.h"

#include "app/estilo_telas.h"
#include "app/caixa_extras.h"
#include "app/cores.h"
#include "app/grafico_comparacao.h"
#include "app/modelo_comparacao.h"
#include "calc/formatacao.h"
#include "calc/validacao.h"
#include "widgets/money_edit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QSplitter>
#include <QScrollArea>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace app {

using namespace construcao;
using widgets::MoneyEdit;

namespace {

// Size passed to fonte for the captions and edits of the inputs column; kTextoCustos is the
// smaller size used throughout the costs grid.
constexpr int kTexto = 15;
constexpr int kTextoCustos = 13;
// Fixed width shared by every input row and the extras box, so the whole column lines up at one
// width.
constexpr int kLarguraEntradas = 330;
// Fixed height of each schedule row. It also sizes the table's minimum height, and row 0 takes
// twice this height when Mostra spans it.
constexpr int kAlturaLinhaTabela = 24;
// Rows of the schedules in view without scrolling the window.
constexpr int kLinhasVisiveis = 10;

// A radio button in the inputs' font, added to the group. QButtonGroup is exclusive by default, so
// only one button of the group is checked at a time.
QRadioButton* opcao(const char* nome, const QString& texto, QButtonGroup* grupo, QWidget* parent)
{
    auto* r = cria<QRadioButton>(nome, texto, parent);
    r->setFont(fonte(kTexto));
    grupo->addButton(r);
    return r;
}

// A caption's colour. Radio buttons keep their text role: the style draws
// their dot in it, on the indicator's white circle.
void cor_rotulo(QWidget* w, QRgb cor)
{
    // Check boxes are QAbstractButtons as well, so they take the palette path below, as radio
    // buttons do.
    if (!qobject_cast<QAbstractButton*>(w)) {
        cor_texto(w, cor);
        return;
    }
    // Only WindowText changes here; the palette's Text role keeps the value the style draws the
    // dot with.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(cor));
    w->setPalette(p);
}

// Width of each of the summary's two columns (Price, SAC) and height of its rows; Ajusta_Resumo
// sizes the table from both.
constexpr int kLarguraResumo = 108;
constexpr int kAlturaLinhaResumo = 21;

// A row of inputs in the inputs' column.
Linha linha_entrada(const char* nome, QRgb cor, QWidget* pai, QVBoxLayout* coluna)
{
    Linha l = construcao::linha(nome, cor, nullptr, pai);
    // The row's background gets the column's fixed width before it joins the column.
    l.fundo->setFixedWidth(kLarguraEntradas);
    coluna->addWidget(l.fundo);
    return l;
}

// An edit of a whole number of up to three digits (months).
MoneyEdit* edit_meses(const char* nome, int largura, QWidget* pai)
{
    // Numeric edit limited to three characters, so the largest count it can hold is 999.
    auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Numeric, pai);
    ed->setMaxLength(3);
    ed->setLengthLimit(3);
    ed->setFixedWidth(largura);
    ed->setFont(fonte(kTexto));
    return ed;
}

// The summary shows all its rows and captions, with no scroll bar.
void Ajusta_Resumo(QTableWidget* t)
{
    // Height = header + rows × 21 + both frames. For example, a 25 px header, six rows and a 1 px
    // frame give 25 + 126 + 2 = 153. The width is the captions' header (fixed in Monta_Resumo)
    // plus two 108 px columns plus both frames, so no scroll bar is ever needed.
    t->setFixedHeight(t->horizontalHeader()->sizeHint().height() + t->rowCount() * kAlturaLinhaResumo +
                      2 * t->frameWidth());
    t->setFixedWidth(t->verticalHeader()->width() + 2 * kLarguraResumo + 2 * t->frameWidth());
}

void pinta_entrada(QWidget* w, QRgb fundo, QRgb texto)
{
    // The selector restricts the rule to QLineEdit, and QColor::name() gives #rrggbb, so any alpha
    // in the theme's colours is dropped.
    w->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }")
                         .arg(QColor::fromRgba(fundo).name(), QColor::fromRgba(texto).name()));
}

// The caption over the schedules, which names the currency of their amounts.
QString Texto_Tabela(const QString& moeda)
{
    return QStringLiteral("Cronogramas (valores em %1)").arg(moeda);
}

} // namespace

// The build order matters. Each Monta_* creates the widgets the later steps use: the edits
// connected below, lbComparacao_Cmp and lbAvisos_Cmp placed at the end of this layout, and the
// tables and chart that Limpa_Resultados touches at the end.
PainelComparar::PainelComparar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Lay_Comparar"));
    Anel_Foco(this);
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(6, 6, 6, 6);
    Ret_Comparar = cria<Retangulo>("Ret_Comparar", this, QColor::fromRgba(cores::Comparar),
                                   QColor::fromRgba(cores::Comparar), 12);
    externo->addWidget(Ret_Comparar);
    auto* corpo = new QVBoxLayout(Ret_Comparar);
    corpo->setContentsMargins(6, 4, 6, 6);
    corpo->setSpacing(5);

    lbTitulo_Cmp = rotulo("lbTitulo_Cmp", QStringLiteral("Comparar Price × SAC"), 18, cores::Branco, Ret_Comparar);
    lbTitulo_Cmp->setFont(fonte(18, QFont::DemiBold));
    lbTitulo_Cmp->setAlignment(Qt::AlignCenter);
    corpo->addWidget(lbTitulo_Cmp);

    // Inputs | summary and sentence | chart, over the schedules.
    auto* topo = new QHBoxLayout;
    topo->setSpacing(8);
    auto* entradas = new QVBoxLayout;
    entradas->setSpacing(4);
    // The dates are set here, before Monta_Extras has created caixa_; Atualiza_Vencimentos_Extras
    // checks caixa_ for this reason.
    Monta_Entradas(entradas);
    Monta_Datas(entradas);
    Monta_Extras(entradas);
    entradas->addStretch(1);
    // The summary beside the costs over the chart, the sentence under both.
    auto* resultados = new QVBoxLayout;
    resultados->setSpacing(4);
    auto* lado = new QHBoxLayout;
    lado->setSpacing(8);
    auto* resumo = new QVBoxLayout;
    resumo->setSpacing(4);
    Monta_Resumo(resumo);
    auto* direita = new QVBoxLayout;
    direita->setSpacing(4);
    Monta_Custos(direita);
    // The chart takes the spare height of the right-hand column; the costs grid keeps its natural
    // height.
    direita->addWidget(Monta_Grafico(), 1);
    lado->addLayout(resumo);
    lado->addLayout(direita, 1);
    resultados->addLayout(lado, 1);
    resultados->addWidget(lbComparacao_Cmp);
    resultados->addWidget(lbAvisos_Cmp);
    topo->addLayout(entradas);
    topo->addLayout(resultados, 1);

    // The inputs and results over the schedules. At 1366 × 768 the schedules
    // keep room for ten rows, and the part above scrolls on its own (it
    // follows the focus); the handle between them moves the line.
    spComparar_Cmp = cria<QSplitter>("spComparar_Cmp", Ret_Comparar);
    spComparar_Cmp->setOrientation(Qt::Vertical);
    spComparar_Cmp->setChildrenCollapsible(false);
    spComparar_Cmp->setHandleWidth(7);
    // The top part scrolls vertically only; its content widget resizes with it, and the area
    // itself never takes the focus.
    scTopo_Cmp = cria<QScrollArea>("scTopo_Cmp", spComparar_Cmp);
    scTopo_Cmp->setWidgetResizable(true);
    scTopo_Cmp->setFrameShape(QFrame::NoFrame);
    scTopo_Cmp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scTopo_Cmp->setFocusPolicy(Qt::NoFocus);
    // Created without a parent; setWidget below reparents it to the scroll area, which then owns
    // it.
    auto* conteudo = cria<QWidget>("scTopo_Cmp_Conteudo");
    auto* acima = new QVBoxLayout(conteudo);
    acima->setContentsMargins(0, 0, 4, 0);
    acima->setSpacing(4);
    acima->addLayout(topo);
    // The rounding note sits under the inputs and results, inside the scrolled part.
    lbNota_Cmp = rotulo("lbNota_Cmp", calc::Nota_Arredondamento(), 12, cores::Branco, conteudo);
    lbNota_Cmp->setWordWrap(true);
    acima->addWidget(lbNota_Cmp);
    acima->addStretch(1);
    scTopo_Cmp->setWidget(conteudo);
    spComparar_Cmp->addWidget(scTopo_Cmp);

    auto* abaixo = cria<QWidget>("Cronogramas_Cmp", spComparar_Cmp);
    auto* cronogramas = new QVBoxLayout(abaixo);
    cronogramas->setContentsMargins(0, 0, 0, 0);
    cronogramas->setSpacing(2);
    // Starts with the currency held in moeda_; Aplica_Definicoes rewrites the caption when the
    // currency changes.
    lbTabela_Cmp = rotulo("lbTabela_Cmp", Texto_Tabela(moeda_), 13, cores::Branco, abaixo);
    lbTabela_Cmp->setFont(fonte(13, QFont::DemiBold));
    cronogramas->addWidget(lbTabela_Cmp);

    // The amounts without the currency, which the caption names: twelve
    // columns of money fit the width.
    Modelo_Cmp = new ModeloComparacao([](double v) { return calc::Ret_Valor_Sem_Moeda(v); }, this);
    tbTabela_Cmp = cria<QTableView>("tbTabela_Cmp", abaixo);
    tbTabela_Cmp->setModel(Modelo_Cmp);
    tbTabela_Cmp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbTabela_Cmp->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbTabela_Cmp->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Always there, so the columns keep their widths whatever the schedule.
    tbTabela_Cmp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tbTabela_Cmp->verticalHeader()->hide();
    // Fixed row heights make the minimum height below exact: kLinhasVisiveis rows of
    // kAlturaLinhaTabela each.
    tbTabela_Cmp->verticalHeader()->setDefaultSectionSize(kAlturaLinhaTabela);
    tbTabela_Cmp->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* colunas = tbTabela_Cmp->horizontalHeader();
    // Every column stretches to share the width, except column 0 (44 px) and column 1 (88 px),
    // which stay fixed.
    colunas->setSectionResizeMode(QHeaderView::Stretch);
    colunas->setSectionResizeMode(0, QHeaderView::Fixed);
    colunas->resizeSection(0, 44);
    colunas->setSectionResizeMode(1, QHeaderView::Fixed);
    colunas->resizeSection(1, 88);
    colunas->setDefaultAlignment(Qt::AlignCenter);
    tbTabela_Cmp->setFont(fonte(13));
    colunas->setFont(fonte(12, QFont::DemiBold));
    // Room for the three lines of "Saldo\ndevedor\nPrice" and ten rows.
    const int cabecalho = 3 * QFontMetrics(colunas->font()).height() + 8;
    colunas->setFixedHeight(cabecalho);
    // Minimum height = header + 10 × 24 + both frames. With a 15 px font line the header is 53, so
    // the table asks for 53 + 240 + 2 = 295 px.
    tbTabela_Cmp->setMinimumHeight(cabecalho + kLinhasVisiveis * kAlturaLinhaTabela + 2 * tbTabela_Cmp->frameWidth());
    cronogramas->addWidget(tbTabela_Cmp, 1);
    spComparar_Cmp->addWidget(abaixo);
    // Extra window height goes to the top part. The schedules stay at their minimum until the
    // splitter's handle is moved.
    spComparar_Cmp->setStretchFactor(0, 1);
    spComparar_Cmp->setStretchFactor(1, 0);
    // The top part keeps at least 120 px. With setChildrenCollapsible(false), neither pane can be
    // dragged shut.
    scTopo_Cmp->setMinimumHeight(120);
    corpo->addWidget(spComparar_Cmp, 1);

    // A typed change withdraws the results until the next calculation.
    for (MoneyEdit* ed : {edPresente_Cmp, edQtde_Cmp, edJuros_Cmp, edTarifa_Cmp, edIOFDiario_Cmp, edIOFAdicional_Cmp,
                          edSeguro_Cmp})
        connect(ed, &QLineEdit::textEdited, this, &PainelComparar::Limpa_Resultados);
    // Only Mes_Cmp is connected. In the exclusive pair, checking Ano_Cmp also unchecks Mes_Cmp, so
    // this toggled fires for a change in either direction.
    connect(Mes_Cmp, &QRadioButton::toggled, this, &PainelComparar::Limpa_Resultados);
    // The panel opens with the summary's captions and no values, and emits resultadosMudaram once.
    Limpa_Resultados();
}

PainelComparar::~PainelComparar() = default;

void PainelComparar::Monta_Entradas(QVBoxLayout* coluna)
{
    // Every input row is parented to Ret_Comparar and appended to the given column.
    const auto linha = [&](const char* nome, QRgb cor) { return linha_entrada(nome, cor, Ret_Comparar, coluna); };
    // The row colours alternate down the column (odd, even, odd, then the dates even, odd).
    // Aplica_Tema repeats the same pattern.
    Linha pv = linha("rtPresente_Cmp", cores::Linha_Impar);
    rtPresente_Cmp = pv.fundo;
    lbPresente_Cmp = rotulo("lbPresente_Cmp", QStringLiteral("Valor a financiar"), kTexto, cores::Preto, pv.fundo);
    edPresente_Cmp = cria<MoneyEdit>("edPresente_Cmp", MoneyEdit::Kind::Money, pv.fundo);
    // Two decimals until Aplica_Definicoes applies the settings' precision.
    edPresente_Cmp->setPrecision(2);
    edPresente_Cmp->setFixedWidth(112);
    lbMoeda_Cmp = rotulo("lbMoeda_Cmp", moeda_, kTexto, cores::Preto, pv.fundo);
    lbMoeda_Cmp->setFixedWidth(28);
    pv.entradas->addWidget(lbPresente_Cmp);
    pv.entradas->addStretch(1);
    pv.entradas->addWidget(edPresente_Cmp);
    pv.entradas->addWidget(lbMoeda_Cmp);

    Linha n = linha("rtQtde_Cmp", cores::Linha_Par);
    rtQtde_Cmp = n.fundo;
    lbQtde_Cmp = rotulo("lbQtde_Cmp", QStringLiteral("Nº de parcelas"), kTexto, cores::Preto, n.fundo);
    edQtde_Cmp = edit_meses("edQtde_Cmp", 60, n.fundo);
    n.entradas->addWidget(lbQtde_Cmp);
    n.entradas->addStretch(1);
    n.entradas->addWidget(edQtde_Cmp);
    // The gap is the width of a 28 px currency label plus one spacing, so this edit's right edge
    // lines up with the amount edit above it.
    n.entradas->addSpacing(28 + n.entradas->spacing());

    Linha i = linha("rtJuros_Cmp", cores::Linha_Impar);
    rtJuros_Cmp = i.fundo;
    lbJuros_Cmp = rotulo("lbJuros_Cmp", QStringLiteral("Taxa de juros"), kTexto, cores::Preto, i.fundo);
    edJuros_Cmp = cria<MoneyEdit>("edJuros_Cmp", MoneyEdit::Kind::Rate, i.fundo);
    edJuros_Cmp->setMaxLength(7);
    edJuros_Cmp->setLengthLimit(5);
    // Three decimals until Aplica_Definicoes applies the settings' precision for percentages.
    edJuros_Cmp->setPrecision(3);
    edJuros_Cmp->setFixedWidth(76);
    auto* unidade = cria<QButtonGroup>("pComparar", i.fundo);
    Mes_Cmp = opcao("Mes_Cmp", QStringLiteral("mês"), unidade, i.fundo);
    Ano_Cmp = opcao("Ano_Cmp", QStringLiteral("ano"), unidade, i.fundo);
    // The rate starts as monthly, which is the branch Le_Entradas takes first.
    Mes_Cmp->setChecked(true);
    i.entradas->addWidget(lbJuros_Cmp);
    i.entradas->addStretch(1);
    i.entradas->addWidget(edJuros_Cmp);
    i.entradas->addWidget(Mes_Cmp);
    i.entradas->addWidget(Ano_Cmp);

    for (MoneyEdit* ed : {edPresente_Cmp, edQtde_Cmp, edJuros_Cmp})
        ed->setFont(fonte(kTexto));
}

void PainelComparar::Monta_Datas(QVBoxLayout* coluna)
{
    // Builds one date row (caption plus masked edit) and stores the row's background and caption
    // through the reference parameters.
    const auto data = [&](const char* fundo, const char* nome_rotulo, const QString& texto, const char* nome,
                          QRgb cor, Retangulo*& rt, QLabel*& lb) {
        Linha l = linha_entrada(fundo, cor, Ret_Comparar, coluna);
        rt = l.fundo;
        lb = rotulo(nome_rotulo, texto, kTexto, cores::Preto, l.fundo);
        auto* ed = cria<QLineEdit>(nome, l.fundo);
        // Digits only, the slashes in place; a date left half typed is
        // refused when the comparison is calculated.
        ed->setInputMask(QStringLiteral("00/00/0000"));
        ed->setFixedWidth(112);
        ed->setFont(fonte(kTexto));
        ed->setAlignment(Qt::AlignCenter);
        // A screen reader announces the edit by its caption's text.
        ed->setAccessibleName(texto);
        l.entradas->addWidget(lb);
        l.entradas->addStretch(1);
        l.entradas->addWidget(ed);
        l.entradas->addSpacing(28 + l.entradas->spacing());
        return ed;
    };
    edDataContrato_Cmp = data("rtDataContrato_Cmp", "lbDataContrato_Cmp", QStringLiteral("Data da contratação"),
                              "edDataContrato_Cmp", cores::Linha_Par, rtDataContrato_Cmp, lbDataContrato_Cmp);
    edPrimeiroVenc_Cmp = data("rtPrimeiroVenc_Cmp", "lbPrimeiroVenc_Cmp", QStringLiteral("1º vencimento"),
                              "edPrimeiroVenc_Cmp", cores::Linha_Impar, rtPrimeiroVenc_Cmp, lbPrimeiroVenc_Cmp);
    // setText does not emit textEdited, so filling the defaults here triggers neither
    // Contrato_Editado nor Limpa_Resultados, before or after the connections below.
    Datas_Padrao();
    // A new signing date may move the first due date and then refreshes the extras box. A new
    // first due date refreshes the box directly.
    connect(edDataContrato_Cmp, &QLineEdit::textEdited, this, &PainelComparar::Contrato_Editado);
    connect(edPrimeiroVenc_Cmp, &QLineEdit::textEdited, this, &PainelComparar::Atualiza_Vencimentos_Extras);
    for (QLineEdit* ed : {edDataContrato_Cmp, edPrimeiroVenc_Cmp})
        connect(ed, &QLineEdit::textEdited, this, &PainelComparar::Limpa_Resultados);
}

void PainelComparar::Datas_Padrao()
{
    // Both defaults come from calc::Datas_Padrao applied to today's date.
    const calc::Datas_Contrato d = calc::Datas_Padrao(QDate::currentDate());
    Define_Datas(calc::Texto_Data(d.Contrato), calc::Texto_Data(d.Primeiro));
}

void PainelComparar::Define_Datas(const QString& contrato, const QString& primeiro)
{
    edDataContrato_Cmp->setText(contrato);
    edPrimeiroVenc_Cmp->setText(primeiro);
    // contrato_ is the reference Contrato_Editado compares against, so it has to follow every
    // programmatic change of the dates.
    contrato_ = calc::Le_Data(contrato);
    Atualiza_Vencimentos_Extras();
}

void PainelComparar::Contrato_Editado()
{
    // A first due date one month after the signing date follows it, as the
    // default does; one the borrower typed stays.
    const QDate novo = calc::Le_Data(edDataContrato_Cmp->text());
    // An incomplete date leaves contrato_ and the first due date as they were, so the comparison
    // is made against the last complete signing date.
    if (!novo.isValid())
        return;
    // The first due date moves only when it still equals the old signing date plus one month. Both
    // sides are built with QDate::addMonths, which clamps to a month's last day, so a date set by
    // this rule is recognised again on the next edit.
    if (contrato_.isValid() && calc::Le_Data(edPrimeiroVenc_Cmp->text()) == contrato_.addMonths(1))
        edPrimeiroVenc_Cmp->setText(calc::Texto_Data(novo.addMonths(1)));
    contrato_ = novo;
    Atualiza_Vencimentos_Extras();
}

QString PainelComparar::Texto_Data_Contrato() const { return edDataContrato_Cmp->text(); }
QString PainelComparar::Texto_Primeiro_Vencimento() const { return edPrimeiroVenc_Cmp->text(); }

calc::Recusa_Datas PainelComparar::Verifica_Datas() const
{
    // The whole check is delegated to calc; a refusal names the field through calc::Campo_Data.
    return calc::Verifica_Datas(edDataContrato_Cmp->text(), edPrimeiroVenc_Cmp->text());
}

calc::Datas_Contrato PainelComparar::Le_Datas() const
{
    return {calc::Le_Data(edDataContrato_Cmp->text()), calc::Le_Data(edPrimeiroVenc_Cmp->text())};
}

QLineEdit* PainelComparar::Edit_Data(calc::Campo_Data campo) const
{
    // Maps a refused field to its edit so the caller can put the focus there; Nenhum yields
    // nullptr.
    switch (campo) {
    case calc::Campo_Data::Contrato: return edDataContrato_Cmp;
    case calc::Campo_Data::Primeiro: return edPrimeiroVenc_Cmp;
    case calc::Campo_Data::Nenhum: break;
    }
    return nullptr;
}

void PainelComparar::Atualiza_Vencimentos_Extras()
{
    // None is shown while the dates typed cannot be used.
    if (caixa_)
        caixa_->Atualiza_Vencimentos(Verifica_Datas().recusada() ? std::nullopt
                                                                  : std::optional<calc::Datas_Contrato>(Le_Datas()));
}

void PainelComparar::Monta_Extras(QVBoxLayout* coluna)
{
    // The box builds its own rows in the same column and at the same width. The panel copies the
    // box's widget pointers into members named as the form names them, so Aplica_Tema and callers
    // can reach them.
    caixa_ = new CaixaExtras(QStringLiteral("_Cmp"), Ret_Comparar, coluna, kLarguraEntradas, kTexto);
    lbExtras_Cmp = caixa_->lbExtras;
    rtExtra_Cmp = caixa_->rtExtra;
    rtExtraCada_Cmp = caixa_->rtExtraCada;
    rtModo_Cmp = caixa_->rtModo;
    lbExtraMes_Cmp = caixa_->lbExtraMes;
    lbExtraValor_Cmp = caixa_->lbExtraValor;
    lbExtraCada_Cmp = caixa_->lbExtraCada;
    edExtraMes_Cmp = caixa_->edExtraMes;
    edExtraValor_Cmp = caixa_->edExtraValor;
    edExtraCada_Cmp = caixa_->edExtraCada;
    btExtraIncluir_Cmp = caixa_->btExtraIncluir;
    btExtraExcluir_Cmp = caixa_->btExtraExcluir;
    tbExtras_Cmp = caixa_->tbExtras;
    rbReduzPrazo_Cmp = caixa_->rbReduzPrazo;
    rbReduzParcela_Cmp = caixa_->rbReduzParcela;
    // A change in the list of extra payments is passed on as the panel's own extrasMudaram.
    connect(caixa_, &CaixaExtras::mudaram, this, &PainelComparar::extrasMudaram);
}

// These forwards reach caixa_ unchecked, so they may only be called after the constructor has run
// Monta_Extras.
calc::Amortizacao_Extra PainelComparar::Le_Extra() const { return caixa_->Le_Extra(); }

void PainelComparar::Inclui_Extra(const calc::Amortizacao_Extra& e) { caixa_->Inclui_Extra(e); }

void PainelComparar::Substitui_Extras(const std::vector<calc::Amortizacao_Extra>& extras)
{
    caixa_->Substitui_Extras(extras);
}

void PainelComparar::Exclui_Extra() { caixa_->Exclui_Extra(); }

const std::vector<calc::Amortizacao_Extra>& PainelComparar::Extras() const { return caixa_->Extras(); }

calc::Modo_Extra PainelComparar::Modo() const { return caixa_->Modo(); }

void PainelComparar::Monta_Custos(QVBoxLayout* coluna)
{
    lbCustos_Cmp = rotulo("lbCustos_Cmp", QStringLiteral("Custos do contrato (CET)"), kTexto, cores::Branco,
                          Ret_Comparar);
    lbCustos_Cmp->setFont(fonte(kTexto, QFont::DemiBold));
    coluna->addWidget(lbCustos_Cmp);

    // A compact grid: caption | edit | unit, the check boxes across.
    rtCustos_Cmp = cria<Retangulo>("rtCustos_Cmp", Ret_Comparar, QColor::fromRgba(cores::Linha_Impar),
                                   QColor(Qt::transparent), 4);
    auto* grade = new QGridLayout(rtCustos_Cmp);
    grade->setContentsMargins(8, 4, 8, 4);
    grade->setHorizontalSpacing(5);
    grade->setVerticalSpacing(2);
    const auto legenda = [&](const char* nome, const QString& texto) {
        QLabel* l = rotulo(nome, texto, kTextoCustos, cores::Preto, rtCustos_Cmp);
        l->setWordWrap(true);
        return l;
    };
    const auto dinheiro = [&](const char* nome) {
        auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Money, rtCustos_Cmp);
        ed->setPrecision(2);
        // Money edits get two decimals until Aplica_Definicoes; their width is fixed so the unit
        // labels align in column 2.
        ed->setLengthLimit(12);
        ed->setFixedWidth(92);
        ed->setFont(fonte(kTextoCustos));
        return ed;
    };
    // Rate edits take their decimals and width per call. Aplica_Definicoes never touches them, so
    // the IOF rates keep 4 and 2 decimals.
    const auto taxa = [&](const char* nome, int decimais, int largura) {
        auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Rate, rtCustos_Cmp);
        ed->setMaxLength(8);
        ed->setLengthLimit(3);
        ed->setPrecision(decimais);
        ed->setFixedWidth(largura);
        ed->setFont(fonte(kTextoCustos));
        return ed;
    };
    const auto marca = [&](const char* nome, const QString& texto) {
        auto* c = cria<QCheckBox>(nome, texto, rtCustos_Cmp);
        c->setFont(fonte(kTextoCustos));
        return c;
    };

    lbTarifa_Cmp = legenda("lbTarifa_Cmp", QStringLiteral("Tarifas (cadastro, avaliação, registro…)"));
    edTarifa_Cmp = dinheiro("edTarifa_Cmp");
    lbMoedaTarifa_Cmp = rotulo("lbMoedaTarifa_Cmp", moeda_, kTextoCustos, cores::Preto, rtCustos_Cmp);
    grade->addWidget(lbTarifa_Cmp, 0, 0);
    grade->addWidget(edTarifa_Cmp, 0, 1);
    grade->addWidget(lbMoedaTarifa_Cmp, 0, 2);

    ckTarifaFinanciada_Cmp = marca("ckTarifaFinanciada_Cmp", QStringLiteral("Incluir as tarifas no financiamento"));
    // Each check box spans all three columns of the grid.
    grade->addWidget(ckTarifaFinanciada_Cmp, 1, 0, 1, 3);
    ckIOF_Cmp = marca("ckIOF_Cmp", QStringLiteral("Incluir o IOF (pessoa física)"));
    grade->addWidget(ckIOF_Cmp, 2, 0, 1, 3);

    auto* aliquotas = new QHBoxLayout;
    aliquotas->setSpacing(4);
    edIOFDiario_Cmp = taxa("edIOFDiario_Cmp", 4, 64);
    lbIOFDiario_Cmp = rotulo("lbIOFDiario_Cmp", QStringLiteral("% ao dia"), kTextoCustos, cores::Preto, rtCustos_Cmp);
    edIOFAdicional_Cmp = taxa("edIOFAdicional_Cmp", 2, 52);
    lbIOFAdicional_Cmp = rotulo("lbIOFAdicional_Cmp", QStringLiteral("%"), kTextoCustos, cores::Preto,
                                rtCustos_Cmp);
    // Indents the IOF rates under the check box that enables them.
    aliquotas->addSpacing(20);
    aliquotas->addWidget(edIOFDiario_Cmp);
    aliquotas->addWidget(lbIOFDiario_Cmp);
    aliquotas->addSpacing(6);
    aliquotas->addWidget(edIOFAdicional_Cmp);
    aliquotas->addWidget(lbIOFAdicional_Cmp);
    aliquotas->addStretch(1);
    grade->addLayout(aliquotas, 3, 0, 1, 3);

    lbSeguro_Cmp = legenda("lbSeguro_Cmp", QStringLiteral("Seguro e outras despesas mensais"));
    edSeguro_Cmp = dinheiro("edSeguro_Cmp");
    lbMoedaSeguro_Cmp = rotulo("lbMoedaSeguro_Cmp", moeda_, kTextoCustos, cores::Preto, rtCustos_Cmp);
    grade->addWidget(lbSeguro_Cmp, 4, 0);
    grade->addWidget(edSeguro_Cmp, 4, 1);
    grade->addWidget(lbMoedaSeguro_Cmp, 4, 2);
    // Column 0 takes the spare width, so long captions wrap there while the edits keep their fixed
    // widths.
    grade->setColumnStretch(0, 1);
    coluna->addWidget(rtCustos_Cmp);
    // A screen reader names each edit after its caption.
    edTarifa_Cmp->setAccessibleName(lbTarifa_Cmp->text());
    edIOFDiario_Cmp->setAccessibleName(QStringLiteral("IOF ") + lbIOFDiario_Cmp->text());
    edIOFAdicional_Cmp->setAccessibleName(QStringLiteral("IOF adicional ") + lbIOFAdicional_Cmp->text());
    edSeguro_Cmp->setAccessibleName(lbSeguro_Cmp->text());

    // Called before the connections below, so filling the defaults at build time emits no
    // extrasMudaram.
    Custos_Padrao();
    // The rates count only with the IOF; including or leaving out a cost
    // recalculates the results shown, as a change of the extra payments does.
    connect(ckIOF_Cmp, &QCheckBox::toggled, this, [this](bool iof) {
        for (QWidget* w : std::initializer_list<QWidget*>{edIOFDiario_Cmp, lbIOFDiario_Cmp, edIOFAdicional_Cmp,
                                                          lbIOFAdicional_Cmp})
            w->setEnabled(iof);
    });
    // extrasMudaram is a signal of the panel, connected here as a slot, so each toggle re-emits
    // it.
    for (QCheckBox* c : {ckTarifaFinanciada_Cmp, ckIOF_Cmp})
        connect(c, &QCheckBox::toggled, this, &PainelComparar::extrasMudaram);
}

void PainelComparar::Custos_Padrao()
{
    // The defaults come from a default-constructed calc::Custos_Contrato. Tarifas and Seguro are
    // held in cents, hence the division by 100 (150000 would show as 1500.00); the IOF rates are
    // shown as stored.
    const calc::Custos_Contrato padrao;
    edTarifa_Cmp->setFloatValue(static_cast<double>(padrao.Tarifas) / 100);
    ckTarifaFinanciada_Cmp->setChecked(padrao.Tarifas_Financiadas);
    ckIOF_Cmp->setChecked(padrao.Com_IOF);
    edIOFDiario_Cmp->setFloatValue(padrao.IOF_Diario);
    edIOFAdicional_Cmp->setFloatValue(padrao.IOF_Adicional);
    edSeguro_Cmp->setFloatValue(static_cast<double>(padrao.Seguro) / 100);
}

calc::Custos_Contrato PainelComparar::Le_Custos() const
{
    calc::Custos_Contrato c;
    // The amount is rounded to cents rather than truncated. For example, 19.99 × 100 evaluates to
    // 1998.9999…, which llround turns into 1999, where truncation would give 1998.
    c.Tarifas = std::llround(edTarifa_Cmp->floatValue() * 100);
    c.Tarifas_Financiadas = ckTarifaFinanciada_Cmp->isChecked();
    c.Com_IOF = ckIOF_Cmp->isChecked();
    c.IOF_Diario = edIOFDiario_Cmp->floatValue();
    c.IOF_Adicional = edIOFAdicional_Cmp->floatValue();
    c.Seguro = std::llround(edSeguro_Cmp->floatValue() * 100);
    return c;
}

std::array<MoneyEdit*, 4> PainelComparar::Edits_Custos() const
{
    // Returned in a fixed order: fees, daily IOF, additional IOF, insurance.
    return {edTarifa_Cmp, edIOFDiario_Cmp, edIOFAdicional_Cmp, edSeguro_Cmp};
}

MoneyEdit* PainelComparar::Edit_Custo(calc::Campo_Custo campo) const
{
    switch (campo) {
    case calc::Campo_Custo::Tarifas: return edTarifa_Cmp;
    case calc::Campo_Custo::IOF_Diario: return edIOFDiario_Cmp;
    case calc::Campo_Custo::IOF_Adicional: return edIOFAdicional_Cmp;
    case calc::Campo_Custo::Seguro: return edSeguro_Cmp;
    // A cost refusal can also point at the amount to finance, so Presente maps to the amount edit,
    // which is not part of the costs grid.
    case calc::Campo_Custo::Presente: return edPresente_Cmp;
    case calc::Campo_Custo::Nenhum: break;
    }
    return nullptr;
}

void PainelComparar::Monta_Resumo(QVBoxLayout* coluna)
{
    // Starts with no rows; Limpa_Resultados and Preenche_Resumo set the row count and the
    // captions.
    tbResumo_Cmp = cria<QTableWidget>("tbResumo_Cmp", 0, 2, Ret_Comparar);
    tbResumo_Cmp->setHorizontalHeaderLabels({QStringLiteral("Price"), QStringLiteral("SAC")});
    tbResumo_Cmp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbResumo_Cmp->setSelectionMode(QAbstractItemView::NoSelection);
    tbResumo_Cmp->setFocusPolicy(Qt::NoFocus);
    tbResumo_Cmp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbResumo_Cmp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbResumo_Cmp->setFont(fonte(13));
    tbResumo_Cmp->horizontalHeader()->setFont(fonte(13, QFont::DemiBold));
    tbResumo_Cmp->verticalHeader()->setFont(fonte(12));
    tbResumo_Cmp->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbResumo_Cmp->horizontalHeader()->setDefaultSectionSize(kLarguraResumo);
    tbResumo_Cmp->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbResumo_Cmp->verticalHeader()->setMinimumSectionSize(kAlturaLinhaResumo);
    tbResumo_Cmp->verticalHeader()->setDefaultSectionSize(kAlturaLinhaResumo);
    tbResumo_Cmp->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The captions' column as wide as the longest caption the summary can
    // have, from the start: the results appearing move nothing beside it.
    int rotulos = 0;
    const QFontMetrics medida(tbResumo_Cmp->verticalHeader()->font());
    for (const char* rotulo : {"Valor financiado (com custos)", "Total de amortizações extras",
                               "Parcela após a 1ª amortização extra", "Data da contratação"})
        rotulos = std::max(rotulos, medida.horizontalAdvance(QString::fromUtf8(rotulo)));
    // 14 px of padding beyond the longest caption's advance.
    tbResumo_Cmp->verticalHeader()->setFixedWidth(rotulos + 14);
    coluna->addWidget(tbResumo_Cmp);

    // The stretch keeps the summary at the top of its column while the chart grows beside it.
    coluna->addStretch(1);

    // Laid out by the constructor under the summary and the chart.
    lbComparacao_Cmp = rotulo("lbComparacao_Cmp", QString(), 14, cores::Branco, Ret_Comparar);
    lbComparacao_Cmp->setWordWrap(true);
    lbComparacao_Cmp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so whatever calc::Texto_Comparacao returns is never read as rich text.
    lbComparacao_Cmp->setTextFormat(Qt::PlainText);

    // Where a result is not what the request leads one to expect, in plain
    // words (calc::Avisos_Comparacao); hidden when there is nothing to say.
    lbAvisos_Cmp = rotulo("lbAvisos_Cmp", QString(), 13, cores::Branco, Ret_Comparar);
    lbAvisos_Cmp->setWordWrap(true);
    lbAvisos_Cmp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbAvisos_Cmp->setTextFormat(Qt::PlainText);
    lbAvisos_Cmp->hide();
}

QWidget* PainelComparar::Monta_Grafico()
{
    auto* caixa = cria<QWidget>("lyGrafico_Cmp", Ret_Comparar);
    auto* v = new QVBoxLayout(caixa);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* escolha = new QHBoxLayout;
    auto* grupo = cria<QButtonGroup>("pGrafico_Cmp", caixa);
    rbParcelas_Cmp = opcao("rbParcelas_Cmp", QStringLiteral("Parcelas"), grupo, caixa);
    rbSaldo_Cmp = opcao("rbSaldo_Cmp", QStringLiteral("Saldo devedor"), grupo, caixa);
    rbParcelas_Cmp->setChecked(true);
    for (QRadioButton* r : {rbParcelas_Cmp, rbSaldo_Cmp}) {
        // TabFocus lets Tab reach the buttons, while a mouse click on them does not take the focus
        // away from an edit.
        r->setFocusPolicy(Qt::TabFocus);
        escolha->addWidget(r);
    }
    escolha->addStretch(1);
    v->addLayout(escolha);
    grParcelas_Cmp = cria<GraficoComparacao>("grParcelas_Cmp", caixa);
    grParcelas_Cmp->setMinimumSize(260, 140);
    v->addWidget(grParcelas_Cmp, 1);
    // Only rbSaldo_Cmp is connected; in the exclusive pair its toggled covers the switch back to
    // Parcelas as well.
    connect(rbSaldo_Cmp, &QRadioButton::toggled, this, [this](bool saldo) {
        grParcelas_Cmp->setSerie(saldo ? GraficoComparacao::Serie::Saldo : GraficoComparacao::Serie::Parcelas);
    });
    return caixa;
}

void PainelComparar::Aplica_Tema(const Tema& t)
{
    // The panel's fill and its border take the same colour.
    Ret_Comparar->setFill(QColor::fromRgba(t.fundo));
    Ret_Comparar->setStroke(QColor::fromRgba(t.fundo));
    rtPresente_Cmp->setFill(QColor::fromRgba(t.linha_impar));
    rtQtde_Cmp->setFill(QColor::fromRgba(t.linha_par));
    rtJuros_Cmp->setFill(QColor::fromRgba(t.linha_impar));
    rtDataContrato_Cmp->setFill(QColor::fromRgba(t.linha_par));
    rtPrimeiroVenc_Cmp->setFill(QColor::fromRgba(t.linha_impar));
    rtExtra_Cmp->setFill(QColor::fromRgba(t.linha_impar));
    rtExtraCada_Cmp->setFill(QColor::fromRgba(t.linha_par));
    rtModo_Cmp->setFill(QColor::fromRgba(t.linha_impar));
    rtCustos_Cmp->setFill(QColor::fromRgba(t.linha_par));
    // Captions, unit buttons and check boxes all take the theme's caption colour through
    // cor_rotulo.
    for (QWidget* w : std::initializer_list<QWidget*>{lbPresente_Cmp, lbMoeda_Cmp, lbQtde_Cmp, lbJuros_Cmp, Mes_Cmp,
                                                      lbDataContrato_Cmp, lbPrimeiroVenc_Cmp,
                                                      Ano_Cmp, lbExtraMes_Cmp, lbExtraValor_Cmp, lbExtraCada_Cmp,
                                                      rbReduzPrazo_Cmp, rbReduzParcela_Cmp, lbTarifa_Cmp,
                                                      lbMoedaTarifa_Cmp, ckTarifaFinanciada_Cmp, ckIOF_Cmp,
                                                      lbIOFDiario_Cmp, lbIOFAdicional_Cmp, lbSeguro_Cmp,
                                                      lbMoedaSeguro_Cmp})
        cor_rotulo(w, t.legenda);
    // The date edits are plain QLineEdits, so the QLineEdit style sheet applies to them as it does
    // to the MoneyEdits.
    for (QWidget* w : std::initializer_list<QWidget*>{edPresente_Cmp, edQtde_Cmp, edJuros_Cmp, edDataContrato_Cmp,
                                                      edPrimeiroVenc_Cmp, edExtraMes_Cmp, edExtraValor_Cmp,
                                                      edExtraCada_Cmp, edTarifa_Cmp, edIOFDiario_Cmp,
                                                      edIOFAdicional_Cmp, edSeguro_Cmp})
        pinta_entrada(w, t.edit_fundo, t.edit_texto);
    // The chart's series buttons stay white under every theme.
    for (QWidget* w : std::initializer_list<QWidget*>{rbParcelas_Cmp, rbSaldo_Cmp})
        cor_rotulo(w, cores::Branco);
    Modelo_Cmp->setCorPar(QColor::fromRgba(t.tabela_par));
    grParcelas_Cmp->setCores(t.grafico);
}

calc::Pedido PainelComparar::Le_Entradas() const
{
    calc::Pedido p;
    // The request always selects amount, count and rate as inputs.
    p.Tipo_Calculo = calc::SAC;
    p.Codigo_Calculo = 28;
    p.Sel_Presente = p.Sel_Qtde = p.Sel_Juros = true;
    p.vPresente = edPresente_Cmp->floatValue();
    p.vQtde = edQtde_Cmp->intValue();
    const double taxa = edJuros_Cmp->floatValue();
    // Both rate fields are always filled: the one typed, and the other converted from it by calc
    // according to the checked unit.
    if (Mes_Cmp->isChecked()) {
        p.vJuros = taxa;
        p.vJuros_Anual = calc::Juros_Anual(taxa);
    } else {
        p.vJuros_Anual = taxa;
        p.vJuros = calc::Juros_Mensal(taxa);
    }
    return p;
}

bool PainelComparar::Vazio() const
{
    // Only the amount, the count and the rate decide this; the dates, costs and extra payments are
    // not considered.
    return edPresente_Cmp->floatValue() == 0 && edQtde_Cmp->intValue() == 0 && edJuros_Cmp->floatValue() == 0;
}

void PainelComparar::Mostra(calc::Comparacao comparacao)
{
    // The result is moved onto the heap. The raw pointers passed to the chart and the model below
    // stay valid until the next Mostra or Limpa_Resultados replaces or drops it.
    comparacao_ = std::make_unique<calc::Comparacao>(std::move(comparacao));
    Preenche_Resumo();
    lbComparacao_Cmp->setText(calc::Texto_Comparacao(*comparacao_));
    const QStringList avisos = calc::Avisos_Comparacao(*comparacao_);
    // One warning per line; the label shows only when calc returns at least one.
    lbAvisos_Cmp->setText(avisos.join(QLatin1Char('\n')));
    lbAvisos_Cmp->setVisible(!avisos.isEmpty());
    grParcelas_Cmp->setComparacao(comparacao_.get(), moeda_);
    Modelo_Cmp->setComparacao(comparacao_.get());
    // Row 0's caption takes the number's and the date's cells, on two lines.
    tbTabela_Cmp->clearSpans();
    if (comparacao_->Linha_Zero()) {
        tbTabela_Cmp->setSpan(0, 0, 1, 2);
        tbTabela_Cmp->verticalHeader()->resizeSection(0, 2 * kAlturaLinhaTabela);
    }
    tbTabela_Cmp->scrollToTop();
    // Listeners learn that results are now shown.
    emit resultadosMudaram();
}

void PainelComparar::Preenche_Resumo()
{
    // Column 0 is Price and column 1 is SAC: Texto_Resumo receives true for the first. The table
    // takes ownership of every item it is given.
    const std::vector<calc::LinhaResumo> linhas = calc::Linhas_Resumo(*comparacao_);
    tbResumo_Cmp->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
        const calc::LinhaResumo& l = linhas[static_cast<size_t>(r)];
        tbResumo_Cmp->setVerticalHeaderItem(r, new QTableWidgetItem(l.rotulo));
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(calc::Texto_Resumo(l, c == 0));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbResumo_Cmp->setItem(r, c, item);
        }
    }
    // Re-sized after each fill, because the number of rows depends on the result.
    Ajusta_Resumo(tbResumo_Cmp);
}

void PainelComparar::Limpa_Resultados()
{
    // Dropped first. The chart and the model are handed nullptr further down, before anything
    // repaints.
    comparacao_.reset();
    // The captions of a dated comparison, before there is one.
    calc::Comparacao vazia;
    // A default comparison with today's default dates yields the captions of a dated result, so
    // the summary's captions are already in place before a calculation.
    vazia.datas = calc::Datas_Padrao(QDate::currentDate());
    const std::vector<calc::LinhaResumo> modelo = calc::Linhas_Resumo(vazia);
    // clearContents removes the cells but keeps the headers; the captions are then written again
    // for the model's row count.
    tbResumo_Cmp->clearContents();
    tbResumo_Cmp->setRowCount(static_cast<int>(modelo.size()));
    for (int r = 0; r < static_cast<int>(modelo.size()); ++r)
        tbResumo_Cmp->setVerticalHeaderItem(r, new QTableWidgetItem(modelo[static_cast<size_t>(r)].rotulo));
    Ajusta_Resumo(tbResumo_Cmp);
    lbComparacao_Cmp->clear();
    lbAvisos_Cmp->clear();
    lbAvisos_Cmp->hide();
    grParcelas_Cmp->setComparacao(nullptr, moeda_);
    Modelo_Cmp->setComparacao(nullptr);
    tbTabela_Cmp->clearSpans();
    emit resultadosMudaram();
}

void PainelComparar::Aplica_Definicoes(const DefinicoesTela& d)
{
    // The chart receives moeda_ on its next setComparacao, from Mostra or Limpa_Resultados.
    moeda_ = d.moeda;
    for (QLabel* l : {lbMoeda_Cmp, lbMoedaTarifa_Cmp, lbMoedaSeguro_Cmp})
        l->setText(d.moeda);
    lbTabela_Cmp->setText(Texto_Tabela(d.moeda));
    // Precision and symbol go to the four money edits, including the extra payment's value edit
    // owned by the box.
    for (MoneyEdit* ed : {edPresente_Cmp, edExtraValor_Cmp, edTarifa_Cmp, edSeguro_Cmp}) {
        ed->setPrecision(d.precisao_valores);
        ed->setCurrencySymbol(d.moeda);
    }
    // Of the rate edits, only the interest rate follows the settings' precision for percentages.
    edJuros_Cmp->setPrecision(d.precisao_percentuais);
}

void PainelComparar::Limpa()
{
    // Programmatic setters emit no textEdited, so the results are withdrawn once, by the call at
    // the end.
    edPresente_Cmp->setFloatValue(0.0);
    edQtde_Cmp->setIntValue(0);
    edJuros_Cmp->setFloatValue(0.0);
    caixa_->Limpa();
    Datas_Padrao();
    {
        // Back to the defaults without a recalculation per box.
        const QSignalBlocker bloqueio(this);
        Custos_Padrao();
    }
    Limpa_Resultados();
}

void PainelComparar::keyPressEvent(QKeyEvent* event)
{
    // Enter in an edit calculates, as in the calculators (in the edits of an
    // extra payment the box adds the payment instead).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit calcular();
        return;
    }
    // Every other key goes to QWidget's default handling.
    QWidget::keyPressEvent(event);
}

} // namespace app
