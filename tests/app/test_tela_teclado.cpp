// The window from the keyboard: Tab from group to group and through a
// calculator's edits, the arrows within the side menu and the bottom bar,
// Enter to act, Escape to go back, the shortcuts; a whole use with keys only;
// and what every picture button says it does.
#include "tela_fixture.h"

#include "app/retangulo.h"
#include "calc/definicoes.h"
#include "widgets/page_previewer.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>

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
    // After the last edit Tab goes on to the bottom bar, then to the side
    // menu's marked entry, and back to the first edit.
    EXPECT_EQ(percorre(t.edPresente, Qt::Key_Tab), (QStringList{"edPresente", "edQtde", "edJuros", "Mes_Price",
                                                                "edParcela", "edFuturo", "btBack", "rtPrice"}));
    EXPECT_EQ(percorre(t.edPresente, Qt::Key_Backtab), (QStringList{"edPresente", "rtPrice", "btBack", "edFuturo",
                                                                    "edParcela", "Mes_Price", "edJuros", "edQtde"}));
    // The arrows switch the rate unit from the keyboard.
    t.Mes_Price->setFocus();
    QTest::keyClick(t.Mes_Price, Qt::Key_Right);
    EXPECT_TRUE(t.Ano_Price->isChecked());
    // Unmarked values have no edit on screen, and Tab passes them by; the
    // rate unit in use is the stop after the rate.
    marca(t.ckQtde, false);
    marca(t.ckParcela, false);
    EXPECT_EQ(percorre(t.edPresente, Qt::Key_Tab),
              (QStringList{"edPresente", "edJuros", "Ano_Price", "edFuturo", "btBack", "rtPrice"}));

    clica(t.lbSAC);
    EXPECT_EQ(percorre(t.edPresente_SAC, Qt::Key_Tab),
              (QStringList{"edPresente_SAC", "edQtde_SAC", "edJuros_SAC", "Mes_SAC", "btBack", "rtSAC"}));

    clica(t.lbInvestimento);
    for (QCheckBox* ck : {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv})
        marca(ck, true);
    EXPECT_EQ(percorre(t.edPresente_Inv, Qt::Key_Tab),
              (QStringList{"edPresente_Inv", "edQtde_Inv", "edJuros_Inv", "Mes_Invest", "edParcela_Inv",
                           "edFuturo_Inv", "btBack", "rtInvestimento"}));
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
        {"imAvista", {"À vista ou parcelado?", "Comparar o preço à vista com o parcelamento"}},
        {"imDefinicoes", {"Definições", "Abrir as definições e configurações"}},
        {"imManual", {"Manual de uso", "Abrir o manual de uso (F1)"}},
        {"imInformacoes", {"Informações", "Mostrar as instruções e informações sobre o programa"}},
        {"btBack", {"Voltar", "Voltar à tela anterior (Esc)"}},
        {"btSalvar", {"Salvar", "Salvar os dados deste cálculo (Ctrl+S)"}},
        {"btLer", {"Recuperar", "Recuperar dados de cálculo salvos (Ctrl+O)"}},
        {"btLimpar", {"Limpar", "Apagar os valores digitados"}},
        {"btAnalisar", {"Calcular", "Calcular os valores desmarcados (Enter)"}},
        {"btToFit", {"Página inteira", "Mostrar a página inteira"}},
        {"btToWidth", {"Largura da página", "Ajustar o relatório à largura da tela"}},
        {"bt100", {"Tamanho real", "Mostrar o relatório em tamanho real, 100 % (Ctrl+0)"}},
        {"btZoomIn", {"Aumentar", "Aumentar o zoom (Ctrl++)"}},
        {"btZoomOut", {"Diminuir", "Diminuir o zoom (Ctrl+-)"}},
        {"btPDF", {"Exportar em PDF", "Exportar o relatório em PDF"}},
        {"btXLS", {"Exportar como planilha", "Exportar o relatório como planilha (XLSX)"}},
        {"btPrint", {"Imprimir", "Imprimir o relatório (Ctrl+P)"}},
        {"btApagar", {"Excluir", "Excluir os dados salvos selecionados"}},
        {"btUndo", {"Desfazer", "Restaurar as opções anteriores"}},
        {"btConfirmar", {"Confirmar", "Confirmar"}},
        {"btAnalise", {"Análise", "Ver a análise detalhada do cálculo"}},
        {"btCSV", {"Exportar CSV", "Exportar as duas tabelas em CSV (Ctrl+E)"}},
        {"imImovel", {"Financiamento imobiliário", "Financiar um imóvel pela tabela Price e pelo SAC"}},
        {"btCSV_Imob", {"Exportar CSV", "Exportar as duas tabelas em CSV (Ctrl+E)"}},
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

namespace {

// A key pressed where the focus is, as the keyboard sends it.
void tecla(app::TpTela& t, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : &t;
    QTest::keyClick(alvo, static_cast<Qt::Key>(key), mods);
}

void escreve(const QString& texto)
{
    QTest::keyClicks(QApplication::focusWidget(), texto);
}

// Presses `key` until `alvo` has the focus, as a user looking at the screen
// would; false when 30 presses do not get there.
// Nothing saved by an earlier test: the list button and the list start empty.
void sem_calculos_salvos()
{
    QDir(calc::Pasta_Dados).removeRecursively();
    QDir().mkpath(calc::Pasta_Dados);
}

bool ate(app::TpTela& t, int key, const QWidget* alvo)
{
    for (int i = 0; i < 30 && QApplication::focusWidget() != alvo; ++i)
        tecla(t, key);
    return QApplication::focusWidget() == alvo;
}

} // namespace

TEST_F(TelaTest, ArrowsWalkTheMenuAndTheBarAndTabGoesFromGroupToGroup)
{
    app::TpTela& t = abre();
    sem_calculos_salvos();
    // The first Tab lands on the first menu entry; the arrows go down and up
    // the entries and stop at the ends.
    t.setFocus();
    tecla(t, Qt::Key_Tab);
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("rtPrice"));
    tecla(t, Qt::Key_Up);
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("rtPrice"));
    QStringList descendo{nome(QApplication::focusWidget())};
    for (int i = 0; i < 7; ++i) {
        tecla(t, Qt::Key_Down);
        descendo << nome(QApplication::focusWidget());
    }
    EXPECT_EQ(descendo, (QStringList{"rtPrice", "rtSAC", "rtInvestimento", "rtComparar", "rtAvista",
                                     "rtImovel", "rtDefinicoes", "rtInformacoes"}))
        << "the manual's entry shows only with the manual";
    tecla(t, Qt::Key_Home);
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("rtPrice"));

    // Space opens the entry as a click does; the bar then offers its buttons
    // left to right, the disabled list button passed by.
    tecla(t, Qt::Key_Down);
    tecla(t, Qt::Key_Space);
    ASSERT_TRUE(t.Lay_SAC->isVisible());
    EXPECT_FALSE(t.btLer->isEnabled());
    tecla(t, Qt::Key_Backtab);
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("btBack"));
    QStringList barra{nome(QApplication::focusWidget())};
    for (int i = 0; i < 4; ++i) {
        tecla(t, Qt::Key_Right);
        barra << nome(QApplication::focusWidget());
    }
    EXPECT_EQ(barra, (QStringList{"btBack", "btSalvar", "btLimpar", "btAnalisar", "btAnalisar"}));
    // Tab leaves the bar for the menu, at the entry of the screen in view.
    tecla(t, Qt::Key_Tab);
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("rtSAC"));

    // Enter on a button presses it: back to the menu, on the entry of the
    // screen just left.
    tecla(t, Qt::Key_Backtab);
    tecla(t, Qt::Key_Home);
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("btBack"));
    tecla(t, Qt::Key_Return);
    EXPECT_TRUE(t.Lay_SAC->isHidden());
    EXPECT_FALSE(t.Lay_Botoes->isVisible());
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("rtSAC"));

    // With the menu hidden on choosing, the focus goes on to the screen.
    calc::Ocultar = true;
    marca(t.ckPresente, true);
    tecla(t, Qt::Key_Up);
    tecla(t, Qt::Key_Return);
    ASSERT_TRUE(t.lay_Price->isVisible());
    EXPECT_TRUE(t.Lay_Menu->isHidden());
    EXPECT_EQ(nome(QApplication::focusWidget()), QStringLiteral("edPresente"));
}

TEST_F(TelaTest, MarksAndButtonsAnswerTheirShortcutsOnlyWhereTheyShow)
{
    app::TpTela& t = abre();
    // On the menu no button shows: the shortcuts do nothing.
    tecla(t, Qt::Key_S, Qt::ControlModifier);
    tecla(t, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_TRUE(t.Lay_Salvar->isHidden());

    // Alt and the row's number tick or clear the mark of the calculator in
    // view, and say so in their tooltips; the marks stay out of Tab's way.
    clica(t.lbInvestimento);
    const bool financiamento = t.ckPresente->isChecked();
    const QCheckBox* marcas[] = {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const bool antes = marcas[k]->isChecked();
        tecla(t, Qt::Key_1 + k, Qt::AltModifier);
        EXPECT_NE(marcas[k]->isChecked(), antes);
        EXPECT_EQ(marcas[k]->toolTip(),
                  QStringLiteral("Marque se você conhece este valor; desmarque para calculá-lo (Alt+%1)").arg(k + 1));
        EXPECT_EQ(marcas[k]->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(t.ckPresente->isChecked(), financiamento) << "the hidden calculator's marks stay as they were";
}

TEST_F(TelaTest, TheFocusMarkShowsOnMenuEntriesAndButtonsInBothLooks)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    // The ring's blue, somewhere along the left edge of the control, only
    // while it has the focus.
    const auto anel = [](QWidget* w) {
        const QImage img = w->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < 3; ++x)
                if (img.pixelColor(x, y) == QColor(0x1E, 0x90, 0xFF))
                    return true;
        return false;
    };
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo);
        t.Aplica_Tema(modo, false);
        for (QWidget* w : std::initializer_list<QWidget*>{static_cast<QWidget*>(t.rtPrice), t.rtSAC, t.btBack, t.btSalvar}) {
            SCOPED_TRACE(nome(w).toStdString());
            w->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(anel(w));
            w->clearFocus();
            EXPECT_FALSE(anel(w));
        }
    }
}

TEST_F(TelaTest, AWholeUseWithTheKeyboardAlone)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    app::TpTela& t = abre();
    sem_calculos_salvos();
    t.setFocus();
    tecla(t, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(t.rtPrice));

    // The financing calculator: 10 000 in 24 instalments at 2 % a month.
    tecla(t, Qt::Key_Return);
    ASSERT_TRUE(t.lay_Price->isVisible());
    // Alt and the row's number for each mark that is not as wanted.
    const std::pair<QCheckBox*, bool> marcas[] = {
        {t.ckPresente, true}, {t.ckQtde, true}, {t.ckJuros, true}, {t.ckParcela, false}, {t.ckFuturo, false}};
    for (int k = 0; k < 5; ++k)
        if (marcas[k].first->isChecked() != marcas[k].second)
            tecla(t, Qt::Key_1 + k, Qt::AltModifier);
    for (const auto& [marca, marcada] : marcas)
        EXPECT_EQ(marca->isChecked(), marcada) << marca->objectName().toStdString();
    ASSERT_TRUE(ate(t, Qt::Key_Tab, t.edPresente));
    escreve(QStringLiteral("10000"));
    tecla(t, Qt::Key_Tab);
    escreve(QStringLiteral("24"));
    tecla(t, Qt::Key_Tab);
    escreve(QStringLiteral("2"));
    tecla(t, Qt::Key_Return);
    EXPECT_EQ(mostrado(t.lRes_Parcela), QStringLiteral("R$ 528,71"));
    EXPECT_EQ(mostrado(t.lRes_Futuro), QStringLiteral("R$ 16.084,37"));

    // The report: Tab to the bar, End to its last button, Enter.
    ASSERT_TRUE(ate(t, Qt::Key_Tab, t.btBack));
    tecla(t, Qt::Key_End);
    ASSERT_EQ(QApplication::focusWidget(), t.btAnalise);
    tecla(t, Qt::Key_Return);
    ASSERT_TRUE(t.Lay_Analise->isVisible());
    // The focus stays in the bar, on a button that shows.
    EXPECT_EQ(QApplication::focusWidget(), t.btBack);
    const auto zoom = [&t] { return t.FlexCelPreviewer1->property("zoom").toDouble(); };
    tecla(t, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom(), 1.0);
    tecla(t, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom(), 1.1);
    tecla(t, Qt::Key_Minus, Qt::ControlModifier);
    tecla(t, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom(), 0.9);

    // Export the PDF, then ask to print and say no.
    ASSERT_TRUE(ate(t, Qt::Key_Right, t.btPDF));
    dialogos.saveAnswer = pasta.filePath(QStringLiteral("teclado"));
    tecla(t, Qt::Key_Space);
    QFile pdf(pasta.filePath(QStringLiteral("teclado.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    dialogos.reset();
    dialogos.answer = false;
    tecla(t, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogos.texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Deseja enviar esse relatório para a impressora?")});

    // Back to the calculator; save it under a name.
    tecla(t, Qt::Key_Escape);
    ASSERT_TRUE(t.lay_Price->isVisible());
    dialogos.reset();
    tecla(t, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(t.Lay_Salvar->isVisible());
    ASSERT_TRUE(ate(t, Qt::Key_Tab, t.sNome));
    escreve(QStringLiteral("teclado"));
    tecla(t, Qt::Key_Tab);
    escreve(QStringLiteral("feito sem mouse"));
    ASSERT_TRUE(ate(t, Qt::Key_Tab, t.btBack));
    tecla(t, Qt::Key_End);
    ASSERT_EQ(QApplication::focusWidget(), t.btConfirmar);
    tecla(t, Qt::Key_Return);
    EXPECT_EQ(dialogos.texts(QStringLiteral("information")), QStringList{QStringLiteral("Informações memorizadas.")});
    ASSERT_TRUE(t.lay_Price->isVisible());

    // Clear the edits, then recover the saved calculation from the list.
    ASSERT_TRUE(ate(t, Qt::Key_Tab, t.btBack));
    ASSERT_TRUE(ate(t, Qt::Key_Right, t.btLimpar));
    tecla(t, Qt::Key_Return);
    EXPECT_EQ(t.edPresente->floatValue(), 0.0);
    dialogos.reset();
    tecla(t, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(t.Lay_Recuperar->isVisible());
    ASSERT_TRUE(ate(t, Qt::Key_Tab, t.wwDataGrid1));
    tecla(t, Qt::Key_Down);
    tecla(t, Qt::Key_Up);
    ASSERT_TRUE(ate(t, Qt::Key_Tab, t.btBack));
    tecla(t, Qt::Key_End);
    ASSERT_EQ(QApplication::focusWidget(), t.btConfirmar);
    tecla(t, Qt::Key_Return);
    EXPECT_EQ(dialogos.texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Informações recuperadas com sucesso.")});
    ASSERT_TRUE(t.lay_Price->isVisible());
    EXPECT_EQ(t.edPresente->floatValue(), 10000.0);
    EXPECT_EQ(t.edQtde->intValue(), 24);
    EXPECT_EQ(t.edJuros->floatValue(), 2.0);
    EXPECT_TRUE(dialogos.texts(QStringLiteral("warning")).isEmpty());
    EXPECT_TRUE(dialogos.texts(QStringLiteral("error")).isEmpty());
}
