// Amounts typed and pasted the Brazilian way into the edits of the three
// calculators, as a user does: each edit shows the number as read once left,
// on Enter and before a calculation, and the results are those of the
// numbers read. The expected results are computed by hand from the
// compound-interest formulas (see each test).
#include "tela_fixture.h"

#include <QClipboard>
#include <span>

using namespace testes;

namespace {

struct Linha {
    const char* texto;
    const char* lido; // what the edit shows once it has read the text; nullptr: refused
    bool so_colado;   // a row of pasted text only
};

// Money edits.
const Linha kValores[] = {
    {"45.000,00", "45.000,00", false},  {"45000", "45.000,00", false},
    {"1.000", "1.000,00", false},       {"1000.50", "1.000,50", false},
    {"1.5", "1,50", false},             {"1.234.567,89", "1.234.567,89", false},
    {"1,234,567.89", "1.234.567,89", false}, {"R$ 45.000,00", "45.000,00", true},
    {"12.34.5", nullptr, true},
};
// Rate edits.
const Linha kTaxas[] = {{"1.89", "1,890", false}, {"0,79", "0,790", false}};

class Digitacao : public TelaTest {
protected:
    // The calculator `tipo` on screen with every value marked, so that all
    // its edits show.
    app::TpTela& mostra(int tipo)
    {
        app::TpTela& t = *tela;
        clica(tipo == 1 ? t.lbPrice : tipo == 2 ? t.lbSAC : t.lbInvestimento);
        const std::vector<QCheckBox*> marcas[] = {
            {t.ckPresente, t.ckQtde, t.ckJuros, t.ckParcela, t.ckFuturo},
            {},
            {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv, t.ckFuturo_Inv},
        };
        for (QCheckBox* ck : marcas[tipo - 1])
            marca(ck, true);
        return t;
    }
    std::vector<widgets::MoneyEdit*> edits(int tipo, bool taxa) const
    {
        const app::TpTela& t = *tela;
        if (taxa)
            return {tipo == 1 ? t.edJuros : tipo == 2 ? t.edJuros_SAC : t.edJuros_Inv};
        if (tipo == 1)
            return {t.edPresente, t.edParcela, t.edFuturo};
        if (tipo == 2)
            return {t.edPresente_SAC};
        return {t.edPresente_Inv, t.edParcela_Inv, t.edFuturo_Inv};
    }
};

TEST_F(Digitacao, TheReadingTableTypedAndPastedInEveryCalculator)
{
    abre();
    for (int tipo : {1, 2, 3}) {
        app::TpTela& t = mostra(tipo);
        for (const bool taxa : {false, true}) {
            for (const Linha& l : taxa ? std::span<const Linha>(kTaxas) : std::span<const Linha>(kValores)) {
                for (widgets::MoneyEdit* ed : edits(tipo, taxa)) {
                    SCOPED_TRACE(ed->objectName().toStdString() + " " + l.texto);
                    const QString texto = QString::fromUtf8(l.texto);
                    if (!l.so_colado) {
                        digita(ed, texto);
                        // Money keeps the text as typed until it is read; in
                        // rates the point types the decimal comma.
                        EXPECT_EQ(ed->text(), taxa ? QString(texto).replace(u'.', u',') : texto);
                        QTest::keyClick(ed, Qt::Key_Tab);
                        EXPECT_FALSE(ed->hasFocus());
                        EXPECT_EQ(ed->text(), QString::fromUtf8(l.lido)) << "typed and left";
                    }

                    digita(ed, QStringLiteral("7"));
                    ed->selectAll();
                    QApplication::clipboard()->setText(texto);
                    QTest::keySequence(ed, QKeySequence::Paste);
                    if (l.lido) {
                        EXPECT_EQ(ed->text(), QString::fromUtf8(l.lido)) << "pasted";
                        EXPECT_TRUE(ed->notice().isEmpty());
                    } else {
                        EXPECT_EQ(ed->text(), QStringLiteral("7")) << "refused whole";
                        EXPECT_EQ(ed->notice(), QStringLiteral("O texto não pode ser lido como um número."));
                    }
                    QTest::keyClick(ed, Qt::Key_Tab);
                }
            }
        }
        EXPECT_TRUE(dialogos.shown.empty());
    }
}

// Typed and never left: the calculation reads the edits first, and they show
// what it read.
TEST_F(Digitacao, CalculatingReadsTheEditsAndShowsThemAsRead)
{
    app::TpTela& t = abre();

    // Financing, PV 45 000, 24 instalments at 1,89 % a month:
    // PMT = 45000 × 0,0189 / (1 − 1,0189^−24) = 2 349,6556.
    clica(t.lbPrice);
    for (QCheckBox* ck : {t.ckPresente, t.ckQtde, t.ckJuros})
        marca(ck, true);
    for (QCheckBox* ck : {t.ckParcela, t.ckFuturo})
        marca(ck, false);
    digita(t.edPresente, QStringLiteral("45.000,00"));
    digita(t.edQtde, QStringLiteral("24"));
    digita(t.edJuros, QStringLiteral("1.89"));
    clica(t.btAnalisar);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("45.000,00"));
    EXPECT_EQ(t.edJuros->text(), QStringLiteral("1,890"));
    EXPECT_EQ(mostrado(t.lRes_Parcela), QStringLiteral("R$ 2.349,66"));

    // SAC, PV 1 234 567,89 typed the English way, 100 instalments at 0,79 %:
    // amortisation 12 345,6789 and the month's interest cut to cents; first =
    // 12 345,6789 + 9 753,08 (1 234 567,89 × 0,0079 = 9 753,0863) = 22 098,7589;
    // last = 12 345,6789 + 97,53 (12 345,6789 × 0,0079 = 97,5309) = 12 443,2089.
    clica(t.lbSAC);
    digita(t.edPresente_SAC, QStringLiteral("1,234,567.89"));
    digita(t.edQtde_SAC, QStringLiteral("100"));
    digita(t.edJuros_SAC, QStringLiteral("0,79"));
    clica(t.btAnalisar);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_EQ(t.edPresente_SAC->text(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(t.edJuros_SAC->text(), QStringLiteral("0,790"));
    EXPECT_EQ(mostrado(t.lRes_Inicial_SAC), QStringLiteral("R$ 22.098,76"));
    EXPECT_EQ(mostrado(t.lRes_Final_SAC), QStringLiteral("R$ 12.443,21"));

    // Investment by Enter in the last edit: 1 000,50 now and 1 000 a month for
    // 12 months at 0,79 %: FV = 1000,5 × 1,0079^12 + 1000 × (1,0079^12 − 1) /
    // 0,0079 = 13 634,9564.
    clica(t.lbInvestimento);
    for (QCheckBox* ck : {t.ckPresente_Inv, t.ckQtde_Inv, t.ckJuros_Inv, t.ckParcela_Inv})
        marca(ck, true);
    marca(t.ckFuturo_Inv, false);
    digita(t.edPresente_Inv, QStringLiteral("1000.50"));
    digita(t.edQtde_Inv, QStringLiteral("12"));
    digita(t.edJuros_Inv, QStringLiteral("0.79"));
    digita(t.edParcela_Inv, QStringLiteral("1.000"));
    QTest::keyClick(t.edParcela_Inv, Qt::Key_Return);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_EQ(t.edPresente_Inv->text(), QStringLiteral("1.000,50"));
    EXPECT_EQ(t.edParcela_Inv->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(mostrado(t.lRes_Futuro_Inv), QStringLiteral("R$ 13.634,96"));
}

// A text on its way to a number but left unfinished is not calculated with:
// the edit keeps it and says why, and nothing is computed.
TEST_F(Digitacao, AnUnfinishedNumberStopsTheCalculation)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    preenche_financiamento(t);
    digita(t.edPresente, QStringLiteral("1.234.5"));
    clica(t.btAnalisar);
    EXPECT_TRUE(dialogos.shown.empty());
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("1.234.5"));
    EXPECT_TRUE(t.edPresente->hasFocus());
    EXPECT_EQ(t.edPresente->notice(), QStringLiteral("O texto não pode ser lido como um número."));
    EXPECT_EQ(mostrado(t.lRes_Parcela), QStringLiteral("<hidden>"));
    EXPECT_FALSE(t.btAnalise->isVisible());

    // The reason leaves with the screen.
    clica(t.lbSAC);
    EXPECT_TRUE(t.edPresente->notice().isEmpty());
    clica(t.lbPrice);

    // Finished, it calculates.
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("1.234.5"));
    t.edPresente->setFocus();
    t.edPresente->end(false);
    QTest::keyClicks(t.edPresente, QStringLiteral("67"));
    clica(t.btAnalisar);
    EXPECT_EQ(t.edPresente->text(), QStringLiteral("1.234.567,00"));
    EXPECT_NE(mostrado(t.lRes_Parcela), QStringLiteral("<hidden>"));
}

} // namespace
