// "À vista ou parcelado?": the plan's rate, its yearly equivalent, the
// instalments' value today at the yield and the verdict, against values
// computed at 50 digits by fixtures/avista_referencia.py; the sentences; the
// refusals.
#include "calc/avista.h"
#include "calc/definicoes.h"

#include <gtest/gtest.h>

using namespace calc;

namespace {

// One reference plan: price and instalment in cents, the number of instalments, whether the first
// one is paid at purchase, and the yield in percent a month.
struct Caso {
    qint64 preco;
    int n;
    qint64 parcela;
    bool entrada;
    double rendimento;
    double taxa, taxa_anual;  // percent
    qint64 valor_hoje;        // cents
    Veredito veredito;
};

// The verdict column by hand: the plan's rate against the yield, and the
// instalments' total against the price.
constexpr Caso kCasos[] = {
    {90000, 10, 10000, false, 1, 1.962997978426272, 26.273191300128324, 94713, Veredito::Avista},
    {90000, 10, 10000, true, 3, 2.4227317682617946, 33.277322489954717, 87861, Veredito::Parcelado},
    {100000, 10, 10000, false, 0.8, 0.0, 0.0, 95737, Veredito::Sem_Juros},  // adds up to the price
    {100000, 12, 8000, true, 0.5, -0.73364022225825231, -8.4569975210180769, 93416, Veredito::Sem_Juros},
    {110000, 1, 111100, false, 1, 1.0, 12.682503013196972, 110000, Veredito::Empate},  // 0 + 1 at 1 %
    {299990, 48, 8999, false, 2, 1.5987245452586543, 20.964816508506675, 276027, Veredito::Parcelado},
    {70000, 10, 10000, true, 2, 8.9805103110007081, 180.66357082447908, 91622, Veredito::Avista},  // 30 % off
    {100000, 3, 35000, true, 0, 5.0861593573137511, 81.36197606564181, 105000, Veredito::Avista},  // no yield
    {199010, 2, 100000, true, 1, 0.9998990001009999, 12.681150831950008, 199010, Veredito::Empate},  // to the cent
    {500000, 999, 1000, false, 0.1, 0.15916613490774608, 1.9268029944391349, 631569, Veredito::Avista},
    {85000, 24, 4490, false, 1.5, 1.9920558684665943, 26.705699868125771, 89937, Veredito::Avista},
    {120000, 6, 21000, true, 0.75, 1.993961370112004, 26.734109460795941, 123678, Veredito::Avista},
};

TEST(Avista, TaxaValorDeHojeEVeredito)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(testing::Message() << c.preco << " a vista, " << (c.entrada ? "1 + " : "0 + ") << c.n << " x "
                                        << c.parcela << ", rende " << c.rendimento);
        const Entrada_Avista e{c.preco, c.n, c.parcela, c.entrada, c.rendimento};
        // Each table row must first pass validation, so no row tests an input the form would
        // refuse.
        ASSERT_FALSE(Verifica_Avista(e).recusada());
        const std::optional<Resultado_Avista> r = Calcula_Avista(e);
        ASSERT_TRUE(r);
        // The tolerance is relative with a floor of one. For a rate of 1.963 it allows 1e-12 *
        // 2.963, about 3e-12, and for a zero rate it allows 1e-12.
        EXPECT_NEAR(r->Taxa, c.taxa, 1e-12 * (1 + std::fabs(c.taxa)));
        EXPECT_NEAR(r->Taxa_Anual, c.taxa_anual, 1e-11 * (1 + std::fabs(c.taxa_anual)));
        EXPECT_EQ(r->Valor_Hoje, c.valor_hoje);
        // For the first case, 94713 − 90000 = 4713 cents, the R$ 47,13 that the sentence test
        // expects.
        EXPECT_EQ(r->Diferenca, std::abs(c.valor_hoje - c.preco));
        EXPECT_EQ(r->veredito, c.veredito);
    }
}

TEST(Avista, Frases)
{
    Restaura_Padroes();  // R$, two decimals for money, three for rates
    // The result is dereferenced unchecked, so the lambda is given only plans that Calcula_Avista
    // answers.
    const auto frase = [](qint64 preco, int n, qint64 parcela, bool entrada, double rendimento) {
        const Entrada_Avista e{preco, n, parcela, entrada, rendimento};
        return Texto_Veredito(*Calcula_Avista(e), rendimento);
    };
    EXPECT_EQ(frase(90000, 10, 10000, false, 1),
              QStringLiteral("À vista é melhor: o parcelamento cobra 1,963% ao mês e o seu dinheiro rende 1,000% ao "
                             "mês; pagando à vista você economiza R$ 47,13 em valores de hoje."));
    // The 3 % yield beats the plan's 2,423 %. The instalments are worth 87861 cents today, 2139
    // below the price, shown as R$ 21,39.
    EXPECT_EQ(frase(90000, 10, 10000, true, 3),
              QStringLiteral("Parcelado é melhor: o parcelamento cobra 2,423% ao mês e o seu dinheiro rende 3,000% "
                             "ao mês; parcelando você economiza R$ 21,39 em valores de hoje."));
    // After 100000 paid at purchase, 99010 is financed; at 1 % it grows to 100000.1, which rounds
    // to the instalment, so the verdict is a tie.
    EXPECT_EQ(frase(199010, 2, 100000, true, 1),
              QStringLiteral("Tanto faz: o parcelamento cobra 1,000% ao mês e o seu dinheiro rende 1,000% ao mês; em "
                             "valores de hoje as parcelas valem o preço à vista."));
    // Ten instalments of 10000 cents add up to the price of 100000, so the sentence is the same
    // with or without an instalment at purchase.
    for (const bool entrada : {false, true})
        EXPECT_EQ(frase(100000, 10, 10000, entrada, 2),
                  QStringLiteral("O parcelado não cobra juros: parcele e deixe o dinheiro rendendo."));
    // The settings' decimals and currency.
    Moeda = QStringLiteral("US$");
    // One decimal turns the rate 1,963 into 2,0, and no decimals turns 47,13 into 47.
    Precisao_Percentuais = 1;
    Precisao_Valores = 0;
    EXPECT_EQ(frase(90000, 10, 10000, false, 1),
              QStringLiteral("À vista é melhor: o parcelamento cobra 2,0% ao mês e o seu dinheiro rende 1,0% ao "
                             "mês; pagando à vista você economiza US$ 47 em valores de hoje."));
    // Brings the defaults back for the tests that follow.
    Restaura_Padroes();
}

TEST(Avista, Recusas)
{
    // Each refused input, the field the form should focus and the exact message expected.
    struct Recusado {
        Entrada_Avista e;
        Campo foco;
        const char* mensagem;
    } const casos[] = {
        {{0, 10, 10000, false, 1}, Campo::Presente, "Você precisa informar o preço à vista, um valor maior que zero."},
        {{-100, 10, 10000, false, 1}, Campo::Presente,
         "Você precisa informar o preço à vista, um valor maior que zero."},
        {{90000, 0, 10000, false, 1}, Campo::Qtde, "Você precisa informar o número de parcelas, de 1 a 999."},
        {{90000, 1000, 10000, false, 1}, Campo::Qtde, "Você precisa informar o número de parcelas, de 1 a 999."},
        {{90000, 10, 0, false, 1}, Campo::Parcela,
         "Você precisa informar o valor de cada parcela, um valor maior que zero."},
        {{90000, 10, -5, true, 1}, Campo::Parcela,
         "Você precisa informar o valor de cada parcela, um valor maior que zero."},
        {{100'000'000'001, 10, 10000, false, 1}, Campo::Presente,
         "O preço à vista deve ser de no máximo 1.000.000.000,00."},
        {{90000, 10, 100'000'000'001, false, 1}, Campo::Parcela,
         "O valor de cada parcela deve ser de no máximo 1.000.000.000,00."},
        {{90000, 1, 90000, true, 1}, Campo::Qtde,
         "Uma única parcela paga no ato da compra é um pagamento à vista: não há parcelamento para comparar."},
        {{90000, 3, 90000, true, 1}, Campo::Parcela,
         "Com a primeira parcela no ato da compra, o valor de cada parcela deve ser menor que o preço à vista."},
        {{90000, 3, 30000, false, -0.5}, Campo::Juros, "O rendimento do seu dinheiro não pode ser negativo."},
    };
    for (const Recusado& c : casos) {
        const Recusa r = Verifica_Avista(c.e);
        // The expected messages hold accented letters, so they are read as UTF-8 before comparing.
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.foco, c.foco) << c.mensagem;
    }
    // What is left is accepted: one instalment a month later, a zero yield,
    // an instalment at purchase just under the price.
    for (const Entrada_Avista& e : {Entrada_Avista{90000, 1, 95000, false, 1}, Entrada_Avista{90000, 3, 30000, false, 0},
                                    Entrada_Avista{90000, 2, 89999, true, 1},
                                    Entrada_Avista{100'000'000'000, 999, 100'000'000'000, false, 0}})
        EXPECT_FALSE(Verifica_Avista(e).recusada()) << e.Preco << " " << e.Parcelas << " " << e.Parcela;
}

// The largest amounts taken, at a zero yield: 999 instalments add up to the cent.
TEST(Avista, MaioresValoresAoCentavo)
{
    // At a zero yield the value today is the plain sum: 999 × 100000000000 = 99900000000000 cents,
    // and the difference is that minus the price, 99800000000000.
    const Entrada_Avista e{100'000'000'000, 999, 100'000'000'000, false, 0};
    const std::optional<Resultado_Avista> r = Calcula_Avista(e);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Valor_Hoje, 99'900'000'000'000);
    EXPECT_EQ(r->Diferenca, 99'800'000'000'000);
    EXPECT_EQ(r->veredito, Veredito::Avista);
}

} // namespace
