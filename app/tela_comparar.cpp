/*
 * TelaComparar drives the Price × SAC comparison for the window through TelaBase. The constructor
 * builds PainelComparar and the screen's own CSV button, both hidden. It runs Calcula on the
 * panel's calcular signal, and on extrasMudaram only while a comparison is shown, and it relays
 * result changes to the services. Calcula reads the edits and then checks the fields, the dates
 * and the costs, in that order. A refusal withdraws the results, warns and focuses the field;
 * otherwise calc::Compara_Price_SAC's result goes to the panel, which Tem_Resultados, the report
 * and the CSV read. Chaves, Grava and Recupera share one order of fourteen keys.
 */
#include "app/tela_comparar.h"

#include "app/caixa_extras.h"
#include "app/campos_salvos.h"
#include "app/estilo_telas.h"
#include "app/exporta_csv.h"
#include "app/painel_comparar.h"

#include "calc/comparacao.h"
#include "calc/formatacao.h"
#include "calc/validacao.h"
#include "report/csv_comparacao.h"
#include "report/exportacao.h"
#include "report/relatorio_comparacao.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/picture_container.h"

#include <QTableView>
#include <QTableWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

namespace app {

namespace {

using storage::ChaveTela;
using widgets::MoneyEdit;

// The keys of the saved file, in the order they are written.
const QString kPresente = QStringLiteral("edPRESENTE_CMP");
const QString kQtde = QStringLiteral("edQTDE_CMP");
const QString kJuros = QStringLiteral("edJUROS_CMP");
const QString kAno = QStringLiteral("ANO_CMP");
const QString kModo = QStringLiteral("MODO_CMP");
const QString kExtras = QStringLiteral("EXTRAS_CMP");
const QString kTarifa = QStringLiteral("edTARIFA_CMP");
const QString kTarifaFinanciada = QStringLiteral("ckTARIFAFIN_CMP");
const QString kIOF = QStringLiteral("ckIOF_CMP");
const QString kIOFDiario = QStringLiteral("edIOFDIARIO_CMP");
const QString kIOFAdicional = QStringLiteral("edIOFADIC_CMP");
const QString kSeguro = QStringLiteral("edSEGURO_CMP");
const QString kDataContrato = QStringLiteral("DATACONTRATO_CMP");
const QString kPrimeiroVenc = QStringLiteral("PRIMEIROVENC_CMP");

// The look's colours of the comparison panel and its chart.
PainelComparar::Tema Tema_Comparar(const TemaTela& t)
{
    // Only the row fills and the caption colour come from the look. The other colours are fixed
    // for each of the light and dark sets, and the dark set takes kLinhaParTabelaEscura in one
    // slot.
    if (!t.escuro)
        return {0xFF2E8B57, t.linha_impar, t.linha_par, 0xFFF0F8FF, t.legenda, 0xFFFFFFFF, 0xFF000000,
                {sheet::Color::fromRgb(0x4169E1), sheet::Color::fromRgb(0xFF8C00), sheet::Color::fromRgb(0xFFFFFF),
                 sheet::Color::fromRgb(0x404040), sheet::Color::fromRgb(0xBFBFBF)}};
    return {0xFF2F4F4F, t.linha_impar, t.linha_par, kLinhaParTabelaEscura, t.legenda, 0xFF000000, 0xFFFFFFFF,
            {sheet::Color::fromRgb(0x87CEFA), sheet::Color::fromRgb(0xFFB366), sheet::Color::fromRgb(0x1E1E1E),
             sheet::Color::fromRgb(0xE0E0E0), sheet::Color::fromRgb(0x808080)}};
}

// Whole cents of an amount typed, half away from zero.
qint64 centavos(double valor)
{
    // The amount is multiplied by 100 and rounded: 0.125 gives 12.5 and then 13, and -0.125 gives
    // -13.
    return std::llround(valor * 100);
}

} // namespace

// `servicos_` is a reference kept for the screen's whole life.
TelaComparar::TelaComparar(ServicosTela& servicos, QWidget* janela) : servicos_(servicos)
{
    painel_ = new PainelComparar(janela);
    painel_->hide();
    // The button is built with no parent, as BotaoTela requires. It stays hidden until the window
    // places it and shows it with this screen.
    btCSV = construcao::cria<widgets::ImageButton>("btCSV", widgets::PictureContainer::menuPictures(),
                                                   QStringLiteral("btCSV"));
    btCSV->hide();
    connect(painel_, &PainelComparar::calcular, this, &TelaComparar::Calcula);
    connect(painel_->btExtraIncluir_Cmp, &QPushButton::clicked, this, &TelaComparar::Inclui_Extra);
    // The results shown follow the list of payments, the choice of what
    // they lower and the cost boxes.
    connect(painel_, &PainelComparar::extrasMudaram, this, [this] {
        // A change to the payment list, their mode or the cost boxes recalculates only when a
        // result already shows; otherwise nothing is computed.
        if (painel_->Comparacao())
            Calcula();
    });
    connect(painel_, &PainelComparar::resultadosMudaram, this, [this] { servicos_.Resultados_Mudaram(); });
    connect(btCSV, &widgets::ImageButton::clicked, this, &TelaComparar::btCSVClick);
}

TelaComparar::~TelaComparar() = default;

QWidget* TelaComparar::Painel() const
{
    return painel_;
}

MenuTela TelaComparar::Menu() const
{
    return {QStringLiteral("Comparar"), QStringLiteral("Comparar"), QStringLiteral("Comparar\r\n(Price × SAC)"),
            QStringLiteral("Comparar (Price × SAC)"), QStringLiteral("Abrir a comparação entre as tabelas Price e SAC")};
}

std::vector<BotaoTela> TelaComparar::Botoes() const
{
    // com_resultado is true, so Ctrl+E and the button work only while a comparison shows. The
    // tooltip becomes "Exportar as duas tabelas em CSV (Ctrl+E)".
    return {{btCSV, QStringLiteral("btCSV"), QStringLiteral("Exportar CSV"),
             QStringLiteral("Exportar as duas tabelas em CSV"), QKeySequence(Qt::CTRL | Qt::Key_E), true}};
}

void TelaComparar::Abre(const AberturaTela& abertura)
{
    // Empty edits start from the last financing calculator used that has values.
    if (painel_->Vazio()) {
        // The list holds the last-used calculator first. The first entry with any nonzero value
        // among present value, term and rate is copied, and all-zero entries are skipped. If every
        // entry is skipped, the edits stay empty.
        for (const AberturaTela::Financiamento& f : abertura.financiamentos) {
            if (f.presente == 0 && f.qtde == 0 && f.juros == 0)
                continue;
            painel_->edPresente_Cmp->setFloatValue(f.presente);
            painel_->edQtde_Cmp->setIntValue(f.qtde);
            painel_->edJuros_Cmp->setFloatValue(f.juros);
            (f.anual ? painel_->Ano_Cmp : painel_->Mes_Cmp)->setChecked(true);
            break;
        }
    }
    // Results are withdrawn whether or not values were copied, as TelaBase::Abre requires.
    painel_->Limpa_Resultados();
}

void TelaComparar::Calcula()
{
    // Calcula is also reached through panel signals, so a hidden panel computes nothing.
    if (painel_->isHidden())
        return;
    // What was typed is read, and shown as read, before anything is computed.
    if (!Le_Textos()) {
        // Le_Textos has already put the focus on the edit it could not read.
        painel_->Limpa_Resultados();
        return;
    }
    widgets::DialogService& dialogos = servicos_.Dialogos();
    const calc::Pedido p = painel_->Le_Entradas();
    if (const calc::Recusa r = calc::Verifica_Campos(p); r.recusada()) {
        painel_->Limpa_Resultados();
        dialogos.warning(r.mensagem);
        MoneyEdit* const edits[] = {painel_->edPresente_Cmp, painel_->edQtde_Cmp, painel_->edJuros_Cmp};
        // Presente maps to 0 and the next two fields map to 1 and 2. Any other field gives a value
        // outside 0–2, and no focus moves.
        const int k = static_cast<int>(r.foco) - static_cast<int>(calc::Campo::Presente);
        if (k >= 0 && k < 3 && servicos_.Pode_Focar(edits[k]))
            edits[k]->setFocus();
        return;
    }
    // Dates are checked only after the fields pass, so one box reports a single refusal.
    if (const calc::Recusa_Datas r = painel_->Verifica_Datas(); r.recusada()) {
        painel_->Limpa_Resultados();
        dialogos.warning(r.mensagem);
        if (QLineEdit* ed = painel_->Edit_Data(r.foco); ed && servicos_.Pode_Focar(ed))
            ed->setFocus();
        return;
    }
    calc::Comparacao comparacao;
    try {
        // An exception thrown while computing withdraws the results and becomes an error box, not
        // a crash.
        comparacao = calc::Compara_Price_SAC(p, painel_->Le_Custos(), painel_->Extras(), painel_->Modo(),
                                             painel_->Le_Datas());
    } catch (const std::exception& e) {
        painel_->Limpa_Resultados();
        QCoreApplication::processEvents();
        dialogos.error(QStringLiteral("Ocorreu o seguinte erro durante o cálculo:\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    // Costs that cannot be used: the reason, the field, and no result.
    if (comparacao.recusa.recusada()) {
        painel_->Limpa_Resultados();
        dialogos.warning(comparacao.recusa.mensagem);
        // Edit_Custo can return null, and then no focus moves.
        if (MoneyEdit* ed = painel_->Edit_Custo(comparacao.recusa.foco); ed && servicos_.Pode_Focar(ed))
            ed->setFocus();
        return;
    }
    // The comparison is moved into the panel, which from then on answers Comparacao().
    painel_->Mostra(std::move(comparacao));
}

void TelaComparar::Inclui_Extra()
{
    // The payment box gets the term edit, the dialogs and a focus check that defers to the
    // window's Pode_Focar.
    painel_->Caixa_Extras().Inclui(*painel_->edQtde_Cmp, servicos_.Dialogos(),
                                   [this](const QWidget* w) { return servicos_.Pode_Focar(w); });
}

void TelaComparar::Limpa()
{
    painel_->Limpa();
}

void TelaComparar::Retira_Resultados()
{
    painel_->Limpa_Resultados();
}

bool TelaComparar::Tem_Resultados() const
{
    // There are results exactly when the panel holds a comparison.
    return painel_->Comparacao() != nullptr;
}

void TelaComparar::Aplica_Definicoes(const DefinicoesTela& definicoes)
{
    painel_->Aplica_Definicoes(definicoes);
}

void TelaComparar::Aplica_Tema(const TemaTela& tema)
{
    painel_->Aplica_Tema(Tema_Comparar(tema));
    // The panel's colours go first, then the summary, schedule and payment tables are each painted
    // for light or dark.
    for (QAbstractItemView* tabela : std::initializer_list<QAbstractItemView*>{
             painel_->tbResumo_Cmp, painel_->tbTabela_Cmp, painel_->tbExtras_Cmp})
        Pinta_Tabela(tabela, tema.escuro);
}

RelatorioTela TelaComparar::Monta_Relatorio(OficinaRelatorio& o)
{
    const calc::Comparacao* c = painel_->Comparacao();
    // Without a comparison this returns a default RelatorioTela: ok is false and the warning and
    // error are empty.
    if (!c)
        return {};
    const report::ResultadoRelatorio r = report::Gera_Relatorio_Comparacao(*c, o.formato_moeda, o.formato_percentual,
                                                                           o.buffer, o.relatorio, o.motor);
    return {r.ok, r.aviso, r.erro};
}

QString TelaComparar::Nome_Exportacao() const
{
    // The report goes by the name its CSV has.
    return QStringLiteral("Comparacao_Price_SAC");
}

void TelaComparar::btCSVClick()
{
    const calc::Comparacao* c = painel_->Comparacao();
    // Without a comparison the click does nothing, as a guard beside the button being disabled.
    if (!c)
        return;
    Exporta_Csv_Tela(servicos_, report::Nome_Csv_Comparacao(), report::Csv_Comparacao(*c));
}

QString TelaComparar::Sufixo_Arquivo() const
{
    return QStringLiteral("_CMP.DAT");
}

QList<ChaveTela> TelaComparar::Chaves() const
{
    using T = ChaveTela::Tipo;
    // The mode is an Opcao limited to CaixaExtras::kPrazo and CaixaExtras::kParcela. The payment
    // list and both dates are stored as text. This order must match Grava's.
    return {{kPresente, T::Numero, {}},      {kQtde, T::Numero, {}},
            {kJuros, T::Numero, {}},         {kAno, T::Marca, {}},
            {kModo, T::Opcao, {CaixaExtras::kPrazo, CaixaExtras::kParcela}}, {kExtras, T::Texto, {}},
            {kTarifa, T::Numero, {}},        {kTarifaFinanciada, T::Marca, {}},
            {kIOF, T::Marca, {}},            {kIOFDiario, T::Numero, {}},
            {kIOFAdicional, T::Numero, {}},  {kSeguro, T::Numero, {}},
            {kDataContrato, T::Texto, {}},   {kPrimeiroVenc, T::Texto, {}}};
}

bool TelaComparar::Le_Textos()
{
    PainelComparar* p = painel_;
    const auto custos = p->Edits_Custos();
    // The four cost edits follow the three main edits; the first enabled edit that cannot be read
    // takes the focus and stops the loop.
    for (MoneyEdit* ed : {p->edPresente_Cmp, p->edQtde_Cmp, p->edJuros_Cmp, custos[0], custos[1], custos[2],
                          custos[3]}) {
        // The IOF's rates are left alone while the IOF is left out.
        if (ed->isEnabled() && !ed->readText()) {
            ed->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void TelaComparar::Grava(storage::SecaoTela& s) const
{
    const PainelComparar* p = painel_;
    s.Numero(kPresente, p->edPresente_Cmp->floatValue());
    s.Numero(kQtde, p->edQtde_Cmp->intValue());
    s.Numero(kJuros, p->edJuros_Cmp->floatValue());
    s.Marca(kAno, p->Ano_Cmp->isChecked());
    // The payment box writes the mode and list keys here, between kAno and kTarifa, to keep
    // Chaves' order.
    painel_->Caixa_Extras().Grava(s, kModo, kExtras);
    s.Numero(kTarifa, p->edTarifa_Cmp->floatValue());
    s.Marca(kTarifaFinanciada, p->ckTarifaFinanciada_Cmp->isChecked());
    s.Marca(kIOF, p->ckIOF_Cmp->isChecked());
    s.Numero(kIOFDiario, p->edIOFDiario_Cmp->floatValue());
    s.Numero(kIOFAdicional, p->edIOFAdicional_Cmp->floatValue());
    s.Numero(kSeguro, p->edSeguro_Cmp->floatValue());
    // dd/mm/aaaa as typed, whatever the locale.
    s.Texto(kDataContrato, p->Texto_Data_Contrato());
    s.Texto(kPrimeiroVenc, p->Texto_Primeiro_Vencimento());
}

QString TelaComparar::Recupera(const storage::LeituraTela& l)
{
    PainelComparar* p = painel_;
    {
        // One withdrawal at the end, not a recalculation per box.
        const QSignalBlocker bloqueio(p);
        Coloca_Valor_Salvo(*p->edPresente_Cmp, l.Numero(kPresente));
        Coloca_Valor_Salvo(*p->edQtde_Cmp, l.Numero(kQtde));
        Coloca_Valor_Salvo(*p->edJuros_Cmp, l.Numero(kJuros));
        (l.Marca(kAno).value_or(false) ? p->Ano_Cmp : p->Mes_Cmp)->setChecked(true);
        Coloca_Valor_Salvo(*p->edTarifa_Cmp, l.Numero(kTarifa));
        p->ckTarifaFinanciada_Cmp->setChecked(l.Marca(kTarifaFinanciada).value_or(false));
        p->ckIOF_Cmp->setChecked(l.Marca(kIOF).value_or(false));
        Coloca_Valor_Salvo(*p->edIOFDiario_Cmp, l.Numero(kIOFDiario));
        Coloca_Valor_Salvo(*p->edIOFAdicional_Cmp, l.Numero(kIOFAdicional));
        Coloca_Valor_Salvo(*p->edSeguro_Cmp, l.Numero(kSeguro));
        // A date the file does not hold keeps what the screen shows; one
        // that is not a date is shown and refused at the next calculation.
        p->Define_Datas(l.Texto(kDataContrato).value_or(p->Texto_Data_Contrato()),
                        l.Texto(kPrimeiroVenc).value_or(p->Texto_Primeiro_Vencimento()));
    }

    // Payments are recovered after the blocker ends, using the term just recovered. Their result
    // lists any values left out, and that text is returned to extend the success message.
    const QString omitidos = p->Caixa_Extras().Recupera(l, kModo, kExtras, p->edQtde_Cmp->intValue());
    // This is the single withdrawal, made after every box is set.
    p->Limpa_Resultados();
    return omitidos;
}

} // namespace app
