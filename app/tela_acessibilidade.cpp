// What the window offers beyond the pointer: the keyboard's way through the
// calculators (Tab from edit to edit, Enter to calculate, Escape to go
// back), and a name and a tooltip on every picture button, so screen readers
// and the pointer say what each does.
#include "app/tela.h"

#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>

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
        {imComparar, "Comparar (Price × SAC)", "Abrir a comparação entre as tabelas Price e SAC"},
        {imAvista, "À vista ou parcelado?", "Comparar o preço à vista com o parcelamento"},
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
        {btCSV, "Exportar CSV", "Exportar as duas tabelas em CSV"},
    };
    for (const auto& b : botoes) {
        b.botao->setAccessibleName(QString::fromUtf8(b.nome));
        b.botao->setToolTip(QString::fromUtf8(b.dica));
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

} // namespace app
