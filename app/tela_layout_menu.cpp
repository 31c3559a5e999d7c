// The side menu and the bottom button bar.
#include "app/construcao.h"
#include "app/cores.h"
#include "app/tela.h"
#include "widgets/image_button.h"
#include "widgets/picture_container.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace app {

using namespace construcao;

namespace {

// The entries are 272 wide: the 282-pixel menu minus the list's 5-pixel margins on each side.
constexpr int kLarguraMenu = 282;
constexpr QSize kEntrada(272, 82);
constexpr QSize kFiguraMenu(60, 72);

// The fields are references to pointers, so monta writes each created widget straight into the
// window member, or into a loop's local variable, that was passed in.
struct Entrada {
    QWidget*& layout;
    Retangulo*& retangulo;
    widgets::ImageButton*& figura;
    QLabel*& rotulo;
    QString nome; // of the controls: "mn", "rt", "im" and "lb" + nome
    QString figura_nome;
    QString texto;
};

// The picture of a screen's entry and its dark twin, added to the menu's
// pictures when the program's own set lacks them.
void Registra_Figura(const QString& nome)
{
    // The menu picture set is shared, so contains() stops a second call from adding the same name
    // again. Both the entry's picture and its "_B" twin are loaded from ":/icons/<name>.svg".
    widgets::PictureContainer* figuras = widgets::PictureContainer::menuPictures();
    for (const QString& n : {nome, nome + QStringLiteral("_B")})
        if (!figuras->contains(n))
            figuras->add(n, QStringLiteral(":/icons/%1.svg").arg(n));
}

// Image button taken from the menu pictures, at a fixed size; used for every button in the bottom
// bar.
widgets::ImageButton* botao(const char* nome, const char* figura, QSize tamanho, QWidget* parent)
{
    auto* b = cria<widgets::ImageButton>(nome, widgets::PictureContainer::menuPictures(), QString::fromLatin1(figura),
                                         parent);
    b->setFixedSize(tamanho);
    return b;
}

} // namespace

void TpTela::Monta_Menu()
{
    Lay_Menu = cria<QWidget>("Lay_Menu", this);
    Lay_Menu->setFixedWidth(kLarguraMenu);
    auto* coluna = new QVBoxLayout(Lay_Menu);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    sbMenu = cria<QScrollArea>("sbMenu", Lay_Menu);
    sbMenu->setWidgetResizable(true);
    sbMenu->setFrameShape(QFrame::NoFrame);
    // The entries have a fixed width, so only vertical scrolling is needed.
    sbMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* lista = cria<QWidget>("sbMenu_Conteudo");
    auto* entradas = new QVBoxLayout(lista);
    entradas->setContentsMargins(5, 5, 5, 5);
    entradas->setSpacing(10);
    sbMenu->setWidget(lista);
    coluna->addWidget(sbMenu, 1);

    // Builds one entry and appends it to the list, so the order of the calls is the order of the
    // menu from top to bottom.
    const auto monta = [&](Entrada e) {
        e.layout = new QWidget(lista);
        e.layout->setObjectName(QStringLiteral("mn") + e.nome);
        e.layout->setFixedSize(kEntrada);
        auto* preenche = new QHBoxLayout(e.layout);
        preenche->setContentsMargins(0, 0, 0, 0);
        // The clickable part of the entry; the pointing-hand cursor is set on the rectangle.
        e.retangulo = new Retangulo(e.layout, QColor::fromRgba(cores::Branco), QColor::fromRgba(cores::Navy), 10);
        e.retangulo->setObjectName(QStringLiteral("rt") + e.nome);
        e.retangulo->setCursor(Qt::PointingHandCursor);
        preenche->addWidget(e.retangulo);
        auto* linha = new QHBoxLayout(e.retangulo);
        linha->setContentsMargins(5, 5, 5, 5);
        linha->setSpacing(8);
        e.figura = new widgets::ImageButton(widgets::PictureContainer::menuPictures(), e.figura_nome, e.retangulo);
        e.figura->setObjectName(QStringLiteral("im") + e.nome);
        e.figura->setFixedSize(kFiguraMenu);
        linha->addWidget(e.figura);
        // The object name is built at run time from e.nome, so the label is created without a name
        // and named just below.
        e.rotulo = rotulo("", e.texto, 22, cores::Navy, e.retangulo);
        e.rotulo->setObjectName(QStringLiteral("lb") + e.nome);
        e.rotulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        linha->addWidget(e.rotulo, 1);
        entradas->addWidget(e.layout);
    };
    // The "\r\n" splits the text into two lines inside the label.
    monta({mnPrice, rtPrice, imPrice, lbPrice, QStringLiteral("Price"), QStringLiteral("Financiamento"),
           QStringLiteral("Financiamento\r\n(juros compostos)")});
    monta({mnSAC, rtSAC, imSAC, lbSAC, QStringLiteral("SAC"), QStringLiteral("Financiamento_SAC"),
           QStringLiteral("Financiamento\r\n(tabela SAC)")});
    monta({mnInvestimento, rtInvestimento, imInvestimento, lbInvestimento, QStringLiteral("Investimento"),
           QStringLiteral("Investimento"), QStringLiteral("Investimento\r\n(juros compostos)")});
    // The screens of the list, below the calculators.
    menu_telas_.clear();
    // The menu_telas_ list is cleared before it is filled, so it holds exactly one rectangle per
    // screen, in telas_ order. The other widgets of each entry are kept only by their parents.
    for (const auto& tela : telas_) {
        const MenuTela m = tela->Menu();
        // Registered before monta, so the entry's ImageButton is created after its picture is in
        // the set.
        Registra_Figura(m.figura);
        QWidget* layout = nullptr;
        Retangulo* retangulo = nullptr;
        widgets::ImageButton* figura = nullptr;
        QLabel* texto = nullptr;
        monta({layout, retangulo, figura, texto, m.nome, m.figura, m.texto});
        menu_telas_.push_back(retangulo);
    }
    monta({mnDefinicoes, rtDefinicoes, imDefinicoes, lbDefinicoes, QStringLiteral("Definicoes"),
           QStringLiteral("Definicoes"), QStringLiteral("Definições")});
    monta({mnManual, rtManual, imManual, lbManual, QStringLiteral("Manual"), QStringLiteral("Manual"),
           QStringLiteral("Manual de uso")});
    monta({mnInformacoes, rtInformacoes, imInformacoes, lbInformacoes, QStringLiteral("Informacoes"),
           QStringLiteral("Informacoes"), QStringLiteral("Informações")});
    // The stretch keeps the entries packed at the top and the version label at the bottom.
    entradas->addStretch(1);

    lbVersao = rotulo("lbVersao", QStringLiteral("Quantivo"), 13, cores::Navy, Lay_Menu);
    lbVersao->setContentsMargins(3 + 5, 2, 0, 2);
    lbVersao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    coluna->addWidget(lbVersao);
}

void TpTela::Monta_Botoes()
{
    Lay_Botoes = cria<QWidget>("Lay_Botoes", this);
    // 56 pixels: the 4-pixel top margin, the 50-pixel buttons and the 2-pixel bottom margin.
    Lay_Botoes->setFixedHeight(4 + 50 + 2);
    auto* barra = new QHBoxLayout(Lay_Botoes);
    barra->setContentsMargins(0, 4, 0, 2);
    barra->setSpacing(0);

    const QSize b50(50, 50), b60(60, 50);

    btBack = botao("btBack", "btBack", b50, Lay_Botoes);
    barra->addSpacing(5);
    barra->addWidget(btBack);
    barra->addSpacing(5);

    ly_Salvar = cria<QWidget>("ly_Salvar", Lay_Botoes);
    // Wide enough for the calculators' four buttons, wider for a screen with more.
    ly_Salvar->setMinimumWidth(245);
    // The fixed horizontal policy keeps the group at its size hint. The minimum of 245 covers four
    // 50-pixel buttons, three 10-pixel gaps and the 5-pixel left margin, which come to 235.
    ly_Salvar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* salvar = new QHBoxLayout(ly_Salvar);
    salvar->setContentsMargins(5, 0, 0, 0);
    salvar->setSpacing(10);
    btSalvar = botao("btSalvar", "btSalvar", b50, ly_Salvar);
    btLer = botao("btLer", "btLer", b50, ly_Salvar);
    btLimpar = botao("btLimpar", "btLimpar", b50, ly_Salvar);
    btAnalisar = botao("btAnalisar", "btAnalisar", b50, ly_Salvar);
    for (auto* b : {btSalvar, btLer, btLimpar, btAnalisar})
        salvar->addWidget(b);
    // The screens' own buttons follow, each showing only with its screen.
    for (const auto& tela : telas_)
        for (const BotaoTela& b : tela->Botoes()) {
            // Each screen button is given the common size and hidden; the code that shows a screen
            // is left to make its buttons visible.
            b.botao->setFixedSize(b50);
            b.botao->hide();
            salvar->addWidget(b.botao);
        }
    salvar->addStretch(1);
    barra->addWidget(ly_Salvar);

    // The preview's buttons sit in a strip that scrolls sideways when the
    // window is too narrow for all eight.
    ly_Botoes_Analise = cria<QScrollArea>("ly_Botoes_Analise", Lay_Botoes);
    ly_Botoes_Analise->setFrameShape(QFrame::NoFrame);
    ly_Botoes_Analise->setWidgetResizable(true);
    ly_Botoes_Analise->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tira = cria<QWidget>("ly_Botoes_Analise_Conteudo");
    auto* analise = new QHBoxLayout(tira);
    analise->setContentsMargins(0, 0, 0, 0);
    analise->setSpacing(2);
    // The leading stretch keeps the preview buttons at the right of the strip while there is room
    // for them.
    analise->addStretch(1);
    btToFit = botao("btToFit", "btToFit", b60, tira);
    btToWidth = botao("btToWidth", "btToWidth", b60, tira);
    bt100 = botao("bt100", "bt100", b60, tira);
    btZoomIn = botao("btZoomIn", "btZoomIn", b60, tira);
    btZoomOut = botao("btZoomOut", "btZoomOut", b60, tira);
    btPDF = botao("btPDF", "btPDF", b60, tira);
    btXLS = botao("btXLS", "btXLS", b60, tira);
    btPrint = botao("btPrint", "btPrint", b60, tira);
    for (auto* b : {btToFit, btToWidth, bt100, btZoomIn, btZoomOut, btPDF, btXLS, btPrint})
        analise->addWidget(b);
    analise->addSpacing(2);
    ly_Botoes_Analise->setWidget(tira);
    // The strip gets stretch 1, so it takes the free width of the bar.
    barra->addWidget(ly_Botoes_Analise, 1);
    // Holds the right-hand groups at the right when the preview strip is hidden.
    barra->addStretch(0);

    ly_Botoes_Config = cria<QWidget>("ly_Botoes_Config", Lay_Botoes);
    // Fixed at 199 pixels: 50 + 60 + 60 for the buttons plus four 5-pixel spacers comes to 190,
    // and the leading stretch takes the remaining 9.
    ly_Botoes_Config->setFixedWidth(199);
    auto* config = new QHBoxLayout(ly_Botoes_Config);
    config->setContentsMargins(0, 0, 0, 0);
    config->setSpacing(0);
    config->addStretch(1);
    // The delete button reuses the picture of btLimpar.
    btApagar = botao("btApagar", "btLimpar", b50, ly_Botoes_Config);
    btUndo = botao("btUndo", "btUndo", b60, ly_Botoes_Config);
    btConfirmar = botao("btConfirmar", "btConfirmar", b60, ly_Botoes_Config);
    for (auto* b : {btApagar, btUndo, btConfirmar}) {
        config->addSpacing(5);
        config->addWidget(b);
    }
    config->addSpacing(5);
    barra->addWidget(ly_Botoes_Config);

    // The last button in the bar, at its right end after a 5-pixel gap.
    btAnalise = botao("btAnalise", "btAnalise", b50, Lay_Botoes);
    barra->addSpacing(5);
    barra->addWidget(btAnalise);
    barra->addSpacing(5);
}

} // namespace app
