// The panels around the calculators: the report preview, the information,
// the settings, saving a calculation and the list of saved calculations.
#include "app/construcao.h"
#include "app/cores.h"
#include "app/tabela_simulacoes.h"
#include "app/tela.h"
#include "widgets/html_banner.h"
#include "widgets/page_previewer.h"
#include "widgets/picture_container.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace app {

using namespace construcao;

namespace {

// Point sizes passed to fonte: kTexto for the banners, the help header and the save panel's
// labels; kTextoConfig for the settings rows and every control made by opcao.
constexpr int kTexto = 15;
constexpr int kTextoConfig = 14;

// Every banner of these panels comes from here, so all of them draw their pictures from the shared
// banner picture set and use the kTexto size.
widgets::HtmlBanner* banner(const char* nome, QWidget* parent)
{
    auto* b = cria<widgets::HtmlBanner>(nome, widgets::PictureContainer::bannerPictures(), parent);
    b->setFont(fonte(kTexto));
    return b;
}

// A strip at the foot of a panel carrying its banner.
Retangulo* faixa_banner(const char* nome, QRgb cor, int altura, widgets::HtmlBanner*& b, const char* nome_banner,
                        QWidget* parent)
{
    // The banner is handed back through b, so the caller's member (msg_Salvar or msg_Restaurar) is
    // set as soon as the strip exists; the 4 by 2 margins leave nearly the whole strip height to
    // the banner.
    Retangulo* r = faixa(nome, cor, altura, parent);
    auto* v = new QVBoxLayout(r);
    v->setContentsMargins(4, 2, 4, 2);
    b = banner(nome_banner, r);
    v->addWidget(b);
    return r;
}

// Fixes the row at 32 pixels and gives it a horizontal layout with 8-pixel sides and 6-pixel gaps;
// callers add a label, a stretch and then the control, which pushes the control to the right edge.
QHBoxLayout* linha_simples(Retangulo* r)
{
    r->setFixedHeight(32);
    auto* h = new QHBoxLayout(r);
    h->setContentsMargins(8, 2, 8, 2);
    h->setSpacing(6);
    return h;
}

// B is any button type that cria can build from a name, a text and a parent, here QCheckBox and
// QRadioButton; each comes out black at the settings size.
template <class B> B* opcao(const char* nome, const QString& texto, QWidget* parent)
{
    auto* b = cria<B>(nome, texto, parent);
    b->setFont(fonte(kTextoConfig));
    cor_texto(b, cores::Preto);
    return b;
}

} // namespace

// The previewer fills the analysis area edge to edge at 100% zoom; Liga_Analise is called last,
// once Lay_Analise and FlexCelPreviewer1 are both set.
void TpTela::Monta_Analise()
{
    Lay_Analise = cria<QWidget>("Lay_Analise", this);
    auto* v = new QVBoxLayout(Lay_Analise);
    v->setContentsMargins(0, 0, 0, 0);
    FlexCelPreviewer1 = cria<widgets::PagePreviewer>("FlexCelPreviewer1", Lay_Analise);
    FlexCelPreviewer1->setZoom(1.0);
    v->addWidget(FlexCelPreviewer1);
    Liga_Analise();
}

void TpTela::Monta_Ajuda()
{
    Lay_Ajuda = cria<QWidget>("Lay_Ajuda", this);
    auto* externo = new QVBoxLayout(Lay_Ajuda);
    externo->setContentsMargins(0, 0, 0, 0);
    // White fill, navy border and an 8-pixel radius; the inner layout's 1-pixel margins keep the
    // children inside that border so the outline stays visible.
    Rectangle11
        = cria<Retangulo>("Rectangle11", Lay_Ajuda, QColor::fromRgba(cores::Branco), QColor::fromRgba(cores::Navy), 8);
    externo->addWidget(Rectangle11);
    auto* v = new QVBoxLayout(Rectangle11);
    v->setContentsMargins(1, 1, 1, 1);
    v->setSpacing(0);

    // A 27-pixel navy header whose centred white label starts with no text.
    Rectangle12 = faixa("Rectangle12", cores::Navy, 27, Rectangle11);
    auto* cabecalho = new QHBoxLayout(Rectangle12);
    cabecalho->setContentsMargins(5, 0, 5, 0);
    Label10 = rotulo("Label10", QString(), kTexto, cores::Branco, Rectangle12);
    Label10->setFont(fonte(kTexto, QFont::DemiBold));
    Label10->setAlignment(Qt::AlignCenter);
    cabecalho->addWidget(Label10);
    v->addWidget(Rectangle12);

    // With widgetResizable the label follows the viewport's width, and with the horizontal bar off
    // and word wrap on, long lines wrap instead of scrolling sideways, so only vertical scrolling
    // remains.
    sbInstrucoes = cria<QScrollArea>("sbInstrucoes", Rectangle11);
    sbInstrucoes->setWidgetResizable(true);
    sbInstrucoes->setFrameShape(QFrame::NoFrame);
    sbInstrucoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent; setWidget below makes the scroll area its owner.
    lbInstrucoes = cria<QLabel>("lbInstrucoes");
    lbInstrucoes->setTextFormat(Qt::RichText);
    lbInstrucoes->setWordWrap(true);
    lbInstrucoes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Works out to 15 pixels left and right, 11 at the top and 5 at the bottom.
    lbInstrucoes->setContentsMargins(5 + 10, 5 + 6, 5 + 10, 5);
    // Links can be clicked and text selected; with external links on, QLabel opens a link through
    // the system instead of emitting linkActivated.
    lbInstrucoes->setTextInteractionFlags(Qt::TextBrowserInteraction);
    lbInstrucoes->setOpenExternalLinks(true);
    // The instructions give their sizes in the points of the form's HTML
    // labels; Qt reads <FONT size> as the HTML 1..7 scale, so the base size
    // is chosen for the largest step to come out at that size.
    lbInstrucoes->setFont(fonte(7));
    sbInstrucoes->setWidget(lbInstrucoes);
    // Stretch 1 gives the instructions all the height the header and the logo strip leave.
    v->addWidget(sbInstrucoes, 1);

    // A 52-pixel white foot whose 8-pixel radius matches the corners of Rectangle11.
    rtLogo = faixa("rtLogo", cores::Branco, 52, Rectangle11);
    rtLogo->setRadius(8);
    auto* pe = new QHBoxLayout(rtLogo);
    pe->setContentsMargins(10, 4, 10, 4);
    imLogo = cria<QLabel>("imLogo", rtLogo);
    // The device pixel ratio goes along with the 160 by 44 size so the picture can be made at the
    // screen's density.
    imLogo->setPixmap(widgets::PictureContainer::bannerPictures()->pixmap(QStringLiteral("Logo"), QSize(160, 44),
                                                                          devicePixelRatioF()));
    // The stretch before the logo pushes it to the right end of the strip.
    pe->addStretch(1);
    pe->addWidget(imLogo);
    v->addWidget(rtLogo);
}

void TpTela::Monta_Definicoes()
{
    // painel builds the frame, the background, the title and the body layout; the fields are
    // copied into the members this window keeps, and the panel is fixed at 335 by 370.
    Painel p = painel("Lay_Definicoes", "Ret_Config", cores::Config, cores::Config_Borda, "Label2",
                      QStringLiteral("Definições e configurações"), this);
    Lay_Definicoes = p.layout;
    Ret_Config = p.fundo;
    Label2 = p.titulo;
    Lay_Definicoes->setFixedSize(335, 370);
    QWidget* f = p.fundo;

    // Each row is a rounded, borderless rectangle appended to the panel body, so the order of the
    // calls below is the order of the rows on screen; callers alternate Linha_Impar and Linha_Par.
    auto linha_config = [&](const char* nome, QRgb cor) {
        Retangulo* r = cria<Retangulo>(nome, f, QColor::fromRgba(cor), QColor(Qt::transparent), 4);
        p.corpo->addWidget(r);
        return r;
    };

    Rectangle1 = linha_config("Rectangle1", cores::Linha_Impar);
    auto* h1 = linha_simples(Rectangle1);
    Label4 = rotulo("Label4", QStringLiteral("Símbolo da moeda"), kTextoConfig, cores::Preto, Rectangle1);
    df_Moeda = cria<QLineEdit>("df_Moeda", QStringLiteral("R$"), Rectangle1);
    // At most three characters, starting as "R$" and centred in a 60-pixel box.
    df_Moeda->setMaxLength(3);
    df_Moeda->setFixedWidth(60);
    df_Moeda->setAlignment(Qt::AlignCenter);
    h1->addWidget(Label4);
    h1->addStretch(1);
    h1->addWidget(df_Moeda);

    // Builds one precision row: a spin box from 0 to 5 decimals, starting at valor (2 for values,
    // 3 for percentages), fixed at 60 by 28 at the row's right end.
    auto precisao = [&](Retangulo*& r, const char* nome_r, QRgb cor, QLabel*& l, const char* nome_l,
                        const QString& texto, QSpinBox*& s, const char* nome_s, int valor) {
        r = linha_config(nome_r, cor);
        auto* h = linha_simples(r);
        l = rotulo(nome_l, texto, kTextoConfig, cores::Preto, r);
        s = cria<QSpinBox>(nome_s, r);
        s->setRange(0, 5);
        s->setValue(valor);
        s->setFixedSize(60, 28);
        s->setAlignment(Qt::AlignCenter);
        h->addWidget(l);
        h->addStretch(1);
        h->addWidget(s);
    };
    precisao(Rectangle2, "Rectangle2", cores::Linha_Par, Label3, "Label3",
             QStringLiteral("Precisão valores (decimais)"), df_Precisao_Valores, "df_Precisao_Valores", 2);
    precisao(Rectangle3, "Rectangle3", cores::Linha_Impar, Label5, "Label5",
             QStringLiteral("Precisão percentuais (decimais)"), df_Precisao_Percentuais, "df_Precisao_Percentuais", 3);

    // Builds one row holding a single checkbox, kept at the left by the trailing stretch.
    auto caixa
        = [&](Retangulo*& r, const char* nome_r, QRgb cor, QCheckBox*& c, const char* nome_c, const QString& texto) {
              r = linha_config(nome_r, cor);
              auto* h = linha_simples(r);
              c = opcao<QCheckBox>(nome_c, texto, r);
              h->addWidget(c);
              h->addStretch(1);
          };
    caixa(Rectangle4, "Rectangle4", cores::Linha_Par, df_Maximizada, "df_Maximizada",
          QStringLiteral("Iniciar a aplicação com a tela maximizada"));
    caixa(Rectangle10, "Rectangle10", cores::Linha_Impar, df_Ocultar_Menu, "df_Ocultar_Menu",
          QStringLiteral("Ocultar o menu ao selecionar uma opção"));

    Rectangle13 = linha_config("Rectangle13", cores::Linha_Par);
    auto* h6 = linha_simples(Rectangle13);
    Label6 = rotulo("Label6", QStringLiteral("Modo: "), kTextoConfig, cores::Preto, Rectangle13);
    df_Claro = opcao<QRadioButton>("df_Claro", QStringLiteral("Claro"), Rectangle13);
    df_Escuro = opcao<QRadioButton>("df_Escuro", QStringLiteral("Escuro"), Rectangle13);
    df_Auto = opcao<QRadioButton>("df_Auto", QStringLiteral("Auto"), Rectangle13);
    // A QButtonGroup is exclusive by default, so checking one mode unchecks the other two; it is
    // owned by Rectangle13 and goes with it.
    Modo_Tela = cria<QButtonGroup>("Modo_Tela", Rectangle13);
    h6->addWidget(Label6);
    for (auto* r : {df_Claro, df_Escuro, df_Auto}) {
        Modo_Tela->addButton(r);
        h6->addWidget(r);
    }
    h6->addStretch(1);
    // Claro is the mode checked until something else sets another.
    df_Claro->setChecked(true);

    caixa(Rectangle28, "Rectangle28", cores::Linha_Impar, df_Nomear, "df_Nomear",
          QStringLiteral("Habilitar múltiplos salvamentos"));

    // Stretch 1 lets the message banner take the height left below the rows; lbDefinicoesClick
    // empties it each time the panel opens.
    msg_Definicoes = banner("msg_Definicoes", f);
    p.corpo->addWidget(msg_Definicoes, 1);
}

void TpTela::Monta_Salvar()
{
    // Unlike the settings panel, fill and border share one colour here.
    Painel p = painel("Lay_Salvar", "rtSalvar", cores::Salvar, cores::Salvar, "Label7",
                      QStringLiteral("Salvar dados do cálculo"), this);
    Lay_Salvar = p.layout;
    rtSalvar = p.fundo;
    Label7 = p.titulo;
    Lay_Salvar->setFixedSize(335, 330);

    Rectangle21
        = cria<Retangulo>("Rectangle21", p.fundo, QColor::fromRgba(cores::Linha_Impar), QColor(Qt::transparent), 4);
    // linha_simples sets 32 pixels and 2-pixel margins first, so these two lines must come after
    // it to leave the name row at 40 pixels with 3-pixel margins.
    auto* nome = linha_simples(Rectangle21);
    nome->setContentsMargins(8, 3, 8, 3);
    Rectangle21->setFixedHeight(40);
    lbNome = rotulo("lbNome", QStringLiteral("Nome"), kTexto, cores::Preto, Rectangle21);
    sNome = cria<QLineEdit>("sNome", Rectangle21);
    // Names are cut at 100 characters; stretch 1 lets the field fill the row beside its label.
    sNome->setMaxLength(100);
    nome->addWidget(lbNome);
    nome->addWidget(sNome, 1);
    p.corpo->addWidget(Rectangle21);

    Rectangle27
        = cria<Retangulo>("Rectangle27", p.fundo, QColor::fromRgba(cores::Linha_Par), QColor(Qt::transparent), 4);
    auto* comentarios = new QVBoxLayout(Rectangle27);
    comentarios->setContentsMargins(8, 4, 8, 8);
    comentarios->setSpacing(4);
    lbComentarios
        = rotulo("lbComentarios", QStringLiteral("Comentários ou observações:"), kTexto, cores::Preto, Rectangle27);
    sComentarios = cria<QPlainTextEdit>("sComentarios", Rectangle27);
    sComentarios->setFont(fonte(14));
    comentarios->addWidget(lbComentarios);
    comentarios->addWidget(sComentarios, 1);
    // Stretch 1 gives the comments box the spare height, while the 65-pixel banner strip below
    // keeps its size.
    p.corpo->addWidget(Rectangle27, 1);

    Rectangle30 = faixa_banner("Rectangle30", cores::Salvar, 65, msg_Salvar, "msg_Salvar", p.fundo);
    p.corpo->addWidget(Rectangle30);
}

void TpTela::Monta_Recuperar()
{
    Painel p = painel("Lay_Recuperar", "rtRecuperar", cores::Salvar, cores::Salvar, "Label50",
                      QStringLiteral("Recuperar dados de cálculo"), this);
    Lay_Recuperar = p.layout;
    rtRecuperar = p.fundo;
    Label50 = p.titulo;
    // Wider than the other panels so the four columns set below, 590 pixels together, fit beside
    // the row header.
    Lay_Recuperar->setFixedSize(619, 330);

    // The model belongs to the window rather than the panel; setModel does not give the view
    // ownership of it.
    VirtualTable1 = cria<TabelaSimulacoes>("VirtualTable1", this);
    wwDataGrid1 = cria<QTableView>("wwDataGrid1", p.fundo);
    wwDataGrid1->setModel(VirtualTable1);
    // Whole rows, one at a time, with no editing: the grid is only for picking a saved
    // calculation.
    wwDataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    wwDataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDataGrid1->setWordWrap(true);
    // Small enough for a date to fit its 75-pixel column.
    wwDataGrid1->setFont(fonte(12));
    wwDataGrid1->horizontalHeader()->setFont(fonte(14));
    wwDataGrid1->verticalHeader()->setFont(fonte(14));
    // Rows are fixed at 50 pixels; with word wrap on, text longer than its column wraps inside
    // that height instead of growing the row.
    wwDataGrid1->verticalHeader()->setDefaultSectionSize(50);
    wwDataGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    wwDataGrid1->horizontalHeader()->setSectionsMovable(true);
    wwDataGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // With the last section not stretched every column keeps the width set below, which the user
    // can then drag or reorder.
    wwDataGrid1->horizontalHeader()->setStretchLastSection(false);
    // Widths go by column position, 0 to 3.
    const int larguras[4] = {140, 75, 75, 300};
    for (int c = 0; c < 4; ++c)
        wwDataGrid1->setColumnWidth(c, larguras[c]);
    // The vArquivo column stays in the model but is not shown.
    wwDataGrid1->setColumnHidden(TabelaSimulacoes::vArquivo, true);
    p.corpo->addWidget(wwDataGrid1, 1);

    Rectangle65 = faixa_banner("Rectangle65", cores::Salvar, 65, msg_Restaurar, "msg_Restaurar", p.fundo);
    p.corpo->addWidget(Rectangle65);
}

} // namespace app
