/*
 * Builds the panel "Quanto rende de verdade?", which compares up to calc::kProdutos_Rende
 * investment products over one period and shows the results. The inputs sit at the left: amounts,
 * dates, a month count, four indices, and a combo, rate and custody fee for each product. The
 * results sit at the right: a summary table, a sentence, a month-by-month table backed by
 * ModeloMesesRende, and a chart. Enter runs Calcula, which reads the edits, asks
 * calc::Calcula_Rende for a result, and either shows it or warns through the DialogService and
 * focuses the refused field. Any change to an input withdraws the results, and the sincronizando_
 * flag keeps the start date, end date and month count in step without the handlers feeding back
 * into each other.
 */
#include "app/painel_rende.h"

#include "app/estilo_telas.h"

#include "app/construcao.h"
#include "app/cores.h"
#include "app/grafico_rende.h"
#include "app/modelo_meses_rende.h"
#include "app/retangulo.h"
#include "calc/formatacao.h"
#include "widgets/dialog_service.h"
#include "widgets/money_edit.h"

#include <QTableView>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace app {

using namespace construcao;
using widgets::MoneyEdit;

namespace {

// Pixel widths and heights of the layout; kTexto is the font size passed to fonte for the inputs
// and their captions.
constexpr int kLarguraEntradas = 390;
constexpr int kTexto = 14;
constexpr int kLarguraValor = 120;
constexpr int kLarguraTaxa = 76;
constexpr int kLarguraMoeda = 30;
constexpr int kLarguraData = 120;
// Wide enough for the longest product, "CDB/RDB/LC (% do CDI)", with the
// arrow; the gap between the rate and the custody fee gives way to it.
constexpr int kLarguraProduto = 199;
constexpr int kEspacoCustodia = 12;
constexpr int kAlturaLinhaResumo = 22;
constexpr int kLarguraResumo = 116;
constexpr QRgb kFundoClaro = 0xFF6A5ACD; // slate blue
constexpr QRgb kFundoEscuro = 0xFF2F4F4F; // dark slate gray
// One display format shared by both date edits.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Whole cents of a typed amount, half away from zero.
qint64 centavos(double valor)
{
    // Example: 0.125 becomes 12.5 before rounding, and llround gives 13 cents; -0.125 gives -13.
    return std::llround(valor * 100);
}

// The amounts of the table of months, without the currency symbol (its
// headings carry it), to fit five columns beside the chart.
QString dinheiro(qint64 centavos, int casas)
{
    return MoneyEdit::formatted(static_cast<double>(centavos) / 100, casas);
}

// maximo caps the characters the edit accepts, and inteiros goes to setLengthLimit. The amounts
// use 16 and 10, and the month count uses 3 and 3.
MoneyEdit* edit(const char* nome, MoneyEdit::Kind tipo, int largura, int maximo, int inteiros)
{
    auto* ed = cria<MoneyEdit>(nome, tipo);
    ed->setMaxLength(maximo);
    ed->setLengthLimit(inteiros);
    ed->setFixedWidth(largura);
    ed->setFont(fonte(kTexto));
    return ed;
}

// A read-only table with no selection. Its rows are fixed at kAlturaLinhaResumo (22) so that the
// heights computed from the row count in Monta_Resultados hold.
QTableWidget* tabela(const char* nome, QWidget* parent)
{
    auto* t = cria<QTableWidget>(nome, 0, 0, parent);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFont(fonte(13));
    t->horizontalHeader()->setFont(fonte(13, QFont::DemiBold));
    t->verticalHeader()->setFont(fonte(13));
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setMinimumSectionSize(kAlturaLinhaResumo);
    t->verticalHeader()->setDefaultSectionSize(kAlturaLinhaResumo);
    return t;
}

// The table takes ownership of the new item once setItem places it.
QTableWidgetItem* celula(const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The order matters: Liga_Eventos needs every widget that Monta creates, and the starting values
// are set only after the connections exist, so the date and month sync runs on them. The final
// Limpa_Resultados hides the result widgets and emits resultadosMudaram even if no input signal
// did so.
PainelRende::PainelRende(widgets::DialogService& dialogs, QWidget* parent)
    : QWidget(parent)
    , dialogs_(dialogs)
{
    setObjectName(QStringLiteral("Lay_Rende"));
    Anel_Foco(this);
    Monta();
    Liga_Eventos();
    Limpa_Entradas();
    Limpa_Resultados();
}

void PainelRende::Monta()
{
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    // painel gives the outer background, the title and the body layout. It starts in the light
    // colour, and Aplica_Tema repaints it later.
    const Painel p = painel("Lay_Rende_Painel", "Ret_Rende", kFundoClaro, kFundoClaro, "lbTitulo_Rende",
                            QStringLiteral("Quanto rende de verdade?"), this);
    externo->addWidget(p.layout);
    Ret_Rende = p.fundo;
    lbTitulo_Rende = p.titulo;

    // The inputs at the left, the results at the right.
    auto* lados = new QHBoxLayout;
    lados->setContentsMargins(0, 0, 0, 0);
    lados->setSpacing(8);
    p.corpo->addLayout(lados, 1);
    // The input column keeps a fixed width of 390, and the results take whatever width is left.
    auto* entradas = cria<QWidget>("lyEntradas_Rende", p.fundo);
    entradas->setFixedWidth(kLarguraEntradas);
    auto* coluna = new QVBoxLayout(entradas);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    lados->addWidget(entradas);

    // An input row: the caption at the left, the widgets at the right.
    const auto entrada_linha = [&](const char* nome, const char* nome_legenda, const QString& texto, QLabel*& caption,
                                   std::initializer_list<QWidget*> widgets) {
        // The colours alternate by the row's position in linhas_Rende: the first row (size 0) gets
        // Linha_Impar, the second Linha_Par. Aplica_Tema repaints with the same parity, so the
        // stripes stay aligned after a theme change.
        const QRgb cor = linhas_Rende.size() % 2 == 0 ? cores::Linha_Impar : cores::Linha_Par;
        Linha l = linha(nome, cor, nullptr, entradas);
        caption = rotulo(nome_legenda, texto, kTexto, cores::Preto, l.fundo);
        l.entradas->addWidget(caption);
        l.entradas->addStretch(1);
        for (QWidget* w : widgets)
            l.entradas->addWidget(w);
        linhas_Rende.push_back(l.fundo);
        coluna->addWidget(l.fundo);
        return l;
    };
    const auto moeda = [](const char* nome) {
        QLabel* l = rotulo(nome, QStringLiteral("R$"), kTexto, cores::Preto, nullptr);
        l->setFixedWidth(kLarguraMoeda);
        return l;
    };
    // A unit label has no object name and is 22 pixels wider than a currency label, enough for "%
    // a.a.".
    const auto unidade = [](const QString& texto) {
        QLabel* l = rotulo("", texto, kTexto, cores::Preto, nullptr);
        l->setFixedWidth(kLarguraMoeda + 22);
        return l;
    };
    const auto data = [](const char* nome) {
        auto* ed = cria<QDateEdit>(nome);
        ed->setDisplayFormat(kFormatoData);
        ed->setCalendarPopup(true);
        ed->setFixedWidth(kLarguraData);
        ed->setFont(fonte(kTexto));
        // The range comes from calc's year constants, and QDateEdit keeps any date set on it
        // inside that range.
        ed->setMinimumDate(QDate(calc::kPrimeiro_Ano_Rende, 1, 1));
        ed->setMaximumDate(QDate(calc::kUltimo_Ano_Rende, 12, 31));
        return ed;
    };

    edInicial_Rende = edit("edInicial_Rende", MoneyEdit::Kind::Money, kLarguraValor, 16, 10);
    lbMoedaInicial_Rende = moeda("lbMoedaInicial_Rende");
    entrada_linha("rtInicial_Rende", "lbInicial_Rende", QStringLiteral("Aplicação inicial"), lbInicial_Rende,
                  {edInicial_Rende, lbMoedaInicial_Rende});
    edAporte_Rende = edit("edAporte_Rende", MoneyEdit::Kind::Money, kLarguraValor, 16, 10);
    lbMoedaAporte_Rende = moeda("lbMoedaAporte_Rende");
    entrada_linha("rtAporte_Rende", "lbAporte_Rende", QStringLiteral("Depósito mensal"), lbAporte_Rende,
                  {edAporte_Rende, lbMoedaAporte_Rende});
    edInicio_Rende = data("edInicio_Rende");
    entrada_linha("rtInicio_Rende", "lbInicio_Rende", QStringLiteral("Data da aplicação"), lbInicio_Rende,
                  {edInicio_Rende});
    edFim_Rende = data("edFim_Rende");
    entrada_linha("rtFim_Rende", "lbFim_Rende", QStringLiteral("Data do resgate"), lbFim_Rende, {edFim_Rende});
    // The month count is a plain number of at most three digits, so 999 months at most.
    edMeses_Rende = edit("edMeses_Rende", MoneyEdit::Kind::Numeric, 60, 3, 3);
    entrada_linha("rtMeses_Rende", "lbMeses_Rende", QStringLiteral("Prazo em meses"), lbMeses_Rende,
                  {edMeses_Rende});
    // Every index edit is a Rate edit 76 pixels wide with 8 characters, and passes 3 to
    // setLengthLimit.
    const auto indice = [&](const char* nome, const char* rt, const char* lb, const QString& texto, QLabel*& caption,
                            const QString& u) {
        MoneyEdit* ed = edit(nome, MoneyEdit::Kind::Rate, kLarguraTaxa, 8, 3);
        entrada_linha(rt, lb, texto, caption, {ed, unidade(u)});
        return ed;
    };
    edCDI_Rende = indice("edCDI_Rende", "rtCDI_Rende", "lbCDI_Rende", QStringLiteral("CDI"), lbCDI_Rende,
                         QStringLiteral("% a.a."));
    edSelic_Rende = indice("edSelic_Rende", "rtSelic_Rende", "lbSelic_Rende", QStringLiteral("Selic"), lbSelic_Rende,
                           QStringLiteral("% a.a."));
    edTR_Rende = indice("edTR_Rende", "rtTR_Rende", "lbTR_Rende", QStringLiteral("TR"), lbTR_Rende,
                        QStringLiteral("% a.m."));
    edIPCA_Rende = indice("edIPCA_Rende", "rtIPCA_Rende", "lbIPCA_Rende", QStringLiteral("IPCA esperado"),
                          lbIPCA_Rende, QStringLiteral("% a.a."));

    // The products: a caption row, then one row each.
    {
        // The caption row counts toward linhas_Rende too, so the product rows continue the
        // alternation below it.
        const QRgb cor = linhas_Rende.size() % 2 == 0 ? cores::Linha_Impar : cores::Linha_Par;
        Linha l = linha("rtProdutos_Rende", cor, nullptr, entradas);
        lbProdutos_Rende = rotulo("lbProdutos_Rende", QStringLiteral("Produto"), kTexto, cores::Preto, l.fundo);
        lbTaxas_Rende = rotulo("lbTaxas_Rende", QStringLiteral("Taxa"), kTexto, cores::Preto, l.fundo);
        lbCustodias_Rende = rotulo("lbCustodias_Rende", QStringLiteral("Custódia % a.a."), kTexto, cores::Preto,
                                   l.fundo);
        lbTaxas_Rende->setFixedWidth(kLarguraTaxa);
        // Over the middle of the rate edits, which stand right of this
        // caption by about the custody fee's caption overhang.
        lbTaxas_Rende->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l.entradas->addWidget(lbProdutos_Rende);
        l.entradas->addStretch(1);
        l.entradas->addWidget(lbTaxas_Rende);
        l.entradas->addWidget(lbCustodias_Rende);
        linhas_Rende.push_back(l.fundo);
        coluna->addWidget(l.fundo);
    }
    // Object names number the products from 1 (rtProduto1_Rende, cbProduto1_Rende, and so on). The
    // combo's item index is cast straight to calc::Produto_Rende elsewhere, so the order of
    // Nomes_Produtos_Rende must follow that enum.
    for (int i = 0; i < calc::kProdutos_Rende; ++i) {
        const QRgb cor = linhas_Rende.size() % 2 == 0 ? cores::Linha_Impar : cores::Linha_Par;
        const QByteArray n = QByteArray::number(i + 1);
        Linha l = linha(QByteArray("rtProduto" + n + "_Rende").constData(), cor, nullptr, entradas);
        auto* cb = cria<QComboBox>(QByteArray("cbProduto" + n + "_Rende").constData(), l.fundo);
        cb->addItems(calc::Nomes_Produtos_Rende());
        cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        cb->setFixedWidth(kLarguraProduto);
        cb->setFont(fonte(kTexto));
        cb->setAccessibleName(QStringLiteral("Produto %1").arg(i + 1));
        cbProduto_Rende[i] = cb;
        // A product's rate passes 4 to setLengthLimit and its custody fee passes 2, both in 8
        // characters.
        edTaxa_Rende[i] = edit(QByteArray("edTaxa" + n + "_Rende").constData(), MoneyEdit::Kind::Rate, kLarguraTaxa, 8,
                               4);
        edTaxa_Rende[i]->setAccessibleName(QStringLiteral("Taxa do produto %1").arg(i + 1));
        edCustodia_Rende[i] = edit(QByteArray("edCustodia" + n + "_Rende").constData(), MoneyEdit::Kind::Rate,
                                   kLarguraTaxa, 8, 2);
        edCustodia_Rende[i]->setAccessibleName(QStringLiteral("Custódia do produto %1").arg(i + 1));
        l.entradas->addWidget(cb);
        l.entradas->addStretch(1);
        l.entradas->addWidget(edTaxa_Rende[i]);
        l.entradas->addSpacing(kEspacoCustodia);
        l.entradas->addWidget(edCustodia_Rende[i]);
        linhas_Rende.push_back(l.fundo);
        coluna->addWidget(l.fundo);
    }
    // The stretch keeps the rows packed at the top when the column is taller than they are.
    coluna->addStretch(1);

    // Stretch factor 1 lets the results side take the width the fixed input column leaves.
    auto* lado = cria<QWidget>("lyResultados_Rende", p.fundo);
    lados->addWidget(lado, 1);
    Monta_Resultados(lado);
}

void PainelRende::Monta_Resultados(QWidget* lado)
{
    auto* v = new QVBoxLayout(lado);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    tbResumo_Rende = tabela("tbResumo_Rende", lado);
    tbResumo_Rende->setFocusPolicy(Qt::NoFocus);
    tbResumo_Rende->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbResumo_Rende->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows and their captions both come from calc::Linhas_Resumo_Rende; the columns are added
    // per product in Mostra_Resultados.
    tbResumo_Rende->setRowCount(calc::Linhas_Resumo_Rende().size());
    tbResumo_Rende->setVerticalHeaderLabels(calc::Linhas_Resumo_Rende());
    tbResumo_Rende->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tbResumo_Rende->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbResumo_Rende->horizontalHeader()->setDefaultSectionSize(kLarguraResumo);
    // The products' names on two lines over their narrow columns.
    tbResumo_Rende->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    tbResumo_Rende->horizontalHeader()->setFont(fonte(12, QFont::DemiBold));
    // The header is two rows tall plus 4 pixels, so that a wrapped product name fits.
    tbResumo_Rende->horizontalHeader()->setFixedHeight(2 * kAlturaLinhaResumo + 4);
    tbResumo_Rende->setWordWrap(true);
    // Fixed height is header plus rows plus frame. Example: with 6 summary rows this is 48 + 132 +
    // twice frameWidth, so neither scroll bar is ever needed.
    tbResumo_Rende->setFixedHeight(2 * kAlturaLinhaResumo + 4 + tbResumo_Rende->rowCount() * kAlturaLinhaResumo +
                                   2 * tbResumo_Rende->frameWidth());
    v->addWidget(tbResumo_Rende);

    // The strip is tall enough for two lines of 20 pixels plus 8 of margin.
    rtFrase_Rende = faixa("rtFrase_Rende", kFundoClaro, 0, lado);
    rtFrase_Rende->setMinimumHeight(2 * 20 + 8);
    auto* f = new QVBoxLayout(rtFrase_Rende);
    f->setContentsMargins(4, 2, 4, 2);
    lRes_Frase_Rende = rotulo("lRes_Frase_Rende", QString(), kTexto, cores::Branco, rtFrase_Rende);
    lRes_Frase_Rende->setFont(fonte(kTexto, QFont::DemiBold));
    lRes_Frase_Rende->setWordWrap(true);
    // Plain text, so the sentence from calc is never read as rich text.
    lRes_Frase_Rende->setTextFormat(Qt::PlainText);
    f->addWidget(lRes_Frase_Rende);
    v->addWidget(rtFrase_Rende);

    // The months of one product beside the chart of all of them.
    auto* baixo = new QHBoxLayout;
    baixo->setSpacing(6);
    auto* meses = new QVBoxLayout;
    meses->setSpacing(2);
    auto* escolha = new QHBoxLayout;
    lbMeses_Tabela_Rende = rotulo("lbMeses_Tabela_Rende", QStringLiteral("Mês a mês:"), kTexto, cores::Branco, lado);
    cbMeses_Rende = cria<QComboBox>("cbMeses_Rende", lado);
    cbMeses_Rende->setFont(fonte(13));
    cbMeses_Rende->setAccessibleName(QStringLiteral("Produto da tabela mês a mês"));
    escolha->addWidget(lbMeses_Tabela_Rende);
    escolha->addWidget(cbMeses_Rende, 1);
    meses->addLayout(escolha);
    // A model: the texts of 480 months are made only as they scroll into view.
    Modelo_Meses_Rende = new ModeloMesesRende(this);
    tbMeses_Rende = cria<QTableView>("tbMeses_Rende", lado);
    tbMeses_Rende->setModel(Modelo_Meses_Rende);
    tbMeses_Rende->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbMeses_Rende->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tbMeses_Rende->verticalHeader()->setDefaultSectionSize(kAlturaLinhaResumo);
    tbMeses_Rende->setFont(fonte(12));
    tbMeses_Rende->horizontalHeader()->setFont(fonte(12, QFont::DemiBold));
    tbMeses_Rende->verticalHeader()->hide();
    tbMeses_Rende->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tbMeses_Rende->setFocusPolicy(Qt::StrongFocus);
    tbMeses_Rende->setSelectionMode(QAbstractItemView::SingleSelection);
    tbMeses_Rende->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbMeses_Rende->setMinimumWidth(400);
    // Pushes the current decimals and currency to the model before any result exists.
    Titulos_Meses();
    meses->addWidget(tbMeses_Rende, 1);
    baixo->addLayout(meses, 1);
    grGrafico_Rende = cria<GraficoRende>("grGrafico_Rende", lado);
    grGrafico_Rende->setMinimumSize(260, 160);
    baixo->addWidget(grGrafico_Rende, 1);
    v->addLayout(baixo, 1);
}

void PainelRende::Liga_Eventos()
{
    // Every money edit, both dates and, below, every product combo withdraw the results, so shown
    // results never stand beside inputs changed after them.
    for (MoneyEdit* ed : Edits())
        connect(ed, &QLineEdit::textChanged, this, &PainelRende::Limpa_Resultados);
    for (QDateEdit* ed : {edInicio_Rende, edFim_Rende})
        connect(ed, &QDateEdit::dateChanged, this, &PainelRende::Limpa_Resultados);
    // Connected after Limpa_Resultados, and Qt calls the slots in connection order, so the results
    // are gone before the dates are synced.
    connect(edInicio_Rende, &QDateEdit::dateChanged, this, &PainelRende::Inicio_Mudou);
    connect(edFim_Rende, &QDateEdit::dateChanged, this, &PainelRende::Fim_Mudou);
    // textEdited fires only on typing, not on setIntValue, so the month count written by the date
    // handlers never returns here. The flag stops Fim_Mudou from rewriting the count while setDate
    // runs.
    connect(edMeses_Rende, &QLineEdit::textEdited, this, [this] {
        // The months typed move the redemption date; a text that is no
        // count yet leaves it.
        bool ok = false;
        const int meses = edMeses_Rende->text().trimmed().toInt(&ok);
        if (ok && meses > 0 && !sincronizando_) {
            sincronizando_ = true;
            edFim_Rende->setDate(calc::Data_Resgate(edInicio_Rende->date(), meses));
            sincronizando_ = false;
        }
    });
    for (int i = 0; i < calc::kProdutos_Rende; ++i)
        connect(cbProduto_Rende[i], &QComboBox::currentIndexChanged, this, [this, i](int indice) {
            Escolhe_Produto(i, static_cast<calc::Produto_Rende>(indice));
            Limpa_Resultados();
        });
    // Choosing another product in the month-by-month combo only re-points the model; the results
    // stay.
    connect(cbMeses_Rende, &QComboBox::currentIndexChanged, this, &PainelRende::Mostra_Meses);

    // Keyboard order: down the inputs, each product's combo, rate and fee.
    QList<QWidget*> ordem{edInicial_Rende, edAporte_Rende, edInicio_Rende, edFim_Rende, edMeses_Rende,
                          edCDI_Rende,     edSelic_Rende,  edTR_Rende,     edIPCA_Rende};
    for (int i = 0; i < calc::kProdutos_Rende; ++i)
        ordem << cbProduto_Rende[i] << edTaxa_Rende[i] << edCustodia_Rende[i];
    ordem << cbMeses_Rende << tbMeses_Rende;
    // Each widget is chained to the one after it, in the order of the list above.
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    // A screen reader names each edit after its row.
    const std::pair<QWidget*, QLabel*> rotulos[] = {
        {edInicial_Rende, lbInicial_Rende}, {edAporte_Rende, lbAporte_Rende}, {edInicio_Rende, lbInicio_Rende},
        {edFim_Rende, lbFim_Rende},         {edMeses_Rende, lbMeses_Rende},   {edCDI_Rende, lbCDI_Rende},
        {edSelic_Rende, lbSelic_Rende},     {edTR_Rende, lbTR_Rende},         {edIPCA_Rende, lbIPCA_Rende}};
    // The accessible name copies the caption's text at this moment; a later change to a caption is
    // not followed.
    for (const auto& [ed, rotulo] : rotulos)
        ed->setAccessibleName(rotulo->text());
}

// Order used by Le_Textos: amounts, months, the four indices, then each product's rate and fee.
// The first edit that fails to read is the one focused. The dates and combos are not in this list.
std::vector<MoneyEdit*> PainelRende::Edits() const
{
    std::vector<MoneyEdit*> v{edInicial_Rende, edAporte_Rende, edMeses_Rende, edCDI_Rende,
                              edSelic_Rende,   edTR_Rende,     edIPCA_Rende};
    for (int i = 0; i < calc::kProdutos_Rende; ++i) {
        v.push_back(edTaxa_Rende[i]);
        v.push_back(edCustodia_Rende[i]);
    }
    return v;
}

// Keeps the month count and moves the end date to Data_Resgate of the new start. With no positive
// count, the count is recomputed from the two dates instead.
void PainelRende::Inicio_Mudou()
{
    // The months stay; the redemption date follows the start.
    if (sincronizando_)
        return;
    const int meses = edMeses_Rende->intValue();
    sincronizando_ = true;
    if (meses > 0)
        edFim_Rende->setDate(calc::Data_Resgate(edInicio_Rende->date(), meses));
    else
        edMeses_Rende->setIntValue(calc::Meses_Prazo(edInicio_Rende->date(), edFim_Rende->date()));
    sincronizando_ = false;
}

// Derives the months from the dates. An end before the start gives a negative Meses_Prazo, which
// is written as 0.
void PainelRende::Fim_Mudou()
{
    if (sincronizando_)
        return;
    sincronizando_ = true;
    edMeses_Rende->setIntValue(std::max(0, calc::Meses_Prazo(edInicio_Rende->date(), edFim_Rende->date())));
    sincronizando_ = false;
}

// The flag is held through both writes, so Inicio_Mudou and Fim_Mudou ignore the date change it
// causes. A count of 0 or less leaves the end date where it is. Limpa_Resultados still runs, since
// it is not guarded.
void PainelRende::Poe_Meses(int meses)
{
    sincronizando_ = true;
    edMeses_Rende->setIntValue(meses);
    if (meses > 0)
        edFim_Rende->setDate(calc::Data_Resgate(edInicio_Rende->date(), meses));
    sincronizando_ = false;
}

// Setting the combo only when it differs prevents a second currentIndexChanged. Rate and fee are
// disabled for Nenhum and Poupanca but keep their values, which Entrada still reads.
void PainelRende::Escolhe_Produto(int i, calc::Produto_Rende tipo)
{
    if (cbProduto_Rende[i]->currentIndex() != static_cast<int>(tipo))
        cbProduto_Rende[i]->setCurrentIndex(static_cast<int>(tipo));
    // Poupança earns by its own rule: no rate, no custody fee.
    const bool com_taxa = tipo != calc::Produto_Rende::Nenhum && tipo != calc::Produto_Rende::Poupanca;
    edTaxa_Rende[i]->setEnabled(com_taxa);
    edCustodia_Rende[i]->setEnabled(com_taxa);
}

// Enter typed in a child that does not consume it propagates to the panel. Accepting it stops it
// from going further up.
void PainelRende::keyPressEvent(QKeyEvent* event)
{
    // Enter reaches here from the edits and the combo boxes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Calcula();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The amounts go to zero, the start to today, and the term to 12 months, which also moves the end
// date. Every product goes to Nenhum with zero rate and fee; the four index edits keep their
// values.
void PainelRende::Limpa_Entradas()
{
    for (MoneyEdit* ed : {edInicial_Rende, edAporte_Rende})
        ed->setFloatValue(0.0);
    edInicio_Rende->setDate(QDate::currentDate());
    Poe_Meses(12);
    for (int i = 0; i < calc::kProdutos_Rende; ++i) {
        Escolhe_Produto(i, calc::Produto_Rende::Nenhum);
        edTaxa_Rende[i]->setFloatValue(0.0);
        edCustodia_Rende[i]->setFloatValue(0.0);
    }
}

// The combo is cleared under a signal blocker so Mostra_Meses does not run; the model is then
// emptied explicitly. The chart is told there is no result. resultadosMudaram is emitted on every
// call, even when nothing was shown.
void PainelRende::Limpa_Resultados()
{
    resultado_.reset();
    tbResumo_Rende->setColumnCount(0);
    tbResumo_Rende->hide();
    lRes_Frase_Rende->clear();
    rtFrase_Rende->hide();
    {
        const QSignalBlocker bloqueio(cbMeses_Rende);
        cbMeses_Rende->clear();
    }
    Modelo_Meses_Rende->setMeses(nullptr);
    for (QWidget* w : std::initializer_list<QWidget*>{lbMeses_Tabela_Rende, cbMeses_Rende, tbMeses_Rende,
                                                      grGrafico_Rende})
        w->hide();
    grGrafico_Rende->setResultado(nullptr, moeda_);
    emit resultadosMudaram();
}

// Stops at the first edit whose readText returns false and leaves the focus on it.
bool PainelRende::Le_Textos()
{
    for (MoneyEdit* ed : Edits()) {
        if (!ed->readText()) {
            ed->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Amounts become whole cents through centavos. Rates and fees stay as the doubles typed. Each
// combo index becomes the product type by a plain cast.
calc::Entrada_Rende PainelRende::Entrada() const
{
    calc::Entrada_Rende e;
    e.Inicial = centavos(edInicial_Rende->floatValue());
    e.Aporte = centavos(edAporte_Rende->floatValue());
    e.Inicio = edInicio_Rende->date();
    e.Fim = edFim_Rende->date();
    e.Indices = {edCDI_Rende->floatValue(), edSelic_Rende->floatValue(), edTR_Rende->floatValue(),
                 edIPCA_Rende->floatValue()};
    for (int i = 0; i < calc::kProdutos_Rende; ++i)
        e.Produtos[i] = {static_cast<calc::Produto_Rende>(cbProduto_Rende[i]->currentIndex()),
                         edTaxa_Rende[i]->floatValue(), edCustodia_Rende[i]->floatValue()};
    return e;
}

QWidget* PainelRende::Campo(calc::Campo_Rende campo, int produto) const
{
    // A product index outside the range is clamped, e.g. -1 to 0, so the arrays are never indexed
    // out of bounds. The index is ignored for fields that are not per product.
    const int i = std::clamp(produto, 0, calc::kProdutos_Rende - 1);
    switch (campo) {
    case calc::Campo_Rende::Inicial: return edInicial_Rende;
    case calc::Campo_Rende::Aporte: return edAporte_Rende;
    case calc::Campo_Rende::Inicio: return edInicio_Rende;
    case calc::Campo_Rende::Fim: return edFim_Rende;
    case calc::Campo_Rende::CDI: return edCDI_Rende;
    case calc::Campo_Rende::Selic: return edSelic_Rende;
    case calc::Campo_Rende::TR: return edTR_Rende;
    case calc::Campo_Rende::IPCA: return edIPCA_Rende;
    case calc::Campo_Rende::Produto: return cbProduto_Rende[i];
    case calc::Campo_Rende::Taxa: return edTaxa_Rende[i];
    case calc::Campo_Rende::Custodia: return edCustodia_Rende[i];
    case calc::Campo_Rende::Nenhum: break;
    }
    return nullptr;
}

// The old results are withdrawn before computing, so a refused request leaves nothing shown. The
// input is kept in entrada_ alongside the result.
void PainelRende::Calcula()
{
    // What was typed is read, and shown as read, before anything is computed.
    if (!Le_Textos())
        return;
    Limpa_Resultados();
    entrada_ = Entrada();
    calc::Resultado_Rende r = calc::Calcula_Rende(entrada_);
    // The warning comes first, then the field named by the refusal takes focus. Campo returns
    // nullptr for Nenhum, and then no field is focused.
    if (r.recusa.recusada()) {
        dialogs_.warning(r.recusa.mensagem);
        if (QWidget* foco = Campo(r.recusa.foco, r.recusa.Produto))
            foco->setFocus(Qt::OtherFocusReason);
        return;
    }
    // On success resultadosMudaram is emitted twice: once, empty, from Limpa_Resultados and once
    // here with the result.
    resultado_ = std::move(r);
    Mostra_Resultados();
    emit resultadosMudaram();
}

// One summary column per product in the result. The month combo gets the same names under a signal
// blocker, so Mostra_Meses is called explicitly further down.
void PainelRende::Mostra_Resultados()
{
    const calc::Resultado_Rende& r = *resultado_;
    const int linhas = calc::Linhas_Resumo_Rende().size();
    tbResumo_Rende->setColumnCount(static_cast<int>(r.Produtos.size()));
    QStringList titulos;
    {
        const QSignalBlocker bloqueio(cbMeses_Rende);
        for (std::size_t j = 0; j < r.Produtos.size(); ++j) {
            const calc::Resultado_Produto& p = r.Produtos[j];
            titulos << calc::Descricao_Produto(p.Produto);
            cbMeses_Rende->addItem(titulos.back());
            for (int l = 0; l < linhas; ++l)
                tbResumo_Rende->setItem(l, static_cast<int>(j), celula(calc::Texto_Resumo_Rende(p, l)));
        }
        cbMeses_Rende->setCurrentIndex(0);
    }
    tbResumo_Rende->setHorizontalHeaderLabels(titulos);
    // Width is the row captions plus 116 per product plus the frame. Example: with 3 products that
    // is caption width + 348 + twice frameWidth.
    tbResumo_Rende->setFixedWidth(tbResumo_Rende->verticalHeader()->sizeHint().width() +
                                  tbResumo_Rende->columnCount() * kLarguraResumo + 2 * tbResumo_Rende->frameWidth());
    lRes_Frase_Rende->setText(r.Frase);
    // The chart gets a pointer into resultado_, which stays valid until Limpa_Resultados resets it
    // and gives the chart nullptr.
    grGrafico_Rende->setResultado(&r, moeda_);
    Mostra_Meses();
    for (QWidget* w : std::initializer_list<QWidget*>{tbResumo_Rende, rtFrase_Rende, lbMeses_Tabela_Rende,
                                                      cbMeses_Rende, tbMeses_Rende, grGrafico_Rende})
        w->show();
}

// An empty combo gives index -1, and a missing result gives nothing; either case empties the
// model.
void PainelRende::Mostra_Meses()
{
    const int j = cbMeses_Rende->currentIndex();
    const bool tem = resultado_ && j >= 0 && j < static_cast<int>(resultado_->Produtos.size());
    Modelo_Meses_Rende->setMeses(tem ? &resultado_->Produtos[static_cast<size_t>(j)].Meses : nullptr);
}

void PainelRende::Titulos_Meses()
{
    Modelo_Meses_Rende->setFormato(casas_, moeda_);
}

// The amounts take the value precision and currency symbol, while the indices, rates and fees take
// the percentage precision.
void PainelRende::Aplica_Definicoes(const DefinicoesTela& d)
{
    moeda_ = d.moeda;
    casas_ = d.precisao_valores;
    Titulos_Meses();
    for (QLabel* moeda : {lbMoedaInicial_Rende, lbMoedaAporte_Rende})
        moeda->setText(d.moeda);
    for (MoneyEdit* valor : {edInicial_Rende, edAporte_Rende}) {
        valor->setPrecision(d.precisao_valores);
        valor->setCurrencySymbol(d.moeda);
    }
    for (MoneyEdit* ed : {edCDI_Rende, edSelic_Rende, edTR_Rende, edIPCA_Rende})
        ed->setPrecision(d.precisao_percentuais);
    for (int i = 0; i < calc::kProdutos_Rende; ++i) {
        edTaxa_Rende[i]->setPrecision(d.precisao_percentuais);
        edCustodia_Rende[i]->setPrecision(d.precisao_percentuais);
    }
    // Results shown in other settings are withdrawn.
    Limpa_Resultados();
}

// The dark or light background repaints the panel and the sentence strip. The stripes use the same
// parity as Monta.
void PainelRende::Aplica_Tema(const TemaTela& t)
{
    const QColor fundo = QColor::fromRgba(t.escuro ? kFundoEscuro : kFundoClaro);
    Ret_Rende->setFill(fundo);
    Ret_Rende->setStroke(fundo);
    rtFrase_Rende->setFill(fundo);
    for (std::size_t i = 0; i < linhas_Rende.size(); ++i)
        linhas_Rende[i]->setFill(QColor::fromRgba(i % 2 == 0 ? t.linha_impar : t.linha_par));
    // findChildren searches all descendants by type, so the unnamed unit labels are recoloured
    // too. The three labels skipped here sit on the coloured background.
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l == lbTitulo_Rende || l == lRes_Frase_Rende || l == lbMeses_Tabela_Rende)
            continue;
        cor_texto(l, t.legenda);
    }
    // Both colours are written as upper-case hex names into one style sheet shared by every edit
    // and both dates.
    const QString folha = QStringLiteral("QLineEdit, QDateEdit { background: %1; color: %2; }")
                              .arg(QColor::fromRgba(t.edit_fundo).name().toUpper(),
                                   QColor::fromRgba(t.edit_texto).name().toUpper());
    for (MoneyEdit* ed : Edits())
        ed->setStyleSheet(folha);
    for (QDateEdit* ed : {edInicio_Rende, edFim_Rende})
        ed->setStyleSheet(folha);
    for (QAbstractItemView* tabela : std::initializer_list<QAbstractItemView*>{tbResumo_Rende, tbMeses_Rende})
        Pinta_Tabela(tabela, t.escuro);
    // The dark theme uses the fixed palette below; the light theme uses the report colours from
    // workbooks.
    grGrafico_Rende->setCores(
        t.escuro ? workbooks::CoresGrafico{sheet::Color::fromRgb(0x87CEFA), sheet::Color::fromRgb(0xFFB366),
                                           sheet::Color::fromRgb(0x1E1E1E), sheet::Color::fromRgb(0xE0E0E0),
                                           sheet::Color::fromRgb(0x808080)}
                 : workbooks::Cores_Relatorio());
}

} // namespace app
