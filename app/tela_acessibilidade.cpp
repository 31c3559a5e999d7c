// What the window offers beyond the pointer: every picture button says what
// it does, as its accessible name (read by screen readers) and as a tooltip.
#include "app/tela.h"

#include "widgets/image_button.h"

namespace app {

void TpTela::Descreve_Botoes()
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
        {imManual, "Manual de uso", "Abrir o manual de uso"},
        {imInformacoes, "Informações", "Mostrar as instruções e informações sobre o programa"},
        {btBack, "Voltar", "Voltar à tela anterior"},
        {btSalvar, "Salvar", "Salvar os dados deste cálculo"},
        {btLer, "Recuperar", "Recuperar dados de cálculo salvos"},
        {btLimpar, "Limpar", "Apagar os valores digitados"},
        {btAnalisar, "Calcular", "Calcular os valores desmarcados"},
        {btToFit, "Página inteira", "Mostrar a página inteira"},
        {btToWidth, "Largura da página", "Ajustar o relatório à largura da tela"},
        {bt100, "Tamanho real", "Mostrar o relatório em tamanho real (100 %)"},
        {btZoomIn, "Aumentar", "Aumentar o zoom"},
        {btZoomOut, "Diminuir", "Diminuir o zoom"},
        {btPDF, "Exportar em PDF", "Exportar o relatório em PDF"},
        {btXLS, "Exportar como planilha", "Exportar o relatório como planilha (XLSX)"},
        {btPrint, "Imprimir", "Imprimir o relatório"},
        {btApagar, "Excluir", "Excluir os dados salvos selecionados"},
        {btUndo, "Desfazer", "Restaurar as opções anteriores"},
        {btConfirmar, "Confirmar", "Confirmar"},
        {btAnalise, "Análise", "Ver a análise detalhada do cálculo"},
    };
    for (const auto& b : botoes) {
        b.botao->setAccessibleName(QString::fromUtf8(b.nome));
        b.botao->setToolTip(QString::fromUtf8(b.dica));
    }
}

} // namespace app
