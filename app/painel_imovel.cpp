/*
 * Builds the real-estate financing panel: a column of inputs with an extra-payments box, a Price
 * and SAC summary with an income sentence and a chart, and a schedule switchable between the two
 * systems, all in a vertical splitter. Le_Entradas turns the edits into a calc::Dados_Imovel, with
 * money in cents. Mostra keeps one financing and draws the summary, sentence, chart and schedule
 * from it. Any change to the main edits, the dates or the extras box calls Limpa_Resultados, which
 * withdraws that financing. Enter emits calcular, and Aplica_Definicoes and Aplica_Tema restyle
 * the panel, redrawing any results shown.
 */
#include "app/painel_imovel.h"

#include "app/estilo_telas.h"
#include "app/caixa_extras.h"

#include "app/construcao.h"
#include "app/cores.h"
#include "app/grafico_imovel.h"
#include "app/modelo_imovel.h"
#include "app/retangulo.h"
#include "calc/comparacao.h"
#include "calc/imovel_resumo.h"
#include "widgets/money_edit.h"

#include <QPushButton>
#include <QSplitter>
#include <QScrollArea>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace app {

using namespace construcao;
using widgets::MoneyEdit;

namespace {

constexpr int kTexto = 13;
constexpr int kAlturaLinha = 29;
constexpr int kLarguraEntradas = 418;
constexpr int kLarguraEdit = 100;
constexpr int kLarguraUnidade = 40;
constexpr int kLarguraResumo = 108;
constexpr int kAlturaLinhaResumo = 21;
// Used both as the schedule's fixed row height and in its minimum height, so the two stay in step.
constexpr int kAlturaLinhaTabela = 22;
// Rows of the schedule in view without scrolling the window.
constexpr int kLinhasVisiveis = 10;
// A text that does not fit this format, including an empty one, gives an invalid QDate, which
// callers test with isValid.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Rounds to the nearest cent with halves away from zero, e.g. 0.125 → 12.5 → 13.
qint64 centavos(double valor)
{
    return std::llround(valor * 100);
}

QDate le_data(const QLineEdit* ed)
{
    return QDate::fromString(ed->text().trimmed(), kFormatoData);
}

// The rule targets QLineEdit only, and QColor::name() gives #RRGGBB, so the theme's alpha is
// dropped here.
void pinta_entrada(QWidget* w, QRgb fundo, QRgb texto)
{
    w->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }")
                         .arg(QColor::fromRgba(fundo).name(), QColor::fromRgba(texto).name()));
}

} // namespace

PainelImovel::PainelImovel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Lay_Imovel"));
    Anel_Foco(this);
    Monta();
    // Limpa runs after Monta because it needs the widgets; it also sets the starting values, such
    // as 30% commitment. Its Limpa_Resultados emits nothing because no financing is shown yet.
    Limpa();
}

PainelImovel::~PainelImovel() = default;

void PainelImovel::Monta()
{
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    Ret_Imovel = cria<Retangulo>("Ret_Imovel", this);
    // Only a starting fill; Aplica_Tema replaces it along with the stroke.
    Ret_Imovel->setFill(QColor::fromRgba(0xFF8B4513));
    externo->addWidget(Ret_Imovel);
    auto* corpo = new QVBoxLayout(Ret_Imovel);
    corpo->setContentsMargins(6, 4, 6, 6);
    corpo->setSpacing(5);
    lbTitulo_Imob = rotulo("lbTitulo_Imob", QStringLiteral("Financiamento imobiliário"), 20, cores::Branco, Ret_Imovel);
    lbTitulo_Imob->setFont(fonte(20, QFont::DemiBold));
    corpo->addWidget(lbTitulo_Imob);

    // The inputs and results over the schedule. At 1366 × 768 the schedule
    // keeps room for ten rows and the part above scrolls on its own (it
    // follows the focus); the handle between them moves the line.
    spImovel_Imob = cria<QSplitter>("spImovel_Imob", Ret_Imovel);
    spImovel_Imob->setOrientation(Qt::Vertical);
    // Neither part can be dragged to zero height; together with the minimum heights, both stay
    // visible.
    spImovel_Imob->setChildrenCollapsible(false);
    spImovel_Imob->setHandleWidth(7);
    scTopo_Imob = cria<QScrollArea>("scTopo_Imob", spImovel_Imob);
    scTopo_Imob->setWidgetResizable(true);
    scTopo_Imob->setFrameShape(QFrame::NoFrame);
    scTopo_Imob->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab passes over the scroll area itself and lands on the edits inside it.
    scTopo_Imob->setFocusPolicy(Qt::NoFocus);
    auto* conteudo = cria<QWidget>("scTopo_Imob_Conteudo");
    auto* topo = new QHBoxLayout(conteudo);
    topo->setContentsMargins(0, 0, 4, 0);
    topo->setSpacing(8);
    // The inputs keep their fixed width (stretch 0), and the results take the remaining width.
    topo->addWidget(Monta_Entradas(), 0, Qt::AlignTop);
    topo->addWidget(Monta_Resultados(), 1, Qt::AlignTop);
    scTopo_Imob->setWidget(conteudo);
    // With collapsing off, the handle cannot push the top part below 120 px.
    scTopo_Imob->setMinimumHeight(120);
    spImovel_Imob->addWidget(scTopo_Imob);
    auto* abaixo = cria<QWidget>("Cronograma_Imob", spImovel_Imob);
    auto* cronograma = new QVBoxLayout(abaixo);
    cronograma->setContentsMargins(0, 0, 0, 0);
    cronograma->setSpacing(2);
    spImovel_Imob->addWidget(abaixo);
    // Extra height goes to the top part; the schedule keeps only the minimum height set for it
    // below.
    spImovel_Imob->setStretchFactor(0, 1);
    spImovel_Imob->setStretchFactor(1, 0);
    corpo->addWidget(spImovel_Imob, 1);

    auto* escolha = new QHBoxLayout;
    // Makes the two radios exclusive; the group is parented to the panel and goes with it.
    auto* grupo = new QButtonGroup(this);
    rbPrice_Imob = cria<QRadioButton>("rbPrice_Imob", QStringLiteral("Tabela Price"), abaixo);
    rbSAC_Imob = cria<QRadioButton>("rbSAC_Imob", QStringLiteral("SAC"), abaixo);
    for (QRadioButton* r : {rbPrice_Imob, rbSAC_Imob}) {
        r->setFont(fonte(kTexto));
        grupo->addButton(r);
        escolha->addWidget(r);
    }
    escolha->addStretch(1);
    // Checked before the toggled connection further down, so this does not call Mostra_Tabela.
    rbPrice_Imob->setChecked(true);
    cronograma->addLayout(escolha);

    Modelo_Imob = new ModeloImovel(this);
    tbTabela_Imob = cria<QTableView>("tbTabela_Imob", abaixo);
    tbTabela_Imob->setModel(Modelo_Imob);
    tbTabela_Imob->setFont(fonte(13));
    tbTabela_Imob->verticalHeader()->hide();
    tbTabela_Imob->verticalHeader()->setDefaultSectionSize(kAlturaLinhaTabela);
    // Fixed rows keep the minimum-height sum below exact.
    tbTabela_Imob->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbTabela_Imob->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tbTabela_Imob->horizontalHeader()->setFont(fonte(13, QFont::DemiBold));
    tbTabela_Imob->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Header height plus ten rows plus both frame borders; e.g. a 24 px header and a 1 px frame
    // give 24 + 10 × 22 + 2 = 246 px.
    tbTabela_Imob->setMinimumHeight(tbTabela_Imob->horizontalHeader()->sizeHint().height()
                                    + kLinhasVisiveis * kAlturaLinhaTabela + 2 * tbTabela_Imob->frameWidth());
    cronograma->addWidget(tbTabela_Imob, 1);

    // In the exclusive group, switching either way changes rbPrice's state, so one connection
    // redraws on every switch.
    connect(rbPrice_Imob, &QRadioButton::toggled, this, &PainelImovel::Mostra_Tabela);

    // Keyboard order: the inputs from top to bottom, then the choice of the
    // schedule and the schedule.
    const std::vector<MoneyEdit*> edits = Edits();
    std::vector<QWidget*> ordem(edits.begin(), edits.end());
    // caixa_ already exists here because Monta_Entradas created it when it was called above.
    ordem.insert(ordem.end(), std::initializer_list<QWidget*>{edContrato_Imob, edVencimento_Imob, caixa_->edExtraMes, caixa_->edExtraValor,
                               caixa_->edExtraCada, caixa_->btExtraIncluir, caixa_->btExtraExcluir, caixa_->tbExtras,
                               caixa_->rbReduzPrazo, caixa_->rbReduzParcela, rbPrice_Imob, rbSAC_Imob,
                               tbTabela_Imob});
    // Chains each widget to the next, so Tab follows the vector's order.
    for (std::size_t k = 1; k < ordem.size(); ++k)
        setTabOrder(ordem[k - 1], ordem[k]);
    // Of the widgets in this order that are QLineEdits, editing any one withdraws the results,
    // except the extras box's three edits and any editor inside its table; the box reports its own
    // changes through mudaram.
    for (QWidget* w : ordem)
        if (auto* ed = qobject_cast<QLineEdit*>(w); ed && !caixa_->tbExtras->isAncestorOf(ed)
            && ed != caixa_->edExtraMes && ed != caixa_->edExtraValor && ed != caixa_->edExtraCada)
            connect(ed, &QLineEdit::textChanged, this, &PainelImovel::Limpa_Resultados);
    // A payment added or taken out, or the option changed, withdraws the
    // results; the dates give each payment its due date.
    connect(caixa_, &CaixaExtras::mudaram, this, &PainelImovel::Limpa_Resultados);
    // Any change in either date recomputes the due dates shown for the extra payments.
    for (QLineEdit* ed : {edContrato_Imob, edVencimento_Imob})
        connect(ed, &QLineEdit::textChanged, this, &PainelImovel::Atualiza_Vencimentos_Extras);
}

// Rows are added in order and recorded in moedas, legendas and linhas, which Aplica_Definicoes and
// Aplica_Tema walk later.
QWidget* PainelImovel::Monta_Entradas()
{
    auto* coluna_w = cria<QWidget>("lyEntradas_Imob", Ret_Imovel);
    coluna_w->setFixedWidth(kLarguraEntradas);
    auto* coluna = new QVBoxLayout(coluna_w);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    // Counts rows: an even count (first, third row …) gets Linha_Impar. This matches Aplica_Tema,
    // which paints linhas[k] with linha_impar when k is even.
    int n = 0;
    const auto linha_entrada = [&](const char* nome, const char* nome_legenda, const QString& texto, QWidget* edit,
                                   const QString& unidade, bool dinheiro) {
        Linha l = linha(nome, n++ % 2 == 0 ? cores::Linha_Impar : cores::Linha_Par, nullptr, coluna_w);
        l.fundo->setFixedHeight(kAlturaLinha);
        QLabel* c = rotulo(nome_legenda, texto, kTexto, cores::Preto, l.fundo);
        l.entradas->addWidget(c);
        l.entradas->addStretch(1);
        edit->setFixedWidth(kLarguraEdit);
        edit->setFont(fonte(kTexto));
        l.entradas->addWidget(edit);
        QLabel* u = rotulo(nullptr, unidade, kTexto, cores::Preto, l.fundo);
        u->setFixedWidth(kLarguraUnidade);
        l.entradas->addWidget(u);
        // Only money rows' unit labels go here, so a currency change rewrites "R$" but leaves "%"
        // and "% a.a." as they are.
        if (dinheiro)
            moedas.push_back(u);
        legendas.push_back(c);
        legendas.push_back(u);
        linhas.push_back(l.fundo);
        // The row's caption doubles as the edit's accessible name.
        edit->setAccessibleName(texto);
        coluna->addWidget(l.fundo);
    };
    const auto valor = [](const char* nome) {
        auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Money);
        ed->setMaxLength(16);
        return ed;
    };
    const auto taxa = [](const char* nome, int decimais) {
        auto* ed = cria<MoneyEdit>(nome, MoneyEdit::Kind::Rate);
        ed->setPrecision(decimais);
        ed->setMaxLength(9);
        ed->setLengthLimit(3);
        return ed;
    };
    const QString rs = QStringLiteral("R$");
    const QString pct = QStringLiteral("%");
    edImovel_Imob = valor("edImovel_Imob");
    linha_entrada("rtImovel_Imob", "lbImovel_Imob", QStringLiteral("Valor do imóvel"), edImovel_Imob, rs, true);
    edEntrada_Imob = valor("edEntrada_Imob");
    linha_entrada("rtEntrada_Imob", "lbEntrada_Imob", QStringLiteral("Entrada"), edEntrada_Imob, rs, true);
    edFGTS_Imob = valor("edFGTS_Imob");
    linha_entrada("rtFGTS_Imob", "lbFGTS_Imob", QStringLiteral("FGTS na entrada"), edFGTS_Imob, rs, true);
    // The term is a whole number of at most three characters; Le_Entradas reads it with intValue.
    edQtde_Imob = cria<MoneyEdit>("edQtde_Imob", MoneyEdit::Kind::Numeric);
    edQtde_Imob->setMaxLength(3);
    edQtde_Imob->setLengthLimit(3);
    linha_entrada("rtQtde_Imob", "lbQtde_Imob", QStringLiteral("Prazo (meses)"), edQtde_Imob, QString(), false);
    edJuros_Imob = taxa("edJuros_Imob", 4);
    linha_entrada("rtJuros_Imob", "lbJuros_Imob", QStringLiteral("Taxa efetiva de juros ao ano"), edJuros_Imob,
                  QStringLiteral("% a.a."), false);
    edTR_Imob = taxa("edTR_Imob", 4);
    linha_entrada("rtTR_Imob", "lbTR_Imob", QStringLiteral("TR estimada ao mês"), edTR_Imob, QStringLiteral("% a.m."),
                  false);
    edMIP_Imob = taxa("edMIP_Imob", 4);
    linha_entrada("rtMIP_Imob", "lbMIP_Imob", QStringLiteral("Seguro MIP ao mês sobre o saldo"), edMIP_Imob, pct,
                  false);
    edDFI_Imob = taxa("edDFI_Imob", 4);
    linha_entrada("rtDFI_Imob", "lbDFI_Imob", QStringLiteral("Seguro DFI ao mês sobre o valor do imóvel"), edDFI_Imob,
                  pct, false);
    edTaxaAdm_Imob = valor("edTaxaAdm_Imob");
    linha_entrada("rtTaxaAdm_Imob", "lbTaxaAdm_Imob", QStringLiteral("Taxa de administração mensal"), edTaxaAdm_Imob,
                  rs, true);
    edRenda_Imob = valor("edRenda_Imob");
    linha_entrada("rtRenda_Imob", "lbRenda_Imobp", QStringLiteral("Renda familiar mensal"), edRenda_Imob, rs, true);
    // Commitment keeps two decimals, while the other rates keep four.
    edComprometimento_Imob = taxa("edComprometimento_Imob", 2);
    linha_entrada("rtComprometimento_Imob", "lbComprometimento_Imob", QStringLiteral("Comprometimento máximo da renda"),
                  edComprometimento_Imob, pct, false);
    // The dates are plain QLineEdits, not MoneyEdits, so they are outside Edits(); Limpa and
    // Aplica_Tema handle them separately. Ten characters fit dd/mm/aaaa exactly.
    const auto data_edit = [](const char* nome) {
        auto* ed = cria<QLineEdit>(nome);
        ed->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        ed->setMaxLength(10);
        ed->setAlignment(Qt::AlignRight);
        return ed;
    };
    edContrato_Imob = data_edit("edContrato_Imob");
    linha_entrada("rtContrato_Imob", "lbContrato_Imob", QStringLiteral("Data do contrato"), edContrato_Imob,
                  QString(), false);
    edVencimento_Imob = data_edit("edVencimento_Imob");
    linha_entrada("rtVencimento_Imob", "lbVencimento_Imob", QStringLiteral("Primeiro vencimento"), edVencimento_Imob,
                  QString(), false);
    // FGTS every 24 months is what the box is mostly for.
    caixa_ = new CaixaExtras(QStringLiteral("_Imob"), coluna_w, coluna, kLarguraEntradas, kTexto);
    return coluna_w;
}

QWidget* PainelImovel::Monta_Resultados()
{
    auto* w = cria<QWidget>("lyResultados_Imob", Ret_Imovel);
    auto* topo = new QHBoxLayout(w);
    topo->setContentsMargins(0, 0, 0, 0);
    auto* coluna = new QVBoxLayout;
    // Starts with no rows; Rotulos_Resumo sets the rows and their labels. Column 0 is Price and
    // column 1 is SAC.
    tbResumo_Imob = cria<QTableWidget>("tbResumo_Imob", 0, 2, w);
    tbResumo_Imob->setHorizontalHeaderLabels({QStringLiteral("Price"), QStringLiteral("SAC")});
    // A read-only display: no editing, selection, focus or scroll bars. Rotulos_Resumo sizes it to
    // show every row.
    tbResumo_Imob->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbResumo_Imob->setSelectionMode(QAbstractItemView::NoSelection);
    tbResumo_Imob->setFocusPolicy(Qt::NoFocus);
    tbResumo_Imob->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbResumo_Imob->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbResumo_Imob->setFont(fonte(13));
    tbResumo_Imob->horizontalHeader()->setFont(fonte(13, QFont::DemiBold));
    tbResumo_Imob->verticalHeader()->setFont(fonte(13));
    tbResumo_Imob->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbResumo_Imob->horizontalHeader()->setDefaultSectionSize(kLarguraResumo);
    tbResumo_Imob->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbResumo_Imob->verticalHeader()->setMinimumSectionSize(kAlturaLinhaResumo);
    tbResumo_Imob->verticalHeader()->setDefaultSectionSize(kAlturaLinhaResumo);
    tbResumo_Imob->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    coluna->addWidget(tbResumo_Imob);
    lbRenda_Imob = rotulo("lbRenda_Imob", QString(), 13, cores::Branco, w);
    lbRenda_Imob->setWordWrap(true);
    // Plain text keeps any '<' or '&' in the income sentence from being read as markup.
    lbRenda_Imob->setTextFormat(Qt::PlainText);
    lbRenda_Imob->setFont(fonte(13, QFont::DemiBold));
    // Caps the sentence at the summary's width plus 190 px: 2 × 108 + 190 = 406 px.
    lbRenda_Imob->setMaximumWidth(2 * kLarguraResumo + 190);
    coluna->addWidget(lbRenda_Imob);
    coluna->addStretch(1);
    topo->addLayout(coluna);
    grEncargo_Imob = cria<GraficoImovel>("grEncargo_Imob", w);
    grEncargo_Imob->setMinimumSize(200, 200);
    topo->addWidget(grEncargo_Imob, 1);
    return w;
}

// The eleven money edits in column order. This order sets the start of the tab order, and Limpa
// and Aplica_Tema walk it.
std::vector<MoneyEdit*> PainelImovel::Edits() const
{
    return {edImovel_Imob, edEntrada_Imob, edFGTS_Imob, edQtde_Imob, edJuros_Imob, edTR_Imob,
            edMIP_Imob, edDFI_Imob, edTaxaAdm_Imob, edRenda_Imob, edComprometimento_Imob};
}

// Nenhum, like any value outside the cases, falls back to the property value edit.
QWidget* PainelImovel::Campo(calc::Campo_Imovel campo) const
{
    using C = calc::Campo_Imovel;
    switch (campo) {
    case C::Nenhum:
    case C::Imovel: return edImovel_Imob;
    case C::Entrada: return edEntrada_Imob;
    case C::FGTS: return edFGTS_Imob;
    case C::Prazo: return edQtde_Imob;
    case C::Juros: return edJuros_Imob;
    case C::TR: return edTR_Imob;
    case C::MIP: return edMIP_Imob;
    case C::DFI: return edDFI_Imob;
    case C::Taxa_Adm: return edTaxaAdm_Imob;
    case C::Renda: return edRenda_Imob;
    case C::Comprometimento: return edComprometimento_Imob;
    case C::Contrato: return edContrato_Imob;
    case C::Primeiro_Vencimento: return edVencimento_Imob;
    }
    return edImovel_Imob;
}

// Copies the edits without checking them. Amounts go to cents (e.g. 350000.00 → 35000000), rates
// stay as typed, and malformed dates come out as invalid QDates. The extras and mode come from the
// box.
calc::Dados_Imovel PainelImovel::Le_Entradas() const
{
    calc::Dados_Imovel d;
    d.Imovel = centavos(edImovel_Imob->floatValue());
    d.Entrada = centavos(edEntrada_Imob->floatValue());
    d.FGTS = centavos(edFGTS_Imob->floatValue());
    d.Prazo = edQtde_Imob->intValue();
    d.Juros_Anual = edJuros_Imob->floatValue();
    d.TR = edTR_Imob->floatValue();
    d.MIP = edMIP_Imob->floatValue();
    d.DFI = edDFI_Imob->floatValue();
    d.Taxa_Adm = centavos(edTaxaAdm_Imob->floatValue());
    d.Renda = centavos(edRenda_Imob->floatValue());
    d.Comprometimento = edComprometimento_Imob->floatValue();
    d.Contrato = le_data(edContrato_Imob);
    d.Primeiro_Vencimento = le_data(edVencimento_Imob);
    d.Extras = caixa_->Extras();
    d.Modo = caixa_->Modo();
    return d;
}

void PainelImovel::Rotulos_Resumo()
{
    // With no financing, a default Financiamento_Imovel is passed only to get the row labels; the
    // cells stay empty.
    const std::vector<calc::LinhaResumo> linhas_resumo =
        financiamento_ ? calc::Linhas_Resumo_Imovel(*financiamento_) : calc::Linhas_Resumo_Imovel({});
    tbResumo_Imob->clearContents();
    tbResumo_Imob->setRowCount(static_cast<int>(linhas_resumo.size()));
    for (int r = 0; r < static_cast<int>(linhas_resumo.size()); ++r) {
        const calc::LinhaResumo& l = linhas_resumo[static_cast<std::size_t>(r)];
        tbResumo_Imob->setVerticalHeaderItem(r, new QTableWidgetItem(l.rotulo));
        if (!financiamento_)
            continue;
        for (int c = 0; c < 2; ++c) {
            // The flag is true for column 0, the Price column.
            auto* item = new QTableWidgetItem(calc::Texto_Resumo(l, c == 0));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbResumo_Imob->setItem(r, c, item);
        }
    }
    // Fixes the size to show every row; e.g. a 24 px header, 8 rows and a 1 px frame give 24 + 8 ×
    // 21 + 2 = 194 px of height.
    tbResumo_Imob->setFixedHeight(tbResumo_Imob->horizontalHeader()->sizeHint().height() +
                                  tbResumo_Imob->rowCount() * kAlturaLinhaResumo + 2 * tbResumo_Imob->frameWidth());
    tbResumo_Imob->setFixedWidth(tbResumo_Imob->verticalHeader()->sizeHint().width() + 2 * kLarguraResumo +
                                 2 * tbResumo_Imob->frameWidth());
}

// Hands the model the financing (possibly null) and the chosen system. It then fixes column 0 at
// 44 px whenever the model has columns, since this runs after each change of the model.
void PainelImovel::Mostra_Tabela()
{
    Modelo_Imob->setFinanciamento(financiamento_.get(),
                                  rbSAC_Imob->isChecked() ? calc::Sistema::SAC : calc::Sistema::Price);
    QHeaderView* h = tbTabela_Imob->horizontalHeader();
    if (h->count() > 0) {
        h->setSectionResizeMode(0, QHeaderView::Fixed);
        h->resizeSection(0, 44);
    }
}

void PainelImovel::Mostra(calc::Financiamento_Imovel financiamento)
{
    // The panel owns the financing; the chart and the model get a raw pointer to it, valid until
    // the next Mostra or Limpa_Resultados.
    financiamento_ = std::make_unique<calc::Financiamento_Imovel>(std::move(financiamento));
    Rotulos_Resumo();
    lbRenda_Imob->setText(calc::Texto_Renda_Imovel(*financiamento_));
    grEncargo_Imob->setFinanciamento(financiamento_.get(), moeda_);
    Mostra_Tabela();
    emit resultadosMudaram();
}

// Detaches the model and the chart before deleting the financing, so neither keeps a pointer to
// it. Signals only when something was shown, so repeated edits emit once.
void PainelImovel::Limpa_Resultados()
{
    const bool tinha = financiamento_ != nullptr;
    Modelo_Imob->setFinanciamento(nullptr, calc::Sistema::Price);
    grEncargo_Imob->setFinanciamento(nullptr, moeda_);
    financiamento_.reset();
    Rotulos_Resumo();
    lbRenda_Imob->clear();
    if (tinha)
        emit resultadosMudaram();
}

void PainelImovel::Limpa()
{
    for (MoneyEdit* ed : Edits())
        ed->setFloatValue(0.0);
    edQtde_Imob->setIntValue(0);
    edComprometimento_Imob->setFloatValue(30.0);
    edContrato_Imob->clear();
    edVencimento_Imob->clear();
    caixa_->Limpa();
    Limpa_Resultados();
}

// The box gets contract dates only when both parse and the signing date is strictly earlier. Equal
// dates, a reversed order or a partial date give nullopt.
void PainelImovel::Atualiza_Vencimentos_Extras()
{
    const QDate contrato = le_data(edContrato_Imob);
    const QDate primeiro = le_data(edVencimento_Imob);
    caixa_->Atualiza_Vencimentos(contrato.isValid() && primeiro.isValid() && contrato < primeiro
                                     ? std::optional<calc::Datas_Contrato>(calc::Datas_Contrato{contrato, primeiro})
                                     : std::nullopt);
}

void PainelImovel::keyPressEvent(QKeyEvent* event)
{
    // Enter or Return that no child consumed reaches the panel; it is accepted and requested as a
    // calculation.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit calcular();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Sets the currency symbol on the money unit labels and money edits, including the box's value
// edit, and their precision. If a financing is shown, it redraws the summary, sentence, chart and
// schedule without emitting resultadosMudaram.
void PainelImovel::Aplica_Definicoes(const DefinicoesTela& d)
{
    moeda_ = d.moeda;
    for (QLabel* l : moedas)
        l->setText(d.moeda);
    for (MoneyEdit* ed :
         {edImovel_Imob, edEntrada_Imob, edFGTS_Imob, edTaxaAdm_Imob, edRenda_Imob, caixa_->edExtraValor}) {
        ed->setPrecision(d.precisao_valores);
        ed->setCurrencySymbol(d.moeda);
    }
    if (financiamento_) {
        Rotulos_Resumo();
        lbRenda_Imob->setText(calc::Texto_Renda_Imovel(*financiamento_));
        grEncargo_Imob->setFinanciamento(financiamento_.get(), moeda_);
        Mostra_Tabela();
    }
}

void PainelImovel::Aplica_Tema(const Tema& t)
{
    Ret_Imovel->setFill(QColor::fromRgba(t.fundo));
    Ret_Imovel->setStroke(QColor::fromRgba(t.fundo));
    // Same parity as linha_entrada's counter: index 0, the first row, takes linha_impar.
    for (std::size_t k = 0; k < linhas.size(); ++k)
        linhas[k]->setFill(QColor::fromRgba(k % 2 == 0 ? t.linha_impar : t.linha_par));
    for (QLabel* l : legendas)
        cor_texto(l, t.legenda);
    for (QRadioButton* r : {rbPrice_Imob, rbSAC_Imob}) {
        QPalette p = r->palette();
        // The schedule's radios stay white whatever the theme, unlike the box's radios below,
        // which take the caption colour.
        p.setColor(QPalette::WindowText, QColor(Qt::white));
        r->setPalette(p);
    }
    for (MoneyEdit* ed : Edits())
        pinta_entrada(ed, t.edit_fundo, t.edit_texto);
    // The extra payments' box in the rows' colours, as in the comparison.
    caixa_->rtExtra->setFill(QColor::fromRgba(t.linha_impar));
    caixa_->rtExtraCada->setFill(QColor::fromRgba(t.linha_par));
    caixa_->rtModo->setFill(QColor::fromRgba(t.linha_impar));
    for (QLabel* l : {caixa_->lbExtraMes, caixa_->lbExtraValor, caixa_->lbExtraCada})
        cor_texto(l, t.legenda);
    for (QRadioButton* r : {caixa_->rbReduzPrazo, caixa_->rbReduzParcela}) {
        QPalette p = r->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(t.legenda));
        r->setPalette(p);
    }
    for (MoneyEdit* ed : {caixa_->edExtraMes, caixa_->edExtraValor, caixa_->edExtraCada})
        pinta_entrada(ed, t.edit_fundo, t.edit_texto);
    for (QLineEdit* ed : {edContrato_Imob, edVencimento_Imob})
        pinta_entrada(ed, t.edit_fundo, t.edit_texto);
    // The schedule's even months take the theme's table colour.
    Modelo_Imob->setCorPar(QColor::fromRgba(t.tabela_par));
    grEncargo_Imob->setCores(t.grafico);
}

} // namespace app
