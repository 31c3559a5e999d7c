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
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace testes;

namespace {

class Comparar : public TelaTest {
protected:
    app::PainelComparar& painel() { return *tela->Lay_Comparar; }

    // Opens the screen and types PV, n and the rate (monthly unless `anual`).
    void preenche(const QString& pv, const QString& n, const QString& taxa, bool anual = false)
    {
        tela->lbCompararClick();
        digita(painel().edPresente_Cmp, pv);
        digita(painel().edQtde_Cmp, n);
        digita(painel().edJuros_Cmp, taxa);
        clica(anual ? painel().Ano_Cmp : painel().Mes_Cmp);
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
    QStringList coluna_resumo(int coluna)
    {
        QStringList v;
        for (int r = 0; r < painel().tbResumo_Cmp->rowCount(); ++r)
            v << resumo(r, coluna);
        return v;
    }
    QStringList linha_tabela(int linha)
    {
        QStringList v;
        for (int c = 0; c < painel().tbTabela_Cmp->model()->columnCount(); ++c)
            v << tabela(linha, c);
        return v;
    }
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
    for (QWidget* w : std::initializer_list<QWidget*>{t.btBack, t.btLimpar, t.btAnalisar, t.btCSV})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{t.btSalvar, t.btLer, t.btAnalise, t.ly_Botoes_Analise})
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

    const QStringList price = {"R$ 528,71", "R$ 528,60", "R$ 528,71", "R$ 12.688,93", "R$ 2.688,93"};
    const QStringList sac = {"R$ 616,67", "R$ 425,00", "R$ 616,67", "R$ 12.499,92", "R$ 2.499,92"};
    const QStringList rotulos = {"Primeira parcela", "Última parcela", "Maior parcela", "Total pago", "Total de juros"};
    ASSERT_EQ(painel().tbResumo_Cmp->rowCount(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(r)->text(), rotulos[r]);
        EXPECT_EQ(resumo(r, 0), price[r]) << r;
        EXPECT_EQ(resumo(r, 1), sac[r]) << r;
    }
    EXPECT_EQ(painel().lbComparacao_Cmp->text(), QStringLiteral("O SAC paga R$ 189,01 a menos de juros que a Price. "
                                                                "A primeira parcela da Price é R$ 87,96 menor que a do SAC."));

    ASSERT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 24);
    const QStringList mes1 = {"1",         "R$ 528,71", "R$ 200,00", "R$ 328,71", "R$ 9.671,29",
                              "R$ 616,67", "R$ 200,00", "R$ 416,67", "R$ 9.583,33"};
    const QStringList mes24 = {"24",        "R$ 528,60", "R$ 10,36", "R$ 518,24", "R$ 0,00",
                               "R$ 425,00", "R$ 8,33",  "R$ 416,67", "R$ 0,00"};
    for (int c = 0; c < 9; ++c) {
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
    clica(t.btAnalisar);
    EXPECT_EQ(resumo(0, 1), primeira);
    EXPECT_EQ(resumo(1, 1), ultima);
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
    EXPECT_EQ(resumo(0, 0), QStringLiteral("R$ 343,38"));
    EXPECT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 3);

    clica(tela->btLimpar);
    EXPECT_EQ(painel().edPresente_Cmp->floatValue(), 0.0);
    EXPECT_EQ(painel().edQtde_Cmp->intValue(), 0);
    EXPECT_EQ(painel().tbTabela_Cmp->model()->rowCount(), 0);
}

TEST_F(Comparar, CsvNaPastaDeDocumentos)
{
    QTemporaryDir documentos;
    app::OpcoesTela o;
    o.pasta_documentos = documentos.path();
    abre(o);
    preenche(QStringLiteral("1000"), QStringLiteral("3"), QStringLiteral("1,5"));
    clica(tela->btAnalisar);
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
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFN\xC2\xBA;Parcela Price;"));
    EXPECT_TRUE(csv.endsWith("3;343,38;5,07;338,31;0,00;338,33;5,00;333,33;0,00\r\n"));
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
    ASSERT_EQ(painel().tbResumo_Cmp->rowCount(), 5);
    EXPECT_EQ(painel().tbTabela_Cmp->model()->columnCount(), 9);

    inclui(QStringLiteral("1"), QStringLiteral("300"));
    ASSERT_TRUE(dialogos.shown.empty());
    ASSERT_EQ(painel().tbExtras_Cmp->rowCount(), 1);
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 1)->text(), QStringLiteral("R$ 300,00"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 2)->text(), QStringLiteral("uma vez"));

    const QStringList rotulos = {"Primeira parcela", "Última parcela", "Maior parcela", "Total pago",
                                 "Total de juros", "Parcelas pagas", "Total de amortizações extras",
                                 "Juros economizados", "Meses a menos"};
    ASSERT_EQ(painel().tbResumo_Cmp->rowCount(), 9);
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(r)->text(), rotulos[r]);
    EXPECT_EQ(coluna_resumo(0), QStringList({"R$ 256,28", "R$ 203,98", "R$ 256,28", "R$ 716,54", "R$ 16,54", "3",
                                             "R$ 300,00", "R$ 8,56", "1"}));
    EXPECT_EQ(coluna_resumo(1), QStringList({"R$ 260,00", "R$ 202,00", "R$ 260,00", "R$ 716,50", "R$ 16,50", "3",
                                             "R$ 300,00", "R$ 8,50", "1"}));
    EXPECT_TRUE(painel().lbComparacao_Cmp->text().endsWith(
        QStringLiteral("Na Price, as amortizações extras de R$ 300,00 economizam R$ 8,56 de juros e 1 mês. "
                       "No SAC, as amortizações extras de R$ 300,00 economizam R$ 8,50 de juros e 1 mês.")))
        << painel().lbComparacao_Cmp->text().toStdString();

    const QAbstractItemModel* m = painel().tbTabela_Cmp->model();
    ASSERT_EQ(m->columnCount(), 11);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Extra\nPrice"));
    EXPECT_EQ(m->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Extra\nSAC"));
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(linha_tabela(0), QStringList({"1", "R$ 256,28", "R$ 10,00", "R$ 246,28", "R$ 300,00", "R$ 453,72",
                                            "R$ 260,00", "R$ 10,00", "R$ 250,00", "R$ 300,00", "R$ 450,00"}));
    EXPECT_EQ(linha_tabela(2), QStringList({"3", "R$ 203,98", "R$ 2,01", "R$ 201,97", "", "R$ 0,00", "R$ 202,00",
                                            "R$ 2,00", "R$ 200,00", "", "R$ 0,00"}));

    // The other choice recomputes at once.
    clica(painel().rbReduzParcela_Cmp);
    EXPECT_EQ(painel().tbResumo_Cmp->verticalHeaderItem(8)->text(), QStringLiteral("Nova parcela"));
    EXPECT_EQ(coluna_resumo(0), QStringList({"R$ 256,28", "R$ 154,26", "R$ 256,28", "R$ 719,08", "R$ 19,08", "4",
                                             "R$ 300,00", "R$ 6,02", "R$ 154,27"}));
    EXPECT_EQ(coluna_resumo(1), QStringList({"R$ 260,00", "R$ 151,50", "R$ 260,00", "R$ 719,00", "R$ 19,00", "4",
                                             "R$ 300,00", "R$ 6,00", "R$ 154,50"}));
    EXPECT_TRUE(painel().lbComparacao_Cmp->text().endsWith(
        QStringLiteral("Na Price, as amortizações extras de R$ 300,00 economizam R$ 6,02 de juros e a parcela passa a "
                       "R$ 154,27. No SAC, as amortizações extras de R$ 300,00 economizam R$ 6,00 de juros e a "
                       "parcela passa a R$ 154,50.")));
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(linha_tabela(2), QStringList({"3", "R$ 154,27", "R$ 3,03", "R$ 151,24", "", "R$ 152,74", "R$ 153,00",
                                            "R$ 3,00", "R$ 150,00", "", "R$ 150,00"}));

    // Taking the payment out gives the plain comparison back.
    painel().tbExtras_Cmp->selectRow(0);
    clica(painel().btExtraExcluir_Cmp);
    EXPECT_EQ(painel().tbExtras_Cmp->rowCount(), 0);
    EXPECT_EQ(painel().tbResumo_Cmp->rowCount(), 5);
    EXPECT_EQ(resumo(4, 0), QStringLiteral("R$ 25,10"));
    EXPECT_EQ(resumo(4, 1), QStringLiteral("R$ 25,00"));
    EXPECT_EQ(m->columnCount(), 9);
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
    EXPECT_EQ(coluna_resumo(0).mid(3), QStringList({"R$ 512,56", "R$ 17,53", "2", "R$ 504,97", "R$ 7,57", "2"}));
    EXPECT_EQ(coluna_resumo(1).mid(3), QStringList({"R$ 517,50", "R$ 17,50", "2", "R$ 500,00", "R$ 7,50", "2"}));
    const QAbstractItemModel* m = painel().tbTabela_Cmp->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(linha_tabela(1), QStringList({"2", "R$ 256,28", "R$ 7,53", "R$ 248,75", "R$ 504,97", "R$ 0,00",
                                            "R$ 257,50", "R$ 7,50", "R$ 250,00", "R$ 500,00", "R$ 0,00"}));

    for (int k = 0; k < 2; ++k) {
        painel().tbExtras_Cmp->selectRow(0);
        clica(painel().btExtraExcluir_Cmp);
    }
    inclui(QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("2"));
    EXPECT_EQ(painel().tbExtras_Cmp->item(0, 2)->text(), QStringLiteral("a cada 2 meses"));
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(tabela(2, 4), QStringLiteral("R$ 100,00"));
    EXPECT_EQ(tabela(1, 4), QString());
    EXPECT_EQ(linha_tabela(3).mid(0, 6),
              QStringList({"4", "R$ 52,23", "R$ 0,51", "R$ 51,72", "", "R$ 0,00"}));
    EXPECT_EQ(resumo(6, 0), QStringLiteral("R$ 200,00"));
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
        EXPECT_EQ(painel().tbResumo_Cmp->rowCount(), 5);
        EXPECT_TRUE((painel().*c.foco)->hasFocus()) << c.mes;
    }
    // Nothing selected: nothing to take out.
    EXPECT_FALSE(painel().btExtraExcluir_Cmp->isEnabled());
}
