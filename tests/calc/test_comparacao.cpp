// Price and SAC side by side: the SAC is the SAC calculator's own schedule,
// the summaries add up the schedules, the sentence compares them.
#include "calc/comparacao.h"
#include "calc/definicoes.h"
#include "calc/sac.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace calc;

namespace {

Pedido pedido(double pv, int n, double juros)
{
    Pedido p;
    p.vPresente = pv;
    p.vQtde = n;
    p.vJuros = juros;
    return p;
}

double cents(double v) { return std::round(v * 100) / 100; }

class Comparacao_ : public testing::Test {
protected:
    void SetUp() override { Restaura_Padroes(); }
};

// PV 10000, 24 months at 2 %: the Price's sums are LibreOffice's (case 1 of
// price_cases.csv: PMT 528,71, last 528,60); the SAC's are the SAC
// calculator's (interest 2499,92, first 616,67, last 425,00).
TEST_F(Comparacao_, ResumoDosDoisSistemas)
{
    const Comparacao c = Compara_Price_SAC(pedido(10000, 24, 2));
    EXPECT_EQ(c.Meses(), 24);

    const ResumoSistema& p = c.resumo_price;
    EXPECT_EQ(p.Parcelas, 24);
    EXPECT_EQ(p.Primeira, 528.71);
    EXPECT_EQ(p.Ultima, 528.60);
    EXPECT_EQ(p.Maior, 528.71);
    EXPECT_EQ(p.Total_Pago, 12688.93);
    EXPECT_EQ(p.Total_Juros, 2688.93);

    const ResumoSistema& s = c.resumo_sac;
    EXPECT_EQ(s.Parcelas, 24);
    EXPECT_EQ(cents(s.Primeira), 616.67);
    EXPECT_EQ(cents(s.Ultima), 425.00);
    EXPECT_EQ(s.Maior, s.Primeira);
    EXPECT_EQ(s.Total_Juros, 2499.92);
    EXPECT_EQ(s.Total_Pago, 12499.92);

    const std::vector<LinhaResumo> linhas = Linhas_Resumo(c);
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0].rotulo, QStringLiteral("Primeira parcela"));
    EXPECT_EQ(linhas[4].rotulo, QStringLiteral("Total de juros"));
    EXPECT_EQ(linhas[4].price, 2688.93);

    EXPECT_EQ(Texto_Comparacao(c), QStringLiteral("O SAC paga R$ 189,01 a menos de juros que a Price. "
                                                  "A primeira parcela da Price é R$ 87,96 menor que a do SAC."));
}

// The same request through the SAC calculator's code gives the same schedule.
TEST_F(Comparacao_, SacEhODaCalculadoraSac)
{
    for (auto [pv, n, i] : {std::tuple{250000.0, 360, 0.75}, {1234.56, 1, 2.5}, {80000.0, 999, 0.01}}) {
        Pedido p = pedido(pv, n, i);
        TabelaSAC t;
        Monta_Tabela_SAC(p, t);
        const Comparacao c = Compara_Price_SAC(pedido(pv, n, i));
        ASSERT_EQ(c.sac.size(), t.size());
        EXPECT_EQ(c.resumo_sac.Primeira, p.vParcela);
        EXPECT_EQ(c.resumo_sac.Ultima, p.vFuturo);
        const MesComparado ultimo = Mes_Comparado(c, n);
        ASSERT_TRUE(ultimo.sac.has_value());
        EXPECT_EQ(ultimo.sac->Parcela, t.ultimo().Valor);
        EXPECT_EQ(ultimo.sac->Saldo_Devedor, t.ultimo().Saldo_Devedor);
    }
}

// A Price paid off before month n leaves its months after that empty.
TEST_F(Comparacao_, MesesDepoisDoFimDeUmSistemaFicamVazios)
{
    const Comparacao c = Compara_Price_SAC(pedido(10000, 360, 3));
    EXPECT_EQ(c.resumo_price.Parcelas, 335);
    EXPECT_EQ(c.Meses(), 360);
    EXPECT_TRUE(Mes_Comparado(c, 335).price.has_value());
    EXPECT_EQ(Mes_Comparado(c, 335).price->Saldo_Devedor, 0);
    EXPECT_FALSE(Mes_Comparado(c, 336).price.has_value());
    EXPECT_TRUE(Mes_Comparado(c, 336).sac.has_value());
}

// One instalment: both systems charge one month of interest on PV.
TEST_F(Comparacao_, UmaParcelaIgualNosDois)
{
    const Comparacao c = Compara_Price_SAC(pedido(1234.56, 1, 2.5));
    EXPECT_EQ(c.resumo_price.Primeira, 1265.42); // 1234,56 + 30,86 (30,864 cut)
    EXPECT_EQ(cents(c.resumo_sac.Primeira), 1265.42);
    EXPECT_EQ(Texto_Comparacao(c), QStringLiteral("Os dois sistemas pagam os mesmos juros. "
                                                  "A primeira parcela é a mesma nos dois sistemas."));
}

} // namespace
