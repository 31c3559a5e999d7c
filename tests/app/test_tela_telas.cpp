// The screens beyond the calculators through the real window, as the one
// interface makes them behave: confirmed settings on every label and value,
// the report and CSV buttons following the results, the bar walked with the
// arrows, the CSV's shortcut, Tab out of the tables and Delete in the list
// of extra payments.
#include "telas_fixture.h"
#include "widgets/image_button.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QAbstractItemModel>
#include <QFile>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>

using namespace testes;

namespace {

QString nome(const QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("<none>");
}

} // namespace

// The settings screen confirmed, then both screens read: the symbol beside
// every money edit, the edits' decimals, and the values shown.
TEST_F(TelasTest, ConfirmedSettingsReachEveryLabelOfBothScreens)
{
    const struct {
        QString moeda;
        int valores, percentuais;
        QString presente;     // edPresente_Cmp after 10000 was typed
        QString financiado;   // "Valor financiado (com custos)" of the Price
        QString cet;          // "CET ao mês" (2 % a month, no costs)
        QString hoje;         // the cash-or-instalments screen's value today
    } casos[] = {
        {"US$", 2, 3, "10.000,00", "US$ 10.000,00", "2,000%", "US$ 947,13"},
        {QStringLiteral("€"), 0, 1, "10.000", QStringLiteral("€ 10.000"), "2,0%", QStringLiteral("€ 947")},
        {"", 3, 2, "10.000,000", " 10.000,000", "2,00%", " 947,130"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.moeda.toStdString());
        app::TpTela& t = abre();
        clica(t.lbDefinicoes);
        t.df_Moeda->setFocus();
        t.df_Moeda->selectAll();
        QTest::keyClick(t.df_Moeda, Qt::Key_Delete);
        tecla(t.df_Moeda, c.moeda);
        t.df_Precisao_Valores->setValue(c.valores);
        t.df_Precisao_Percentuais->setValue(c.percentuais);
        clica(t.btConfirmar);
        ASSERT_TRUE(dialogos.shown.empty());

        preenche_comparacao("10000", "24", "2");
        for (QLabel* l : {cmp().lbMoeda_Cmp, cmp().lbMoedaTarifa_Cmp, cmp().lbMoedaSeguro_Cmp})
            EXPECT_EQ(l->text(), c.moeda) << l->objectName().toStdString();
        clica(t.btAnalisar);
        EXPECT_EQ(cmp().edPresente_Cmp->text(), c.presente);
        EXPECT_EQ(resumo("Valor financiado (com custos)").value(0), c.financiado);
        EXPECT_EQ(resumo("CET ao mês").value(0), c.cet);

        preenche_avista("900", "10", "100", false, "1");
        for (QLabel* l : {avs().lbMoedaPreco_Avista, avs().lbMoedaParcela_Avista})
            EXPECT_EQ(l->text(), c.moeda) << l->objectName().toStdString();
        clica(t.btAnalisar);
        EXPECT_EQ(mostrado(avs().lRes_ValorHoje_Avista), c.hoje);
        tela.reset();
        QFile::remove(arquivo());
        calc::Restaura_Padroes();
    }
}

// Every way of withdrawing the comparison's results hides the report button
// and disables btCSV, as when the screen opens; the next result brings them back.
TEST_F(TelasTest, WithdrawnResultsTakeTheReportAndCsvButtonsWithThem)
{
    app::TpTela& t = abre();
    const std::pair<const char*, std::function<void()>> acoes[] = {
        {"Limpar", [&] { clica(t.btLimpar); }},
        {"digitar", [&] { digita(cmp().edQtde_Cmp, QStringLiteral("12")); }},
        {"recusa", [&] {
             digita(cmp().edPresente_Cmp, QStringLiteral("0"));
             clica(t.btAnalisar);
         }},
        {"unidade da taxa", [&] { clica(cmp().Ano_Cmp); }},
        {"reabrir", [&] {
             clica(t.lbSAC);
             clica(t.lbComparar);
         }},
    };
    for (const auto& [acao, faz] : acoes) {
        SCOPED_TRACE(acao);
        preenche_comparacao("10000", "24", "2");
        EXPECT_FALSE(t.btAnalise->isVisible());
        EXPECT_FALSE(t.btCSV->isEnabled());
        clica(t.btAnalisar);
        ASSERT_TRUE(cmp().Comparacao());
        EXPECT_TRUE(t.btAnalise->isVisible());
        EXPECT_TRUE(t.btCSV->isEnabled());
        faz();
        EXPECT_FALSE(cmp().Comparacao());
        EXPECT_FALSE(t.btAnalise->isVisible());
        EXPECT_FALSE(t.btCSV->isEnabled());
        dialogos.reset();
    }
    // Back from the report the buttons are as they were.
    preenche_comparacao("10000", "24", "2");
    clica(t.btAnalisar);
    clica(t.btAnalise);
    clica(t.btBack);
    EXPECT_TRUE(t.btAnalise->isVisible());
    EXPECT_TRUE(t.btCSV->isVisible());
    EXPECT_TRUE(t.btCSV->isEnabled());

    // The cash-or-instalments screen has no report and no CSV.
    preenche_avista("900", "10", "100", false, "1");
    clica(t.btAnalisar);
    EXPECT_TRUE(avs().lRes_Veredito_Avista->isVisible());
    EXPECT_FALSE(t.btAnalise->isVisible());
    EXPECT_FALSE(t.btCSV->isVisible());
}

// The bar from the keyboard: every button that shows, btCSV included, in
// the order it sits; Ctrl+E exports the CSV once there is one to export.
TEST_F(TelasTest, TheBarWalksToCsvAndCtrlEExportsIt)
{
    app::TpTela& t = abre();
    QTemporaryDir saida;
    preenche_comparacao("10000", "24", "2");
    EXPECT_TRUE(t.btCSV->toolTip().endsWith(QStringLiteral("(Ctrl+E)"))) << t.btCSV->toolTip().toStdString();

    const auto caminha = [&] {
        t.btBack->setFocus();
        QStringList vistos{nome(QApplication::focusWidget())};
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            if (nome(QApplication::focusWidget()) == vistos.last())
                break;
            vistos << nome(QApplication::focusWidget());
        }
        return vistos;
    };
    // Nothing saved yet: the recover button is disabled and passed by; so is
    // btCSV before a result.
    EXPECT_EQ(caminha(), (QStringList{"btBack", "btSalvar", "btLimpar", "btAnalisar"}));
    dialogos.saveAnswer = QDir(saida.path()).filePath(QStringLiteral("tabelas.csv"));
    QTest::keyClick(&t, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(dialogos.shown.empty());

    clica(t.btAnalisar);
    EXPECT_EQ(caminha(), (QStringList{"btBack", "btSalvar", "btLimpar", "btAnalisar", "btCSV", "btAnalise"}));
    QTest::keyClick(&t, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(dialogos.texts("save"), QStringList{"Exportar CSV"});
    EXPECT_EQ(dialogos.texts("information").size(), 1);
    EXPECT_TRUE(QFile::exists(dialogos.saveAnswer));

    // Elsewhere the key does nothing.
    dialogos.reset();
    clica(t.lbPrice);
    QTest::keyClick(&t, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(dialogos.shown.empty());
}

// With rows in both tables, Tab and Shift+Tab leave each of them, and every
// control below them is in reach.
TEST_F(TelasTest, TabLeavesTheTablesAndReachesEveryControl)
{
    app::TpTela& t = abre();
    preenche_comparacao("10000", "24", "2");
    clica(t.btAnalisar);
    inclui_extra("6", "1000", "0");
    ASSERT_TRUE(cmp().Comparacao());
    ASSERT_EQ(cmp().tbExtras_Cmp->rowCount(), 1);
    ASSERT_GT(cmp().tbTabela_Cmp->model()->rowCount(), 0);

    for (QAbstractItemView* tabela : std::initializer_list<QAbstractItemView*>{cmp().tbExtras_Cmp, cmp().tbTabela_Cmp}) {
        for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab}) {
            tabela->setFocus();
            tabela->setCurrentIndex(tabela->model()->index(0, 0));
            QTest::keyClick(tabela, k);
            const QWidget* f = QApplication::focusWidget();
            EXPECT_TRUE(f && f != tabela && !tabela->isAncestorOf(f))
                << tabela->objectName().toStdString() << " " << nome(f).toStdString();
        }
    }

    // A walk around the screen with Tab alone.
    cmp().edPresente_Cmp->setFocus();
    QStringList vistos;
    for (int i = 0; i < 60 && !vistos.contains(nome(QApplication::focusWidget())); ++i) {
        vistos << nome(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* parada : {"tbExtras_Cmp", "btExtraExcluir_Cmp", "edTarifa_Cmp", "ckTarifaFinanciada_Cmp",
                               "ckIOF_Cmp", "edSeguro_Cmp", "tbTabela_Cmp", "btBack", "rtComparar"})
        EXPECT_TRUE(vistos.contains(QString::fromLatin1(parada))) << parada << " " << vistos.join(' ').toStdString();
    // A group of options is one stop; the arrows choose within it.
    for (const QStringList& grupo : {QStringList{"rbReduzPrazo_Cmp", "rbReduzParcela_Cmp"},
                                     QStringList{"rbParcelas_Cmp", "rbSaldo_Cmp"}})
        EXPECT_TRUE(vistos.contains(grupo[0]) || vistos.contains(grupo[1])) << grupo.join(' ').toStdString();
    cmp().rbReduzPrazo_Cmp->setFocus();
    QTest::keyClick(cmp().rbReduzPrazo_Cmp, Qt::Key_Right);
    EXPECT_TRUE(cmp().rbReduzParcela_Cmp->isChecked());
}

// Delete on a selected payment takes it out, and the results follow, as
// "Excluir" does; with nothing selected it does nothing.
TEST_F(TelasTest, DeleteRemovesTheSelectedExtraPayment)
{
    app::TpTela& t = abre();
    preenche_comparacao("10000", "24", "2");
    clica(t.btAnalisar);
    inclui_extra("6", "1000", "0");
    inclui_extra("12", "500", "0");
    const QStringList com_duas = resumo("Total de amortizações extras");
    ASSERT_EQ(com_duas.value(0), QStringLiteral("R$ 1.500,00"));

    QTableWidget* lista = cmp().tbExtras_Cmp;
    lista->setFocus();
    lista->clearSelection();
    QTest::keyClick(lista, Qt::Key_Delete);
    EXPECT_EQ(lista->rowCount(), 2);

    lista->selectRow(0);
    QTest::keyClick(lista, Qt::Key_Delete);
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(lista->item(0, 0)->text(), QStringLiteral("12"));
    ASSERT_EQ(cmp().Extras().size(), 1u);
    EXPECT_EQ(cmp().Extras()[0].Mes, 12);
    EXPECT_EQ(resumo("Total de amortizações extras").value(0), QStringLiteral("R$ 500,00"));
}

// At 1366 × 768 (a maximised window's client area under a desktop's bars),
// in both looks, no option or mark of any screen gets less room than its
// caption needs: a frame or a font that grows cuts no caption.
TEST_F(TelasTest, NoCaptionOfAnOptionOrMarkIsCut)
{
    app::OpcoesTela o;
    o.tamanho_tela = QSize(1366, 768);
    app::TpTela& t = abre(o);
    t.setGeometry(0, 0, 1366, 700);
    const QStringList entradas = {"imPrice", "imSAC",    "imInvestimento", "imComparar",
                                  "imAvista", "imImovel", "imRende",        "imDefinicoes"};
    for (int modo : {0, 1}) {
        t.Aplica_Tema(modo, false);
        for (const QString& entrada : entradas) {
            SCOPED_TRACE(entrada.toStdString());
            auto* botao = t.findChild<widgets::ImageButton*>(entrada);
            ASSERT_TRUE(botao);
            botao->click();
            QApplication::processEvents();
            for (QAbstractButton* b : t.Scroll_Tela->findChildren<QAbstractButton*>()) {
                if (!b->isVisible() || b->text().isEmpty() || !qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b))
                    continue;
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString() << " "
                                                             << b->text().toStdString();
            }
        }
    }
}
