// "Financiamento imobiliário" through the real window: its menu entry, a
// house offer's summary and schedule against the engine's fixture
// (tests/calc/fixtures/imovel_resumo.csv and imovel.csv, case c02, written
// out here as the screen formats them), refusals with the focus on the field,
// the currency of the settings, results withdrawn by typing, keyboard order,
// saving and recovering its inputs, the CSV, and the report in the preview,
// in PDF and in XLSX.
#include "tela_fixture.h"

#include "app/caixa_extras.h"
#include "app/modelo_imovel.h"
#include "app/painel_avista.h"
#include "app/painel_imovel.h"
#include "app/retangulo.h"
#include "calc/definicoes.h"
#include "sheet/xlsx/reader.h"
#include "tests/support/ferramentas_pdf.h"

#include <QPushButton>
#include <QScrollArea>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>

using namespace testes;

namespace {

struct Casa {
    const char* imovel;
    const char* entrada;
    const char* fgts;
    const char* prazo;
    const char* juros;
    const char* tr;
    const char* mip;
    const char* dfi;
    const char* taxa;
    const char* renda;
    const char* comprometimento;
    const char* contrato;
    const char* vencimento;
};

// Case c02 of the engine's fixture.
const Casa kC02{"420000", "84000", "20000", "240", "10,49", "0", "0,025", "0,004", "25", "12000", "30",
                "15/03/2025", "15/04/2025"};

void digita_data(QLineEdit* ed, const QString& texto)
{
    ed->setFocus();
    ed->selectAll();
    QTest::keyClicks(ed, texto);
}

void preenche(app::PainelImovel& p, const Casa& c)
{
    const std::pair<widgets::MoneyEdit*, const char*> campos[] = {
        {p.edImovel_Imob, c.imovel}, {p.edEntrada_Imob, c.entrada},   {p.edFGTS_Imob, c.fgts},
        {p.edQtde_Imob, c.prazo},    {p.edJuros_Imob, c.juros},       {p.edTR_Imob, c.tr},
        {p.edMIP_Imob, c.mip},       {p.edDFI_Imob, c.dfi},           {p.edTaxaAdm_Imob, c.taxa},
        {p.edRenda_Imob, c.renda},   {p.edComprometimento_Imob, c.comprometimento}};
    for (const auto& [ed, texto] : campos)
        digita(ed, QString::fromUtf8(texto));
    digita_data(p.edContrato_Imob, QString::fromUtf8(c.contrato));
    digita_data(p.edVencimento_Imob, QString::fromUtf8(c.vencimento));
}

QString celula(const QTableWidget* t, int linha, int coluna)
{
    const QTableWidgetItem* item = t->item(linha, coluna);
    return item ? item->text() : QString();
}

QString tabela(const QTableView* t, int linha, int coluna)
{
    return t->model()->index(linha, coluna).data().toString();
}

class Imovel : public TelaTest {
protected:
    app::PainelImovel& abreImovel()
    {
        app::TpTela& t = abre();
        clica(t.findChild<QLabel*>(QStringLiteral("lbImovel")));
        auto* p = t.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel"));
        EXPECT_TRUE(p && p->isVisible());
        return *p;
    }
    QWidget* btAnalise() { return tela->findChild<QWidget*>(QStringLiteral("btAnalise")); }
};

} // namespace

TEST_F(Imovel, EntradaDoMenuDepoisDoAvista)
{
    app::TpTela& t = abre();
    auto* mn = t.findChild<QWidget*>(QStringLiteral("mnImovel"));
    auto* lb = t.findChild<QLabel*>(QStringLiteral("lbImovel"));
    ASSERT_TRUE(mn && lb && t.findChild<app::Retangulo*>(QStringLiteral("rtImovel")));
    EXPECT_GT(mn->y(), t.mnAvista->y());
    EXPECT_LT(mn->y(), t.mnDefinicoes->y());
    EXPECT_EQ(lb->text(), QStringLiteral("Casa\r\nprópria"));
    clica(lb);
    auto* p = t.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->lbTitulo_Imob->text(), QStringLiteral("Financiamento imobiliário"));
    EXPECT_FALSE(t.Lay_Avista->isVisible());
    EXPECT_TRUE(t.btSalvar->isVisible());
}

TEST_F(Imovel, ResumoDeUmaOfertaComoOMotor)
{
    app::PainelImovel& p = abreImovel();
    preenche(p, kC02);
    clica(tela->btAnalisar);
    ASSERT_TRUE(dialogos.shown.empty()) << dialogos.shown.front().text.toStdString();
    ASSERT_TRUE(p.Tem_Resultados());
    // Rows, then Price and SAC, from imovel_resumo.csv c02 (cents and rates
    // written as the summary shows them: 3 decimals of percent).
    const struct {
        const char* rotulo;
        const char* price;
        const char* sac;
    } linhas[] = {
        {"Valor financiado", "R$ 316.000,00", "R$ 316.000,00"},
        {"Primeiro encargo", "R$ 3.173,84", "R$ 4.075,29"},
        {"Último encargo", "R$ 3.095,57", "R$ 1.369,78"},
        {"Total de juros", "R$ 416.728,17", "R$ 317.856,58"},
        {"Total de correção (TR)", "R$ 0,00", "R$ 0,00"},
        {"Total de seguros e taxas", "R$ 22.512,62", "R$ 19.551,40"},
        {"Total pago", "R$ 755.240,79", "R$ 653.407,98"},
        {"CET ao mês", "0,875%", "0,879%"},
        {"CET ao ano", "11,025%", "11,069%"},
        {"Renda mínima", "R$ 10.579,47", "R$ 13.584,30"},
        {"Valor máximo financiável", "R$ 316.000,00", "R$ 278.764,39"},
    };
    ASSERT_EQ(p.tbResumo_Imob->rowCount(), 11);
    for (int r = 0; r < 11; ++r) {
        SCOPED_TRACE(linhas[r].rotulo);
        EXPECT_EQ(p.tbResumo_Imob->verticalHeaderItem(r)->text(), QString::fromUtf8(linhas[r].rotulo));
        EXPECT_EQ(celula(p.tbResumo_Imob, r, 0), QString::fromUtf8(linhas[r].price));
        EXPECT_EQ(celula(p.tbResumo_Imob, r, 1), QString::fromUtf8(linhas[r].sac));
    }
    // The income covers Price's first charge (limit R$ 3.600,00) but not SAC's.
    EXPECT_FALSE(p.lbRenda_Imob->text().isEmpty());
    EXPECT_TRUE(p.lbRenda_Imob->text().contains(QStringLiteral("R$ 3.600,00")));

    // The schedule: Price's first month, then SAC's (imovel.csv c02, month 1).
    ASSERT_EQ(p.tbTabela_Imob->model()->rowCount(), 240);
    const QStringList price = {"1",        "15/04/2025", "R$ 0,00",  "R$ 2.637,82", "R$ 415,22", "R$ 3.053,04",
                               "R$ 79,00", "R$ 16,80",   "R$ 25,00", "R$ 3.173,84", "R$ 315.584,78"};
    const QStringList sac = {"1",        "15/04/2025", "R$ 0,00",  "R$ 2.637,82", "R$ 1.316,67", "R$ 3.954,49",
                             "R$ 79,00", "R$ 16,80",   "R$ 25,00", "R$ 4.075,29", "R$ 314.683,33"};
    ASSERT_EQ(p.tbTabela_Imob->model()->columnCount(), 11);
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(tabela(p.tbTabela_Imob, 0, c), price[c]) << c;
    clica(p.rbSAC_Imob);
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(tabela(p.tbTabela_Imob, 0, c), sac[c]) << c;
    EXPECT_EQ(p.tbTabela_Imob->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Saldo devedor"));

    // Typing withdraws the results, and the report button follows them.
    digita(p.edRenda_Imob, QStringLiteral("13000"));
    EXPECT_FALSE(p.Tem_Resultados());
    EXPECT_EQ(p.tbTabela_Imob->model()->rowCount(), 0);
    EXPECT_TRUE(celula(p.tbResumo_Imob, 0, 0).isEmpty());
    EXPECT_TRUE(p.lbRenda_Imob->text().isEmpty());
    EXPECT_FALSE(btAnalise()->isVisible());
}

TEST_F(Imovel, RecusasComFocoNoCampo)
{
    app::PainelImovel& p = abreImovel();
    // Each case: the house, the field the refusal points at.
    const std::vector<std::pair<Casa, QWidget*>> recusas = {
        // Down payment and FGTS take the whole price.
        {{"400000", "300000", "100000", "240", "10", "0", "0", "0", "0", "12000", "30", "15/03/2025", "15/04/2025"},
         nullptr},
        {{"400000", "80000", "0", "421", "10", "0", "0", "0", "0", "12000", "30", "15/03/2025", "15/04/2025"},
         p.edQtde_Imob},
        {{"400000", "80000", "0", "240", "0", "0", "0", "0", "0", "12000", "30", "15/03/2025", "15/04/2025"},
         p.edJuros_Imob},
        {{"400000", "80000", "0", "240", "10", "0", "0", "0", "0", "0", "30", "15/03/2025", "15/04/2025"},
         p.edRenda_Imob},
        {{"400000", "80000", "0", "240", "10", "0", "0", "0", "0", "12000", "0", "15/03/2025", "15/04/2025"},
         p.edComprometimento_Imob},
        {{"400000", "80000", "0", "240", "10", "0", "0", "0", "0", "12000", "30", "31/02/2025", "15/04/2025"},
         p.edContrato_Imob},
        // The first due date before the signing.
        {{"400000", "80000", "0", "240", "10", "0", "0", "0", "0", "12000", "30", "15/03/2025", "15/02/2025"},
         p.edVencimento_Imob},
    };
    for (const auto& [casa, campo] : recusas) {
        SCOPED_TRACE(testing::Message() << casa.entrada << " " << casa.prazo << " " << casa.contrato << " "
                                        << casa.vencimento);
        preenche(p, casa);
        dialogos.shown.clear();
        clica(tela->btAnalisar);
        EXPECT_EQ(dialogos.texts(QStringLiteral("warning")).size(), 1);
        EXPECT_FALSE(p.Tem_Resultados());
        EXPECT_FALSE(btAnalise()->isVisible());
        if (campo)
            EXPECT_TRUE(campo->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
        else // the down payment or the FGTS
            EXPECT_TRUE(p.edEntrada_Imob->hasFocus() || p.edFGTS_Imob->hasFocus() || p.edImovel_Imob->hasFocus());
    }
}

TEST_F(Imovel, MoedaDasDefinicoesEmCadaRotulo)
{
    calc::Moeda = QStringLiteral("US$");
    app::PainelImovel& p = abreImovel();
    ASSERT_EQ(p.moedas.size(), 5u);
    for (QLabel* l : p.moedas)
        EXPECT_EQ(l->text(), QStringLiteral("US$"));
    preenche(p, kC02);
    clica(tela->btAnalisar);
    ASSERT_TRUE(p.Tem_Resultados());
    EXPECT_EQ(celula(p.tbResumo_Imob, 1, 0), QStringLiteral("US$ 3.173,84"));
    EXPECT_EQ(tabela(p.tbTabela_Imob, 0, 9), QStringLiteral("US$ 3.173,84"));
    EXPECT_FALSE(p.lbRenda_Imob->text().contains(QStringLiteral("R$")));
}

TEST_F(Imovel, OrdemDoTeclado)
{
    app::PainelImovel& p = abreImovel();
    p.edImovel_Imob->setFocus();
    const std::vector<QWidget*> ordem = {p.edImovel_Imob,  p.edEntrada_Imob,        p.edFGTS_Imob,
                                         p.edQtde_Imob,    p.edJuros_Imob,          p.edTR_Imob,
                                         p.edMIP_Imob,     p.edDFI_Imob,            p.edTaxaAdm_Imob,
                                         p.edRenda_Imob,   p.edComprometimento_Imob, p.edContrato_Imob,
                                         p.edVencimento_Imob};
    for (std::size_t k = 1; k < ordem.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ordem[k]) << k;
    }
    // Enter in an edit calculates, from the keyboard alone.
    preenche(p, kC02);
    QTest::keyClick(p.edVencimento_Imob, Qt::Key_Return);
    EXPECT_TRUE(p.Tem_Resultados());
}

// Case c04 of the engine's fixture: TR, the FGTS every 24 months from month
// 24 and R$ 15.000,00 once in month 7, typed into the extra payments' box;
// then c05, the same payments lowering the instalment (imovel_resumo.csv).
TEST_F(Imovel, AmortizacoesExtrasComoOMotor)
{
    app::PainelImovel& p = abreImovel();
    const Casa c04{"380000", "76000", "0", "300", "9,99", "0,1", "0,03", "0,005", "25", "10000", "30",
                   "05/06/2025", "05/07/2025"};
    preenche(p, c04);
    app::CaixaExtras& caixa = p.Caixa_Extras();
    for (const auto& [mes, valor, cada] : {std::tuple{"24", "20000", "24"}, {"7", "15000", "0"}}) {
        digita(caixa.edExtraMes, QString::fromLatin1(mes));
        digita(caixa.edExtraValor, QString::fromLatin1(valor));
        digita(caixa.edExtraCada, QString::fromLatin1(cada));
        clica(caixa.btExtraIncluir);
    }
    ASSERT_EQ(caixa.tbExtras->rowCount(), 2);
    EXPECT_EQ(celula(caixa.tbExtras, 0, 1), QStringLiteral("05/06/2027"));  // month 24's due date
    EXPECT_EQ(celula(caixa.tbExtras, 1, 3), QStringLiteral("uma vez"));
    clica(tela->btAnalisar);
    ASSERT_TRUE(dialogos.shown.empty()) << dialogos.shown.front().text.toStdString();
    const auto linha = [&](const QString& rotulo) {
        for (int r = 0; r < p.tbResumo_Imob->rowCount(); ++r)
            if (p.tbResumo_Imob->verticalHeaderItem(r)->text() == rotulo)
                return QStringList{celula(p.tbResumo_Imob, r, 0), celula(p.tbResumo_Imob, r, 1)};
        return QStringList{};
    };
    EXPECT_EQ(linha(QStringLiteral("Total de juros")), QStringList({"R$ 222.715,44", "R$ 211.832,89"}));
    EXPECT_EQ(linha(QStringLiteral("Total pago")), QStringList({"R$ 569.543,08", "R$ 557.766,04"}));
    EXPECT_EQ(p.tbTabela_Imob->model()->rowCount(), 148);

    // The option withdraws the results; the next calculation lowers the instalment.
    clica(caixa.rbReduzParcela);
    EXPECT_FALSE(p.Tem_Resultados());
    clica(tela->btAnalisar);
    EXPECT_EQ(linha(QStringLiteral("Total de juros")), QStringList({"R$ 349.255,06", "R$ 246.939,84"}));
    EXPECT_EQ(p.tbTabela_Imob->model()->rowCount(), 264);

    // Delete takes the selected payment out, and the results with it.
    caixa.tbExtras->setFocus();
    caixa.tbExtras->selectRow(1);
    QTest::keyClick(caixa.tbExtras, Qt::Key_Delete);
    EXPECT_EQ(caixa.tbExtras->rowCount(), 1);
    EXPECT_FALSE(p.Tem_Resultados());

    // A payment after the last instalment is refused with the engine's words.
    digita(caixa.edExtraMes, QStringLiteral("301"));
    digita(caixa.edExtraValor, QStringLiteral("1000"));
    digita(caixa.edExtraCada, QStringLiteral("0"));
    clica(caixa.btExtraIncluir);
    EXPECT_EQ(dialogos.texts(QStringLiteral("warning")).size(), 1);
    EXPECT_EQ(caixa.tbExtras->rowCount(), 1);
}

TEST_F(Imovel, CsvDasDuasTabelas)
{
    app::PainelImovel& p = abreImovel();
    auto* csv = tela->findChild<QWidget*>(QStringLiteral("btCSV_Imob"));
    ASSERT_TRUE(csv);
    EXPECT_TRUE(csv->isVisible());
    EXPECT_FALSE(csv->isEnabled());
    preenche(p, kC02);
    clica(tela->btAnalisar);
    ASSERT_TRUE(csv->isEnabled());
    QTemporaryDir pasta;
    dialogos.saveAnswer = pasta.filePath(QStringLiteral("Casa"));
    clica(csv);
    QFile f(pasta.filePath(QStringLiteral("Casa.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList linhas = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 242); // headings, 240 months, the last line's end
    EXPECT_EQ(linhas[0], QStringLiteral("Nº;Vencimento;Correção Price;Juros Price;Amortização Price;Parcela Price;"
                                        "MIP Price;DFI Price;Taxa adm. Price;Encargo Price;Saldo devedor Price;"
                                        "Correção SAC;Juros SAC;Amortização SAC;Parcela SAC;MIP SAC;DFI SAC;"
                                        "Taxa adm. SAC;Encargo SAC;Saldo devedor SAC"));
    // imovel.csv c02, month 1 of each system.
    EXPECT_EQ(linhas[1], QStringLiteral("1;15/04/2025;0,00;2637,82;415,22;3053,04;79,00;16,80;25,00;3173,84;"
                                        "315584,78;0,00;2637,82;1316,67;3954,49;79,00;16,80;25,00;4075,29;"
                                        "314683,33"));
    EXPECT_EQ(linhas[240], QStringLiteral("240;15/03/2045;0,00;25,27;3027,74;3053,01;0,76;16,80;25,00;3095,57;0,00;"
                                          "0,00;10,99;1316,66;1327,65;0,33;16,80;25,00;1369,78;0,00"));
    EXPECT_TRUE(linhas[241].isEmpty());
    EXPECT_EQ(dialogos.texts(QStringLiteral("warning")), QStringList());
}

// The report: the button shows with a result and opens the preview of the
// house loan report; PDF and XLSX go through the window's one export path
// under the screen's own name, and hold c02's figures (imovel.csv and
// imovel_resumo.csv) across the page.
TEST_F(Imovel, RelatorioNaPreviaEmPdfEXlsx)
{
    QTemporaryDir pasta;
    app::PainelImovel& p = abreImovel();
    EXPECT_FALSE(btAnalise()->isVisible());
    preenche(p, kC02);
    clica(tela->btAnalisar);
    ASSERT_TRUE(p.Tem_Resultados());
    ASSERT_TRUE(tela->btAnalise->isVisible());
    EXPECT_TRUE(tela->btAnalise->isEnabled());
    clica(tela->btAnalise);
    EXPECT_TRUE(tela->Lay_Analise->isVisible());
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(tela->ly_Botoes_Analise->isVisible());
    const sheet::Worksheet& ws = tela->Workbook_Relatorio().sheet(0);
    EXPECT_EQ(std::get<QString>(ws.find(1, 1)->value), QStringLiteral("Financiamento imobiliário"));

    // The export dialogs propose the screen's own name (here cancelled).
    dialogos.saveAnswer.clear();
    dialogos.reset();
    clica(tela->btPDF);
    clica(tela->btXLS);
    ASSERT_EQ(dialogos.saveRequests.size(), 2u);
    EXPECT_EQ(dialogos.saveRequests[0].proposedName, QStringLiteral("Financiamento_Imobiliario.PDF"));
    EXPECT_EQ(dialogos.saveRequests[1].proposedName, QStringLiteral("Financiamento_Imobiliario.XLSx"));

    // The spreadsheet: the schedules' headings on row 48, month 1 on row 50
    // (Price's charge in J, SAC's balance in W), month 240 on row 289.
    const QString xlsx = pasta.filePath(QStringLiteral("casa"));
    dialogos.reset();
    dialogos.saveAnswer = xlsx;
    clica(tela->btXLS);
    EXPECT_EQ(dialogos.texts(QStringLiteral("information")).size(), 1);
    {
        QFile f(xlsx + QStringLiteral(".XLSx"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        sheet::Workbook lido;
        QString erro;
        ASSERT_TRUE(sheet::readXlsx(f.readAll(), lido, &erro)) << erro.toStdString();
        const sheet::Worksheet& folha = lido.sheet(0);
        EXPECT_EQ(folha.value(47, 2), sheet::Value(QStringLiteral("Price (R$)")));
        EXPECT_EQ(folha.value(49, 9), sheet::Value(3173.84));
        EXPECT_EQ(folha.value(49, 22), sheet::Value(314683.33));
        EXPECT_EQ(folha.value(288, 0), sheet::Value(240.0));
        EXPECT_EQ(folha.value(288, 20), sheet::Value(1369.78));
        EXPECT_TRUE(folha.pageSetup.landscape);
    }

    if (testing_support::ferramentasPdf()) {
        const QString pdf = pasta.filePath(QStringLiteral("casa"));
        dialogos.reset();
        dialogos.saveAnswer = pdf;
        clica(tela->btPDF);
        EXPECT_EQ(dialogos.texts(QStringLiteral("information")).size(), 1);
        const QString texto = testing_support::pdfTexto(pdf + QStringLiteral(".PDF"));
        EXPECT_TRUE(texto.contains(QStringLiteral("Financiamento imobiliário")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Valor máximo financiável")));
        EXPECT_TRUE(texto.contains(QStringLiteral("R$ 278.764,39"))); // SAC's most, imovel_resumo.csv
        EXPECT_TRUE(texto.contains(QStringLiteral("314.683,33")));    // SAC's balance after month 1
        EXPECT_TRUE(texto.contains(QStringLiteral("Pág. nº 1 de")));
    }

    clica(tela->btBack);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(tela->btAnalise->isVisible());
    // Results withdrawn: no report.
    digita(p.edRenda_Imob, QStringLiteral("13000"));
    EXPECT_FALSE(tela->btAnalise->isVisible());
}
