// Moving between screens: the side menu alone, a chosen option, the back,
// report and clear buttons, and the links of the message banners.
#include "app/painel_avista.h"
#include "app/painel_comparar.h"
#include "app/retangulo.h"
#include "app/tela.h"

#include "calc/definicoes.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"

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

QColor cor(uint32_t argb)
{
    return QColor::fromRgba(argb);
}

} // namespace

bool TpTela::Visivel(const QWidget* w)
{
    return !w->isHidden();
}

void TpTela::Pinta_Menu()
{
    for (Retangulo* r : {rtPrice, rtSAC, rtInvestimento, rtComparar, rtAvista, rtDefinicoes, rtInformacoes})
        r->setFill(cor(calc::Cor_Menu));
}

void TpTela::Zera_Tags()
{
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, static_cast<QWidget*>(Lay_Avista), Lay_Salvar,
                       Lay_Recuperar})
        setTag(w, 0);
}

void TpTela::Exibir_Menu()
{
    Lay_Menu->show();
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, static_cast<QWidget*>(Lay_Avista), Lay_Analise,
                       Lay_Ajuda, Lay_Definicoes, Lay_Botoes, Lay_Salvar, Lay_Recuperar})
        w->hide();
    Pinta_Menu();
    Zera_Tags();
    Fecha_Comparar();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ly_Botoes_Analise, ly_Botoes_Config, btAnalise, ly_Salvar, btBack, btApagar})
        w->hide();
}

void TpTela::Ocultar_Menu()
{
    Pinta_Menu();
    if (calc::Ocultar)
        Lay_Menu->hide();
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, static_cast<QWidget*>(Lay_Avista), Lay_Analise,
                       Lay_Ajuda, Lay_Definicoes, Lay_Salvar, Lay_Recuperar})
        w->hide();
    Zera_Tags();
    Fecha_Comparar();
    Lay_Botoes->show();
    btBack->show();
}

void TpTela::Abre_Calculadora(QWidget* painel, Retangulo* retangulo, const QString& padrao, const QString& arquivo)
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

    // The list button is offered only when something was saved for this
    // calculator; a folder in the single file's place is nothing to recover.
    const QDir pasta(calc::Pasta_Dados);
    const bool existe = calc::Nomear
        ? !pasta.entryList({padrao}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty()
        : QFileInfo(pasta.filePath(arquivo)).isFile();
    btLer->setEnabled(existe);

    setTag(painel, 1);
    Limpa_Labels();
}

void TpTela::lbPriceClick()
{
    Abre_Calculadora(lay_Price, rtPrice, QStringLiteral("*_PRC.DAT"), QStringLiteral("QUANTIVO_PRC.DAT"));
}

void TpTela::lbSACClick()
{
    Abre_Calculadora(Lay_SAC, rtSAC, QStringLiteral("*_SAC.DAT"), QStringLiteral("QUANTIVO_SAC.DAT"));
}

void TpTela::lbInvestimentoClick()
{
    Abre_Calculadora(Lay_Investimento, rtInvestimento, QStringLiteral("*_INV.DAT"), QStringLiteral("QUANTIVO_INV.DAT"));
}

void TpTela::lbDefinicoesClick()
{
    Ocultar_Menu();
    rtDefinicoes->setFill(cor(calc::Cor_Destaque));
    Lay_Definicoes->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ly_Botoes_Analise, btAnalise, ly_Salvar, Lay_Salvar, Lay_Recuperar})
        w->hide();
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

void TpTela::btAnaliseClick()
{
    // The comparison's report is made when it is first asked for.
    if (Visivel(Lay_Comparar) && !Prepara_Relatorio_Comparar())
        return;
    for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, static_cast<QWidget*>(Lay_Comparar)})
        w->hide();
    Lay_Analise->show();
    ly_Salvar->hide();
    ly_Botoes_Analise->show();
    btAnalise->hide();
}

void TpTela::btBackClick()
{
    btAnalise->setVisible(Tag(btAnalise) == 1);
    setTag(btAnalise, 0);

    if (Visivel(Lay_Analise)) {
        Lay_Analise->hide();
        for (QWidget* w : {lay_Price, Lay_SAC, Lay_Investimento, static_cast<QWidget*>(Lay_Comparar)})
            if (Tag(w) > 0)
                w->show();
        ly_Botoes_Analise->hide();
        btAnalise->show();
        ly_Salvar->show();
        return;
    }
    for (QWidget* tela : {Lay_Salvar, Lay_Recuperar}) {
        if (!calc::Nomear || !Visivel(tela))
            continue;
        tela->hide();
        if (QWidget* painel = Painel_Calculadora(Tag(tela)))
            painel->show();
        ly_Salvar->show();
        ly_Botoes_Config->hide();
        btUndo->show();
        setTag(tela, 0);
        return;
    }
    Exibir_Menu();
}

void TpTela::Mostra_Tela_Salvar()
{
    setTag(Lay_Salvar, 0);
    const int tipo = Calculadora_Visivel();
    if (tipo > 0) {
        setTag(Lay_Salvar, tipo);
        Painel_Calculadora(tipo)->hide();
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
    const int tipo = Calculadora_Visivel();
    if (tipo == 0)
        return;
    Painel_Calculadora(tipo)->hide();
    setTag(Lay_Recuperar, tipo);
    Lay_Recuperar->show();
    ly_Salvar->hide();
    ly_Botoes_Config->show();
    btUndo->hide();
    btApagar->show();
    setTag(btAnalise, Visivel(btAnalise) ? 1 : 0);
    btAnalise->hide();
}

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

bool TpTela::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (const auto it = cliques_menu_.constFind(watched); it != cliques_menu_.cend()) {
            const auto* w = static_cast<QWidget*>(watched);
            if (w->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                (this->*it.value())();
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && Tecla_Grupo(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::FocusIn && edits_calculo_.contains(watched))
        edPresenteEnter(static_cast<QLineEdit*>(watched));
    return QMainWindow::eventFilter(watched, event);
}

} // namespace app
