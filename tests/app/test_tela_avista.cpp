// "À vista ou parcelado?" through the real window: its menu entry, typing a
// shop's offer and reading the results (values computed at 50 digits by
// tests/calc/fixtures/avista_referencia.py, formatted by hand), Enter, the
// refusals, clearing, the settings and the dark look.
#include "tela_fixture.h"

#include "app/painel_avista.h"
#include "app/retangulo.h"
#include "calc/definicoes.h"

#include <QButtonGroup>
#include <QScrollArea>

using namespace testes;

namespace {

// One shop offer as the user would type it: the strings are fed to the edits as UTF-8 text with a
// decimal comma, `entrada` is the state wanted for the entrada check box and `ao_ano` picks the
// year rate unit instead of the month one.
struct Oferta {
    const char* preco;
    const char* parcelas;
    const char* parcela;
    bool entrada;
    const char* rendimento;
    bool ao_ano;
};

// Sets every input in the panel's tab order and then picks the rate unit. Each of these changes
// takes away the results already shown, so calculate only after this returns.
void preenche(app::PainelAvista& p, const Oferta& o)
{
    digita(p.edPreco_Avista, QString::fromUtf8(o.preco));
    digita(p.edQtde_Avista, QString::fromUtf8(o.parcelas));
    digita(p.edParcela_Avista, QString::fromUtf8(o.parcela));
    marca(p.ckEntrada_Avista, o.entrada);
    digita(p.edRendimento_Avista, QString::fromUtf8(o.rendimento));
    clica(o.ao_ano ? p.Ano_Avista : p.Mes_Avista);
}

// Only the four value labels are returned. Their captions, the names ending in "p", are checked on
// their own after a calculation.
std::vector<QLabel*> resultados(const app::PainelAvista& p)
{
    return {p.lRes_Taxa_Avista, p.lRes_TaxaAno_Avista, p.lRes_ValorHoje_Avista, p.lRes_Veredito_Avista};
}

// `abreAvista` opens the window through the fixture and clicks the menu caption. It returns the
// panel held by the window, so the reference is only valid while that window is open.
class Avista : public TelaTest {
protected:
    app::PainelAvista& abreAvista()
    {
        app::TpTela& t = abre();
        clica(t.lbAvista);
        return *t.Lay_Avista;
    }
};

} // namespace

TEST_F(Avista, EntradaDoMenuEVolta)
{
    calc::Ocultar = false;
    app::TpTela& t = abre();
    // The menu order is checked by vertical position: the new entry must lie below the investment
    // entry and above the settings entry.
    const int posicao_investimento = t.mnInvestimento->y();
    // Right after the investment entry, with its caption on two lines.
    EXPECT_GT(t.mnAvista->y(), posicao_investimento);
    EXPECT_LT(t.mnAvista->y(), t.mnDefinicoes->y());
    EXPECT_EQ(t.lbAvista->text(), QStringLiteral("À vista ou\r\nparcelado?"));
    EXPECT_EQ(t.imAvista->pictureName(), QStringLiteral("Avista"));

    // Each of the three widgets that make up the entry must open the panel. The price calculator
    // is opened first on every pass, so the panel is reached from another calculator and not just
    // left showing.
    for (QWidget* parte : std::initializer_list<QWidget*>{t.lbAvista, t.imAvista, t.rtAvista}) {
        SCOPED_TRACE(parte->objectName().toStdString());
        clica(t.lbPrice);
        clica(parte);
        EXPECT_TRUE(t.Lay_Avista->isVisible());
        for (QWidget* p : {t.lay_Price, t.Lay_SAC, t.Lay_Investimento, t.Lay_Analise, t.Lay_Ajuda, t.Lay_Definicoes})
            EXPECT_FALSE(p->isVisible()) << p->objectName().toStdString();
        EXPECT_EQ(t.rtAvista->fill(), QColor(Qt::yellow));
        EXPECT_EQ(t.rtPrice->fill(), QColor(Qt::white));
        // Back, save, list, clear and calculate; no report.
        EXPECT_TRUE(t.btBack->isVisible());
        EXPECT_TRUE(t.btLimpar->isVisible());
        EXPECT_TRUE(t.btAnalisar->isVisible());
        EXPECT_TRUE(t.btSalvar->isVisible());
        EXPECT_TRUE(t.btLer->isVisible());
        EXPECT_FALSE(t.btAnalise->isVisible());
    }

    // Back returns to the menu and takes the highlight off the entry.
    clica(t.btBack);
    EXPECT_FALSE(t.Lay_Avista->isVisible());
    EXPECT_TRUE(t.Lay_Menu->isVisible());
    EXPECT_EQ(t.rtAvista->fill(), QColor(Qt::white));

    // A calculator opened afterwards has its save and list buttons too.
    clica(t.lbAvista);
    // Going from this panel straight to SAC must hide the panel and clear its highlight, while the
    // save and list buttons stay visible.
    clica(t.lbSAC);
    EXPECT_FALSE(t.Lay_Avista->isVisible());
    EXPECT_TRUE(t.btSalvar->isVisible());
    EXPECT_TRUE(t.btLer->isVisible());
    EXPECT_EQ(t.rtAvista->fill(), QColor(Qt::white));
}

TEST_F(Avista, OfertasDeLoja)
{
    // Worked first case: 900 in cash or 10 payments of 100 with nothing down. The rate i that
    // makes 100·(1−(1+i)^−10)/i equal 900 is 1,963% a month, and 1,01963^12−1 gives 26,273% a
    // year. At 1% a month the payments are worth 947,13 today, so paying cash saves 947,13−900 =
    // 47,13.
    struct Caso {
        Oferta oferta;
        const char* taxa;
        const char* taxa_anual;
        const char* valor_hoje;
        const char* veredito;
    } const casos[] = {
        {{"900", "10", "100", false, "1", false}, "1,963%", "26,273%", "R$ 947,13",
         "À vista é melhor: o parcelamento cobra 1,963% ao mês e o seu dinheiro rende 1,000% ao mês; pagando à vista "
         "você economiza R$ 47,13 em valores de hoje."},
        {{"900", "10", "100", true, "3", false}, "2,423%", "33,277%", "R$ 878,61",
         "Parcelado é melhor: o parcelamento cobra 2,423% ao mês e o seu dinheiro rende 3,000% ao mês; parcelando "
         "você economiza R$ 21,39 em valores de hoje."},
        // Cheaper than the cash price: no rate to show, the verdict stands.
        {{"1000", "12", "80", true, "0,5", false}, "—", "—", "R$ 934,16",
         "O parcelado não cobra juros: parcele e deixe o dinheiro rendendo."},
        {{"1000", "10", "100", false, "0,8", false}, "0,000%", "0,000%", "R$ 957,37",
         "O parcelado não cobra juros: parcele e deixe o dinheiro rendendo."},
        {{"1990,10", "2", "1000", true, "1", false}, "1,000%", "12,681%", "R$ 1.990,10",
         "Tanto faz: o parcelamento cobra 1,000% ao mês e o seu dinheiro rende 1,000% ao mês; em valores de hoje as "
         "parcelas valem o preço à vista."},
        {{"2999,90", "48", "89,99", false, "2", false}, "1,599%", "20,965%", "R$ 2.760,27",
         "Parcelado é melhor: o parcelamento cobra 1,599% ao mês e o seu dinheiro rende 2,000% ao mês; parcelando "
         "você economiza R$ 239,63 em valores de hoje."},
        {{"700", "10", "100", true, "2", false}, "8,981%", "180,664%", "R$ 916,22",
         "À vista é melhor: o parcelamento cobra 8,981% ao mês e o seu dinheiro rende 2,000% ao mês; pagando à vista "
         "você economiza R$ 216,22 em valores de hoje."},
        {{"1000", "3", "350", true, "0", false}, "5,086%", "81,362%", "R$ 1.050,00",
         "À vista é melhor: o parcelamento cobra 5,086% ao mês e o seu dinheiro rende 0,000% ao mês; pagando à vista "
         "você economiza R$ 50,00 em valores de hoje."},
        // 26,824 % a year is 1,99999 % a month.
        {{"850", "24", "44,90", false, "26,824", true}, "1,992%", "26,706%", "R$ 849,24",
         "Parcelado é melhor: o parcelamento cobra 1,992% ao mês e o seu dinheiro rende 2,000% ao mês; parcelando "
         "você economiza R$ 0,76 em valores de hoje."},
        {{"1100", "1", "1111", false, "1", false}, "1,000%", "12,683%", "R$ 1.100,00",
         "Tanto faz: o parcelamento cobra 1,000% ao mês e o seu dinheiro rende 1,000% ao mês; em valores de hoje as "
         "parcelas valem o preço à vista."},
    };
    app::PainelAvista& p = abreAvista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.oferta.preco << " / " << c.oferta.parcelas << " x " << c.oferta.parcela);
        preenche(p, c.oferta);
        for (QLabel* l : resultados(p))
            EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
        clica(tela->btAnalisar);
        EXPECT_EQ(mostrado(p.lRes_Taxa_Avista), QString::fromUtf8(c.taxa));
        EXPECT_EQ(mostrado(p.lRes_TaxaAno_Avista), QString::fromUtf8(c.taxa_anual));
        EXPECT_EQ(mostrado(p.lRes_ValorHoje_Avista), QString::fromUtf8(c.valor_hoje));
        EXPECT_EQ(mostrado(p.lRes_Veredito_Avista), QString::fromUtf8(c.veredito));
        // The captions of the rate, the annual rate and today's value must show together with
        // their values.
        for (QLabel* l : {p.lRes_Taxa_Avistap, p.lRes_TaxaAno_Avistap, p.lRes_ValorHoje_Avistap})
            EXPECT_TRUE(l->isVisible()) << l->objectName().toStdString();
    }
    // No case opens a dialog, not even the offers with no interest or with a zero return.
    EXPECT_TRUE(dialogos.shown.empty());
}

TEST_F(Avista, EnterCalculaEQualquerMudancaRetiraOsResultados)
{
    app::PainelAvista& p = abreAvista();
    preenche(p, {"900", "10", "100", false, "1", false});
    // Return in the last edit calculates just like the button.
    QTest::keyClick(p.edRendimento_Avista, Qt::Key_Return);
    EXPECT_EQ(mostrado(p.lRes_Taxa_Avista), QStringLiteral("1,963%"));

    const std::function<void()> mudancas[] = {
        [&] { digita(p.edPreco_Avista, QStringLiteral("901")); },
        [&] { digita(p.edQtde_Avista, QStringLiteral("9")); },
        [&] { digita(p.edParcela_Avista, QStringLiteral("99")); },
        [&] { clica(p.ckEntrada_Avista); },
        [&] { digita(p.edRendimento_Avista, QStringLiteral("2")); },
        [&] { clica(p.Ano_Avista); },
        [&] { clica(p.Mes_Avista); },
    };
    for (const auto& muda : mudancas) {
        // Here the keypad Enter is sent to the price edit, while the first calculation used Return
        // in another edit.
        QTest::keyClick(p.edPreco_Avista, Qt::Key_Enter);
        ASSERT_TRUE(p.lRes_Veredito_Avista->isVisible());
        muda();
        for (QLabel* l : resultados(p))
            EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    }
    EXPECT_TRUE(dialogos.shown.empty());

    // Enter in an edit left empty is refused once, like the button.
    digita(p.edPreco_Avista, QString());
    QTest::keyClick(p.edPreco_Avista, Qt::Key_Return);
    EXPECT_EQ(dialogos.texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Você precisa informar o preço à vista, um valor maior que zero.")});
    EXPECT_FALSE(p.lRes_Veredito_Avista->isVisible());
}

TEST_F(Avista, Recusas)
{
    struct Caso {
        Oferta oferta;
        const char* mensagem;
        widgets::MoneyEdit* app::PainelAvista::*foco;
    } const casos[] = {
        {{"0", "10", "100", false, "1", false}, "Você precisa informar o preço à vista, um valor maior que zero.",
         &app::PainelAvista::edPreco_Avista},
        {{"", "10", "100", false, "1", false}, "Você precisa informar o preço à vista, um valor maior que zero.",
         &app::PainelAvista::edPreco_Avista},
        {{"900", "0", "100", false, "1", false}, "Você precisa informar o número de parcelas, de 1 a 999.",
         &app::PainelAvista::edQtde_Avista},
        {{"900", "", "100", true, "1", false}, "Você precisa informar o número de parcelas, de 1 a 999.",
         &app::PainelAvista::edQtde_Avista},
        {{"900", "10", "0", false, "1", false},
         "Você precisa informar o valor de cada parcela, um valor maior que zero.",
         &app::PainelAvista::edParcela_Avista},
        {{"900", "1", "900", true, "1", false},
         "Uma única parcela paga no ato da compra é um pagamento à vista: não há parcelamento para comparar.",
         &app::PainelAvista::edQtde_Avista},
        {{"900", "3", "950", true, "1", false},
         "Com a primeira parcela no ato da compra, o valor de cada parcela deve ser menor que o preço à vista.",
         &app::PainelAvista::edParcela_Avista},
    };
    app::PainelAvista& p = abreAvista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Results of a good offer first: a refusal takes them away.
        preenche(p, {"900", "10", "100", false, "1", false});
        clica(tela->btAnalisar);
        ASSERT_TRUE(p.lRes_Veredito_Avista->isVisible());
        preenche(p, c.oferta);
        // Warnings are cleared only after filling in, so the ASSERT counts exactly the one warning
        // from this calculation.
        dialogos.shown.clear();
        clica(tela->btAnalisar);
        ASSERT_EQ(dialogos.texts(QStringLiteral("warning")), QStringList{QString::fromUtf8(c.mensagem)});
        for (QLabel* l : resultados(p))
            EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), p.*c.foco);
    }
}

// Clear writes zero in each edit's own format: two decimals for money, none for the count and
// three for the return rate.
TEST_F(Avista, LimparZeraAsEntradas)
{
    app::PainelAvista& p = abreAvista();
    preenche(p, {"900", "10", "100", true, "1", true});
    clica(tela->btLimpar);
    EXPECT_EQ(p.edPreco_Avista->text(), QStringLiteral("0,00"));
    EXPECT_EQ(p.edQtde_Avista->text(), QStringLiteral("0"));
    EXPECT_EQ(p.edParcela_Avista->text(), QStringLiteral("0,00"));
    EXPECT_EQ(p.edRendimento_Avista->text(), QStringLiteral("0,000"));
    // The plan's kind and the rate unit stay.
    EXPECT_TRUE(p.ckEntrada_Avista->isChecked());
    EXPECT_TRUE(p.Ano_Avista->isChecked());
}

TEST_F(Avista, DefinicoesDeCasasEMoeda)
{
    // These settings are made before the panel opens, so its currency captions show them. With no
    // decimals 947,13 shows as "US$ 947", and with one percentage decimal 1,963% shows as "2,0%";
    // the decimal comma stays.
    calc::Moeda = QStringLiteral("US$");
    calc::Precisao_Valores = 0;
    calc::Precisao_Percentuais = 1;
    app::PainelAvista& p = abreAvista();
    EXPECT_EQ(p.lbMoedaPreco_Avista->text(), QStringLiteral("US$"));
    EXPECT_EQ(p.lbMoedaParcela_Avista->text(), QStringLiteral("US$"));
    preenche(p, {"900", "10", "100", false, "1", false});
    clica(tela->btAnalisar);
    EXPECT_EQ(mostrado(p.lRes_Taxa_Avista), QStringLiteral("2,0%"));
    EXPECT_EQ(mostrado(p.lRes_ValorHoje_Avista), QStringLiteral("US$ 947"));
}

TEST_F(Avista, AparenciaEscura)
{
    app::PainelAvista& p = abreAvista();
    app::TpTela& t = *tela;
    // Dark look: the entry, its picture and the panel take the dark colours. The panel's input
    // rectangles must match the window's own `Rectangle1` and `Rectangle2` fills.
    t.Aplica_Tema(1, false);
    EXPECT_EQ(t.imAvista->pictureName(), QStringLiteral("Avista_B"));
    EXPECT_EQ(t.rtAvista->fill(), QColor(0x80, 0x80, 0x80));  // the dark look's chosen entry
    EXPECT_EQ(t.lbAvista->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(p.Ret_Avista->fill(), QColor(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(p.rtPreco_Avista->fill(), t.Rectangle1->fill());
    EXPECT_EQ(p.rtQtde_Avista->fill(), t.Rectangle2->fill());
    EXPECT_EQ(p.lbPreco_Avista->palette().color(QPalette::WindowText), QColor(Qt::white));

    // Back in the light look the entry is yellow again, because the panel is still the one open.
    t.Aplica_Tema(0, false);
    EXPECT_EQ(t.imAvista->pictureName(), QStringLiteral("Avista"));
    EXPECT_EQ(t.rtAvista->fill(), QColor(Qt::yellow));
    EXPECT_EQ(p.Ret_Avista->fill(), QColor(0x00, 0x80, 0x80));
    EXPECT_EQ(p.lbPreco_Avista->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(Avista, TabPercorreAsEntradasQueLevamONomeDaLinha)
{
    app::PainelAvista& p = abreAvista();
    p.edPreco_Avista->setFocus();
    // Tab goes from price through count, instalment and the check box to the return rate. The rate
    // unit buttons are not part of the sequence checked here.
    QWidget* const ordem[] = {p.edQtde_Avista, p.edParcela_Avista, p.ckEntrada_Avista, p.edRendimento_Avista};
    for (QWidget* proximo : ordem) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), proximo) << proximo->objectName().toStdString();
    }
    // Each edit's accessible name must be the caption of its row.
    EXPECT_EQ(p.edPreco_Avista->accessibleName(), QStringLiteral("Preço à vista"));
    EXPECT_EQ(p.edQtde_Avista->accessibleName(), QStringLiteral("Nº de parcelas"));
    EXPECT_EQ(p.edParcela_Avista->accessibleName(), QStringLiteral("Valor de cada parcela"));
    EXPECT_EQ(p.edRendimento_Avista->accessibleName(), QStringLiteral("Quanto o seu dinheiro rende"));
}
