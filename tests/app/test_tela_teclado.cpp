// The window from the keyboard: Tab through a calculator's edits, Enter to
// calculate, Escape to go back; and what every picture button says it does.
#include "tela_fixture.h"

#include "calc/definicoes.h"

#include <QAccessible>
#include <QKeyEvent>

using namespace testes;

namespace {

QString nome(const QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("<none>");
}

// The widgets the focus visits, from `inicio`, pressing `tecla` until it comes back (at most 20 presses).
QStringList percorre(QWidget* inicio, Qt::Key tecla)
{
    inicio->setFocus();
    QStringList visitados{nome(QApplication::focusWidget())};
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), tecla);
        QWidget* f = QApplication::focusWidget();
        if (f == inicio)
            break;
        visitados << nome(f);
    }
    return visitados;
}

// The financing calculator with 10 000, 24 and 2 % a month typed and marked.
void financiamento_exemplo(app::TpTela& t)
{
    clica(t.lbPrice);
    preenche_financiamento(t);
}

} // namespace

TEST_F(TelaTest, TabWalksTheVisibleEditsOfACalculatorTopToBottom)
{
    app::TpTela& t = abre();

    clica(t.lbPrice);
    for (QCheckBox* ck : {t.ckPresente, t.ckQtde, t.ckJuros, t.ckParcela, t.ckFuturo})
        marca(ck, true);
    EXPECT_EQ(percorre(t.edPresente, Qt::Key_Tab),
              (QStringList{"edPresente", "edQtde", "edJuros", "Mes_Price", "edParcela", "edFuturo"}));
    EXPECT_EQ(percorre(t.edPresente, Qt::Key_Backtab),
              (QStringList{"edPresente", "edFuturo", "edParcela", "Mes_Price", "edJuros", "edQtde"}));
    // The arrows switch the rate unit from the keyboard.
    t.Mes_Price->setFocus();
    QTest::keyClick(t.Mes_Price, Qt::Key_Right);
    EXPECT_TRUE(t.Ano_Price->isChecked());
    // Unmarked values have no edit on screen, and Tab passes them by; the
    // rate unit in use is the stop after the rate.
    marca(t.ckQtde, false);
    marca(t.ckParcela, false);
    EXPECT_EQ(percorre(t.edPresente, Qt::Key_Tab), (QStringList{"edPresente", "edJuros", "Ano_Price", "edFuturo"}));

    clica(t.lbSAC);
    EXPECT_EQ(percorre(t.edPresente_SAC, Qt::Key_Tab),
              (QStringList{"edPresente_SAC", "edQtde_SAC", "edJuros_SAC", "Mes_SAC"}));

    clica(t.lbInvestimento);
    for (QCheckBox* ck : {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv})
        marca(ck, true);
    EXPECT_EQ(percorre(t.edPresente_Inv, Qt::Key_Tab),
              (QStringList{"edPresente_Inv", "edQtde_Inv", "edJuros_Inv", "Mes_Invest", "edParcela_Inv",
                           "edFuturo_Inv"}));
}

TEST_F(TelaTest, EnterInAnEditCalculatesAsTheButtonDoes)
{
    app::TpTela& t = abre();
    financiamento_exemplo(t);
    QTest::keyClick(t.edJuros, Qt::Key_Return);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_EQ(mostrado(t.lRes_Parcela), QStringLiteral("R$ 528,71"));
    EXPECT_EQ(mostrado(t.lRes_Futuro), QStringLiteral("R$ 16.084,37"));
    EXPECT_TRUE(t.btAnalise->isVisible());

    // A refusal comes the same way, from the keypad's Enter too.
    marca(t.ckJuros, false);
    t.edQtde->setFocus();
    QTest::keyClick(t.edQtde, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialogos.texts("warning"),
              QStringList{"Você precisa selecionar e informar pelo menos três das informações apresentadas."});

    dialogos.reset();
    clica(t.lbSAC);
    digita(t.edPresente_SAC, QStringLiteral("10000"));
    digita(t.edQtde_SAC, QStringLiteral("24"));
    digita(t.edJuros_SAC, QStringLiteral("2"));
    QTest::keyClick(t.edPresente_SAC, Qt::Key_Return);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_EQ(mostrado(t.lRes_Inicial_SAC), QStringLiteral("R$ 616,67"));
}

TEST_F(TelaTest, EnterOutsideTheCalculatorsCalculatesNothing)
{
    app::TpTela& t = abre();
    clica(t.lbDefinicoes);
    t.df_Moeda->setFocus();
    QTest::keyClick(t.df_Moeda, Qt::Key_Return);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_TRUE(t.Lay_Definicoes->isVisible());
}

TEST_F(TelaTest, EscapeGoesBackWhereTheBackButtonShows)
{
    app::TpTela& t = abre();
    // On the menu there is no way back: Escape leaves the screen as it is.
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_TRUE(t.Lay_Menu->isVisible());
    EXPECT_FALSE(t.Lay_Botoes->isVisible());

    financiamento_exemplo(t);
    clica(t.btAnalisar);
    clica(t.btAnalise);
    ASSERT_TRUE(t.Lay_Analise->isVisible());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &t, Qt::Key_Escape);
    EXPECT_TRUE(t.lay_Price->isVisible());
    EXPECT_TRUE(t.btAnalise->isVisible());

    // From an edit being typed in, and from the save screen's name.
    t.edPresente->setFocus();
    clica(t.btSalvar);
    ASSERT_TRUE(t.Lay_Salvar->isVisible());
    t.sNome->setFocus();
    QTest::keyClick(t.sNome, Qt::Key_Escape);
    EXPECT_TRUE(t.lay_Price->isVisible());
    EXPECT_FALSE(t.Lay_Salvar->isVisible());
    QTest::keyClick(t.edPresente, Qt::Key_Escape);
    EXPECT_TRUE(t.Lay_Menu->isVisible());
    EXPECT_FALSE(t.lay_Price->isVisible());
}

TEST_F(TelaTest, EveryPictureButtonSaysWhatItDoes)
{
    app::TpTela& t = abre();
    // objectName: accessible name, tooltip.
    const QHash<QString, std::pair<QString, QString>> esperados{
        {"imPrice", {"Financiamento (juros compostos)", "Abrir o cálculo de financiamento com parcelas fixas"}},
        {"imSAC", {"Financiamento (tabela SAC)", "Abrir o cálculo de financiamento pela tabela SAC"}},
        {"imInvestimento", {"Investimento (juros compostos)", "Abrir o cálculo de investimento"}},
        {"imComparar", {"Comparar (Price × SAC)", "Abrir a comparação entre as tabelas Price e SAC"}},
        {"imDefinicoes", {"Definições", "Abrir as definições e configurações"}},
        {"imManual", {"Manual de uso", "Abrir o manual de uso"}},
        {"imInformacoes", {"Informações", "Mostrar as instruções e informações sobre o programa"}},
        {"btBack", {"Voltar", "Voltar à tela anterior (Esc)"}},
        {"btSalvar", {"Salvar", "Salvar os dados deste cálculo"}},
        {"btLer", {"Recuperar", "Recuperar dados de cálculo salvos"}},
        {"btLimpar", {"Limpar", "Apagar os valores digitados"}},
        {"btAnalisar", {"Calcular", "Calcular os valores desmarcados (Enter)"}},
        {"btToFit", {"Página inteira", "Mostrar a página inteira"}},
        {"btToWidth", {"Largura da página", "Ajustar o relatório à largura da tela"}},
        {"bt100", {"Tamanho real", "Mostrar o relatório em tamanho real (100 %)"}},
        {"btZoomIn", {"Aumentar", "Aumentar o zoom"}},
        {"btZoomOut", {"Diminuir", "Diminuir o zoom"}},
        {"btPDF", {"Exportar em PDF", "Exportar o relatório em PDF"}},
        {"btXLS", {"Exportar como planilha", "Exportar o relatório como planilha (XLSX)"}},
        {"btPrint", {"Imprimir", "Imprimir o relatório"}},
        {"btApagar", {"Excluir", "Excluir os dados salvos selecionados"}},
        {"btUndo", {"Desfazer", "Restaurar as opções anteriores"}},
        {"btConfirmar", {"Confirmar", "Confirmar"}},
        {"btAnalise", {"Análise", "Ver a análise detalhada do cálculo"}},
        {"btCSV", {"Exportar CSV", "Exportar as duas tabelas em CSV"}},
    };
    const QList<widgets::ImageButton*> botoes = t.findChildren<widgets::ImageButton*>();
    EXPECT_EQ(botoes.size(), esperados.size());
    for (const widgets::ImageButton* b : botoes) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_TRUE(esperados.contains(b->objectName()));
        const auto& [acessivel, dica] = esperados.value(b->objectName());
        EXPECT_EQ(b->accessibleName(), acessivel);
        EXPECT_EQ(b->toolTip(), dica);
        // What a screen reader is told.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<widgets::ImageButton*>(b));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), acessivel);
        EXPECT_EQ(a->role(), QAccessible::Button);
    }
}

TEST_F(TelaTest, CalculatorEditsAreNamedAfterTheirRows)
{
    app::TpTela& t = abre();
    const std::pair<widgets::MoneyEdit*, const char*> edits[] = {
        {t.edPresente, "Valor a financiar"},      {t.edQtde, "Nº de parcelas"},
        {t.edJuros, "Taxa de juros"},             {t.edParcela, "Valor da parcela"},
        {t.edFuturo, "Valor futuro"},             {t.edPresente_SAC, "Valor a financiar"},
        {t.edQtde_SAC, "Nº de parcelas"},         {t.edJuros_SAC, "Taxa de juros"},
        {t.edPresente_Inv, "Investimento inicial"}, {t.edQtde_Inv, "Período para resgate"},
        {t.edJuros_Inv, "Taxa de juros"},         {t.edParcela_Inv, "Valor da parcela"},
        {t.edFuturo_Inv, "Valor futuro"},
    };
    for (const auto& [ed, rotulo] : edits)
        EXPECT_EQ(ed->accessibleName(), QString::fromUtf8(rotulo)) << ed->objectName().toStdString();
}
