// "Quanto rende de verdade?" through the real window: the plans of the
// engine's fixture (tests/calc/fixtures/rende.csv, computed by
// make_rende.py apart from the program; formatted here by hand) typed as a
// user would, the summary, the sentence and the months; refusals and their
// focus; the settings; results withdrawn; the keyboard order; the indices
// remembered between runs; saving and recovering.
#include "telas_fixture.h"

#include "app/grafico_rende.h"
#include "app/retangulo.h"
#include "calc/definicoes.h"
#include "sheet/xlsx/reader.h"
#include "tests/support/ferramentas_pdf.h"

#include <QTableView>
#include <QComboBox>
#include <QScrollArea>
#include <QDateEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTableWidget>

using namespace testes;

namespace {

// One product slot as preenche enters it: the combo is reached by Home and then tipo presses of
// Down, and taxa and custodia are typed only when the slot's rate edit is enabled, so the empty
// strings of a poupança are never typed.
struct Produto {
    int tipo; // the combo's index
    const char* taxa;
    const char* custodia;
};

// A whole plan as a user types it, amounts and rates in the comma-decimal form the edits take.
// Slots past the end of produtos are set by preenche to index 0, "(nenhum)".
struct Plano {
    const char* inicial;
    const char* aporte;
    QDate inicio;
    QDate fim;
    const char* cdi;
    const char* selic;
    const char* tr;
    const char* ipca;
    std::vector<Produto> produtos;
};

// Plan 1 of the fixture: R$ 10.000,00 once, 15/01/2024 to 15/01/2025, CDB at
// 110 % of the CDI, LCI at 92 %, poupança and a fixed 12,5 % a year.
const Plano kPlano1{"10000", "0",    QDate(2024, 1, 15), QDate(2025, 1, 15), "10,65", "10,75", "0,08", "4,5",
                    {{2, "110", "0"}, {3, "92", "0"}, {1, "", ""}, {4, "12,5", "0"}}};

// The summary column of each product of plan 1 (rows in the table's order).
const QStringList kResumo1[] = {
    {"R$ 10.000,00", "R$ 11.182,46", "R$ 0,00", "R$ 206,93", "R$ 10.975,53", "R$ 975,53", "9,727%", "5,002%",
     "91,613%"},
    {"R$ 10.000,00", "R$ 10.979,85", "R$ 0,00", "R$ 0,00", "R$ 10.979,85", "R$ 979,85", "9,770%", "5,044%",
     "92,000%"},
    {"R$ 10.000,00", "R$ 10.719,15", "R$ 0,00", "R$ 0,00", "R$ 10.719,15", "R$ 719,15", "7,171%", "2,556%",
     "68,346%"},
    {"R$ 10.000,00", "R$ 11.255,26", "R$ 0,00", "R$ 219,67", "R$ 11.035,59", "R$ 1.035,59", "10,326%", "5,575%",
     "96,985%"},
};

// Opens the "Quanto rende" panel and types plans into it by keyboard only, so each test goes
// through the same input path as a user.
class Rende : public TelasTest {
protected:
    // Opens a window only when none is open yet, then clicks the menu entry. After a test calls
    // abre() again, this reuses that new window.
    app::PainelRende& abreRende()
    {
        if (!tela)
            abre();
        clica(tela->lbRende);
        return ren();
    }
    // The plan typed: edits and dates by the keyboard, products chosen in
    // their combo boxes with the arrow keys.
    void preenche(const Plano& plano)
    {
        app::PainelRende& p = ren();
        digita(p.edInicial_Rende, QString::fromUtf8(plano.inicial));
        digita(p.edAporte_Rende, QString::fromUtf8(plano.aporte));
        data(p.edInicio_Rende, plano.inicio);
        data(p.edFim_Rende, plano.fim);
        digita(p.edCDI_Rende, QString::fromUtf8(plano.cdi));
        digita(p.edSelic_Rende, QString::fromUtf8(plano.selic));
        digita(p.edTR_Rende, QString::fromUtf8(plano.tr));
        digita(p.edIPCA_Rende, QString::fromUtf8(plano.ipca));
        // Walks every slot, not only the plan's products, so a repeated fill also resets slots an
        // earlier case changed; a missing product becomes Produto{0, "", ""}.
        for (int i = 0; i < calc::kProdutos_Rende; ++i) {
            const Produto pr = i < static_cast<int>(plano.produtos.size()) ? plano.produtos[i] : Produto{0, "", ""};
            QComboBox* cb = p.cbProduto_Rende[i];
            cb->setFocus();
            // Home first makes the count of Down presses independent of the previous choice: tipo
            // 4 is four presses from index 0. The assertion stops preenche if the keys did not
            // land there.
            QTest::keyClick(cb, Qt::Key_Home);
            for (int k = 0; k < pr.tipo; ++k)
                QTest::keyClick(cb, Qt::Key_Down);
            ASSERT_EQ(cb->currentIndex(), pr.tipo);
            // The rate and custody edits are disabled for "(nenhum)" and poupança, so only the
            // plan's investments get them typed.
            if (p.edTaxa_Rende[i]->isEnabled()) {
                digita(p.edTaxa_Rende[i], QString::fromUtf8(pr.taxa));
                digita(p.edCustodia_Rende[i], QString::fromUtf8(pr.custodia));
            }
        }
    }
    // Selects the year, month and day sections in that order and types each over with zero-padded
    // digits from the date. The assertion fails the fill if the edit ended on any other date.
    static void data(QDateEdit* ed, const QDate& d)
    {
        // Each part chosen and typed over.
        ed->setFocus(Qt::TabFocusReason);
        const std::pair<QDateTimeEdit::Section, const char*> partes[] = {
            {QDateTimeEdit::YearSection, "yyyy"}, {QDateTimeEdit::MonthSection, "MM"}, {QDateTimeEdit::DaySection, "dd"}};
        for (const auto& [parte, formato] : partes) {
            ed->setSelectedSection(parte);
            QTest::keyClicks(ed, d.toString(QString::fromLatin1(formato)));
        }
        ASSERT_EQ(ed->date(), d);
    }
    // Reads column j of the summary top to bottom, with an empty string for a row without an item,
    // so a missing cell shows as a mismatch against kResumo1 and is never skipped.
    QStringList coluna(int j) const
    {
        QStringList v;
        const QTableWidget* t = tela->Lay_Rende->tbResumo_Rende;
        for (int r = 0; r < t->rowCount(); ++r)
            v << (t->item(r, j) ? t->item(r, j)->text() : QString());
        return v;
    }
};

} // namespace

TEST_F(Rende, EntradaDoMenu)
{
    // Set before abre() so the window is built with this setting.
    calc::Ocultar = false;
    abre();
    // The entry sits between the investment entry and the settings entry, compared by vertical
    // position.
    EXPECT_GT(tela->mnRende->y(), tela->mnInvestimento->y());
    EXPECT_LT(tela->mnRende->y(), tela->mnDefinicoes->y());
    EXPECT_EQ(tela->lbRende->text(), QStringLiteral("Quanto rende\r\nde verdade?"));
    EXPECT_EQ(tela->imRende->pictureName(), QStringLiteral("Rende"));
    clica(tela->lbRende);
    EXPECT_TRUE(ren().isVisible());
    EXPECT_TRUE(tela->btSalvar->isVisible());
    EXPECT_FALSE(tela->btAnalise->isVisible());
    // Defaults: the start is today and the term is 12 months.
    EXPECT_EQ(ren().edInicio_Rende->date(), QDate::currentDate());
    EXPECT_EQ(ren().edMeses_Rende->text(), QStringLiteral("12"));
    EXPECT_EQ(ren().cbProduto_Rende[0]->itemText(0), QStringLiteral("(nenhum)"));
}

TEST_F(Rende, PlanoDoFixtureNoResumoNaFraseENosMeses)
{
    app::PainelRende& p = abreRende();
    preenche(kPlano1);
    // The term follows the dates: 15/01/2024 to 15/01/2025 is 12 months.
    EXPECT_EQ(p.edMeses_Rende->text(), QStringLiteral("12"));
    // Return in an edit calculates without the button. On failure the warnings shown are printed.
    QTest::keyClick(p.edCDI_Rende, Qt::Key_Return);
    ASSERT_TRUE(p.Tem_Resultados()) << dialogos.texts("warning").join('|').toStdString();
    const QTableWidget* t = p.tbResumo_Rende;
    // One column per product of plan 1, in the plan's order.
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->verticalHeaderItem(0)->text(), QStringLiteral("Total depositado"));
    EXPECT_EQ(t->verticalHeaderItem(8)->text(), QStringLiteral("Equivale a (% do CDI)"));
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("CDB/RDB/LC a 110,000% do CDI"));
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("Poupança"));
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(coluna(j), kResumo1[j]);
    }
    // The fixed rate leaves most: R$ 11.035,59 − R$ 10.979,85.
    EXPECT_TRUE(p.lRes_Frase_Rende->isVisible());
    EXPECT_TRUE(p.lRes_Frase_Rende->text().contains(QStringLiteral("Prefixado a 12,500% ao ano")));
    EXPECT_TRUE(p.lRes_Frase_Rende->text().contains(QStringLiteral("R$ 55,74")));

    // The months of the CDB: 11 monthly dates and the redemption.
    const QAbstractItemModel* m = p.tbMeses_Rende->model();
    const auto mes = [&](int linha, int coluna) { return m->index(linha, coluna).data().toString(); };
    ASSERT_EQ(m->rowCount(), 12);
    const QStringList primeiro{mes(0, 0), mes(0, 1), mes(0, 2), mes(0, 3), mes(0, 4)};
    // First month of the CDB: gross 10.093,20 less tax 20,96 gives net 10.072,24.
    EXPECT_EQ(primeiro, (QStringList{"15/02/2024", "10.000,00", "10.093,20", "20,96", "10.072,24"}));
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Líquido\n(R$)"));
    EXPECT_EQ(mes(11, 0), QStringLiteral("15/01/2025"));
    // The redemption row matches the CDB's net in the summary, kResumo1[0][4].
    EXPECT_EQ(mes(11, 4), QStringLiteral("10.975,53"));
    // Another product's months on choosing it.
    p.cbMeses_Rende->setCurrentIndex(3);
    // Index 3 is the fixed rate; its net matches kResumo1[3][4].
    EXPECT_EQ(mes(11, 4), QStringLiteral("11.035,59"));

    // The chart: a line per product through its net amounts.
    ASSERT_EQ(p.grGrafico_Rende->grafico().series.size(), 4u);
    EXPECT_EQ(p.grGrafico_Rende->grafico().series[3].name, QStringLiteral("Prefixado a 12,500% ao ano"));
    // The chart's data keeps the net at the redemption (row 11, column 4) as a number, not as
    // formatted text.
    const sheet::Value liquido = p.grGrafico_Rende->dados().sheet(0).value(11, 4);
    ASSERT_TRUE(sheet::isNumber(liquido));
    EXPECT_DOUBLE_EQ(std::get<double>(liquido), 11035.59);

    // Any change withdraws the results.
    digita(p.edAporte_Rende, "1");
    // Typing into any input hides the table and the sentence as well as clearing the result flag.
    EXPECT_FALSE(p.Tem_Resultados());
    EXPECT_FALSE(t->isVisible());
    EXPECT_FALSE(p.lRes_Frase_Rende->isVisible());
}

TEST_F(Rende, PrazoEDataAndamJuntos)
{
    app::PainelRende& p = abreRende();
    data(p.edInicio_Rende, QDate(2024, 1, 31));
    digita(p.edMeses_Rende, "1");
    // 31/01/2024 plus one month falls on the last day of February, 29 in the leap year 2024.
    EXPECT_EQ(p.edFim_Rende->date(), QDate(2024, 2, 29));
    digita(p.edMeses_Rende, "480");
    // 480 months is 40 years: 31/01/2064.
    EXPECT_EQ(p.edFim_Rende->date(), QDate(2064, 1, 31));
    data(p.edFim_Rende, QDate(2025, 3, 30));
    // From 31/01/2024, 13 months reaches 28/02/2025 and 14 would reach 31/03/2025, past
    // 30/03/2025, so the term counts 13 whole months.
    EXPECT_EQ(p.edMeses_Rende->text(), QStringLiteral("13"));
    // The months stay when the start moves.
    data(p.edInicio_Rende, QDate(2024, 3, 10));
    // The 13 months are added to the new start: 10/03/2024 gives 10/04/2025.
    EXPECT_EQ(p.edFim_Rende->date(), QDate(2025, 4, 10));
}

TEST_F(Rende, RecusasLevamOFocoAoCampo)
{
    // Each case breaks one input of an otherwise valid plan (muda) and names the widget that must
    // hold focus after the refusal (foco).
    struct Caso {
        std::function<void(app::PainelRende&)> muda;
        std::function<QWidget*(app::PainelRende&)> foco;
    } const casos[] = {
        {[](app::PainelRende& p) { digita(p.edInicial_Rende, "0"); }, [](app::PainelRende& p) -> QWidget* {
             return p.edInicial_Rende;
         }},
        {[](app::PainelRende& p) { digita(p.edCDI_Rende, "101"); },
         [](app::PainelRende& p) -> QWidget* { return p.edCDI_Rende; }},
        {[](app::PainelRende& p) { digita(p.edTR_Rende, "11"); },
         [](app::PainelRende& p) -> QWidget* { return p.edTR_Rende; }},
        {[](app::PainelRende& p) { digita(p.edTaxa_Rende[1], "0"); },
         [](app::PainelRende& p) -> QWidget* { return p.edTaxa_Rende[1]; }},
        {[](app::PainelRende& p) { digita(p.edCustodia_Rende[0], "11"); },
         [](app::PainelRende& p) -> QWidget* { return p.edCustodia_Rende[0]; }},
        {[](app::PainelRende& p) {
             for (QComboBox* cb : p.cbProduto_Rende)
                 cb->setCurrentIndex(0);
         },
         [](app::PainelRende& p) -> QWidget* { return p.cbProduto_Rende[0]; }},
    };
    app::PainelRende& p = abreRende();
    for (std::size_t k = 0; k < std::size(casos); ++k) {
        SCOPED_TRACE(k);
        // Refilled before every case, so each case starts from the valid plan 1 with only its own
        // change.
        preenche(kPlano1);
        // Case 0 leaves both the initial amount and the monthly deposit at zero.
        if (k == 0)
            digita(p.edAporte_Rende, "0");
        casos[k].muda(p);
        // Cleared after the fill so that exactly the one warning from the analysis is counted.
        dialogos.reset();
        // Focus is put elsewhere first, so the check below proves the refusal moved focus onto the
        // field.
        p.edMeses_Rende->setFocus();
        clica(tela->btAnalisar);
        EXPECT_EQ(dialogos.texts("warning").size(), 1);
        EXPECT_FALSE(p.Tem_Resultados());
        // With every slot set to "(nenhum)", focus goes to the first product combo.
        EXPECT_EQ(QApplication::focusWidget(), casos[k].foco(p));
    }
}

TEST_F(Rende, PoupancaSemTaxaNemCustodia)
{
    app::PainelRende& p = abreRende();
    // A slot starts at "(nenhum)" with its rate disabled; poupança (index 1) keeps both edits
    // disabled, and CDB (index 2) enables both.
    EXPECT_FALSE(p.edTaxa_Rende[0]->isEnabled());
    p.cbProduto_Rende[0]->setCurrentIndex(1);
    EXPECT_FALSE(p.edTaxa_Rende[0]->isEnabled());
    EXPECT_FALSE(p.edCustodia_Rende[0]->isEnabled());
    p.cbProduto_Rende[0]->setCurrentIndex(2);
    EXPECT_TRUE(p.edTaxa_Rende[0]->isEnabled());
    EXPECT_TRUE(p.edCustodia_Rende[0]->isEnabled());
}

TEST_F(Rende, DefinicoesEmDolarEmTodosOsRotulos)
{
    // Set before the panel opens, so the currency labels are built with it.
    calc::Moeda = QStringLiteral("US$");
    app::PainelRende& p = abreRende();
    EXPECT_EQ(p.lbMoedaInicial_Rende->text(), QStringLiteral("US$"));
    EXPECT_EQ(p.lbMoedaAporte_Rende->text(), QStringLiteral("US$"));
    preenche(kPlano1);
    clica(tela->btAnalisar);
    ASSERT_TRUE(p.Tem_Resultados());
    // Row 4 of the first column, the CDB's net, carries the chosen prefix.
    EXPECT_EQ(coluna(0)[4], QStringLiteral("US$ 10.975,53"));
    EXPECT_EQ(p.tbMeses_Rende->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Depositado\n(US$)"));
    EXPECT_TRUE(p.lRes_Frase_Rende->text().contains(QStringLiteral("US$ 55,74")));
    // No real sign is left anywhere in the sentence.
    EXPECT_FALSE(p.lRes_Frase_Rende->text().contains(QStringLiteral("R$")));
}

// Every product's name shows whole in its combo box ("CDB/RDB/LC (% do
// CDI)" is the longest), and the row still holds the rate and the custody
// fee.
TEST_F(Rende, ProdutosInteirosNasCaixas)
{
    app::PainelRende& p = abreRende();
    for (int i = 0; i < calc::kProdutos_Rende; ++i) {
        QComboBox* cb = p.cbProduto_Rende[i];
        // Index 2 is the CDB entry. A size hint no wider than the box means its text is not
        // clipped.
        cb->setCurrentIndex(2);
        EXPECT_LE(cb->sizeHint().width(), cb->width()) << i;
        const QWidget* linha = cb->parentWidget();
        // The combo ends before the rate edit begins.
        EXPECT_LE(cb->geometry().right(), p.edTaxa_Rende[i]->geometry().left()) << i;
        // The custody edit's right edge, mapped into the row's coordinates, stays inside the row.
        EXPECT_LE(p.edCustodia_Rende[i]->mapTo(linha, QPoint(p.edCustodia_Rende[i]->width(), 0)).x(), linha->width())
            << i;
    }
}

TEST_F(Rende, TecladoPercorreAsEntradasNaOrdem)
{
    app::PainelRende& p = abreRende();
    // A CDB in slot 0 enables its rate and custody edits; disabled widgets would be left out of
    // the Tab chain.
    p.cbProduto_Rende[0]->setCurrentIndex(2);
    const QList<QWidget*> ordem{p.edInicial_Rende, p.edAporte_Rende,     p.edInicio_Rende,      p.edFim_Rende,
                                p.edMeses_Rende,   p.edCDI_Rende,        p.edSelic_Rende,       p.edTR_Rende,
                                p.edIPCA_Rende,    p.cbProduto_Rende[0], p.edTaxa_Rende[0],     p.edCustodia_Rende[0],
                                p.cbProduto_Rende[1]};
    p.edInicial_Rende->setFocus();
    for (int i = 1; i < ordem.size(); ++i) {
        // Tab walks a date's day, month and year before leaving it.
        QWidget* antes = QApplication::focusWidget();
        // Up to three presses per step, stopping as soon as focus leaves the widget, so a date
        // edit may use its sections before moving on.
        for (int k = 0; k < 3 && QApplication::focusWidget() == antes; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ordem[i]) << i;
    }
    // Only the keyboard: typed, chosen and calculated with Enter.
    preenche(kPlano1);
    // Return goes to whichever widget preenche left focused and still calculates.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(p.Tem_Resultados());
}

TEST_F(Rende, IndicesLembradosEntreExecucoes)
{
    app::PainelRende& p = abreRende();
    preenche(kPlano1);
    clica(tela->btAnalisar);
    ASSERT_TRUE(p.Tem_Resultados());
    // The indices are written to this file in the data folder when a calculation succeeds.
    QFile f(arquivo_dados(QStringLiteral("QUANTIVO_IDX.CFG")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A point, whatever the locale.
    EXPECT_EQ(f.readAll(), QByteArray("CDI=10.65\r\nSELIC=10.75\r\nTR=0.08\r\nIPCA=4.5\r\n"));
    f.close();

    // A fresh window reads the file back; the edits show three decimals with a comma, so 10.65
    // becomes 10,650.
    abre();
    app::PainelRende& q = abreRende();
    EXPECT_EQ(q.edCDI_Rende->text(), QStringLiteral("10,650"));
    EXPECT_EQ(q.edSelic_Rende->text(), QStringLiteral("10,750"));
    EXPECT_EQ(q.edTR_Rende->text(), QStringLiteral("0,080"));
    EXPECT_EQ(q.edIPCA_Rende->text(), QStringLiteral("4,500"));
}

TEST_F(Rende, SalvaERecupera)
{
    app::PainelRende& p = abreRende();
    // Differs from plan 1 in the deposit and the CDB's custody fee, so the restored values show
    // they came from the saved file.
    Plano plano = kPlano1;
    plano.aporte = "250,50";
    plano.produtos[0].custodia = "0,2";
    preenche(plano);
    clica(tela->btAnalisar);
    ASSERT_TRUE(p.Tem_Resultados());
    const QStringList antes = coluna(0);
    salva(QStringLiteral("Reserva"), {});
    // The file name is the given name followed by _REN.DAT.
    EXPECT_TRUE(QFile::exists(arquivo_dados(QStringLiteral("Reserva_REN.DAT"))));

    abre();
    app::PainelRende& q = abreRende();
    recupera(QStringLiteral("Reserva"));
    EXPECT_TRUE(q.isVisible());
    EXPECT_EQ(q.edAporte_Rende->text(), QStringLiteral("250,50"));
    EXPECT_EQ(q.edInicio_Rende->date(), kPlano1.inicio);
    EXPECT_EQ(q.edFim_Rende->date(), kPlano1.fim);
    EXPECT_EQ(q.edMeses_Rende->text(), QStringLiteral("12"));
    // Slot 2 is restored as poupança, index 1.
    EXPECT_EQ(q.cbProduto_Rende[2]->currentIndex(), 1);
    EXPECT_EQ(q.edCustodia_Rende[0]->text(), QStringLiteral("0,200"));
    // Recovering refills the inputs but not the results. A new calculation must give the same CDB
    // column as before saving.
    EXPECT_FALSE(q.Tem_Resultados());
    clica(tela->btAnalisar);
    ASSERT_TRUE(q.Tem_Resultados());
    EXPECT_EQ(coluna(0), antes);
}

TEST_F(Rende, CsvDosMesesEBotoesQueSeguemOsResultados)
{
    // A temporary documents folder, so the export lands in a place the test owns.
    QTemporaryDir documentos;
    app::OpcoesTela o;
    o.pasta_documentos = documentos.path();
    abre(o);
    app::PainelRende& p = abreRende();
    auto* csv = tela->findChild<widgets::ImageButton*>(QStringLiteral("btCSV_Rende"));
    ASSERT_TRUE(csv);
    EXPECT_TRUE(csv->isVisible());
    EXPECT_FALSE(csv->isEnabled()); // nothing to export yet
    preenche(kPlano1);
    clica(tela->btAnalisar);
    ASSERT_TRUE(p.Tem_Resultados());
    EXPECT_TRUE(csv->isEnabled());

    const QString arquivo = QDir(documentos.path()).filePath(QStringLiteral("Quanto_rende.csv"));
    // The dialog stub answers the save request with this path.
    dialogos.saveAnswer = arquivo;
    dialogos.reset();
    clica(csv);
    ASSERT_EQ(dialogos.saveRequests.size(), 1u);
    EXPECT_EQ(dialogos.saveRequests[0].proposedName, QStringLiteral("Quanto_rende.csv"));
    // One information message confirms the export.
    EXPECT_EQ(dialogos.texts("information").size(), 1);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    // The file begins with the UTF-8 byte order mark, then the header, separated by semicolons.
    EXPECT_TRUE(texto.startsWith("\xEF\xBB\xBFN\xC2\xBA;Data;Depositado;Bruto - CDB/RDB/LC a 110,000% do CDI;"));
    // The CDB, the LCI, the poupança and the fixed rate on the redemption.
    EXPECT_TRUE(texto.endsWith("12;15/01/2025;10000,00;11182,46;0,00;206,93;10975,53;10979,85;0,00;0,00;10979,85;"
                               "10719,15;0,00;0,00;10719,15;11255,26;0,00;219,67;11035,59\r\n"));

    // Results withdrawn: nothing to export, and no report.
    digita(p.edInicial_Rende, "1");
    EXPECT_FALSE(csv->isEnabled());
    EXPECT_FALSE(tela->btAnalise->isVisible());
    clica(tela->btBack);
    // Leaving the panel hides the CSV button as well.
    EXPECT_FALSE(csv->isVisible());
}

// The report: the button shows with a result and opens the preview of the
// savings report; PDF and XLSX go through the window's one export path
// under the screen's own name, and hold plan 1's figures.
TEST_F(Rende, RelatorioNaPreviaEmPdfEXlsx)
{
    QTemporaryDir pasta;
    app::PainelRende& p = abreRende();
    // The report button is hidden until a result exists.
    EXPECT_FALSE(tela->btAnalise->isVisible());
    preenche(kPlano1);
    clica(tela->btAnalisar);
    ASSERT_TRUE(p.Tem_Resultados());
    ASSERT_TRUE(tela->btAnalise->isVisible());
    EXPECT_TRUE(tela->btAnalise->isEnabled());
    clica(tela->btAnalise);
    EXPECT_TRUE(tela->Lay_Analise->isVisible());
    // The report preview takes the panel's place.
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(tela->ly_Botoes_Analise->isVisible());
    const sheet::Worksheet& ws = tela->Workbook_Relatorio().sheet(0);
    // Cell (1, 1) of the report's first sheet holds the screen's title.
    EXPECT_EQ(std::get<QString>(ws.find(1, 1)->value), QStringLiteral("Quanto rende de verdade?"));

    // The export dialogs propose the screen's own name (here cancelled).
    dialogos.saveAnswer.clear();
    dialogos.reset();
    clica(tela->btPDF);
    clica(tela->btXLS);
    ASSERT_EQ(dialogos.saveRequests.size(), 2u);
    EXPECT_EQ(dialogos.saveRequests[0].proposedName, QStringLiteral("Quanto_rende.PDF"));
    // The extensions are written exactly as ".PDF" and ".XLSx".
    EXPECT_EQ(dialogos.saveRequests[1].proposedName, QStringLiteral("Quanto_rende.XLSx"));

    // The spreadsheet: the fixed rate's net amount on the redemption (row
    // 61, column O), the CDB's tax in the first month (row 50, column E).
    const QString xlsx = QDir(pasta.path()).filePath(QStringLiteral("rende"));
    dialogos.reset();
    // The answer has no extension; the export adds ".XLSx", as the file opened below shows.
    dialogos.saveAnswer = xlsx;
    clica(tela->btXLS);
    EXPECT_EQ(dialogos.texts("information").size(), 1);
    {
        QFile f(xlsx + QStringLiteral(".XLSx"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        sheet::Workbook lido;
        QString erro;
        ASSERT_TRUE(sheet::readXlsx(f.readAll(), lido, &erro)) << erro.toStdString();
        // Zero-based: row 61, column O is (60, 14).
        EXPECT_EQ(lido.sheet(0).value(60, 14), sheet::Value(11035.59));
        // The same 20,96 as the CDB's first-month tax in the months table.
        EXPECT_EQ(lido.sheet(0).value(49, 4), sheet::Value(20.96));
        EXPECT_EQ(lido.sheet(0).value(47, 2), sheet::Value(QStringLiteral("Depositado (R$)")));
    }

    // The PDF part runs only when the PDF text tools are available.
    if (testing_support::ferramentasPdf()) {
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("rende"));
        dialogos.reset();
        dialogos.saveAnswer = pdf;
        clica(tela->btPDF);
        EXPECT_EQ(dialogos.texts("information").size(), 1);
        const QString texto = testing_support::pdfTexto(pdf + QStringLiteral(".PDF"));
        EXPECT_TRUE(texto.contains(QStringLiteral("Quanto rende de verdade?")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Equivale a (% do CDI)")));
        EXPECT_TRUE(texto.contains(QStringLiteral("R$ 11.035,59")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Pág. nº 1 de")));
    }

    clica(tela->btBack);
    EXPECT_TRUE(p.isVisible());
    // Going back from the report keeps the results, so the report button stays.
    EXPECT_TRUE(tela->btAnalise->isVisible());
    // Results withdrawn: no report.
    digita(p.edAporte_Rende, "1");
    EXPECT_FALSE(tela->btAnalise->isVisible());
}
