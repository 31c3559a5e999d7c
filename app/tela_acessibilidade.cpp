// What the window offers beyond the pointer: the keyboard's way through the
// calculators (Tab from edit to edit, Enter to calculate, Escape to go
// back), and a name and a tooltip on every picture button, so screen readers
// and the pointer say what each does.
#include "app/retangulo.h"
#include "app/tela.h"
#include "app/teclado.h"

#include "calc/definicoes.h"

#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QTableView>

namespace app {

void TpTela::Liga_Acessibilidade()
{
    const struct {
        widgets::ImageButton* botao;
        const char* nome;  // short, as a screen reader says it
        const char* dica;  // the tooltip: what a click does
    } botoes[] = {
        {imPrice, "Financiamento (juros compostos)", "Abrir o cálculo de financiamento com parcelas fixas"},
        {imSAC, "Financiamento (tabela SAC)", "Abrir o cálculo de financiamento pela tabela SAC"},
        {imInvestimento, "Investimento (juros compostos)", "Abrir o cálculo de investimento"},
        {imDefinicoes, "Definições", "Abrir as definições e configurações"},
        {imManual, "Manual de uso", "Abrir o manual de uso (F1)"},
        {imInformacoes, "Informações", "Mostrar as instruções e informações sobre o programa"},
        {btBack, "Voltar", "Voltar à tela anterior (Esc)"},
        {btSalvar, "Salvar", "Salvar os dados deste cálculo (Ctrl+S)"},
        {btLer, "Recuperar", "Recuperar dados de cálculo salvos (Ctrl+O)"},
        {btLimpar, "Limpar", "Apagar os valores digitados"},
        {btAnalisar, "Calcular", "Calcular os valores desmarcados (Enter)"},
        {btToFit, "Página inteira", "Mostrar a página inteira"},
        {btToWidth, "Largura da página", "Ajustar o relatório à largura da tela"},
        {bt100, "Tamanho real", "Mostrar o relatório em tamanho real, 100 % (Ctrl+0)"},
        {btZoomIn, "Aumentar", "Aumentar o zoom (Ctrl++)"},
        {btZoomOut, "Diminuir", "Diminuir o zoom (Ctrl+-)"},
        {btPDF, "Exportar em PDF", "Exportar o relatório em PDF"},
        {btXLS, "Exportar como planilha", "Exportar o relatório como planilha (XLSX)"},
        {btPrint, "Imprimir", "Imprimir o relatório (Ctrl+P)"},
        {btApagar, "Excluir", "Excluir os dados salvos selecionados"},
        {btUndo, "Desfazer", "Restaurar as opções anteriores"},
        {btConfirmar, "Confirmar", "Confirmar"},
        {btAnalise, "Análise", "Ver a análise detalhada do cálculo"},
    };
    for (const auto& b : botoes) {
        b.botao->setAccessibleName(QString::fromUtf8(b.nome));
        b.botao->setToolTip(QString::fromUtf8(b.dica));
    }
    // The screens of the list: their menu entries and their own buttons,
    // with the shortcut in the tooltip.
    for (std::size_t i = 0; i < telas_.size(); ++i) {
        const MenuTela m = telas_[i]->Menu();
        if (auto* figura = menu_telas_[i]->findChild<widgets::ImageButton*>(QStringLiteral("im") + m.nome)) {
            figura->setAccessibleName(m.nome_acessivel);
            figura->setToolTip(m.dica);
        }
        for (const BotaoTela& b : telas_[i]->Botoes()) {
            b.botao->setAccessibleName(b.nome_acessivel);
            b.botao->setToolTip(b.atalho.isEmpty()
                                    ? b.dica
                                    : b.dica + QStringLiteral(" (") + b.atalho.toString(QKeySequence::NativeText)
                                        + QLatin1Char(')'));
        }
    }

    // Tab goes down a calculator's edits, the rate unit in use after the
    // rate; edits of unmarked values are hidden and passed by.
    const std::pair<widgets::MoneyEdit*, QLabel*> rotulos_sac[] = {
        {edPresente_SAC, lbPresente_SAC_0}, {edQtde_SAC, lbQtde_SAC}, {edJuros_SAC, lbJuros_SAC}};
    for (const Controles_Calculadora& c : calculadoras_) {
        QWidget* anterior = nullptr;
        const auto segue = [&anterior](QWidget* w) {
            if (anterior)
                setTabOrder(anterior, w);
            anterior = w;
        };
        for (std::size_t k = 0; k < c.edits.size(); ++k) {
            widgets::MoneyEdit* ed = c.edits[k];
            if (!ed)
                continue;
            segue(ed);
            if (k == 2) {
                segue(c.mes);
                segue(c.ano);
            }
            // A screen reader names the edit after its row.
            if (c.marcas[k])
                ed->setAccessibleName(c.marcas[k]->text());
            for (const auto& [edit, rotulo] : rotulos_sac)
                if (edit == ed)
                    ed->setAccessibleName(rotulo->text());
        }
    }
    // The scroll areas only hold the screens; the keyboard never stops on them.
    for (QScrollArea* area : {sbMenu, Scroll_Tela, ly_Botoes_Analise, sbInstrucoes})
        area->setFocusPolicy(Qt::NoFocus);
}

void TpTela::keyPressEvent(QKeyEvent* event)
{
    // Keys reach here when the control with the focus has no use for them.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && edits_calculo_.contains(focusWidget()) && Calculadora_Visivel() != 0) {
        event->accept();
        btAnalisarClick();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && btBack->isVisible()) {
        event->accept();
        btBackClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TpTela::Liga_Teclado()
{
    teclado_ = new Teclado(*this, *Scroll_Tela, [this](const QWidget* w) { return Pode_Focar(w); });
    teclado_->Menu(
        menu_teclado_,
        [](const QWidget* w) {
            return static_cast<const Retangulo*>(w)->fill() == QColor::fromRgba(calc::Cor_Destaque);
        },
        [this](QWidget* w) {
            if (const auto it = cliques_menu_.constFind(w); it != cliques_menu_.cend())
                it.value()();
        });
    // The bar's buttons as they sit, left to right, the screens' own after
    // the calculate button.
    teclado_->Barra({btBack, btSalvar, btLer, btLimpar, btAnalisar}, telas_,
                    {btToFit, btToWidth, bt100, btZoomIn, btZoomOut, btPDF, btXLS, btPrint, btApagar, btUndo,
                     btConfirmar, btAnalise});
    // Tab leaves the tables and the comments like any other control.
    teclado_->Solta_Tabelas();
    sComentarios->setTabChangesFocus(true);

    const std::pair<widgets::ImageButton*, QKeySequence> atalhos[] = {
        {btSalvar, QKeySequence(Qt::CTRL | Qt::Key_S)},     {btLer, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {btPrint, QKeySequence(Qt::CTRL | Qt::Key_P)},      {btZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {btZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, {btZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {bt100, QKeySequence(Qt::CTRL | Qt::Key_0)},
    };
    for (const auto& [botao, tecla] : atalhos)
        teclado_->Atalho(botao, tecla);
    auto* manual = new QShortcut(QKeySequence(Qt::Key_F1), this);
    manual->setContext(Qt::WindowShortcut);
    connect(manual, &QShortcut::activated, this, &TpTela::lbManualClick);

    // The marks stay out of Tab's way between the edits; Alt with the row's
    // number, top to bottom, ticks or clears the mark of the calculator in view.
    for (const Controles_Calculadora& c : calculadoras_) {
        for (std::size_t k = 0; k < c.marcas.size(); ++k) {
            QCheckBox* marca = c.marcas[k];
            if (!marca)
                continue;
            const QKeySequence tecla(Qt::ALT | (Qt::Key_1 + static_cast<int>(k)));
            teclado_->Atalho(marca, tecla);
            marca->setToolTip(QStringLiteral("Marque se você conhece este valor; desmarque para calculá-lo (%1)")
                                  .arg(tecla.toString(QKeySequence::NativeText)));
        }
    }
}

bool TpTela::focusNextPrevChild(bool next)
{
    if (teclado_ && teclado_->Proximo(next))
        return true;
    return QMainWindow::focusNextPrevChild(next);
}

} // namespace app
