// The Price × SAC comparison screen through the real window: its menu entry
// and bottom bar, the refusals, the results of both systems (against
// LibreOffice's Price schedule and the SAC calculator), the edits filled from
// the last calculator used, Enter, clearing, the CSV, the report and the looks.
#include "tela_fixture.h"

#include "app/grafico_comparacao.h"
#include "app/painel_comparar.h"
#include "app/retangulo.h"
#include "report/exportacao.h"
#include "tests/support/ferramentas_pdf.h"
#include "widgets/page_previewer.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QFontMetrics>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace testes;

namespace {

class Comparar : public TelaTest {
protected:
    app::PainelComparar& painel() { return *tela->Lay_Comparar; }

    // Opens the screen, types PV, n and the rate (monthly unless `anual`)
    // and leaves the IOF out: no contract costs, the plain comparison.
    void preenche(const QString& pv, const QString& n, const QString& taxa, bool anual = false)
    {
        tela->imComparar->click();
        digita(painel().edPresente_Cmp, pv);
        digita(painel().edQtde_Cmp, n);
        digita(painel().edJuros_Cmp, taxa);
        clica(anual ? painel().Ano_Cmp : painel().Mes_Cmp);
        marca(painel().ckIOF_Cmp, false);
        // Signed on 15/01/2025, the first instalment a month later: the
        // figures do not hang on the day the tests run.
        digita_data(painel().edDataContrato_Cmp, QStringLiteral("15012025"));
        digita_data(painel().edPrimeiroVenc_Cmp, QStringLiteral("15022025"));
    }
    // Types a date's digits over what the edit holds; its mask puts the slashes.
    static void digita_data(QLineEdit* ed, const QString& digitos)
    {
        ed->setFocus();
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        ed->home(false);
        QTest::keyClicks(ed, digitos);
    }
    // Opens the window with its documents folder in `pasta` and compares
    // 1 000,00 over 3 months at 1,5 %, ready to export.
    void abre_com_documentos(const QTemporaryDir& pasta)
    {
        app::OpcoesTela o;
        o.pasta_documentos = pasta.path();
        abre(o);
        preenche(QStringLiteral("1000"), QStringLiteral("3"), QStringLiteral("1,5"));
        clica(tela->btAnalisar);
    }
    QString resumo(int linha, int coluna)
    {
        const QTableWidgetItem* item = painel().tbResumo_Cmp->item(linha, coluna);
        return item ? item->text() : QStringLiteral("<vazio>");
    }
    QString tabela(int linha, int coluna)
    {
        const QAbstractItemModel* m = painel().tbTabela_Cmp->model();
        return m->data(m->index(linha, coluna)).toString();
    }
    // Types an extra payment (month, amount, every how many months) and
    // clicks "Incluir".
    void inclui(const QString& mes, const QString& valor, const QString& cada = QStringLiteral("0"))
    {
        digita(painel().edExtraMes_Cmp, mes);
        digita(painel().edExtraValor_Cmp, valor);
        digita(painel().edExtraCada_Cmp, cada);
        clica(painel().btExtraIncluir_Cmp);
    }
    // The values of the summary row captioned `rotulo`, Price then SAC.
    QStringList linha_resumo(const QString& rotulo)
    {
        for (int r = 0; r < painel().tbResumo_Cmp->rowCount(); ++r)
            if (painel().tbResumo_Cmp->verticalHeaderItem(r)->text() == rotulo)
                return {resumo(r, 0), resumo(r, 1)};
        return {QStringLiteral("<sem a linha %1>").arg(rotulo)};
    }
    // The summary's values under its three dates.
    QStringList coluna_resumo(int coluna)
    {
        QStringList v;
        for (int r = kDatas; r < painel().tbResumo_Cmp->rowCount(); ++r)
            v << resumo(r, coluna);
        return v;
    }
    // A row of the schedules without its due date (column 1).
    QStringList linha_tabela(int linha)
    {
        QStringList v;
        for (int c = 0; c < painel().tbTabela_Cmp->model()->columnCount(); ++c)
            if (c != 1)
                v << tabela(linha, c);
        return v;
    }
    // The dates' rows at the top of the summary.
    static constexpr int kDatas = 3;
};

TEST_F(Comparar, EntradaDoMenuLogoAposOInvestimento)
{
    app::TpTela& t = abre();
    EXPECT_EQ(t.lbComparar->text(), QStringLiteral("Comparar\r\n(Price × SAC)"));
    const QLayout* lista = t.mnPrice->parentWidget()->layout();
    EXPECT_EQ(lista->indexOf(t.mnComparar), lista->indexOf(t.mnInvestimento) + 1);

    clica(t.lbComparar);
    EXPECT_TRUE(t.Lay_Comparar->isVisible());
    EXPECT_EQ(t.rtComparar->fill(), QColor::fromRgba(calc::Cor_Destaque));
    EXPECT_EQ(t.rtPrice->fill(), QColor::fromRgba(calc::Cor_Menu));
    for (QWidget* w : std::initializer_list<QWidget*>{t.btBack, t.btSalvar, t.btLer, t.btLimpar, t.btAnalisar, t.btCSV})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{t.btAnalise, t.ly_Botoes_Analise})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(t.btCSV->isEnabled()); // nothing to export yet

    // Another entry takes the screen back, with the calculators' own buttons.
    clica(t.lbSAC);
    EXPECT_FALSE(t.Lay_Comparar->isVisible());
    EXPECT_FALSE(t.btCSV->isVisible());
    EXPECT_TRUE(t.btSalvar->isVisible());
    EXPECT_EQ(t.rtComparar->fill(), QColor::fromRgba(calc::Cor_Menu));
    clica(t.btBack);
    EXPECT_TRUE(t.Lay_Menu->isVisible());
}

// A click on any part of a menu entry leaves the focus ring on the entry,
// as Enter on it does, on this screen's entry and a calculator's alike.
TEST_F(Comparar, CliqueDeixaOFocoNaEntrada)
{
    app::TpTela& t = abre();
    for (QWidget* parte : std::initializer_list<QWidget*>{t.lbComparar, t.imComparar, t.rtPrice, t.lbComparar}) {
        SCOPED_TRACE(parte->objectName().toStdString());
        clica(parte);
        QApplication::processEvents();
        QWidget* entrada = parte == t.rtPrice ? static_cast<QWidget*>(t.rtPrice) : t.rtComparar;
        EXPECT_EQ(QApplication::focusWidget(), entrada);
    }
}

TEST_F(Comparar, OcultaOMenuComoAsOutrasEntradas)
{
    calc::Ocultar = true;
    app::TpTela& t = abre();
    clica(t.rtComparar);
    EXPECT_FALSE(t.Lay_Menu->isVisible());
    clica(t.btBack);
    EXPECT_TRUE(t.Lay_Menu->isVisible());
    EXPECT_FALSE(t.Lay_Comparar->isVisible());
}

// PV 10 000, 24 months at 2 %: the Price as LibreOffice's formulas give it
// (tests/calc/fixtures/price_cases.csv, case 1), the SAC as its calculator.
TEST_F(Comparar, ResumoTabelaEFrase)
{
    abre();
    preenche(QStringLiteral("10000"), QStringLiteral("24"), QStringLiteral("2"));
    clica(tela->btAnalisar);
    ASSERT_TRUE(dialogos.shown.empty());

    // No costs: the amount financed is PV and the CET is the rate (see
    // SemCustosOCetEhATaxa below).
    const QStringList price = {"R$ 10.000,00", "R$ 0,00",      "R$ 0,00", "R$ 528,71", "R$ 528,60",
                               "R$ 528,71",    "R$ 2.688,93",  "R$ 0,00", "R$ 12.688,93", "2,000%", "26,824%"};
    const QStringList sac = {"R$ 10.000,00", "R$ 0,00",     "R$ 0,00", "R$ 616,67",    "R$ 425,00",
                             "R$ 616,67",    "R$ 2.499,92", "R$ 0,00", "R$ 12.499,92", "2,000%", "26,824%"};
    const QStringList rotulos = {"Valor financiado (com custos)", "IOF", "Tarifas",      "Primeira parcela",
                                 "Última parcela",   "Maior parcela", "Total de juros", "Seguro (total)",
                                 "Total pago",       "CET ao mês",    "CET ao ano"};
    ASSERT_EQ(painel().tbResumo_Cmp->rowCount(), kDatas + 11);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(kDatas + r)->text(), rotulos[r]);
        EXPECT_EQ(resumo(kDatas + r, 0), price[r]) << r;
        EXPECT_EQ(resumo(kDatas + r, 1), sac[r]) << r;
    }
    // The dates: the 24th instalment is due 23 months after the first.
    EXPECT_EQ(linha_resumo(QStringLiteral("Data da contratação")), QStringList({"15/01/2025", "15/01/2025"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("1º vencimento")), QStringList({"15/02/2025", "15/02/2025"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Último vencimento")), QStringList({"15/01/2027", "15/01/2027"}));
    EXPECT_EQ(painel().lbComparacao_Cmp->text(), QStringLiteral("O SAC paga R$ 189,01 a menos de juros que a Price. "
                                                                "A primeira parcela da Price é R$ 87,96 menor que a do SAC. "
                                                                "Os dois sistemas têm o mesmo CET, de 2,000% ao mês "
                                                                "(26,824% ao ano)."));

    ASSERT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 24);
    const QStringList mes1 = {"1",         "15/02/2025", "528,71", "200,00", "328,71", "9.671,29",
                              "616,67", "200,00",  "416,67", "9.583,33"};
    const QStringList mes24 = {"24",        "15/01/2027", "528,60", "10,36", "518,24", "0,00",
                               "425,00", "8,33",    "416,67", "0,00"};
    ASSERT_EQ(painel().tbTabela_Cmp->model()->columnCount(), 10);
    EXPECT_EQ(painel().tbTabela_Cmp->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vencimento"));
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(tabela(0, c), mes1[c]) << c;
        EXPECT_EQ(tabela(23, c), mes24[c]) << c;
    }
    EXPECT_FALSE(painel().lbNota_Cmp->text().isEmpty());
    EXPECT_TRUE(tela->btAnalise->isVisible());
    EXPECT_TRUE(tela->btCSV->isEnabled());

    // Changing an input withdraws the results.
    digita(painel().edQtde_Cmp, QStringLiteral("12"));
    EXPECT_EQ(resumo(0, 0), QStringLiteral("<vazio>"));
    EXPECT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 0);
}

TEST_F(Comparar, SacIgualAoDaCalculadoraSac)
{
    app::TpTela& t = abre();
    clica(t.lbSAC);
    digita(t.edPresente_SAC, QStringLiteral("123456,78"));
    digita(t.edQtde_SAC, QStringLiteral("999"));
    digita(t.edJuros_SAC, QStringLiteral("12"));
    clica(t.Ano_SAC);
    clica(t.btAnalisar);
    const QString primeira = t.lRes_Inicial_SAC->text();
    const QString ultima = t.lRes_Final_SAC->text();

    // The comparison opens with the SAC calculator's inputs.
    clica(t.btBack);
    clica(t.lbComparar);
    EXPECT_TRUE(t.Lay_Comparar->Ano_Cmp->isChecked());
    EXPECT_EQ(t.Lay_Comparar->edQtde_Cmp->intValue(), 999);
    marca(t.Lay_Comparar->ckIOF_Cmp, false);
    clica(t.btAnalisar);
    EXPECT_EQ(linha_resumo(QStringLiteral("Primeira parcela"))[1], primeira);
    EXPECT_EQ(linha_resumo(QStringLiteral("Última parcela"))[1], ultima);
}

TEST_F(Comparar, EditsVaziosVemDaUltimaCalculadoraUsada)
{
    app::TpTela& t = abre();
    clica(t.lbSAC);
    digita(t.edPresente_SAC, QStringLiteral("5000"));
    digita(t.edQtde_SAC, QStringLiteral("10"));
    digita(t.edJuros_SAC, QStringLiteral("1"));
    clica(t.lbPrice);
    preenche_financiamento(t);
    clica(t.lbComparar);
    EXPECT_EQ(t.Lay_Comparar->edPresente_Cmp->floatValue(), 10000.0); // the financing, used last
    EXPECT_EQ(t.Lay_Comparar->edQtde_Cmp->intValue(), 24);

    // Not when the edits hold values already.
    digita(t.Lay_Comparar->edQtde_Cmp, QStringLiteral("36"));
    clica(t.lbSAC);
    clica(t.lbComparar);
    EXPECT_EQ(t.Lay_Comparar->edQtde_Cmp->intValue(), 36);

    // A last calculator without values gives way to the other.
    clica(t.btLimpar);
    clica(t.lbPrice);
    clica(t.btLimpar);
    clica(t.lbComparar);
    EXPECT_EQ(t.Lay_Comparar->edPresente_Cmp->floatValue(), 5000.0);
}

// The refusals are the SAC calculator's own, and no result shows.
TEST_F(Comparar, RecusaComAsMensagensDasCalculadoras)
{
    app::TpTela& t = abre();
    const struct {
        const char *pv, *n, *taxa;
    } casos[] = {{"0", "12", "1"}, {"1000", "0", "1"}, {"1000", "12", "0"}};
    for (const auto& c : casos) {
        clica(t.lbSAC);
        digita(t.edPresente_SAC, QString::fromLatin1(c.pv));
        digita(t.edQtde_SAC, QString::fromLatin1(c.n));
        digita(t.edJuros_SAC, QString::fromLatin1(c.taxa));
        dialogos.reset();
        clica(t.btAnalisar);
        const QStringList esperado = dialogos.texts("warning");
        ASSERT_EQ(esperado.size(), 1);

        preenche(QString::fromLatin1(c.pv), QString::fromLatin1(c.n), QString::fromLatin1(c.taxa));
        dialogos.reset();
        clica(t.btAnalisar);
        EXPECT_EQ(dialogos.texts("warning"), esperado);
        EXPECT_EQ(resumo(0, 0), QStringLiteral("<vazio>"));
        EXPECT_FALSE(t.btAnalise->isVisible());
    }
}

TEST_F(Comparar, EnterCalculaELimparZera)
{
    abre();
    preenche(QStringLiteral("1000"), QStringLiteral("3"), QStringLiteral("1,5"));
    painel().edJuros_Cmp->setFocus();
    QTest::keyClick(painel().edJuros_Cmp, Qt::Key_Return);
    EXPECT_EQ(linha_resumo(QStringLiteral("Primeira parcela"))[0], QStringLiteral("R$ 343,38"));
    EXPECT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 3);

    // In the edits of an extra payment Enter adds the payment instead.
    digita(painel().edExtraMes_Cmp, QStringLiteral("1"));
    digita(painel().edExtraValor_Cmp, QStringLiteral("100"));
    QTest::keyClick(painel().edExtraValor_Cmp, Qt::Key_Return);
    ASSERT_EQ(painel().tbExtras_Cmp->rowCount(), 1);
    EXPECT_EQ(linha_resumo(QStringLiteral("Total de amortizações extras"))[0], QStringLiteral("R$ 100,00"));

    clica(tela->btLimpar);
    EXPECT_EQ(painel().edPresente_Cmp->floatValue(), 0.0);
    EXPECT_EQ(painel().edQtde_Cmp->intValue(), 0);
    EXPECT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 0);
}

TEST_F(Comparar, CsvNaPastaDeDocumentos)
{
    QTemporaryDir documentos;
    abre_com_documentos(documentos);
    const QString arquivo = QDir(documentos.path()).filePath(QStringLiteral("Comparacao_Price_SAC.csv"));
    dialogos.saveAnswer = arquivo;
    dialogos.reset();
    clica(tela->btCSV);

    ASSERT_EQ(dialogos.saveRequests.size(), 1u);
    EXPECT_EQ(dialogos.saveRequests[0].proposedName, QStringLiteral("Comparacao_Price_SAC.csv"));
    EXPECT_EQ(dialogos.saveRequests[0].folder, documentos.path());
    EXPECT_EQ(dialogos.texts("information"), QStringList{report::Mensagem_Exportacao(QDir::toNativeSeparators(arquivo))});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFN\xC2\xBA;Vencimento;Parcela Price;"));
    EXPECT_TRUE(csv.endsWith("3;15/04/2025;343,38;5,07;338,31;0,00;338,33;5,00;333,33;0,00\r\n"));
}

// The CSV asks before replacing the file it will really write, as the PDF
// and the spreadsheet do: the name typed "minhas_notas.txt" writes
// "minhas_notas.csv", so that is the file asked about. Não keeps the user's
// file; Sim replaces it.
TEST_F(Comparar, CsvPerguntaAntesDeSubstituir)
{
    QTemporaryDir documentos;
    abre_com_documentos(documentos);
    const QString arquivo = QDir(documentos.path()).filePath(QStringLiteral("minhas_notas.csv"));
    {
        QFile notas(arquivo);
        ASSERT_TRUE(notas.open(QIODevice::WriteOnly));
        notas.write("minhas notas");
    }
    const auto conteudo = [&] {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString pergunta = QStringLiteral("O arquivo minhas_notas.csv já existe.\r\nDeseja substituí-lo?");
    for (const char* digitado : {"minhas_notas.txt", "minhas_notas.csv"}) {
        SCOPED_TRACE(digitado);
        dialogos.saveAnswer = QDir(documentos.path()).filePath(QString::fromLatin1(digitado));
        dialogos.reset();
        dialogos.answer = false;
        clica(tela->btCSV);
        EXPECT_EQ(dialogos.texts("question"), QStringList{pergunta});
        EXPECT_TRUE(dialogos.texts("information").isEmpty());
        EXPECT_EQ(conteudo(), QByteArray("minhas notas"));
    }
    dialogos.reset();
    dialogos.answer = true;
    clica(tela->btCSV);
    EXPECT_EQ(dialogos.texts("question"), QStringList{pergunta});
    EXPECT_EQ(dialogos.texts("information"), QStringList{report::Mensagem_Exportacao(QDir::toNativeSeparators(arquivo))});
    EXPECT_TRUE(conteudo().startsWith("\xEF\xBB\xBFN\xC2\xBA;Vencimento;Parcela Price;"));
    EXPECT_EQ(QDir(documentos.path()).entryList(QDir::Files), QStringList{QStringLiteral("minhas_notas.csv")});
}

// A loan whose amounts would leave the range of the cents is refused before
// anything is shown, with the focus on the amount (the engine's tests work
// the bound out: R$ 100 billion over 999 months fits at 9,9 % a month, not
// at 10 %); so is the findings' extreme. No result, no report, no CSV.
TEST_F(Comparar, ValoresGrandesDemaisRecusados)
{
    app::TpTela& t = abre();
    const struct {
        const char *pv, *n, *taxa;
        bool cabe;
    } casos[] = {
        {"9999999999999", "999", "99999", false},
        {"100000000000", "999", "10", false},
        {"100000000000", "999", "9,9", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.taxa);
        preenche(QString::fromLatin1(c.pv), QString::fromLatin1(c.n), QString::fromLatin1(c.taxa));
        dialogos.reset();
        clica(t.btAnalisar);
        if (c.cabe) {
            EXPECT_TRUE(dialogos.shown.empty());
            EXPECT_NE(painel().Comparacao(), nullptr);
            EXPECT_TRUE(t.btCSV->isEnabled());
            continue;
        }
        EXPECT_EQ(dialogos.texts("warning"),
                  QStringList{QStringLiteral("Os valores informados são grandes demais para serem calculados.")});
        EXPECT_EQ(painel().Comparacao(), nullptr);
        EXPECT_EQ(resumo(0, 0), QStringLiteral("<vazio>"));
        EXPECT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 0);
        EXPECT_FALSE(t.btCSV->isEnabled());
        EXPECT_FALSE(t.btAnalise->isVisible());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), painel().edPresente_Cmp);
    }
}

// The notes under the summary (their texts are the engine's; see its
// tests): a Price that ends with a last instalment of R$ 105.000,00, and an
// extra payment made in neither system because both had ended, listed on its
// own row of the table. Withdrawing the results hides them.
TEST_F(Comparar, AvisosSobAFrase)
{
    abre();
    preenche(QStringLiteral("10000"), QStringLiteral("360"), QStringLiteral("1"));
    clica(tela->btAnalisar);
    EXPECT_FALSE(painel().lbAvisos_Cmp->isVisible());

    preenche(QStringLiteral("100000"), QStringLiteral("360"), QStringLiteral("5"));
    clica(tela->btAnalisar);
    EXPECT_TRUE(painel().lbAvisos_Cmp->isVisible());
    EXPECT_TRUE(painel().lbAvisos_Cmp->text().endsWith(
        QStringLiteral("a tabela Price termina com uma parcela final de R$ 105.000,00.")))
        << painel().lbAvisos_Cmp->text().toStdString();
    EXPECT_EQ(linha_resumo(QStringLiteral("Última parcela"))[0], QStringLiteral("R$ 105.000,00"));

    preenche(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("1"));
    inclui(QStringLiteral("2"), QStringLiteral("20000"));
    inclui(QStringLiteral("6"), QStringLiteral("100"));
    clica(tela->btAnalisar);
    EXPECT_EQ(painel().lbAvisos_Cmp->text(), QStringLiteral("Amortização extra do mês 6 (R$ 100,00): não aplicada (o "
                                                            "financiamento já terminou) na Price e no SAC."));
    ASSERT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 3);
    const QString nao = QStringLiteral("não aplicada (o financiamento já terminou)");
    EXPECT_EQ(linha_tabela(2), QStringList({"6", "", "", "", nao, "", "", "", "", nao, ""}));

    clica(tela->btLimpar);
    EXPECT_FALSE(painel().lbAvisos_Cmp->isVisible());
}

TEST_F(Comparar, RelatorioNoPainelDeAnalise)
{
    QTemporaryDir pasta;
    app::TpTela& t = abre();
    preenche(QStringLiteral("250000"), QStringLiteral("360"), QStringLiteral("0,75"));
    clica(t.btAnalisar);
    clica(t.btAnalise);
    EXPECT_TRUE(t.Lay_Analise->isVisible());
    EXPECT_FALSE(t.Lay_Comparar->isVisible());
    EXPECT_TRUE(t.ly_Botoes_Analise->isVisible());
    const sheet::Worksheet& ws = t.Workbook_Relatorio().sheet(0);
    EXPECT_EQ(std::get<QString>(ws.find(1, 1)->value), QStringLiteral("Comparação Price × SAC"));

    // The export dialogs propose the comparison's own name (here cancelled).
    dialogos.saveAnswer.clear();
    dialogos.reset();
    clica(t.btPDF);
    clica(t.btXLS);
    ASSERT_EQ(dialogos.saveRequests.size(), 2u);
    EXPECT_EQ(dialogos.saveRequests[0].proposedName, QStringLiteral("Comparacao_Price_SAC.PDF"));
    EXPECT_EQ(dialogos.saveRequests[1].proposedName, QStringLiteral("Comparacao_Price_SAC.XLSx"));

    if (testing_support::ferramentasPdf()) {
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("comparacao"));
        dialogos.saveAnswer = pdf;
        clica(t.btPDF);
        const QString texto = testing_support::pdfTexto(pdf + QStringLiteral(".PDF"));
        const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_GT(paginas.size(), 3);
        for (int p = 0; p < paginas.size(); ++p) {
            EXPECT_TRUE(paginas[p].contains(QStringLiteral("Amortização"))) << p;
            EXPECT_TRUE(paginas[p].contains(QStringLiteral("Pág. nº %1 de %2").arg(p + 1).arg(paginas.size()))) << p;
        }
        EXPECT_TRUE(texto.contains(QStringLiteral("Total de juros")));
    }

    clica(t.btBack);
    EXPECT_TRUE(t.Lay_Comparar->isVisible());
    EXPECT_TRUE(t.btAnalise->isVisible());
    EXPECT_TRUE(t.btCSV->isVisible());

    // A calculator's report afterwards is "Quantivo" again.
    clica(t.lbPrice);
    preenche_financiamento(t);
    clica(t.btAnalisar);
    clica(t.btAnalise);
    dialogos.saveAnswer.clear();
    dialogos.reset();
    clica(t.btPDF);
    ASSERT_EQ(dialogos.saveRequests.size(), 1u);
    EXPECT_EQ(dialogos.saveRequests[0].proposedName, QStringLiteral("Quantivo.PDF"));
}

TEST_F(Comparar, DoisVisuais)
{
    app::TpTela& t = abre();
    clica(t.lbComparar);
    t.Aplica_Tema(1, false);
    EXPECT_EQ(t.imComparar->pictureName(), QStringLiteral("Comparar_B"));
    EXPECT_EQ(t.btCSV->pictureName(), QStringLiteral("btCSV_B"));
    EXPECT_EQ(t.rtComparar->fill(), QColor::fromRgba(calc::Cor_Destaque));
    EXPECT_EQ(t.Lay_Comparar->rtQtde_Cmp->fill(), t.Rectangle2->fill());
    const QColor escuro = t.Lay_Comparar->Ret_Comparar->fill();
    t.Aplica_Tema(0, false);
    EXPECT_EQ(t.imComparar->pictureName(), QStringLiteral("Comparar"));
    EXPECT_EQ(t.Lay_Comparar->rtPresente_Cmp->fill(), t.Rectangle1->fill());
    EXPECT_NE(t.Lay_Comparar->Ret_Comparar->fill(), escuro);
    EXPECT_EQ(t.lbComparar->palette().color(QPalette::WindowText), t.lbPrice->palette().color(QPalette::WindowText));
}

} // namespace

// PV 1 000, 4 months at 1 %, worked by hand. Without extras: Price PMT
// 256,28 (interest 10,00 7,53 5,04 2,53 = 25,10), SAC amortisation 250,00
// (interest 10,00 7,50 5,00 2,50 = 25,00). With 300,00 after month 1:
//  shortening the term: Price 10,00/246,28 → 753,72 − 300 = 453,72; 4,53/251,75
//    → 201,97; 2,01 + 201,97 = 203,98 ends it (3 instalments, interest 16,54).
//    SAC 750 − 300 = 450; 4,50 + 250 → 200; 2,00 + 200 = 202,00 (interest 16,50);
//  lowering the instalment: Price PMT(453,72; 3) = 154,27, then 4,53/149,74 →
//    303,98; 3,03/151,24 → 152,74; 1,52 + 152,74 = 154,26 (interest 19,08).
//    SAC 450 / 3 = 150: 154,50, 153,00, 151,50 (interest 19,00).
TEST_F(Comparar, AmortizacaoExtraReduzPrazoOuParcela)
{
    abre();
    preenche(QStringLiteral("1000"), QStringLiteral("4"), QStringLiteral("1"));
    EXPECT_TRUE(painel().rbReduzPrazo_Cmp->isChecked());
    clica(tela->btAnalisar);
    ASSERT_EQ(painel().tbResumo_Cmp->rowCount(), kDatas + 11);
    EXPECT_EQ(painel().tbTabela_Cmp->model()->columnCount(), 10);

    inclui(QStringLiteral("1"), QStringLiteral("300"));
    ASSERT_TRUE(dialogos.shown.empty());
    ASSERT_EQ(painel().tbExtras_Cmp->rowCount(), 1);
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 1)->text(), QStringLiteral("15/02/2025"));  // month 1's due date
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 2)->text(), QStringLiteral("R$ 300,00"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 3)->text(), QStringLiteral("uma vez"));

    // The instalments, the interest, the total paid (PV and the interest:
    // the instalments and the extra payment) and the savings.
    const QStringList rotulos = {"Primeira parcela", "Última parcela", "Maior parcela", "Total de juros"};
    const QStringList economia = {"Parcelas pagas", "Total de amortizações extras", "Juros economizados",
                                  "Meses a menos"};
    ASSERT_EQ(painel().tbResumo_Cmp->rowCount(), kDatas + 15);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(kDatas + 3 + r)->text(), rotulos[r]);
        EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(kDatas + 11 + r)->text(), economia[r]);
    }
    EXPECT_EQ(coluna_resumo(0).mid(3, 4), QStringList({"R$ 256,28", "R$ 203,98", "R$ 256,28", "R$ 16,54"}));
    EXPECT_EQ(coluna_resumo(1).mid(3, 4), QStringList({"R$ 260,00", "R$ 202,00", "R$ 260,00", "R$ 16,50"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Total pago")), QStringList({"R$ 1.016,54", "R$ 1.016,50"}));
    EXPECT_EQ(coluna_resumo(0).mid(11), QStringList({"3", "R$ 300,00", "R$ 8,56", "1"}));
    EXPECT_EQ(coluna_resumo(1).mid(11), QStringList({"3", "R$ 300,00", "R$ 8,50", "1"}));
    EXPECT_TRUE(painel().lbComparacao_Cmp->text().endsWith(
        QStringLiteral("Na Price, as amortizações extras de R$ 300,00 economizam R$ 8,56 de juros e 1 mês. "
                       "No SAC, as amortizações extras de R$ 300,00 economizam R$ 8,50 de juros e 1 mês.")))
        << painel().lbComparacao_Cmp->text().toStdString();

    const QAbstractItemModel* m = painel().tbTabela_Cmp->model();
    ASSERT_EQ(m->columnCount(), 12);
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Extra\nPrice"));
    EXPECT_EQ(m->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Extra\nSAC"));
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(linha_tabela(0), QStringList({"1", "256,28", "10,00", "246,28", "300,00", "453,72",
                                            "260,00", "10,00", "250,00", "300,00", "450,00"}));
    EXPECT_EQ(linha_tabela(2), QStringList({"3", "203,98", "2,01", "201,97", "", "0,00", "202,00",
                                            "2,00", "200,00", "", "0,00"}));

    // The other choice recomputes at once. The last instalment, with its
    // month, moves down beside the instalment after the payment.
    clica(painel().rbReduzParcela_Cmp);
    EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(kDatas + 13)->text(),
              QStringLiteral("Parcela após a 1ª amortização extra"));
    EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(kDatas + 14)->text(), QStringLiteral("Última parcela"));
    EXPECT_EQ(painel().tbResumo_Cmp->rowCount(), kDatas + 15);
    EXPECT_EQ(coluna_resumo(0).mid(3, 3), QStringList({"R$ 256,28", "R$ 256,28", "R$ 19,08"}));
    EXPECT_EQ(coluna_resumo(1).mid(3, 3), QStringList({"R$ 260,00", "R$ 260,00", "R$ 19,00"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Total pago")), QStringList({"R$ 1.019,08", "R$ 1.019,00"}));
    EXPECT_EQ(coluna_resumo(0).mid(10),
              QStringList({"4", "R$ 300,00", "R$ 6,02", "R$ 154,27", "R$ 154,26 (mês 4)"}));
    EXPECT_EQ(coluna_resumo(1).mid(10),
              QStringList({"4", "R$ 300,00", "R$ 6,00", "R$ 154,50", "R$ 151,50 (mês 4)"}));
    EXPECT_TRUE(painel().lbComparacao_Cmp->text().endsWith(
        QStringLiteral("Na Price, as amortizações extras de R$ 300,00 economizam R$ 6,02 de juros e a parcela passa a "
                       "R$ 154,27. No SAC, as amortizações extras de R$ 300,00 economizam R$ 6,00 de juros e a "
                       "parcela passa a R$ 154,50.")));
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(linha_tabela(2), QStringList({"3", "154,27", "3,03", "151,24", "", "152,74", "153,00",
                                            "3,00", "150,00", "", "150,00"}));

    // Taking the payment out gives the plain comparison back.
    painel().tbExtras_Cmp->selectRow(0);
    clica(painel().btExtraExcluir_Cmp);
    EXPECT_EQ(painel().tbExtras_Cmp->rowCount(), 0);
    EXPECT_EQ(painel().tbResumo_Cmp->rowCount(), kDatas + 11);
    EXPECT_EQ(linha_resumo(QStringLiteral("Total de juros")), QStringList({"R$ 25,10", "R$ 25,00"}));
    EXPECT_EQ(m->columnCount(), 10);
    EXPECT_EQ(m->rowCount(), 4);
}

// Same loan. Two payments after month 2 (300 + 400 = 700) exceed both
// balances (Price 504,97, SAC 500,00): each is paid off there and month 3
// is empty. A payment every 2 months from month 1 (100,00) falls in months
// 1 and 3: Price 753,72 − 100 = 653,72; 6,53/249,75 → 403,97; 4,03/252,25 →
// 151,72 − 100 = 51,72; 0,51 + 51,72 = 52,23.
TEST_F(Comparar, AmortizacoesMaioresQueOSaldoERepetidas)
{
    abre();
    preenche(QStringLiteral("1000"), QStringLiteral("4"), QStringLiteral("1"));
    clica(tela->btAnalisar);
    inclui(QStringLiteral("2"), QStringLiteral("300"));
    inclui(QStringLiteral("2"), QStringLiteral("400"));
    ASSERT_TRUE(dialogos.shown.empty());
    EXPECT_EQ(linha_resumo(QStringLiteral("Total de juros")), QStringList({"R$ 17,53", "R$ 17,50"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Total pago")), QStringList({"R$ 1.017,53", "R$ 1.017,50"}));
    EXPECT_EQ(coluna_resumo(0).mid(11), QStringList({"2", "R$ 504,97", "R$ 7,57", "2"}));
    EXPECT_EQ(coluna_resumo(1).mid(11), QStringList({"2", "R$ 500,00", "R$ 7,50", "2"}));
    const QAbstractItemModel* m = painel().tbTabela_Cmp->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(linha_tabela(1), QStringList({"2", "256,28", "7,53", "248,75", "504,97", "0,00",
                                            "257,50", "7,50", "250,00", "500,00", "0,00"}));
    // Lowering the instalment instead: none is left to lower.
    clica(painel().rbReduzParcela_Cmp);
    EXPECT_EQ(linha_resumo(QStringLiteral("Parcela após a 1ª amortização extra")),
              QStringList({"nenhuma (quitado)", "nenhuma (quitado)"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Última parcela")), QStringList({"R$ 256,28 (mês 2)", "R$ 257,50 (mês 2)"}));
    EXPECT_FALSE(painel().lbComparacao_Cmp->text().contains(QStringLiteral("passa a")))
        << painel().lbComparacao_Cmp->text().toStdString();
    EXPECT_TRUE(painel().lbComparacao_Cmp->text().endsWith(
        QStringLiteral("de juros e o financiamento termina no mês 2, quitado por uma amortização extra.")))
        << painel().lbComparacao_Cmp->text().toStdString();
    clica(painel().rbReduzPrazo_Cmp);

    for (int k = 0; k < 2; ++k) {
        painel().tbExtras_Cmp->selectRow(0);
        clica(painel().btExtraExcluir_Cmp);
    }
    inclui(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("2"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 3)->text(), QStringLiteral("a cada 2 meses"));
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(tabela(2, 5), QStringLiteral("100,00"));
    EXPECT_EQ(tabela(1, 5), QString());
    EXPECT_EQ(linha_tabela(3).mid(0, 6),
              QStringList({"4", "52,23", "0,51", "51,72", "", "0,00"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Total de amortizações extras"))[0], QStringLiteral("R$ 200,00"));
}

// The contract's dates typed from the keyboard (CsvComparacao.DatasELinhaZero
// works the figures by hand): a first due date one month after the signing
// follows the signing date; 31/03/2025 after 31/01/2025 opens the schedules
// with row 0, its caption over the number and the date, 15,50 of interest
// and a balance of 1.015,50; the summary adds that interest to the total
// (Price 15,50 + 15,23 + 10,23 + 5,15; SAC 15,50 + 15,23 + 10,15 + 5,07).
TEST_F(Comparar, DatasDoContratoELinhaZero)
{
    app::TpTela& t = abre();
    clica(t.lbComparar);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(painel().edDataContrato_Cmp->text(), calc::Texto_Data(hoje));
    EXPECT_EQ(painel().edPrimeiroVenc_Cmp->text(), calc::Texto_Data(hoje.addMonths(1)));

    preenche(QStringLiteral("1000"), QStringLiteral("3"), QStringLiteral("1,5"));
    digita_data(painel().edDataContrato_Cmp, QStringLiteral("31012025"));
    EXPECT_EQ(painel().edPrimeiroVenc_Cmp->text(), QStringLiteral("28/02/2025"));
    digita_data(painel().edPrimeiroVenc_Cmp, QStringLiteral("31032025"));
    // Enter in a date's edit calculates.
    QTest::keyClick(painel().edPrimeiroVenc_Cmp, Qt::Key_Return);
    ASSERT_TRUE(dialogos.shown.empty()) << dialogos.texts("warning").join('|').toStdString();

    const QAbstractItemModel* m = painel().tbTabela_Cmp->model();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(tabela(0, 0), QStringLiteral("Juros até um mês antes do 1º vencimento"));
    EXPECT_EQ(painel().tbTabela_Cmp->columnSpan(0, 0), 2);
    EXPECT_EQ(linha_tabela(0), QStringList({"Juros até um mês antes do 1º vencimento", "", "15,50", "",
                                            "1.015,50", "", "15,50", "", "1.015,50"}));
    EXPECT_EQ(tabela(1, 1), QStringLiteral("31/03/2025"));
    EXPECT_EQ(tabela(2, 1), QStringLiteral("30/04/2025"));
    EXPECT_EQ(linha_tabela(3), QStringList({"3", "348,69", "5,15", "343,54", "0,00", "343,57",
                                            "5,07", "338,50", "0,00"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Valor financiado (com custos)")), QStringList({"R$ 1.000,00", "R$ 1.000,00"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Total de juros")), QStringList({"R$ 46,11", "R$ 45,95"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Total pago")), QStringList({"R$ 1.046,11", "R$ 1.045,95"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Último vencimento")), QStringList({"31/05/2025", "31/05/2025"}));

    // An extra payment shows its month's due date; a new first due date moves it.
    inclui(QStringLiteral("2"), QStringLiteral("100"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 1)->text(), QStringLiteral("30/04/2025"));
    digita_data(painel().edPrimeiroVenc_Cmp, QStringLiteral("10032025"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 1)->text(), QStringLiteral("10/04/2025"));
    EXPECT_EQ(painel().Comparacao(), nullptr);  // typing a date withdraws the results
}

// Dates that cannot be used: the message, the focus on the field, no result.
TEST_F(Comparar, RecusaDatas)
{
    app::TpTela& t = abre();
    const struct {
        const char *contrato, *primeiro;
        bool foco_contrato;
        QString mensagem;
    } casos[] = {
        {"31022025", "15032025", true,
         QStringLiteral("A data da contratação não é uma data válida. Informe-a no formato dd/mm/aaaa.")},
        {"15022025", "1503", false,
         QStringLiteral("A data do 1º vencimento não é uma data válida. Informe-a no formato dd/mm/aaaa.")},
        {"15022025", "15022025", false, QStringLiteral("O 1º vencimento deve ser posterior à data da contratação.")},
        {"15022025", "16022026", false,
         QStringLiteral("O 1º vencimento não pode ficar mais de 12 meses depois da data da contratação.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primeiro);
        clica(t.btLimpar);
        preenche(QStringLiteral("1000"), QStringLiteral("3"), QStringLiteral("1,5"));
        clica(t.btAnalisar);
        ASSERT_NE(painel().Comparacao(), nullptr);
        digita_data(painel().edDataContrato_Cmp, QString::fromLatin1(c.contrato));
        digita_data(painel().edPrimeiroVenc_Cmp, QString::fromLatin1(c.primeiro));
        dialogos.reset();
        clica(t.btAnalisar);
        EXPECT_EQ(dialogos.texts("warning"), QStringList{c.mensagem});
        EXPECT_EQ(painel().Comparacao(), nullptr);
        EXPECT_FALSE(t.btCSV->isEnabled());
        EXPECT_TRUE((c.foco_contrato ? painel().edDataContrato_Cmp : painel().edPrimeiroVenc_Cmp)->hasFocus());
    }
}

TEST_F(Comparar, RecusaAmortizacaoExtraForaDasRegras)
{
    abre();
    preenche(QStringLiteral("1000"), QStringLiteral("4"), QStringLiteral("1"));
    clica(tela->btAnalisar);
    const struct {
        const char *mes, *valor;
        QString mensagem;
        widgets::MoneyEdit* app::PainelComparar::*foco;
    } casos[] = {
        {"4", "100", QStringLiteral("O mês da amortização extraordinária deve estar entre 1 e 3."),
         &app::PainelComparar::edExtraMes_Cmp},
        {"0", "100", QStringLiteral("O mês da amortização extraordinária deve estar entre 1 e 3."),
         &app::PainelComparar::edExtraMes_Cmp},
        {"2", "0", QStringLiteral("O valor da amortização extraordinária deve ser maior que zero."),
         &app::PainelComparar::edExtraValor_Cmp},
    };
    for (const auto& c : casos) {
        dialogos.reset();
        inclui(QString::fromLatin1(c.mes), QString::fromLatin1(c.valor));
        EXPECT_EQ(dialogos.texts("warning"), QStringList{c.mensagem}) << c.mes;
        EXPECT_EQ(painel().tbExtras_Cmp->rowCount(), 0);
        EXPECT_EQ(painel().tbResumo_Cmp->rowCount(), kDatas + 11);
        EXPECT_TRUE((painel().*c.foco)->hasFocus()) << c.mes;
    }
    // Nothing selected: nothing to take out.
    EXPECT_FALSE(painel().btExtraExcluir_Cmp->isEnabled());
}

namespace {

// The contract's costs typed in their box (amounts and rates as a user types
// them), with the check boxes set; the rates only with the IOF.
struct Custos {
    const char* tarifas = "0";
    bool financiadas = true;
    bool iof = true;
    const char* seguro = "0";
};

class CompararCustos : public Comparar {
protected:
    void custos(const Custos& c)
    {
        digita(painel().edTarifa_Cmp, QString::fromLatin1(c.tarifas));
        marca(painel().ckTarifaFinanciada_Cmp, c.financiadas);
        marca(painel().ckIOF_Cmp, c.iof);
        digita(painel().edSeguro_Cmp, QString::fromLatin1(c.seguro));
    }
};

// Offers signed on 15/01/2025 with the first instalment a month later, the
// IOF by calendar days and the CET over days / 365, as the independent
// calculation has them (tests/calc/fixtures/make_datados.py, cases "tela_…"
// of datados.csv), typed into the window as a user would, with the default
// IOF rates (0,0082 % a day, 0,38 %).
TEST_F(CompararCustos, OfertasComoAsDoLibreOffice)
{
    const struct Oferta {
        const char* nome;
        const char *pv, *n, *taxa;
        Custos custos;
        std::vector<calc::Amortizacao_Extra> extras;
        bool reduz_parcela;
        // Price | SAC
        QStringList financiado, iof, tarifas, seguro, total, cet_mes, cet_ano;
    } ofertas[] = {
        {"vehicle, fees financed, IOF", "45000", "48", "1,79", {"1200", true, true, "0"}, {}, false,
         {"R$ 47.697,17", "R$ 47.642,83"}, {"R$ 1.497,17", "R$ 1.442,83"}, {"R$ 1.200,00", "R$ 1.200,00"},
         {"R$ 0,00", "R$ 0,00"}, {"R$ 71.486,83", "R$ 68.536,35"}, {"2,076%", "2,104%"}, {"27,968%", "28,391%"}},
        {"vehicle, one extra payment", "45000", "48", "1,79", {"1200", true, true, "0"}, {{12, 500000, 0}}, false,
         {"R$ 47.697,17", "R$ 47.642,83"}, {"R$ 1.497,17", "R$ 1.442,83"}, {"R$ 1.200,00", "R$ 1.200,00"},
         {"R$ 0,00", "R$ 0,00"}, {"R$ 67.438,95", "R$ 65.495,37"}, {"2,121%", "2,145%"}, {"28,638%", "29,010%"}},
        {"personal, insurance, IOF", "8000", "24", "3,5", {"0", true, true, "25"}, {}, false,
         {"R$ 8.235,94", "R$ 8.220,63"}, {"R$ 235,94", "R$ 220,63"}, {"R$ 0,00", "R$ 0,00"},
         {"R$ 600,00", "R$ 600,00"}, {"R$ 12.908,75", "R$ 12.417,03"}, {"4,255%", "4,317%"}, {"64,876%", "66,065%"}},
        {"personal, lowering the instalment", "8000", "24", "3,5", {"0", true, true, "25"}, {{6, 100000, 6}}, true,
         {"R$ 8.235,94", "R$ 8.220,63"}, {"R$ 235,94", "R$ 220,63"}, {"R$ 0,00", "R$ 0,00"},
         {"R$ 600,00", "R$ 600,00"}, {"R$ 12.176,29", "R$ 11.734,53"}, {"4,376%", "4,453%"}, {"67,194%", "68,681%"}},
        {"house, fees at signing, no IOF", "300000", "360", "0,75", {"4500", false, false, "89,90"}, {}, false,
         {"R$ 300.000,00", "R$ 300.000,00"}, {"R$ 0,00", "R$ 0,00"}, {"R$ 4.500,00", "R$ 4.500,00"},
         {"R$ 32.364,00", "R$ 32.364,00"}, {"R$ 901.344,16", "R$ 738.489,00"}, {"0,799%", "0,810%"},
         {"10,017%", "10,161%"}},
        {"house, a yearly payment", "300000", "360", "0,75", {"4500", false, false, "89,90"}, {{24, 1000000, 12}},
         false, {"R$ 300.000,00", "R$ 300.000,00"}, {"R$ 0,00", "R$ 0,00"}, {"R$ 4.500,00", "R$ 4.500,00"},
         {"R$ 15.552,70", "R$ 17.260,80"}, {"R$ 561.082,12", "R$ 540.160,80"}, {"0,812%", "0,820%"},
         {"10,192%", "10,297%"}},
    };
    abre();
    for (const Oferta& o : ofertas) {
        SCOPED_TRACE(o.nome);
        clica(tela->btLimpar);
        preenche(QString::fromLatin1(o.pv), QString::fromLatin1(o.n), QString::fromLatin1(o.taxa));
        custos(o.custos);
        for (const calc::Amortizacao_Extra& e : o.extras)
            inclui(QString::number(e.Mes), QString::number(e.Valor / 100), QString::number(e.Cada));
        clica(o.reduz_parcela ? painel().rbReduzParcela_Cmp : painel().rbReduzPrazo_Cmp);
        dialogos.reset();
        clica(tela->btAnalisar);
        ASSERT_TRUE(dialogos.shown.empty()) << dialogos.texts("warning").join('|').toStdString();
        EXPECT_EQ(linha_resumo(QStringLiteral("Valor financiado (com custos)")), o.financiado);
        EXPECT_EQ(linha_resumo(QStringLiteral("IOF")), o.iof);
        EXPECT_EQ(linha_resumo(QStringLiteral("Tarifas")), o.tarifas);
        EXPECT_EQ(linha_resumo(QStringLiteral("Seguro (total)")), o.seguro);
        EXPECT_EQ(linha_resumo(QStringLiteral("Total pago")), o.total);
        EXPECT_EQ(linha_resumo(QStringLiteral("CET ao mês")), o.cet_mes);
        EXPECT_EQ(linha_resumo(QStringLiteral("CET ao ano")), o.cet_ano);
    }
}

// The schedules are those of the amount financed: the personal loan's first
// month and last month, worked from its amount financed (8.235,94 and
// 8.220,63 in datados.csv) by make_cronogramas_exatos.py's rules.
TEST_F(CompararCustos, CronogramasSobreOValorFinanciado)
{
    abre();
    preenche(QStringLiteral("8000"), QStringLiteral("24"), QStringLiteral("3,5"));
    custos({"0", true, true, "25"});
    clica(tela->btAnalisar);
    ASSERT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 24);
    // The monthly insurance has a column per system, as in the CSV.
    EXPECT_EQ(linha_tabela(0), QStringList({"1", "512,88", "288,25", "224,63", "25,00", "8.011,31",
                                            "630,25", "287,72", "342,53", "25,00", "7.878,10"}));
    EXPECT_EQ(linha_tabela(23), QStringList({"24", "512,51", "17,33", "495,18", "25,00", "0,00",
                                             "354,51", "11,98", "342,53", "25,00", "0,00"}));
    // The Price costs less in the end here: the insurance is the same in
    // both, and the SAC's IOF saving is outweighed by its larger early
    // instalments, discounted less.
    EXPECT_TRUE(painel().lbComparacao_Cmp->text().contains(QStringLiteral(
        "O CET da Price, de 4,255% ao mês (64,876% ao ano), é menor que o do SAC, de 4,317% ao mês (66,065% ao ano).")))
        << painel().lbComparacao_Cmp->text().toStdString();
}

// Without costs the schedules are today's (PV itself, LibreOffice's Price
// and the SAC calculator) and the CET is the loan's rate: 2 % a month, a year
// 1,02¹² − 1 = 26,824 %, as the calculators show it (the whole-cent payments
// alone, their interest cut down, would give 26,823 % a year).
TEST_F(CompararCustos, SemCustosOCetEhATaxa)
{
    abre();
    preenche(QStringLiteral("10000"), QStringLiteral("24"), QStringLiteral("2"));
    custos({"0", true, false, "0"});
    clica(tela->btAnalisar);
    EXPECT_EQ(linha_resumo(QStringLiteral("Valor financiado (com custos)")), QStringList({"R$ 10.000,00", "R$ 10.000,00"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("IOF")), QStringList({"R$ 0,00", "R$ 0,00"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Total pago")), QStringList({"R$ 12.688,93", "R$ 12.499,92"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("CET ao mês")), QStringList({"2,000%", "2,000%"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("CET ao ano")), QStringList({"26,824%", "26,824%"}));
    EXPECT_EQ(linha_tabela(0), QStringList({"1", "528,71", "200,00", "328,71", "9.671,29", "616,67",
                                            "200,00", "416,67", "9.583,33"}));
    EXPECT_TRUE(painel().lbComparacao_Cmp->text().endsWith(
        QStringLiteral("Os dois sistemas têm o mesmo CET, de 2,000% ao mês (26,824% ao ano).")))
        << painel().lbComparacao_Cmp->text().toStdString();
}

// Bad costs: the engine's message, the focus on the field, no result.
TEST_F(CompararCustos, RecusaCustosInvalidos)
{
    app::TpTela& t = abre();
    const QString cem = QStringLiteral(
        "Com as alíquotas informadas o IOF chegaria a 100% do valor financiado ou mais. Verifique as alíquotas do IOF.");
    const struct {
        const char *campo, *texto;
        bool financiadas;
        QString mensagem;
    } casos[] = {
        {"edTarifa_Cmp", "-100", true, QStringLiteral("O valor das tarifas não pode ser negativo.")},
        {"edIOFDiario_Cmp", "-0,01", true, QStringLiteral("A alíquota diária do IOF não pode ser negativa.")},
        {"edIOFAdicional_Cmp", "-0,38", true, QStringLiteral("A alíquota adicional do IOF não pode ser negativa.")},
        {"edSeguro_Cmp", "-5", true,
         QStringLiteral("O valor do seguro e das outras despesas mensais não pode ser negativo.")},
        // 0,38 % + 0,6 % a day over the 196,9 days of a SAC of 12 months (and
        // more of a Price), or 0,38 % + 100 %: the IOF would be all of the
        // amount financed.
        {"edIOFDiario_Cmp", "0,6", true, cem},
        {"edIOFAdicional_Cmp", "100", true, cem},
        {"edTarifa_Cmp", "10000", false,
         QStringLiteral("As tarifas pagas na assinatura não podem ser iguais ou maiores que o valor a financiar.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        clica(t.btLimpar);
        preenche(QStringLiteral("10000"), QStringLiteral("12"), QStringLiteral("2"));
        clica(t.btAnalisar);
        ASSERT_NE(resumo(0, 0), QStringLiteral("<vazio>"));
        auto* ed = painel().findChild<widgets::MoneyEdit*>(QString::fromLatin1(c.campo));
        ASSERT_TRUE(ed);
        marca(painel().ckTarifaFinanciada_Cmp, c.financiadas);
        marca(painel().ckIOF_Cmp, true);
        digita(ed, QString::fromLatin1(c.texto));
        dialogos.reset();
        clica(t.btAnalisar);
        EXPECT_EQ(dialogos.texts("warning"), QStringList{c.mensagem});
        EXPECT_EQ(resumo(0, 0), QStringLiteral("<vazio>"));
        EXPECT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 0);
        EXPECT_EQ(painel().Comparacao(), nullptr);
        EXPECT_FALSE(t.btCSV->isEnabled());
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.campo));
    }
}

// Including or leaving out a cost recalculates the results shown at once;
// typing a cost withdraws them until the next calculation. Clearing puts
// the defaults back.
TEST_F(CompararCustos, CaixasRecalculamEdicaoRetiraResultados)
{
    abre();
    tela->imComparar->click();
    EXPECT_EQ(painel().edIOFDiario_Cmp->text(), QStringLiteral("0,0082"));
    EXPECT_EQ(painel().edIOFAdicional_Cmp->text(), QStringLiteral("0,38"));
    EXPECT_TRUE(painel().ckIOF_Cmp->isChecked());
    EXPECT_TRUE(painel().ckTarifaFinanciada_Cmp->isChecked());
    preenche(QStringLiteral("45000"), QStringLiteral("48"), QStringLiteral("1,79"));
    custos({"1200", true, true, "0"});
    clica(tela->btAnalisar);
    EXPECT_EQ(linha_resumo(QStringLiteral("Valor financiado (com custos)")), QStringList({"R$ 47.697,17", "R$ 47.642,83"}));

    marca(painel().ckIOF_Cmp, false);
    EXPECT_FALSE(painel().edIOFDiario_Cmp->isEnabled());
    EXPECT_EQ(linha_resumo(QStringLiteral("Valor financiado (com custos)")), QStringList({"R$ 46.200,00", "R$ 46.200,00"}));
    marca(painel().ckTarifaFinanciada_Cmp, false);
    EXPECT_EQ(linha_resumo(QStringLiteral("Valor financiado (com custos)")), QStringList({"R$ 45.000,00", "R$ 45.000,00"}));
    EXPECT_EQ(linha_resumo(QStringLiteral("Tarifas")), QStringList({"R$ 1.200,00", "R$ 1.200,00"}));

    digita(painel().edSeguro_Cmp, QStringLiteral("10"));
    EXPECT_EQ(painel().Comparacao(), nullptr);
    EXPECT_EQ(resumo(0, 0), QStringLiteral("<vazio>"));
    // Enter in a cost's edit calculates, as in the loan's edits: 48 × 10,00.
    QTest::keyClick(painel().edSeguro_Cmp, Qt::Key_Return);
    EXPECT_EQ(linha_resumo(QStringLiteral("Seguro (total)")), QStringList({"R$ 480,00", "R$ 480,00"}));

    clica(tela->btLimpar);
    EXPECT_EQ(painel().edTarifa_Cmp->floatValue(), 0.0);
    EXPECT_EQ(painel().edSeguro_Cmp->floatValue(), 0.0);
    EXPECT_TRUE(painel().ckIOF_Cmp->isChecked());
    EXPECT_TRUE(painel().ckTarifaFinanciada_Cmp->isChecked());
    EXPECT_TRUE(painel().edIOFDiario_Cmp->isEnabled());
}

// At 1366 × 768, in both looks, with fees, the IOF, insurance, extra
// payments and the due dates (fourteen columns in the schedules): the window
// does not scroll, the schedules show ten rows, and no heading nor any
// amount of those rows is cut. The client area is that of a maximised
// window under a desktop's top bar and title bar.
TEST_F(CompararCustos, CabeEm1366x768)
{
    app::OpcoesTela o;
    o.tamanho_tela = QSize(1366, 768);
    app::TpTela& t = abre(o);
    t.setGeometry(0, 0, 1366, 700);
    preenche(QStringLiteral("400000"), QStringLiteral("420"), QStringLiteral("0,8"));
    custos({"3500", true, true, "120"});
    inclui(QStringLiteral("24"), QStringLiteral("20000"), QStringLiteral("24"));
    QApplication::processEvents();
    // The costs box stays where it was, its captions wrapped as they were.
    const auto caixa = [&] {
        QList<QRect> g{painel().rtCustos_Cmp->geometry()};
        for (QWidget* w : painel().rtCustos_Cmp->findChildren<QWidget*>())
            g << w->geometry();
        return g;
    };
    const QList<QRect> antes = caixa();
    clica(tela->btAnalisar);
    ASSERT_NE(painel().Comparacao(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(caixa(), antes);
    QTableView* tb = painel().tbTabela_Cmp;
    const QAbstractItemModel* m = tb->model();
    ASSERT_EQ(m->columnCount(), 14);
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo);
        t.Aplica_Tema(modo, false);
        QApplication::processEvents();
        EXPECT_EQ(t.Scroll_Tela->verticalScrollBar()->maximum(), 0);
        EXPECT_GE(tb->viewport()->height(), 10 * tb->verticalHeader()->defaultSectionSize());
        // Nothing above the schedules is cut at the right.
        EXPECT_LE(painel().scTopo_Cmp->widget()->minimumSizeHint().width(), painel().scTopo_Cmp->viewport()->width());
        const QFontMetrics cabecalho(tb->horizontalHeader()->font());
        const QFontMetrics celula(tb->font());
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString titulo = m->headerData(c, Qt::Horizontal).toString();
            SCOPED_TRACE(titulo.toStdString());
            const int largura = tb->columnWidth(c);
            const QStringList linhas = titulo.split(QLatin1Char('\n'));
            // Each line of the heading within its padding of 6 a side, every
            // line within the heading's height.
            for (const QString& linha : linhas)
                EXPECT_LE(cabecalho.horizontalAdvance(linha) + 12, largura) << linha.toStdString();
            EXPECT_LE(int(linhas.size()) * cabecalho.lineSpacing(), tb->horizontalHeader()->height());
            for (int r = 0; r < 10; ++r)
                EXPECT_LE(celula.horizontalAdvance(tabela(r, c)) + 6, largura) << tabela(r, c).toStdString();
        }
        // And the summary's captions and values.
        QTableWidget* resumo = painel().tbResumo_Cmp;
        const QFontMetrics texto(resumo->font());
        for (int r = 0; r < resumo->rowCount(); ++r) {
            EXPECT_LE(QFontMetrics(resumo->verticalHeader()->font())
                          .horizontalAdvance(resumo->verticalHeaderItem(r)->text()) + 12,
                      resumo->verticalHeader()->width());
            for (int c = 0; c < 2; ++c)
                EXPECT_LE(texto.horizontalAdvance(resumo->item(r, c)->text()) + 6, resumo->columnWidth(c))
                    << resumo->item(r, c)->text().toStdString();
            EXPECT_GE(resumo->rowHeight(r), texto.height());
        }
    }
}

} // namespace
