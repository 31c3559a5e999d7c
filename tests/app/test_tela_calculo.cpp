// Calculation requests through the window: one per accepted code of each
// calculator and one per refusal, each with its message or the values shown;
// a refusal leaves no result, no report button and the banner ready again.
#include "tela_fixture.h"

#include "calc/calculo_core.h"

#include <QRegularExpression>
#include <bit>
#include <map>

using namespace testes;

namespace {

struct Pedido {
    const char* nome;
    int tipo; // 1 financing, 2 SAC, 3 investment
    int codigo; // marks (ignored by SAC)
    QString pv, n, i, pmt, fv;
    bool ano = false; // the rate is typed a year
    QString mensagem; // the warning expected; empty: none
    std::map<QString, QString> mostrados; // result label -> text; every other one hidden
    const char* foco = nullptr; // the edit that gets the focus after the refusal
    const char* marcado = nullptr; // the mark checked by the refusal
};

const QString kDefault[] = {QStringLiteral("10000"), QStringLiteral("24"), QStringLiteral("2"), QStringLiteral("1000"),
                            QStringLiteral("30000")};

// A request with the figures the calculation workbook was checked against.
Pedido padrao(const char* nome, int tipo, int codigo, std::map<QString, QString> mostrados,
              QString mensagem = QString())
{
    return Pedido{nome,        tipo,        codigo, kDefault[0],         kDefault[1],         kDefault[2],
                  kDefault[3], kDefault[4], false,  std::move(mensagem), std::move(mostrados)};
}

Pedido com(Pedido p, QString pv, QString n, QString i, QString pmt, QString fv)
{
    p.pv = std::move(pv), p.n = std::move(n), p.i = std::move(i), p.pmt = std::move(pmt), p.fv = std::move(fv);
    return p;
}

Pedido anual(Pedido p)
{
    p.ano = true;
    return p;
}

// A refusal after which `foco` has the focus (and `marcado` is checked).
Pedido foca(Pedido p, const char* foco, const char* marcado = nullptr)
{
    p.foco = foco;
    p.marcado = marcado;
    return p;
}

const QString kTres
    = QStringLiteral("Você precisa selecionar e informar pelo menos três das informações apresentadas.");
const QString kPV = QStringLiteral(
    "Você precisa informar o valor presente (também conhecido como valor principal ou valor que será financiado).");
const QString kNaoConsistenteInv = QStringLiteral(
    "Verifique os valores digitados pois os dados fornecidos não são consistentes com um investimento.");
const QString kNegativoN = QStringLiteral(
    "Verifique os valores digitados pois com os dados fornecidos foi obtido número de parcelas zero ou negativo.");

std::vector<Pedido> pedidos()
{
    std::vector<Pedido> v = {
        // Financing: every accepted code.
        padrao("fin07", 1, 7, {{"lRes_Presente", "R$ 18.750,00"}, {"lRes_Qtde", "24"}}),
        padrao("fin11", 1, 11, {{"lRes_Presente", "R$ 19.161,84"}, {"lRes_Juros", "1,885%"}}),
        padrao("fin13", 1, 13, {{"lRes_Presente", "R$ 18.651,64"}, {"lRes_Parcela", "R$ 986,13"}}),
        padrao("fin14", 1, 14, {{"lRes_Presente", "R$ 18.913,93"}, {"lRes_Futuro", "R$ 30.421,86"}}),
        padrao("fin15", 1, 15, {{"lRes_Presente", "R$ 37.565,57"}}),
        padrao("fin21", 1, 21, {{"lRes_Qtde", "56"}, {"lRes_Parcela", "R$ 300,00"}}),
        padrao("fin22", 1, 22, {{"lRes_Qtde", "12"}, {"lRes_Futuro", "R$ 12.500,00"}}),
        // Code 23 is a loan whose instalments leave a balance to pay at the end.
        com(padrao("fin23", 1, 23, {{"lRes_Qtde", "12"}}), "10000", "24", "2", "1000", "1"),
        com(padrao("fin23_emprestimo", 1, 23, {{"lRes_Qtde", "327"}}), "35000", "0", "0,875", "325", "141,87"),
        padrao("fin25", 1, 25, {{"lRes_Juros", "4,684%"}, {"lRes_Parcela", "R$ 702,59"}}),
        padrao("fin26", 1, 26, {{"lRes_Juros", "8,628%"}, {"lRes_Futuro", "R$ 72.875,92"}}),
        padrao("fin27", 1, 27, {{"lRes_Juros", "11,754%"}}),
        padrao("fin28", 1, 28, {{"lRes_Parcela", "R$ 528,71"}, {"lRes_Futuro", "R$ 16.084,37"}}),
        com(padrao("fin29", 1, 29, {{"lRes_Parcela", "R$ 495,84"}}), "10000", "24", "2", "1000", "1000"),
        com(padrao("fin30", 1, 30, {{"lRes_Futuro", "R$ 873,44"}}), "10000", "24", "2", "500", "30000"),
        // The point types the decimal comma: 1000.50 is 1 000,50, not 100 050.
        com(padrao("fin28_ponto", 1, 28, {{"lRes_Parcela", "R$ 52,90"}, {"lRes_Futuro", "R$ 1.609,24"}}), "1000.50",
            "24", "2", "0", "0"),
        // Rates so high that the future value PV·(1+i)^n is beyond the largest
        // double: the rate or the instalment is shown, the future value says how
        // large it is. 20 000 a month for 10 000 is 200 % a month (3^-999 is
        // far below the last digit), 50 000 is 500 %.
        com(padrao("fin26_200_999", 1, 26, {{"lRes_Juros", "200,000%"}, {"lRes_Futuro", "mais de R$ 10³⁰⁸"}}),
            "10000", "999", "2", "20000", "0"),
        com(padrao("fin26_500_600", 1, 26, {{"lRes_Juros", "500,000%"}, {"lRes_Futuro", "mais de R$ 10³⁰⁸"}}),
            "10000", "600", "2", "50000", "0"),
        com(padrao("fin26_500_999", 1, 26, {{"lRes_Juros", "500,000%"}, {"lRes_Futuro", "mais de R$ 10³⁰⁸"}}),
            "10000", "999", "2", "50000", "0"),
        com(padrao("fin28_500_999", 1, 28, {{"lRes_Parcela", "R$ 50.000,00"}, {"lRes_Futuro", "mais de R$ 10³⁰⁸"}}),
            "10000", "999", "500", "0", "0"),
        com(padrao("fin14_500_999", 1, 14,
                   {{"lRes_Presente", "R$ 10.000,00"}, {"lRes_Futuro", "mais de R$ 10³⁰⁸"}}),
            "0", "999", "500", "50000", "0"),
        // A balance that overflows may be above or below zero: still refused.
        com(padrao("fin30_estouro", 1, 30, {}, calc::Aviso_Calculo), "10000", "999", "500", "40000", "0"),
        // A rate typed a year: 12 % a year is 0,948879 % a month.
        anual(com(padrao("fin28ano", 1, 28, {{"lRes_Parcela", "R$ 467,88"}, {"lRes_Futuro", "R$ 12.544,00"}}), "10000",
                  "24", "12", "0", "0")),

        // Financing: refusals before and after solving.
        padrao("fin_dois", 1, 24, {}, kTres),
        padrao("fin19", 1, 19, {},
               QStringLiteral("Não é possível calcular o número de parcelas e a taxa de juros apenas com os dados "
                              "fornecidos.\r\n\r\nNão existe fórmula matemática conhecida que possa fazer esse "
                              "cálculo, pois, para os dados fornecidos, existem várias taxas de juros e número de "
                              "parcelas que poderiam retornar o mesmo resultado.")),
        padrao("fin31", 1, 31, {},
               QStringLiteral("Se você conhece todos os valores não há o que ser calculado.\r\n\r\nDeixe pelo menos "
                              "um dos valores sem seleção (marque apenas 3 ou 4 valores).")),
        foca(com(padrao("fin_pv0", 1, 28, {}, kPV), "0", "24", "2", "0", "0"), "edPresente"),
        foca(com(padrao("fin_n0", 1, 28, {}, QStringLiteral("Você precisa informar a quantidade de parcelas.")), "100",
                 "0", "2", "0", "0"),
             "edQtde"),
        foca(anual(com(padrao("fin_ano0", 1, 28, {},
                              QStringLiteral("Você precisa informar o percentual de juros que será utilizado no "
                                             "financiamento.")),
                       "100", "12", "0", "0", "0")),
             "edJuros"),
        foca(com(padrao("fin_pmt0", 1, 14, {}, QStringLiteral("Você precisa informar o valor de cada parcela.")), "0",
                 "12", "2", "0", "0"),
             "edParcela"),
        foca(com(padrao("fin_fv0", 1, 29, {},
                        QStringLiteral("Você precisa informar o valor futuro do financiamento (ou o "
                                       "residual do contrato).")),
                 "100", "12", "2", "0", "0"),
             "edFuturo"),
        // Financing 21 with FV equal to PV passes the investment's test, but no period exists.
        com(padrao("fin21_igual", 1, 21, {}, calc::Aviso_Calculo), "10000", "24", "2", "1000", "10000"),
        // The balance left is above what the loan grows to: no number of instalments.
        padrao("fin23_negativo", 1, 23, {}, kNegativoN),
        // A computed n that is not above zero is refused whatever the code: PV above FV
        // in a code 21, an amount below what one instalment pays in a code 7.
        com(padrao("fin21_pv_acima_fv", 1, 21, {}, kNegativoN),
            "2000", "24", "1", "1000", "1000"),
        com(padrao("fin21_pv_acima_fv_2", 1, 21, {}, kNegativoN),
            "50000", "24", "2", "1000", "10000"),
        com(padrao("fin07_zero", 1, 7, {}, kNegativoN), "0", "0", "2",
            "1000000000000", "0,01"),
        padrao("fin29_negativa", 1, 29, {},
               QStringLiteral("Verifique os dados digitados pois o valor futuro é muito elevado e isso gerou uma "
                              "parcela negativa.")),
        // The rate of 24 instalments of 400 for 10 000 is below zero (-0,324 % a month).
        com(padrao("fin26_negativa", 1, 26, {},
                   QStringLiteral("Verifique os dados digitados pois a taxa de juros obtida para as informações "
                                  "fornecidas é uma taxa negativa.")),
            "10000", "24", "0", "400", "0"),
        padrao("fin30_negativo", 1, 30, {},
               QStringLiteral("Verifique os dados digitados pois o valor futuro é menor que zero.")),

        // SAC.
        com(padrao("sac", 2, 28,
                   {{"lRes_Inicial_SACp", "1ª parcela:"},
                    {"lRes_Inicial_SAC", "R$ 616,67"},
                    {"lRes_Final_SACp", "24ª parcela:"},
                    {"lRes_Final_SAC", "R$ 425,00"}}),
            "10000", "24", "2", "", ""),
        com(padrao("sac3", 2, 28,
                   {{"lRes_Inicial_SACp", "1ª parcela:"},
                    {"lRes_Inicial_SAC", "R$ 348,33"},
                    {"lRes_Final_SACp", "3ª parcela:"},
                    {"lRes_Final_SAC", "R$ 338,33"}}),
            "1000", "3", "1,5", "", ""),
        com(padrao("sac1", 2, 28,
                   {{"lRes_Inicial_SACp", "1ª parcela:"},
                    {"lRes_Inicial_SAC", "R$ 1.020,00"},
                    {"lRes_Final_SACp", "1ª parcela:"},
                    {"lRes_Final_SAC", "R$ 1.020,00"}}),
            "1000", "1", "2", "", ""),
        foca(com(padrao("sac_pv0", 2, 28, {}, kPV), "0", "24", "2", "", ""), "edPresente_SAC"),
        foca(com(padrao("sac_n0", 2, 28, {}, QStringLiteral("Você precisa informar a quantidade de parcelas.")), "1000",
                 "0", "2", "", ""),
             "edQtde_SAC"),
        foca(com(padrao("sac_i0", 2, 28, {},
                        QStringLiteral("Você precisa informar o percentual de juros que será utilizado no "
                                       "financiamento.")),
                 "1000", "10", "0", "", ""),
             "edJuros_SAC"),

        // Investment: every accepted code.
        // The investment report treats some computed values as absent, and says so on the panel.
        padrao("inv07", 3, 7, {{"lRes_Presente_Inv", ""}, {"lRes_Qtde_Inv", "23"}}),
        padrao("inv11", 3, 11, {{"lRes_Presente_Inv", ""}, {"lRes_Juros_Inv", "1,885%"}}),
        padrao("inv13", 3, 13, {{"lRes_Presente_Inv", "R$ 18.651,64"}, {"lRes_Parcela_Inv", "R$ 986,13"}}),
        padrao("inv14", 3, 14, {{"lRes_Presente_Inv", ""}, {"lRes_Futuro_Inv", "R$ 30.421,86"}}),
        com(padrao("inv15", 3, 15, {{"lRes_Presente_Inv", "R$ 5.954,93"}}), "0", "24", "2", "1000", "40000"),
        padrao("inv21", 3, 21, {{"lRes_Qtde_Inv", "55"}, {"lRes_Parcela_Inv", ""}}),
        padrao("inv23", 3, 23, {{"lRes_Qtde_Inv", "14"}}),
        padrao("inv25", 3, 25, {{"lRes_Juros_Inv", "4,684%"}, {"lRes_Parcela_Inv", ""}}),
        // Code 27: an initial 100 and 120 monthly deposits of 100 grow to 15 692,93.
        com(padrao("inv27", 3, 27, {{"lRes_Juros_Inv", "0,417%"}}), "100", "120", "0", "100", "15692,93"),
        padrao("inv28", 3, 28, {{"lRes_Parcela_Inv", "<não possui>"}, {"lRes_Futuro_Inv", "R$ 16.084,37"}}),
        padrao("inv29", 3, 29, {{"lRes_Parcela_Inv", "R$ 457,42"}}),
        padrao("inv30", 3, 30, {{"lRes_Futuro_Inv", "R$ 46.506,23"}}),
        // An initial deposit of nothing is allowed.
        com(padrao("inv28_pv0", 3, 28, {{"lRes_Parcela_Inv", "<não possui>"}, {"lRes_Futuro_Inv", "R$ 0,00"}}), "0", "24",
            "2", "0", "0"),

        // Investment: refusals.
        com(padrao("inv21_igual", 3, 21, {}, QStringLiteral("O valor futuro deve ser maior que o valor presente.")),
            "10000", "24", "2", "1000", "10000"),
        foca(padrao("inv26", 3, 26, {},
                    QStringLiteral("Para que o cálculo possa ser efetuado é necessário informar a taxa de "
                                   "juros ou rendimento da aplicação.")),
             "edJuros_Inv", "ckJuros_Inv"),
        foca(padrao("inv22", 3, 22, {},
                    QStringLiteral("Para que o cálculo possa ser efetuado é necessário informar o período "
                                   "para resgate.")),
             "edQtde_Inv", "ckQtde_Inv"),
        foca(com(padrao("inv_n0", 3, 28, {}, QStringLiteral("Você precisa informar a quantidade de parcelas.")), "10",
                 "0", "2", "0", "0"),
             "edQtde_Inv"),
        foca(com(padrao("inv15_fv0", 3, 15, {},
                        QStringLiteral("Você precisa informar o valor que deseja resgatar ao final do "
                                       "investimento.")),
                 "0", "12", "1", "10", "0"),
             "edFuturo_Inv"),
        // FV 0 passes the value checks with code 29, and fails the consistency check.
        com(padrao("inv29_fv0", 3, 29, {}, kNaoConsistenteInv), "10000", "24", "2",
            "0", "0"),
        // No period makes nothing grow into something.
        com(padrao("inv21_pv0", 3, 21, {}, calc::Aviso_Calculo), "0", "24", "2", "0", "1000"),
        com(padrao("inv07_abaixo", 3, 7, {}, kNegativoN), "0",
            "0", "2", "100", "1"),
        com(padrao("inv07_abaixo_2", 3, 7, {}, kNegativoN),
            "0", "0", "1", "500", "499,99"),
        com(padrao("inv21_menos_de_um_mes", 3, 21, {}, kNegativoN),
            "100", "0", "2", "0", "101"),
        // Exactly one instalment's worth: one month, and the report follows.
        com(padrao("inv07_um_mes", 3, 7, {{"lRes_Presente_Inv", ""}, {"lRes_Qtde_Inv", "1"}}), "0", "0", "2", "100",
            "100"),
        // 10 000 and 24 deposits of 1 000 only shrink to 30 000: the rate is negative.
        padrao("inv27_negativo", 3, 27, {},
               QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido um rendimento "
                              "negativo.")),
        padrao("inv15_negativo", 3, 15, {},
               QStringLiteral("Verifique os valores digitados pois com os dados fornecidos foi obtido um depósito "
                              "inicial negativo.")),
    };
    return v;
}

// Opens the calculator, marks every value to type it, then leaves marked
// only the known ones (the others keep what was typed, hidden).
void preenche(app::TpTela& t, const Pedido& p)
{
    QWidget* entrada = p.tipo == 1 ? t.lbPrice : p.tipo == 2 ? t.lbSAC : t.lbInvestimento;
    clica(entrada);
    if (p.tipo == 2) {
        digita(t.edPresente_SAC, p.pv);
        digita(t.edQtde_SAC, p.n);
        digita(t.edJuros_SAC, p.i);
        clica(p.ano ? t.Ano_SAC : t.Mes_SAC);
        return;
    }
    const bool inv = p.tipo == 3;
    QCheckBox* marcas[]
        = {inv ? t.ckPresente_Inv : t.ckPresente, inv ? t.ckQtde_Inv : t.ckQtde, inv ? t.ckJuros_Inv : t.ckJuros,
           inv ? t.ckParcela_Inv : t.ckParcela, inv ? t.ckFuturo_Inv : t.ckFuturo};
    widgets::MoneyEdit* edits[]
        = {inv ? t.edPresente_Inv : t.edPresente, inv ? t.edQtde_Inv : t.edQtde, inv ? t.edJuros_Inv : t.edJuros,
           inv ? t.edParcela_Inv : t.edParcela, inv ? t.edFuturo_Inv : t.edFuturo};
    const QString valores[] = {p.pv, p.n, p.i, p.pmt, p.fv};
    for (int k = 0; k < 5; ++k) {
        marca(marcas[k], true);
        digita(edits[k], valores[k]);
    }
    clica(p.ano ? (inv ? t.Ano_Invest : t.Ano_Price) : (inv ? t.Mes_Invest : t.Mes_Price));
    for (int k = 0; k < 5; ++k)
        marca(marcas[k], (p.codigo >> (4 - k)) & 1);
}

void PrintTo(const Pedido& p, std::ostream* os)
{
    *os << p.nome;
}

class Requisicao : public TelaTest, public testing::WithParamInterface<Pedido> { };

} // namespace

TEST_P(Requisicao, MessageOrShownValues)
{
    const Pedido& p = GetParam();
    app::TpTela& t = abre();
    preenche(t, p);
    dialogos.reset();
    clica(t.btAnalisar);

    // Refusals are warnings with their own text and nothing else.
    const QStringList avisos = dialogos.texts(QStringLiteral("warning"));
    if (p.mensagem.isEmpty()) {
        EXPECT_TRUE(dialogos.shown.empty()) << (dialogos.shown.empty() ? "" : dialogos.shown[0].text.toStdString());
    } else {
        ASSERT_EQ(dialogos.shown.size(), 1u);
        EXPECT_EQ(avisos.value(0), p.mensagem);
    }

    const char* rotulos[3][5]
        = {{"lRes_Presente", "lRes_Qtde", "lRes_Juros", "lRes_Parcela", "lRes_Futuro"},
           {"lRes_Inicial_SACp", "lRes_Inicial_SAC", "lRes_Final_SACp", "lRes_Final_SAC", nullptr},
           {"lRes_Presente_Inv", "lRes_Qtde_Inv", "lRes_Juros_Inv", "lRes_Parcela_Inv", "lRes_Futuro_Inv"}};
    for (const char* nome : rotulos[p.tipo - 1]) {
        if (!nome)
            continue;
        const auto* l = t.findChild<QLabel*>(QString::fromLatin1(nome));
        ASSERT_TRUE(l) << nome;
        const auto it = p.mostrados.find(QString::fromLatin1(nome));
        EXPECT_EQ(mostrado(l), it == p.mostrados.end() ? QStringLiteral("<hidden>") : it->second) << nome;
    }
    if (p.foco)
        EXPECT_EQ(QApplication::focusWidget(), t.findChild<QWidget*>(QString::fromLatin1(p.foco)));
    if (p.marcado)
        EXPECT_TRUE(t.findChild<QCheckBox*>(QString::fromLatin1(p.marcado))->isChecked());

    // A refused request leaves no report behind; an accepted one offers it.
    EXPECT_EQ(t.btAnalise->isVisible(), p.mensagem.isEmpty());
    // The banner offers the report after a result; after a refusal it is back
    // to inviting a calculation, as long as three or four values are marked.
    const widgets::HtmlBanner* banner = p.tipo == 1 ? t.msg_Price : p.tipo == 2 ? t.msg_SAC : t.msg_Investimento;
    const int marcados = p.tipo == 2 ? 3 : std::popcount(static_cast<unsigned>(p.codigo));
    const QStringList esperado = p.mensagem.isEmpty()      ? QStringList{QStringLiteral("relatorio")}
                                 : marcados == 3 || marcados == 4 ? QStringList{QStringLiteral("calcular")}
                                                                  : QStringList{};
    EXPECT_EQ(banner->anchors(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Pedidos, Requisicao, testing::ValuesIn(pedidos()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TelaTest, EditsAreNeverChangedAndTheRateUnitTakesTheFocus)
{
    app::TpTela& t = abre();
    clica(t.lbPrice);
    preenche_financiamento(t);
    t.edParcela->setFloatValue(3);
    const QString antes = t.edPresente->text();
    clica(t.btAnalisar);
    EXPECT_EQ(QApplication::focusWidget(), t.Mes_Price);
    EXPECT_DOUBLE_EQ(t.edParcela->floatValue(), 3.0);
    EXPECT_EQ(t.edPresente->text(), antes);
    EXPECT_EQ(t.msg_Price->anchors(), QStringList{QStringLiteral("relatorio")});
}

TEST_F(TelaTest, ExtremeInputsNeverShowInfinityOrNotANumber)
{
    struct Extremo {
        int tipo, codigo;
        QString pv, n, i, pmt, fv;
    };
    const Extremo extremos[] = {
        {1, 28, "1000000000000", "999", "99999", "0", "0"},
        {1, 26, "1000000000000", "999", "0", "1000000000000", "0"},
        {1, 7, "0", "0", "99999", "1", "1000000000000"},
        {3, 30, "1000000000000", "999", "99999", "1000000000000", "0"},
        {3, 27, "1", "999", "0", "1000000000000", "1000000000000"},
        {2, 28, "1000000000000", "999", "99999", "", ""},
        {2, 28, "1000000000000", "999", "0,001", "", ""},
    };
    for (const Extremo& e : extremos) {
        Pedido p{"extremo", e.tipo, e.codigo, e.pv, e.n, e.i, e.pmt, e.fv};
        app::TpTela& t = abre();
        preenche(t, p);
        dialogos.reset();
        clica(t.btAnalisar);
        const QRegularExpression invalido(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
        for (const QLabel* l : t.findChildren<QLabel*>()) {
            if (l->objectName().startsWith(QLatin1String("lRes_")))
                EXPECT_FALSE(l->text().contains(invalido))
                    << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
        for (const auto& d : dialogos.shown)
            EXPECT_NE(d.kind, QStringLiteral("error")) << d.text.toStdString();
    }
}
