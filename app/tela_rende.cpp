/*
 * Connects the "Quanto rende" comparison panel to the window's screen framework: TelaRende owns a
 * PainelRende and a CSV export button, and answers the window's questions about menu entry,
 * buttons, report, export name and file suffix. The index rates (CDI, Selic, TR, IPCA) are read
 * from the data folder the first time the screen opens, and written back after a calculation with
 * results or when the screen closes, but only when they changed. Saving writes the inputs under
 * the keys Chaves lists, and restoring reads them back, keeping the shown date when a saved one
 * cannot be read and falling back to the first product type for a bad product number.
 */
#include "app/tela_rende.h"

#include "app/campos_salvos.h"
#include "app/painel_rende.h"

#include "app/construcao.h"
#include "app/exporta_csv.h"
#include "calc/definicoes.h"
#include "report/csv_rende.h"
#include "report/relatorio_rende.h"
#include "widgets/image_button.h"
#include "widgets/picture_container.h"
#include "storage/indices_rende.h"
#include "widgets/money_edit.h"

#include <QComboBox>
#include <QDateEdit>

namespace app {

namespace {

using storage::ChaveTela;

// The keys of the saved file, in the order they are written; the products'
// keys end in their number (1 to 4).
const QString kInicial = QStringLiteral("edINICIAL_REN");
const QString kAporte = QStringLiteral("edAPORTE_REN");
const QString kInicio = QStringLiteral("edINICIO_REN");
const QString kFim = QStringLiteral("edFIM_REN");
const QString kCDI = QStringLiteral("edCDI_REN");
const QString kSelic = QStringLiteral("edSELIC_REN");
const QString kTR = QStringLiteral("edTR_REN");
const QString kIPCA = QStringLiteral("edIPCA_REN");
// The one date format for both writing and reading, so saved dates always read back.
const QString kFormatoData = QStringLiteral("yyyy-MM-dd");

// Turns a zero-based index into the one-based key, so ("edTAXA", 0) gives "edTAXA1_REN".
QString chave_produto(const char* nome, int i)
{
    return QStringLiteral("%1%2_REN").arg(QLatin1String(nome)).arg(i + 1);
}

} // namespace

// The panel belongs to the window and stays hidden until the window shows it; the button is made
// without a parent, and the window places it through Botoes.
TelaRende::TelaRende(ServicosTela& servicos, QWidget* janela) : servicos_(servicos)
{
    painel_ = new PainelRende(servicos.Dialogos(), janela);
    painel_->hide();
    connect(painel_, &PainelRende::resultadosMudaram, this, [this] { servicos_.Resultados_Mudaram(); });
    btCSV_Rende = construcao::cria<widgets::ImageButton>("btCSV_Rende", widgets::PictureContainer::menuPictures(),
                                                         QStringLiteral("btCSV"));
    btCSV_Rende->hide();
    connect(btCSV_Rende, &widgets::ImageButton::clicked, this, &TelaRende::btCSV_RendeClick);
}

std::vector<BotaoTela> TelaRende::Botoes() const
{
    return {{btCSV_Rende, QStringLiteral("btCSV"), QStringLiteral("Exportar CSV"),
             QStringLiteral("Exportar os meses de cada aplicação em CSV"), QKeySequence(Qt::CTRL | Qt::Key_E), true}};
}

void TelaRende::btCSV_RendeClick()
{
    // With no results the export does nothing.
    if (!painel_->Tem_Resultados())
        return;
    Exporta_Csv_Tela(servicos_, report::Nome_Csv_Rende(), report::Csv_Rende(painel_->Resultado()));
}

QWidget* TelaRende::Painel() const
{
    return painel_;
}

MenuTela TelaRende::Menu() const
{
    return {QStringLiteral("Rende"), QStringLiteral("Rende"), QStringLiteral("Quanto rende\r\nde verdade?"),
            QStringLiteral("Quanto rende de verdade?"),
            QStringLiteral("Comparar aplicações depois do imposto de renda, do IOF e da inflação")};
}

// The indices are read only once per object, but the results are cleared at every opening.
void TelaRende::Abre(const AberturaTela&)
{
    Le_Indices();
    painel_->Limpa_Resultados();
}

void TelaRende::Fecha()
{
    Guarda_Indices();
}

void TelaRende::Calcula()
{
    // A hidden panel is not calculated; the indices are stored only when the calculation gave
    // results.
    if (painel_->isHidden())
        return;
    painel_->Calcula();
    if (painel_->Tem_Resultados())
        Guarda_Indices();
}

void TelaRende::Limpa()
{
    painel_->Limpa_Entradas();
}

void TelaRende::Retira_Resultados()
{
    painel_->Limpa_Resultados();
}

bool TelaRende::Tem_Resultados() const
{
    return painel_->Tem_Resultados();
}

void TelaRende::Aplica_Definicoes(const DefinicoesTela& definicoes)
{
    moeda_ = definicoes.moeda;
    painel_->Aplica_Definicoes(definicoes);
}

void TelaRende::Aplica_Tema(const TemaTela& tema)
{
    painel_->Aplica_Tema(tema);
}

void TelaRende::Guarda_Indices() const
{
    // Nothing is written until Le_Indices has run, nor when there is no data folder.
    if (calc::Pasta_Dados.isEmpty() || !indices_lidos_)
        return;
    const calc::Indices_Rende i = painel_->Entrada().Indices;
    // Written when they change, not at every calculation.
    const std::array<double, 4> indices{i.CDI, i.Selic, i.TR, i.IPCA};
    // Compared with the last values written, so four unchanged rates cause no write.
    if (indices_gravados_ == indices)
        return;
    indices_gravados_ = indices;
    QString erro;
    // A folder that cannot be written was reported when the program started;
    // the indices are then typed again next time.
    storage::Grava_Indices_Rende(calc::Pasta_Dados, {i.CDI, i.Selic, i.TR, i.IPCA}, erro);
}

void TelaRende::Le_Indices()
{
    // The flag is set before the folder check, so a missing folder is not tried again on the next
    // opening.
    if (indices_lidos_)
        return;
    indices_lidos_ = true;
    if (calc::Pasta_Dados.isEmpty())
        return;
    if (const std::optional<storage::IndicesRende> i = storage::Le_Indices_Rende(calc::Pasta_Dados)) {
        Coloca_Valor_Salvo(*painel_->edCDI_Rende, i->CDI);
        Coloca_Valor_Salvo(*painel_->edSelic_Rende, i->Selic);
        Coloca_Valor_Salvo(*painel_->edTR_Rende, i->TR);
        Coloca_Valor_Salvo(*painel_->edIPCA_Rende, i->IPCA);
    }
}

RelatorioTela TelaRende::Monta_Relatorio(OficinaRelatorio& o)
{
    if (!painel_->Tem_Resultados())
        return {};
    const report::ResultadoRelatorio r = report::Gera_Relatorio_Rende(
        painel_->Entrada_Calculada(), painel_->Resultado(),
        {moeda_, o.formato_moeda, o.formato_valor, o.formato_percentual}, o.buffer, o.relatorio, o.motor);
    return {r.ok, r.aviso, r.erro};
}

QString TelaRende::Nome_Exportacao() const
{
    // The report goes by the name its CSV has.
    return QStringLiteral("Quanto_rende");
}

QString TelaRende::Sufixo_Arquivo() const
{
    return QStringLiteral("_REN.DAT");
}

QList<ChaveTela> TelaRende::Chaves() const
{
    using T = ChaveTela::Tipo;
    // The same keys, in the same order, that Grava writes, with three per product after the eight
    // general ones.
    QList<ChaveTela> c{{kInicial, T::Numero, {}}, {kAporte, T::Numero, {}}, {kInicio, T::Texto, {}},
                       {kFim, T::Texto, {}},      {kCDI, T::Numero, {}},    {kSelic, T::Numero, {}},
                       {kTR, T::Numero, {}},      {kIPCA, T::Numero, {}}};
    for (int i = 0; i < calc::kProdutos_Rende; ++i)
        c << ChaveTela{chave_produto("cbPRODUTO", i), T::Numero, {}}
          << ChaveTela{chave_produto("edTAXA", i), T::Numero, {}}
          << ChaveTela{chave_produto("edCUSTODIA", i), T::Numero, {}};
    return c;
}

bool TelaRende::Le_Textos()
{
    return painel_->Le_Textos();
}

void TelaRende::Grava(storage::SecaoTela& s) const
{
    const PainelRende& p = *painel_;
    s.Numero(kInicial, p.edInicial_Rende->floatValue());
    s.Numero(kAporte, p.edAporte_Rende->floatValue());
    s.Texto(kInicio, p.edInicio_Rende->date().toString(kFormatoData));
    s.Texto(kFim, p.edFim_Rende->date().toString(kFormatoData));
    s.Numero(kCDI, p.edCDI_Rende->floatValue());
    s.Numero(kSelic, p.edSelic_Rende->floatValue());
    s.Numero(kTR, p.edTR_Rende->floatValue());
    s.Numero(kIPCA, p.edIPCA_Rende->floatValue());
    for (int i = 0; i < calc::kProdutos_Rende; ++i) {
        s.Numero(chave_produto("cbPRODUTO", i), p.cbProduto_Rende[i]->currentIndex());
        s.Numero(chave_produto("edTAXA", i), p.edTaxa_Rende[i]->floatValue());
        s.Numero(chave_produto("edCUSTODIA", i), p.edCustodia_Rende[i]->floatValue());
    }
}

QString TelaRende::Recupera(const storage::LeituraTela& l)
{
    PainelRende& p = *painel_;
    Coloca_Valor_Salvo(*p.edInicial_Rende, l.Numero(kInicial));
    Coloca_Valor_Salvo(*p.edAporte_Rende, l.Numero(kAporte));
    // A date that cannot be read leaves the one shown.
    const auto data = [&l](const QString& chave) {
        // A missing key becomes an empty string, which gives an invalid date.
        return QDate::fromString(l.Texto(chave).value_or(QString()).trimmed(), kFormatoData);
    };
    if (const QDate inicio = data(kInicio); inicio.isValid())
        p.edInicio_Rende->setDate(inicio);
    if (const QDate fim = data(kFim); fim.isValid())
        p.edFim_Rende->setDate(fim);
    Coloca_Valor_Salvo(*p.edCDI_Rende, l.Numero(kCDI));
    Coloca_Valor_Salvo(*p.edSelic_Rende, l.Numero(kSelic));
    Coloca_Valor_Salvo(*p.edTR_Rende, l.Numero(kTR));
    Coloca_Valor_Salvo(*p.edIPCA_Rende, l.Numero(kIPCA));
    const int tipos = static_cast<int>(calc::Nomes_Produtos_Rende().size());
    for (int i = 0; i < calc::kProdutos_Rende; ++i) {
        const double tipo = l.Numero(chave_produto("cbPRODUTO", i)).value_or(0);
        // Only a whole number from 0 to one less than the count of product names is kept; 2.5, -1
        // or a value equal to the count all become 0.
        const int t = tipo >= 0 && tipo < tipos && tipo == static_cast<int>(tipo) ? static_cast<int>(tipo) : 0;
        p.Escolhe_Produto(i, static_cast<calc::Produto_Rende>(t));
        Coloca_Valor_Salvo(*p.edTaxa_Rende[i], l.Numero(chave_produto("edTAXA", i)));
        Coloca_Valor_Salvo(*p.edCustodia_Rende[i], l.Numero(chave_produto("edCUSTODIA", i)));
    }
    // Results are cleared so none from before the restore stays on screen beside the restored
    // inputs.
    p.Limpa_Resultados();
    return {};
}

} // namespace app
