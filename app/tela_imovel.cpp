/*
 * Runs the property-financing screen around a PainelImovel created hidden in the window, plus a
 * CSV button. The panel's calcular signal drives Calcula: it reads every edit, runs
 * calc::Calcula_Imovel, and either shows the result or warns and focuses the refused field. The
 * report and the CSV both read the panel's current Financiamento() and do nothing without one.
 * Saving writes the edits by position against kEdits, then the two dates, then the extras box's
 * mode and list. Recupera reads them back in that order and withdraws any result.
 */
#include "app/tela_imovel.h"

#include "app/caixa_extras.h"
#include "app/campos_salvos.h"
#include "app/estilo_telas.h"
#include "app/exporta_csv.h"
#include "app/painel_imovel.h"
#include "app/construcao.h"
#include "calc/imovel.h"
#include "report/csv_imovel.h"
#include "report/exportacao.h"
#include "report/relatorio_imovel.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/picture_container.h"

#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QLineEdit>

namespace app {

namespace {

using storage::ChaveTela;

// The keys of the saved file, in the order they are written: the edits'
// (in Edits()' order), then the two dates.
const QString kEdits[] = {QStringLiteral("edIMOVEL_IMO"),   QStringLiteral("edENTRADA_IMO"),
                          QStringLiteral("edFGTS_IMO"),     QStringLiteral("edQTDE_IMO"),
                          QStringLiteral("edJUROS_IMO"),    QStringLiteral("edTR_IMO"),
                          QStringLiteral("edMIP_IMO"),      QStringLiteral("edDFI_IMO"),
                          QStringLiteral("edTAXAADM_IMO"),  QStringLiteral("edRENDA_IMO"),
                          QStringLiteral("edCOMPROMETIMENTO_IMO")};
// The contract and due dates are saved as trimmed text, not numbers.
const QString kContrato = QStringLiteral("edCONTRATO_IMO");
const QString kVencimento = QStringLiteral("edVENCIMENTO_IMO");
// An option key whose two allowed values are CaixaExtras::kPrazo and CaixaExtras::kParcela.
const QString kModo = QStringLiteral("MODO_IMO");
const QString kExtras = QStringLiteral("EXTRAS_IMO");

// The look's colours of the panel and its chart.
PainelImovel::Tema Tema_Imovel(const TemaTela& t)
{
    // Row and legend colours come from the theme. The remaining grounds and the five chart colours
    // are fixed per look, and the dark look uses kLinhaParTabelaEscura for the fourth field.
    if (!t.escuro)
        return {0xFF8B4513, t.linha_impar, t.linha_par, 0xFFF5EFE6, t.legenda, 0xFFFFFFFF, 0xFF000000,
                {sheet::Color::fromRgb(0x4169E1), sheet::Color::fromRgb(0xFF8C00), sheet::Color::fromRgb(0xFFFFFF),
                 sheet::Color::fromRgb(0x404040), sheet::Color::fromRgb(0xBFBFBF)}};
    return {0xFF3B2F2F, t.linha_impar, t.linha_par, kLinhaParTabelaEscura, t.legenda, 0xFF000000, 0xFFFFFFFF,
            {sheet::Color::fromRgb(0x87CEFA), sheet::Color::fromRgb(0xFFB366), sheet::Color::fromRgb(0x1E1E1E),
             sheet::Color::fromRgb(0xE0E0E0), sheet::Color::fromRgb(0x808080)}};
}

} // namespace

// The panel stays hidden until the screen is opened. The extras box checks each new extra against
// the term in edQtde_Imob, reporting through the services' dialogs and focus rule.
TelaImovel::TelaImovel(ServicosTela& servicos, QWidget* janela)
    : servicos_(servicos)
{
    painel_ = new PainelImovel(janela);
    painel_->hide();
    btCSV_Imob = construcao::cria<widgets::ImageButton>("btCSV_Imob", widgets::PictureContainer::menuPictures(),
                                                        QStringLiteral("btCSV"));
    btCSV_Imob->hide();
    connect(btCSV_Imob, &widgets::ImageButton::clicked, this, &TelaImovel::btCSVClick);
    connect(painel_, &PainelImovel::calcular, this, &TelaImovel::Calcula);
    connect(painel_->Caixa_Extras().btExtraIncluir, &QPushButton::clicked, this, [this] {
        painel_->Caixa_Extras().Inclui(*painel_->edQtde_Imob, servicos_.Dialogos(),
                                       [this](const QWidget* w) { return servicos_.Pode_Focar(w); });
    });
    connect(painel_, &PainelImovel::resultadosMudaram, this, [this] { servicos_.Resultados_Mudaram(); });
}

QWidget* TelaImovel::Painel() const
{
    return painel_;
}

MenuTela TelaImovel::Menu() const
{
    return {QStringLiteral("Imovel"), QStringLiteral("Imovel"), QStringLiteral("Casa\r\nprópria"),
            QStringLiteral("Financiamento imobiliário"),
            QStringLiteral("Financiar um imóvel pela tabela Price e pelo SAC")};
}

std::vector<BotaoTela> TelaImovel::Botoes() const
{
    return {{btCSV_Imob, QStringLiteral("btCSV"), QStringLiteral("Exportar CSV"),
             QStringLiteral("Exportar as duas tabelas em CSV"), QKeySequence(Qt::CTRL | Qt::Key_E), true}};
}

// Without a calculated result there is nothing to export, so the click is ignored.
void TelaImovel::btCSVClick()
{
    const calc::Financiamento_Imovel* f = painel_->Financiamento();
    if (!f)
        return;
    Exporta_Csv_Tela(servicos_, report::Nome_Csv_Imovel(), report::Csv_Imovel(*f));
}

// Opening keeps the typed inputs and only withdraws the previous result.
void TelaImovel::Abre(const AberturaTela&)
{
    painel_->Limpa_Resultados();
}

// An unreadable edit leaves the focus on itself and withdraws the result. On a refusal the result
// is cleared, the message shown and recusa.foco's field focused if it can take focus.
void TelaImovel::Calcula()
{
    if (painel_->isHidden())
        return;
    if (!Le_Textos()) {
        painel_->Limpa_Resultados();
        return;
    }
    const calc::Dados_Imovel dados = painel_->Le_Entradas();
    calc::Financiamento_Imovel f = calc::Calcula_Imovel(dados);
    if (f.recusa.recusada()) {
        painel_->Limpa_Resultados();
        servicos_.Dialogos().warning(f.recusa.mensagem);
        if (QWidget* campo = painel_->Campo(f.recusa.foco); servicos_.Pode_Focar(campo))
            campo->setFocus();
        return;
    }
    painel_->Mostra(std::move(f));
}

void TelaImovel::Limpa()
{
    painel_->Limpa();
}

void TelaImovel::Retira_Resultados()
{
    painel_->Limpa_Resultados();
}

bool TelaImovel::Tem_Resultados() const
{
    return painel_->Tem_Resultados();
}

// The symbol is kept here because Monta_Relatorio passes it into the report.
void TelaImovel::Aplica_Definicoes(const DefinicoesTela& definicoes)
{
    moeda_ = definicoes.moeda;
    painel_->Aplica_Definicoes(definicoes);
}

void TelaImovel::Aplica_Tema(const TemaTela& tema)
{
    painel_->Aplica_Tema(Tema_Imovel(tema));
    for (QAbstractItemView* tabela :
         std::initializer_list<QAbstractItemView*>{painel_->tbResumo_Imob, painel_->tbTabela_Imob,
                                                   painel_->Caixa_Extras().tbExtras})
        Pinta_Tabela(tabela, tema.escuro);
}

// Returns a default RelatorioTela when nothing has been calculated.
RelatorioTela TelaImovel::Monta_Relatorio(OficinaRelatorio& o)
{
    const calc::Financiamento_Imovel* f = painel_->Financiamento();
    if (!f)
        return {};
    const report::ResultadoRelatorio r = report::Gera_Relatorio_Imovel(
        *f, {moeda_, o.formato_moeda, o.formato_valor, o.formato_percentual}, o.buffer, o.relatorio, o.motor);
    return {r.ok, r.aviso, r.erro};
}

QString TelaImovel::Nome_Exportacao() const
{
    // The report goes by the name its CSV has.
    return QStringLiteral("Financiamento_Imobiliario");
}

QString TelaImovel::Sufixo_Arquivo() const
{
    return QStringLiteral("_IMO.DAT");
}

// Eleven numeric keys, then the two dates, the mode and the extras, in the same order Grava writes
// them.
QList<ChaveTela> TelaImovel::Chaves() const
{
    QList<ChaveTela> chaves;
    for (const QString& k : kEdits)
        chaves.push_back({k, ChaveTela::Tipo::Numero, {}});
    chaves.push_back({kContrato, ChaveTela::Tipo::Texto, {}});
    chaves.push_back({kVencimento, ChaveTela::Tipo::Texto, {}});
    chaves.push_back({kModo, ChaveTela::Tipo::Opcao, {CaixaExtras::kPrazo, CaixaExtras::kParcela}});
    chaves.push_back({kExtras, ChaveTela::Tipo::Texto, {}});
    return chaves;
}

// Every edit counts here, hidden or not; the first one whose text cannot be read takes the focus.
bool TelaImovel::Le_Textos()
{
    for (widgets::MoneyEdit* ed : painel_->Edits()) {
        if (!ed->readText()) {
            ed->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// kEdits[k] names Edits()[k], so Edits() must keep that order and hold no more entries than
// kEdits. The term edQtde_Imob is written as an integer and every other edit as a float.
void TelaImovel::Grava(storage::SecaoTela& s) const
{
    const std::vector<widgets::MoneyEdit*> edits = painel_->Edits();
    for (std::size_t k = 0; k < edits.size(); ++k)
        s.Numero(kEdits[k], edits[k] == painel_->edQtde_Imob ? edits[k]->intValue() : edits[k]->floatValue());
    s.Texto(kContrato, painel_->edContrato_Imob->text().trimmed());
    s.Texto(kVencimento, painel_->edVencimento_Imob->text().trimmed());
    painel_->Caixa_Extras().Grava(s, kModo, kExtras);
}

// A missing date becomes empty text. The extras are recovered after the edits, so edQtde_Imob
// already holds the saved term they are checked against. The returned text lists the extras left
// out.
QString TelaImovel::Recupera(const storage::LeituraTela& l)
{
    const std::vector<widgets::MoneyEdit*> edits = painel_->Edits();
    for (std::size_t k = 0; k < edits.size(); ++k)
        Coloca_Valor_Salvo(*edits[k], l.Numero(kEdits[k]));
    painel_->edContrato_Imob->setText(l.Texto(kContrato).value_or(QString()));
    painel_->edVencimento_Imob->setText(l.Texto(kVencimento).value_or(QString()));
    const QString omitidos =
        painel_->Caixa_Extras().Recupera(l, kModo, kExtras, painel_->edQtde_Imob->intValue());
    painel_->Limpa_Resultados();
    return omitidos;
}

} // namespace app
