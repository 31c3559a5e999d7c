/*
 * Builds and runs a loan screen's box of extra payments. The constructor lays out the month,
 * amount and repeat edits, the Incluir and Excluir buttons, a four-column list and the
 * term-or-instalment choice, and names each control with the screen's suffix. The list widget and
 * extras_ stay in step row for row: rows are added only through Acrescenta_Linha, removed through
 * Exclui_Extra, and rebuilt by Substitui_Extras. datas_ keeps the last contract dates so that a
 * row added later still gets its due date. Grava and Recupera turn the option and the list into
 * text under two keys and back, and Recupera drops saved payments the engine refuses.
 */
#include "app/caixa_extras.h"

#include "app/campos_salvos.h"
#include "app/construcao.h"
#include "app/cores.h"
#include "app/retangulo.h"
#include "calc/comparacao.h"
#include "calc/formatacao.h"
#include "calc/validacao.h"
#include "storage/secao_tela.h"
#include "widgets/dialog_service.h"
#include "widgets/money_edit.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace app {

using namespace construcao;
using widgets::MoneyEdit;

// These are the values written under chave_modo. Recupera reads any value other than kParcela as
// the shorter term.
const QString CaixaExtras::kPrazo = QStringLiteral("PRAZO");
const QString CaixaExtras::kParcela = QStringLiteral("PARCELA");

namespace {

// This is the list's row height. It also sizes the table so that four rows show under the heading.
constexpr int kAlturaLinhaLista = 22;

// An edit of a whole number of up to three digits (months).
MoneyEdit* edit_meses(const QString& nome, int largura, int texto, QWidget* pai)
{
    // The text length and the edit's own limit are both 3. Cabe_No_Edit checks maxLength, so a
    // saved count of four or more digits does not fit these edits.
    auto* ed = cria<MoneyEdit>(nome.toLatin1().constData(), MoneyEdit::Kind::Numeric, pai);
    ed->setMaxLength(3);
    ed->setLengthLimit(3);
    ed->setFixedWidth(largura);
    ed->setFont(fonte(texto));
    return ed;
}

} // namespace

CaixaExtras::CaixaExtras(const QString& sufixo, QWidget* pai, QVBoxLayout* coluna, int largura, int texto)
    : QObject(pai)
{
    // This joins a root with the suffix, for example "edExtraMes" and "_Cmp" give
    // "edExtraMes_Cmp". It returns Latin-1 bytes because cria takes a const char* name, and each
    // constData() is used only within its own statement.
    const auto nome = [&](const char* raiz) { return (QString::fromLatin1(raiz) + sufixo).toLatin1(); };
    lbExtras = rotulo(nome("lbExtras").constData(), QStringLiteral("Amortizações extraordinárias"), texto,
                      cores::Branco, pai);
    lbExtras->setFont(fonte(texto, QFont::DemiBold));
    coluna->addSpacing(4);
    coluna->addWidget(lbExtras);

    // Each row gets a fixed width and no result label, because the result name passed to linha is
    // null.
    const auto faixa = [&](const char* raiz, QRgb cor) {
        Linha l = construcao::linha(nome(raiz).constData(), cor, nullptr, pai);
        l.fundo->setFixedWidth(largura);
        coluna->addWidget(l.fundo);
        return l;
    };
    Linha mv = faixa("rtExtra", cores::Linha_Impar);
    rtExtra = mv.fundo;
    lbExtraMes = rotulo(nome("lbExtraMes").constData(), QStringLiteral("Mês"), texto, cores::Preto, mv.fundo);
    edExtraMes = edit_meses(QString::fromLatin1(nome("edExtraMes")), 48, texto, mv.fundo);
    lbExtraValor = rotulo(nome("lbExtraValor").constData(), QStringLiteral("Valor"), texto, cores::Preto, mv.fundo);
    edExtraValor = cria<MoneyEdit>(nome("edExtraValor").constData(), MoneyEdit::Kind::Money, mv.fundo);
    edExtraValor->setPrecision(2);
    edExtraValor->setFixedWidth(112);
    edExtraValor->setFont(fonte(texto));
    mv.entradas->addWidget(lbExtraMes);
    mv.entradas->addWidget(edExtraMes);
    mv.entradas->addStretch(1);
    mv.entradas->addWidget(lbExtraValor);
    mv.entradas->addWidget(edExtraValor);

    Linha cada = faixa("rtExtraCada", cores::Linha_Par);
    rtExtraCada = cada.fundo;
    lbExtraCada = rotulo(nome("lbExtraCada").constData(), QStringLiteral("A cada (meses; 0 = uma vez)"), texto,
                         cores::Preto, cada.fundo);
    edExtraCada = edit_meses(QString::fromLatin1(nome("edExtraCada")), 48, texto, cada.fundo);
    cada.entradas->addWidget(lbExtraCada);
    cada.entradas->addStretch(1);
    cada.entradas->addWidget(edExtraCada);

    auto* botoes = new QHBoxLayout;
    btExtraIncluir = cria<QPushButton>(nome("btExtraIncluir").constData(), QStringLiteral("Incluir"), pai);
    btExtraExcluir = cria<QPushButton>(nome("btExtraExcluir").constData(), QStringLiteral("Excluir"), pai);
    for (QPushButton* b : {btExtraIncluir, btExtraExcluir}) {
        b->setFont(fonte(14));
        // With autoDefault off, neither button claims Enter. Enter in the three edits reaches
        // Incluir only through eventFilter.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    coluna->addLayout(botoes);

    // The four columns are month, due date, value and repetition. Column 1 is filled only by
    // Atualiza_Vencimentos.
    tbExtras = cria<QTableWidget>(nome("tbExtras").constData(), 0, 4, pai);
    tbExtras->setHorizontalHeaderLabels(
        {QStringLiteral("Mês"), QStringLiteral("Vencimento"), QStringLiteral("Valor"), QStringLiteral("Repetição")});
    // The list is read-only, selects whole rows and allows one selection. That lets Exclui_Extra
    // take the first selected item's row as the one payment to remove.
    tbExtras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbExtras->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbExtras->setSelectionMode(QAbstractItemView::SingleSelection);
    tbExtras->verticalHeader()->hide();
    tbExtras->verticalHeader()->setDefaultSectionSize(kAlturaLinhaLista);
    tbExtras->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tbExtras->horizontalHeader()->setFont(fonte(13, QFont::DemiBold));
    tbExtras->setFont(fonte(13));
    tbExtras->setFixedWidth(largura);
    // The height is 4 × 22 + 28 = 116 pixels: four rows plus the heading.
    tbExtras->setFixedHeight(4 * kAlturaLinhaLista + 28);
    coluna->addWidget(tbExtras);

    Linha modo = faixa("rtModo", cores::Linha_Impar);
    rtModo = modo.fundo;
    // The button group makes the two options exclusive, so exactly one is checked once
    // rbReduzPrazo is set below.
    auto* grupo = cria<QButtonGroup>(nome("pModo").constData(), modo.fundo);
    const auto opcao = [&](const char* raiz, const QString& rotulo_opcao) {
        auto* r = cria<QRadioButton>(nome(raiz).constData(), rotulo_opcao, modo.fundo);
        r->setFont(fonte(texto));
        grupo->addButton(r);
        return r;
    };
    rbReduzPrazo = opcao("rbReduzPrazo", QStringLiteral("Reduzir o prazo"));
    rbReduzParcela = opcao("rbReduzParcela", QStringLiteral("Reduzir a parcela"));
    rbReduzPrazo->setChecked(true);
    modo.entradas->addWidget(rbReduzPrazo);
    modo.entradas->addStretch(1);
    modo.entradas->addWidget(rbReduzParcela);

    // Excluir is enabled only while a row is selected. The call at the end of the constructor
    // starts it disabled for the empty list.
    const auto selecao = [this] { btExtraExcluir->setEnabled(!tbExtras->selectedItems().isEmpty()); };
    connect(tbExtras, &QTableWidget::itemSelectionChanged, this, selecao);
    tbExtras->installEventFilter(this);
    for (MoneyEdit* ed : {edExtraMes, edExtraValor, edExtraCada})
        ed->installEventFilter(this);
    connect(btExtraExcluir, &QPushButton::clicked, this, &CaixaExtras::Exclui_Extra);
    // Only rbReduzPrazo's toggled is connected. Because the options are exclusive, a change in
    // either direction toggles it, which gives one mudaram per change.
    connect(rbReduzPrazo, &QRadioButton::toggled, this, &CaixaExtras::mudaram);
    selecao();
}

calc::Modo_Extra CaixaExtras::Modo() const
{
    // Any state other than rbReduzParcela checked counts as the shorter term.
    return rbReduzParcela->isChecked() ? calc::Modo_Extra::Reduzir_Parcela : calc::Modo_Extra::Reduzir_Prazo;
}

calc::Amortizacao_Extra CaixaExtras::Le_Extra() const
{
    // The amount is stored in cents and rounded, not truncated. For example, 0.29 × 100 comes out
    // just below 29 in floating point, and llround still gives 29.
    return {edExtraMes->intValue(), std::llround(edExtraValor->floatValue() * 100), edExtraCada->intValue()};
}

void CaixaExtras::Inclui(MoneyEdit& parcelas, widgets::DialogService& dialogos,
                         const std::function<bool(const QWidget*)>& pode_focar)
{
    // The loan's instalment count is checked first. The first edit whose text cannot be read takes
    // the focus, and the method stops.
    for (MoneyEdit* ed : {&parcelas, edExtraMes, edExtraValor, edExtraCada}) {
        if (!ed->readText()) {
            ed->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const calc::Amortizacao_Extra extra = Le_Extra();
    // The payment is checked against the loan's instalment count. A refusal shows the engine's
    // message and adds nothing.
    if (const calc::Recusa_Extra r = calc::Verifica_Extra(extra, parcelas.intValue()); r.recusada()) {
        dialogos.warning(r.mensagem);
        MoneyEdit* const edits[] = {edExtraMes, edExtraValor, edExtraCada};
        // The offset of r.foco from Campo_Extra::Mes indexes the three edits. An offset outside
        // 0..2 moves the focus nowhere.
        const int k = static_cast<int>(r.foco) - static_cast<int>(calc::Campo_Extra::Mes);
        if (k >= 0 && k < 3 && pode_focar(edits[k]))
            edits[k]->setFocus();
        return;
    }
    // Only a payment that passed Verifica_Extra reaches the list from here.
    Inclui_Extra(extra);
}

// This adds the payment without validating it, and emits mudaram, which Substitui_Extras does not.
void CaixaExtras::Inclui_Extra(const calc::Amortizacao_Extra& extra)
{
    Acrescenta_Linha(extra);
    emit mudaram();
}

void CaixaExtras::Substitui_Extras(const std::vector<calc::Amortizacao_Extra>& extras)
{
    // The vector and the rows are emptied together so that row r still matches extras_[r]. No
    // signal is emitted.
    extras_.clear();
    tbExtras->setRowCount(0);
    for (const calc::Amortizacao_Extra& e : extras)
        Acrescenta_Linha(e);
}

void CaixaExtras::Acrescenta_Linha(const calc::Amortizacao_Extra& e)
{
    // The payment is pushed before the row is made, so that Atualiza_Vencimentos below finds
    // extras_[r] for the new row.
    extras_.push_back(e);
    const int r = tbExtras->rowCount();
    tbExtras->insertRow(r);
    // The due-date cell starts empty. The value goes back from cents to money, for example 150000
    // becomes 1500.0.
    const QString textos[] = {QString::number(e.Mes), QString(), calc::Ret_VLR(static_cast<double>(e.Valor) / 100),
                              calc::Texto_Repeticao(e.Cada)};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(textos[c]);
        // The value column is right-aligned; the others are centred.
        item->setTextAlignment((c == 2 ? Qt::AlignRight : Qt::AlignCenter) | Qt::AlignVCenter);
        tbExtras->setItem(r, c, item);
    }
    // Every row's due date is redone with the stored datas_, so the new row gets its date, or
    // stays blank when there are no dates.
    Atualiza_Vencimentos(datas_);
}

void CaixaExtras::Exclui_Extra()
{
    const QList<QTableWidgetItem*> itens = tbExtras->selectedItems();
    if (itens.isEmpty())
        return;
    // Single selection makes the first item's row the selected payment. The same index is erased
    // from extras_ because both keep the same order.
    const int r = itens.front()->row();
    tbExtras->removeRow(r);
    extras_.erase(extras_.begin() + r);
    emit mudaram();
}

void CaixaExtras::Limpa()
{
    // All three edits are reset to 0. Substitui_Extras({}) then empties the list silently.
    // Checking rbReduzPrazo emits mudaram only if the lower instalment was chosen.
    for (MoneyEdit* ed : {edExtraMes, edExtraValor, edExtraCada})
        ed->setFloatValue(0);
    Substitui_Extras({});
    rbReduzPrazo->setChecked(true);
}

void CaixaExtras::Atualiza_Vencimentos(const std::optional<calc::Datas_Contrato>& datas)
{
    // Each payment is made on its month's due date.
    datas_ = datas;
    for (int r = 0; r < tbExtras->rowCount(); ++r) {
        const int mes = extras_[static_cast<size_t>(r)].Mes;
        // Each pass puts a new item in column 1 in place of the old one. With no dates, the cell
        // is left empty.
        auto* item = new QTableWidgetItem(datas ? calc::Texto_Data(calc::Vencimento(*datas, mes)) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        tbExtras->setItem(r, 1, item);
    }
}

void CaixaExtras::Grava(storage::SecaoTela& s, const QString& chave_modo, const QString& chave_extras) const
{
    // The option is written as kParcela or kPrazo, which Recupera compares against.
    s.Texto(chave_modo, Modo() == calc::Modo_Extra::Reduzir_Parcela ? kParcela : kPrazo);
    QList<storage::ExtraSalvo> extras;
    for (const calc::Amortizacao_Extra& e : extras_)
        extras.append({double(e.Mes), static_cast<double>(e.Valor) / 100, double(e.Cada)});
    s.Texto(chave_extras, storage::Texto_Extras(extras, s.Decimal()));
}

QString CaixaExtras::Recupera(const storage::LeituraTela& l, const QString& chave_modo, const QString& chave_extras,
                              int parcelas)
{
    {
        // The blocker silences this object, so the mudaram that the toggled connection would emit
        // is held back. The block ends before the list is rebuilt.
        const QSignalBlocker bloqueio(this);
        (l.Opcao(chave_modo) == kParcela ? rbReduzParcela : rbReduzPrazo)->setChecked(true);
    }
    // The payments the engine would refuse for the loan recovered stay out,
    // as those that are not three numbers.
    const storage::ExtrasLidos lidos = storage::Le_Extras(l.Texto(chave_extras).value_or(QString()), l.Decimal());
    // The count starts with the entries that could not be read as three numbers.
    int omitidos = lidos.ilegiveis;
    std::vector<calc::Amortizacao_Extra> extras;
    for (const storage::ExtraSalvo& e : lidos.extras) {
        // Each number first passes Valor_Salvo against its own edit. A month of four digits, or an
        // amount the value edit cannot hold, becomes 0 before the engine's check.
        const calc::Amortizacao_Extra extra{static_cast<int>(Valor_Salvo(*edExtraMes, e.mes)),
                                            std::llround(Valor_Salvo(*edExtraValor, e.valor) * 100),
                                            static_cast<int>(Valor_Salvo(*edExtraCada, e.cada))};
        // A fraction in the month or the repeat count is refused outright. Otherwise static_cast
        // would quietly turn a month of 2.5 into 2.
        const bool inteiros = e.mes == std::floor(e.mes) && e.cada == std::floor(e.cada);
        if (!inteiros || calc::Verifica_Extra(extra, parcelas).recusada()) {
            ++omitidos;
            continue;
        }
        extras.push_back(extra);
    }
    // Substitui_Extras emits nothing, so recovering the list does not count as a change.
    Substitui_Extras(extras);
    // An empty string means that every saved payment was kept.
    if (omitidos == 0)
        return {};
    return omitidos == 1
        ? QStringLiteral("Uma amortização extraordinária fora das regras (mês fora do prazo ou valor zero) foi deixada "
                         "de fora.")
        : QStringLiteral("%1 amortizações extraordinárias fora das regras (mês fora do prazo ou valor zero) foram "
                         "deixadas de fora.")
              .arg(omitidos);
}

bool CaixaExtras::eventFilter(QObject* watched, QEvent* event)
{
    // Events other than key presses go to the base class untouched.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    // Delete with no modifiers, on a list with a selection, removes the payment and is consumed,
    // so the table does not act on it.
    if (watched == tbExtras && tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier
        && !tbExtras->selectedItems().isEmpty()) {
        Exclui_Extra();
        return true;
    }
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // Enter in the three edits is consumed even when Incluir is disabled, so it goes no further.
    if (enter && (watched == edExtraMes || watched == edExtraValor || watched == edExtraCada)) {
        if (btExtraIncluir->isEnabled())
            btExtraIncluir->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
