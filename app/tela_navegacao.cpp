// Moving between screens: the side menu alone, a chosen option, the back,
// report and clear buttons, and the links of the message banners.
#include "app/retangulo.h"
#include "app/tela.h"

#include "calc/definicoes.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"

#include "storage/simulacao_arquivo.h"
#include "widgets/html_banner.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>

namespace app {

namespace {

// Turns a 32-bit value with alpha in its top byte into a QColor, for the menu colours kept in
// calc.
QColor cor(uint32_t argb)
{
    return QColor::fromRgba(argb);
}

} // namespace

// Goes by isHidden, not isVisible: a widget that was shown counts as visible even while a parent
// is hidden, so this reports only what show and hide last did to the widget itself.
bool TpTela::Visivel(const QWidget* w)
{
    return !w->isHidden();
}

// Resets the five fixed entries and the entry of every added screen to the menu colour; callers
// then give the chosen entry Cor_Destaque.
void TpTela::Pinta_Menu()
{
    for (Retangulo* r : {rtPrice, rtSAC, rtInvestimento, rtDefinicoes, rtInformacoes})
        r->setFill(cor(calc::Cor_Menu));
    for (Retangulo* r : menu_telas_)
        r->setFill(cor(calc::Cor_Menu));
}

// A tag of 0 means closed: calculators get 1 in Abre_Calculadora, and the save and list panels get
// the number of the screen they were opened from.
void TpTela::Zera_Tags()
{
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, Lay_Salvar, Lay_Recuperar})
        setTag(w, 0);
}

namespace {

// Hides the screens of the list and tells the one that was open.
void Fecha_Telas(const std::vector<std::unique_ptr<TelaBase>>& telas)
{
    // The tag is read before it is cleared, so Fecha runs only for a screen that was open, and
    // once per opening; calling this again does nothing for it.
    for (const auto& tela : telas) {
        QWidget* painel = tela->Painel();
        const bool aberta = TpTela::Tag(painel) > 0;
        painel->hide();
        TpTela::setTag(painel, 0);
        if (aberta)
            tela->Fecha();
    }
}

} // namespace

// Back to the menu alone: every panel and the button bar are hidden, tags cleared, open screens
// closed, their buttons taken away and the toolbar groups hidden.
void TpTela::Exibir_Menu()
{
    Lay_Menu->show();
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, Lay_Analise, Lay_Ajuda, Lay_Definicoes, Lay_Botoes,
                       Lay_Salvar, Lay_Recuperar})
        w->hide();
    Pinta_Menu();
    Zera_Tags();
    Fecha_Telas(telas_);
    Mostra_Botoes_Tela(nullptr);
    // The list is spelled out as QWidget* because its items are pointers of different widget
    // types, from which a braced list cannot deduce one type.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ly_Botoes_Analise, ly_Botoes_Config, btAnalise, ly_Salvar, btBack, btApagar})
        w->hide();
}

// The common first step of every menu option; the menu itself is hidden only when calc::Ocultar is
// set, and the button bar with the back button is shown either way.
void TpTela::Ocultar_Menu()
{
    Pinta_Menu();
    if (calc::Ocultar)
        Lay_Menu->hide();
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, Lay_Analise, Lay_Ajuda, Lay_Definicoes, Lay_Salvar,
                       Lay_Recuperar})
        w->hide();
    Zera_Tags();
    Fecha_Telas(telas_);
    Mostra_Botoes_Tela(nullptr);
    Lay_Botoes->show();
    btBack->show();
}

// Ocultar_Menu runs first because it clears tags and closes screens; the panel is shown before
// Calculadora_Visivel so the type can be read from it, and the tag of 1 comes last, marking it
// open for btBackClick.
void TpTela::Abre_Calculadora(QWidget* painel, Retangulo* retangulo, const QString& sufixo)
{
    Ocultar_Menu();
    painel->show();
    retangulo->setFill(cor(calc::Cor_Destaque));
    ly_Botoes_Analise->hide();
    btAnalise->hide();
    ly_Botoes_Config->hide();
    ly_Salvar->show();
    btSalvar->show(); // hidden by the screens that have nothing to save
    btLer->show();
    Confere_Recuperar(sufixo);
    const int tipo = Calculadora_Visivel();
    // Only the two loan calculators are remembered; opening the investment calculator leaves the
    // last one as it was.
    if (tipo == calc::Financiamento || tipo == calc::SAC)
        ultimo_financiamento_ = tipo;

    setTag(painel, 1);
    Limpa_Labels();
}

// With Nomear any entry matching the screen's pattern, hidden and system ones included, counts as
// saved; without it only a regular file under the fixed name counts.
void TpTela::Confere_Recuperar(const QString& sufixo)
{
    // The list button is offered only when something was saved for this
    // screen; a folder in the single file's place is nothing to recover.
    const QDir pasta(calc::Pasta_Dados);
    const bool existe = calc::Nomear
        ? !pasta.entryList({storage::Padrao_Busca(sufixo)},
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               .isEmpty()
        : QFileInfo(pasta.filePath(storage::Arquivo_Fixo(sufixo))).isFile();
    btLer->setEnabled(existe);
}

void TpTela::lbPriceClick()
{
    Abre_Calculadora(lay_Price, rtPrice, storage::Sufixo(calc::Financiamento));
}

void TpTela::lbSACClick()
{
    Abre_Calculadora(Lay_SAC, rtSAC, storage::Sufixo(calc::SAC));
}

void TpTela::lbInvestimentoClick()
{
    Abre_Calculadora(Lay_Investimento, rtInvestimento, storage::Sufixo(calc::Investimento));
}

void TpTela::lbDefinicoesClick()
{
    Ocultar_Menu();
    rtDefinicoes->setFill(cor(calc::Cor_Destaque));
    Lay_Definicoes->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ly_Botoes_Analise, btAnalise, ly_Salvar, Lay_Salvar, Lay_Recuperar})
        w->hide();
    // Runs before the buttons are set, so the visibility chosen on the lines below wins over
    // anything it changes for those buttons.
    btUndoClick();
    ly_Botoes_Config->hide();
    // The settings' own pair of buttons, even when the save or list screen
    // (which hide undo and show delete) was left through the side menu.
    btUndo->show();
    btApagar->hide();
    msg_Definicoes->setHtml(QString());
}

void TpTela::lbManualClick()
{
    // A missing manual hides its menu entry instead of showing an error.
    if (!QFileInfo::exists(calc::Arquivo_Manual))
        mnManual->hide();
    // With no program to show PDF files the user is told where the manual is,
    // so it can be opened some other way.
    else if (!dialogs_.openWithSystemViewer(calc::Arquivo_Manual))
        dialogs_.warning(QStringLiteral("Não foi possível abrir o manual de uso:\r\n")
                         + QDir::toNativeSeparators(calc::Arquivo_Manual)
                         + QStringLiteral("\r\n\r\nInstale um programa para ver arquivos PDF ou abra esse arquivo com "
                                          "o programa de sua preferência."));
}

void TpTela::lbInformacoesClick()
{
    Ocultar_Menu();
    rtInformacoes->setFill(cor(calc::Cor_Destaque));
    Lay_Ajuda->show();
    Lay_Botoes->show();
    btAnalise->hide();
    ly_Salvar->hide();
}

// When no added screen is visible, or its report is made, every calculator and screen is hidden
// and the analysis shown; their tags stay, so btBackClick can bring back the one that was open.
void TpTela::btAnaliseClick()
{
    // A screen's report is made when it is first asked for.
    if (TelaBase* tela = Tela_Visivel(); tela && !Prepara_Relatorio_Tela(*tela))
        return;
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento})
        w->hide();
    for (const auto& tela : telas_)
        tela->Painel()->hide();
    Mostra_Botoes_Tela(nullptr);
    Lay_Analise->show();
    ly_Salvar->hide();
    ly_Botoes_Analise->show();
    btAnalise->hide();
}

void TpTela::btBackClick()
{
    // A tag of 1 was left by Mostra_Tela_Salvar or Mostra_Tela_Recuperar when the report button
    // was visible before they hid it; it is restored and the mark cleared.
    btAnalise->setVisible(Tag(btAnalise) == 1);
    setTag(btAnalise, 0);

    // Three cases in order: leaving the analysis reopens the tagged calculator or the open screen;
    // leaving the save or list panel, only with Nomear, reopens the screen whose number its tag
    // holds; anything else goes back to the menu.
    if (Visivel(Lay_Analise)) {
        Lay_Analise->hide();
        for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento})
            if (Tag(w) > 0)
                w->show();
        if (TelaBase* tela = Tela_Aberta()) {
            tela->Painel()->show();
            Mostra_Botoes_Tela(tela);
        }
        ly_Botoes_Analise->hide();
        btAnalise->show();
        ly_Salvar->show();
        return;
    }
    for (QWidget* tela : {Lay_Salvar, Lay_Recuperar}) {
        if (!calc::Nomear || !Visivel(tela))
            continue;
        tela->hide();
        // Checked because Painel_Numero returns null for a number that is neither a calculator nor
        // a screen.
        if (QWidget* painel = Painel_Numero(Tag(tela)))
            painel->show();
        Mostra_Botoes_Tela(Tela_Numero(Tag(tela)));
        ly_Salvar->show();
        ly_Botoes_Config->hide();
        btUndo->show();
        setTag(tela, 0);
        return;
    }
    Exibir_Menu();
}

// The tag holds the number of the screen being saved, such as calc::SAC or kPrimeira_Tela plus its
// index, so btBackClick knows where to return; with nothing savable visible only the report
// button's mark is set.
void TpTela::Mostra_Tela_Salvar()
{
    setTag(Lay_Salvar, 0);
    const int tipo = Numero_Visivel();
    if (tipo > 0) {
        setTag(Lay_Salvar, tipo);
        Painel_Numero(tipo)->hide();
        Mostra_Botoes_Tela(nullptr);
        Lay_Salvar->show();
        ly_Salvar->hide();
        ly_Botoes_Config->show();
        btUndo->hide();
    }
    setTag(btAnalise, Visivel(btAnalise) ? 1 : 0);
    btAnalise->hide();
}

void TpTela::Mostra_Tela_Recuperar()
{
    // Unlike saving, the list is not opened at all when nothing savable is visible.
    const int tipo = Numero_Visivel();
    if (tipo == 0)
        return;
    Painel_Numero(tipo)->hide();
    Mostra_Botoes_Tela(nullptr);
    setTag(Lay_Recuperar, tipo);
    Lay_Recuperar->show();
    ly_Salvar->hide();
    ly_Botoes_Config->show();
    btUndo->hide();
    btApagar->show();
    setTag(btAnalise, Visivel(btAnalise) ? 1 : 0);
    btAnalise->hide();
}

// Checked in the order Price, SAC, investment; 0 when none is visible.
int TpTela::Calculadora_Visivel() const
{
    if (Visivel(lay_Price))
        return calc::Financiamento;
    if (Visivel(Lay_SAC))
        return calc::SAC;
    if (Visivel(Lay_Investimento))
        return calc::Investimento;
    return 0;
}

// Calculators are numbered by their calc type and added screens by kPrimeira_Tela plus their
// index, so the third screen gives kPrimeira_Tela + 2; a screen with an empty file suffix is
// skipped since it has nothing to save.
int TpTela::Numero_Visivel() const
{
    if (const int tipo = Calculadora_Visivel())
        return tipo;
    for (std::size_t i = 0; i < telas_.size(); ++i)
        if (Visivel(telas_[i]->Painel()) && !telas_[i]->Sufixo_Arquivo().isEmpty())
            return kPrimeira_Tela + static_cast<int>(i);
    return 0;
}

// Undoes the numbering of Numero_Visivel; numbers outside the screens' range give nullptr.
TelaBase* TpTela::Tela_Numero(int numero) const
{
    const int i = numero - kPrimeira_Tela;
    return i >= 0 && i < static_cast<int>(telas_.size()) ? telas_[static_cast<std::size_t>(i)].get() : nullptr;
}

QWidget* TpTela::Painel_Numero(int numero) const
{
    if (TelaBase* tela = Tela_Numero(numero))
        return tela->Painel();
    return Painel_Calculadora(numero);
}

// Screens give their own suffix; any other number is treated as a calculator type.
QString TpTela::Sufixo_Numero(int numero) const
{
    if (TelaBase* tela = Tela_Numero(numero))
        return tela->Sufixo_Arquivo();
    return storage::Sufixo(numero);
}

QWidget* TpTela::Painel_Calculadora(int tipo) const
{
    switch (tipo) {
    case calc::Financiamento:
        return lay_Price;
    case calc::SAC:
        return Lay_SAC;
    case calc::Investimento:
        return Lay_Investimento;
    default:
        return nullptr;
    }
}

void TpTela::btLimparClick()
{
    Limpa_Tela();
}

void TpTela::lbLimparTap(const QPointF&)
{
    Limpa_Tela();
}

// Anchors match whatever their case, as they are upper-cased first; any other anchor does nothing.
void TpTela::msg_PriceAnchorClick(const QString& AAnchor)
{
    const QString ancora = AAnchor.toUpper();
    if (ancora == QLatin1String("CALCULAR"))
        btAnalisarClick();
    else if (ancora == QLatin1String("RELATORIO"))
        btAnaliseClick();
    else if (ancora == QLatin1String("CONFIRMACAO"))
        btConfirmarClick();
    else if (ancora == QLatin1String("UNDO"))
        btUndoClick();
}

// The first visible entry that is the clicked widget, contains it or lies inside it gets the
// focus.
void TpTela::Foca_Entrada_Menu(const QWidget* parte)
{
    // A click leaves the ring on the entry clicked, as Enter on it does.
    for (QWidget* entrada : menu_teclado_)
        if ((entrada == parte || entrada->isAncestorOf(parte) || parte->isAncestorOf(entrada)) && entrada->isVisible()) {
            entrada->setFocus(Qt::MouseFocusReason);
            return;
        }
}

bool TpTela::eventFilter(QObject* watched, QEvent* event)
{
    // A click counts on a left-button release inside the widget's rectangle, so pressing and then
    // dragging off cancels it; returning true keeps the widget from handling it too.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (const auto it = cliques_menu_.constFind(watched); it != cliques_menu_.cend()) {
            const auto* w = static_cast<QWidget*>(watched);
            if (w->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                it.value()();
                Foca_Entrada_Menu(w);
                return true;
            }
        }
    }
    // Focus entering a calculation field calls edPresenteEnter, and the event still goes on to the
    // base class.
    if (event->type() == QEvent::FocusIn && edits_calculo_.contains(watched))
        edPresenteEnter(static_cast<QLineEdit*>(watched));
    return QMainWindow::eventFilter(watched, event);
}

} // namespace app
