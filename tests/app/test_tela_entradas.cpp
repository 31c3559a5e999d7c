// The calculators' inputs: marks and their edits, the count of marks, the
// rate units, clearing, and the known-value code.
#include "tela_fixture.h"

#include "calc/pedido.h"

using namespace testes;

// The code adds a weight per known value, FV 1, PMT 2, i 4, n 8 and PV 16; PV, PMT and FV known
// gives 16 + 2 + 1 = 19.
TEST(CodigoConhecido, SumOfTheKnownValuesWeights)
{
    struct Caso {
        bool pv, n, i, pmt, fv;
        int codigo;
    };
    // Every combination with at least three values known, plus none at all, which gives 0.
    const Caso casos[] = {
        {false, false, true, true, true, 7},    {false, true, false, true, true, 11},
        {false, true, true, false, true, 13},   {false, true, true, true, false, 14},
        {false, true, true, true, true, 15},    {true, false, false, true, true, 19},
        {true, false, true, false, true, 21},   {true, false, true, true, false, 22},
        {true, false, true, true, true, 23},    {true, true, false, false, true, 25},
        {true, true, false, true, false, 26},   {true, true, false, true, true, 27},
        {true, true, true, false, false, 28},   {true, true, true, false, true, 29},
        {true, true, true, true, false, 30},    {true, true, true, true, true, 31},
        {false, false, false, false, false, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(calc::Calcula_Codigo(c.pv, c.n, c.i, c.pmt, c.fv), c.codigo);
        // Positions 1 FV, 2 PMT, 3 i, 4 n, 5 PV read the same marks back.
        const bool marcas[] = {c.fv, c.pmt, c.i, c.n, c.pv};
        // Conhece_Valor reads position p as the bit of weight 2^(p−1), so position 5 of 19 is PV
        // and position 3 is i (19 has no 4).
        for (int posicao = 1; posicao <= 5; ++posicao)
            EXPECT_EQ(calc::Conhece_Valor(c.codigo, posicao), marcas[posicao - 1]) << c.codigo << " " << posicao;
    }
    // Positions outside 1 to 5 read false, even with all five values known.
    EXPECT_FALSE(calc::Conhece_Valor(31, 0));
    EXPECT_FALSE(calc::Conhece_Valor(31, 6));
}

// Selecionou_3 counts only the checked marks of the calculator on screen, and a mark set on a
// hidden calculator waits there until that calculator shows.
TEST_F(TelaTest, CountOfMarksFollowsTheCalculatorInView)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    EXPECT_EQ(t.Selecionou_3(), 0);
    marca(t.ckPresente, true);
    marca(t.ckJuros, true);
    EXPECT_EQ(t.Selecionou_3(), 2);
    marca(t.ckFuturo_Inv, true); // not in view: not counted
    EXPECT_EQ(t.Selecionou_3(), 2);

    clica(t.btBack);
    clica(t.lbSAC);
    // SAC reports 3 with nothing marked, since it has no marks to set.
    EXPECT_EQ(t.Selecionou_3(), 3);

    clica(t.btBack);
    clica(t.lbInvestimento);
    // The 1 is ckFuturo_Inv, marked while the financing was in view.
    EXPECT_EQ(t.Selecionou_3(), 1);
    marca(t.ckPresente_Inv, true);
    marca(t.ckQtde_Inv, true);
    EXPECT_EQ(t.Selecionou_3(), 3);

    // With the saved investment calculations listed, the investment's marks
    // still count, and the financing's do not.
    t.Mostra_Tela_Recuperar();
    ASSERT_TRUE(t.Lay_Investimento->isHidden());
    // Tag 3 ties the listing to the investment, which is why its marks still count here.
    EXPECT_EQ(app::TpTela::Tag(t.Lay_Recuperar), 3);
    EXPECT_EQ(t.Selecionou_3(), 3);

    clica(t.btBack);
    clica(t.btBack);
    // The first Back leaves the listing and the second leaves the investment for the menu.
    EXPECT_EQ(t.Selecionou_3(), 0); // the menu alone
}

// Unmarking hides the edit and its label without clearing it, so marking again brings back 1234,5
// read as 1234.5.
TEST_F(TelaTest, MarkShowsItsEditAndCompanionAndKeepsTheValue)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    marca(t.ckPresente, true);
    EXPECT_TRUE(t.edPresente->isVisible());
    EXPECT_TRUE(t.lbPresente->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), t.edPresente);
    digita(t.edPresente, QStringLiteral("1234,5"));

    marca(t.ckPresente, false);
    EXPECT_FALSE(t.edPresente->isVisible());
    EXPECT_FALSE(t.lbPresente->isVisible());
    marca(t.ckPresente, true);
    EXPECT_DOUBLE_EQ(t.edPresente->floatValue(), 1234.5);

    marca(t.ckJuros, true);
    EXPECT_TRUE(t.lyJuros_Price->isVisible());
    marca(t.ckQtde, true);
    EXPECT_EQ(QApplication::focusWidget(), t.edQtde);

    clica(t.btBack);
    clica(t.lbInvestimento);
    marca(t.ckQtde_Inv, true);
    // The count of periods brings its own label with it.
    EXPECT_TRUE(t.lbResgate_Periodo->isVisible());
    marca(t.ckJuros_Inv, true);
    EXPECT_TRUE(t.lyJuros_Inv->isVisible());
    marca(t.ckJuros_Inv, false);
    EXPECT_FALSE(t.lyJuros_Inv->isVisible());
    EXPECT_FALSE(t.edJuros_Inv->isVisible());
}

// With no focus, clicking a mark leaves the focus free to go to its edit, as the previous test
// shows.
TEST_F(TelaTest, MarksNeverTakeTheFocus)
{
    app::TpTela& t = abre();
    for (QCheckBox* ck : {t.ckPresente, t.ckQtde, t.ckJuros, t.ckParcela, t.ckFuturo, t.ckPresente_Inv, t.ckQtde_Inv,
                          t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv})
        EXPECT_EQ(ck->focusPolicy(), Qt::NoFocus);
}

TEST_F(TelaTest, EnteringAnEditSelectsItsText)
{
    app::TpTela& t = abre();
    clica(t.lbSAC);
    t.edPresente_SAC->setFloatValue(2500);
    t.edQtde_SAC->setFocus();
    // The selection is dropped before entering again, so that the full selection checked next
    // comes from entering the edit.
    t.edPresente_SAC->deselect();
    t.edPresente_SAC->setFocus();
    EXPECT_EQ(t.edPresente_SAC->selectedText(), t.edPresente_SAC->text());
    // The key replaces the selected 2500 whole, leaving 7.
    QTest::keyClicks(t.edPresente_SAC, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(t.edPresente_SAC->floatValue(), 7.0);
}

// Only the edits of the calculator in view return to zero; marks, the rate unit and the other
// calculators' values stay.
TEST_F(TelaTest, ClearingZeroesOnlyTheCalculatorInView)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    marca(t.ckPresente, true);
    marca(t.ckQtde, true);
    digita(t.edPresente, QStringLiteral("500"));
    digita(t.edQtde, QStringLiteral("12"));
    t.Ano_Price->click();
    t.edPresente_Inv->setFloatValue(77);

    clica(t.btLimpar);
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("0,00"));
    EXPECT_EQ(t.edQtde->text(), QStringLiteral("0"));
    EXPECT_TRUE(t.ckPresente->isChecked()); // marks and rate unit stay
    EXPECT_TRUE(t.Ano_Price->isChecked());
    EXPECT_DOUBLE_EQ(t.edPresente_Inv->floatValue(), 77.0);

    digita(t.edQtde, QStringLiteral("7"));
    // A tap on the clear label anywhere inside it does what the button does.
    t.lbLimparTap(QPointF(3, 4));
    EXPECT_EQ(t.edQtde->text(), QStringLiteral("0"));
}
