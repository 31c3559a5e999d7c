// The SAC schedule: interest cut down to whole cents, amortisation and
// balances at full precision, first and last instalment into the request.
#include "calc/sac.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>

using namespace calc;

namespace {

Pedido pedido_sac(double pv, int n, double juros)
{
    Pedido p;
    p.Tipo_Calculo = SAC;
    p.Codigo_Calculo = 28;
    p.vPresente = pv;
    p.vQtde = n;
    p.vJuros = juros;
    return p;
}

double arredonda2(double v) { return std::round(v * 100) / 100; }

TEST(Sac, DezMilEmVinteEQuatroADoisPorCento)
{
    Pedido p = pedido_sac(10000, 24, 2);
    TabelaSAC t;
    Monta_Tabela_SAC(p, t);

    ASSERT_EQ(t.size(), 24);
    const auto& r = t.registros();
    EXPECT_EQ(r[0].Numero, 1);
    EXPECT_EQ(r[0].Juros_Parcela, 200.0);
    EXPECT_NEAR(r[0].Valor, 616.6666666666666, 1e-9);
    EXPECT_NEAR(r[0].Saldo_Devedor, 9583.333333333334, 1e-9);
    EXPECT_EQ(r[1].Juros_Parcela, 191.66);  // 19166.66... cut, not rounded
    EXPECT_NEAR(r[1].Valor, 608.3266666666666, 1e-9);
    EXPECT_EQ(arredonda2(r[1].Saldo_Devedor), 9166.67);
    EXPECT_EQ(r[23].Numero, 24);
    EXPECT_EQ(r[23].Juros_Parcela, 8.33);
    EXPECT_NEAR(r[23].Valor, 424.99666666666667, 1e-9);
    EXPECT_EQ(r[23].Saldo_Devedor, 0.0);  // paid off: no -0,00 residue

    double somaJuros = 0, somaParcelas = 0;
    for (const auto& reg : r) {
        EXPECT_DOUBLE_EQ(reg.Amortizacao, 10000.0 / 24);
        somaJuros += reg.Juros_Parcela;
        somaParcelas += reg.Valor;
    }
    // Month 16 owes 3750.00 (held as 3749.9999999999995 after 15 running
    // subtractions): 2 % of it is 75.00, not the 74.99 that a bare truncation
    // of the product would charge. The exact total is 2499.92.
    EXPECT_EQ(r[15].Juros_Parcela, 75.0);
    EXPECT_EQ(arredonda2(somaJuros), 2499.92);
    EXPECT_EQ(arredonda2(somaParcelas), 12499.92);

    EXPECT_EQ(p.vParcela, r[0].Valor);
    EXPECT_EQ(p.vFuturo, r[23].Valor);
    EXPECT_EQ(arredonda2(p.vParcela), 616.67);
    EXPECT_EQ(arredonda2(p.vFuturo), 425.00);
}

TEST(Sac, MilEmTresAUmEMeioPorCento)
{
    Pedido p = pedido_sac(1000, 3, 1.5);
    TabelaSAC t;
    Monta_Tabela_SAC(p, t);

    ASSERT_EQ(t.size(), 3);
    const double juros[] = {15.00, 10.00, 5.00};
    const double parcelas[] = {348.3333333333333, 343.3333333333333, 338.3333333333333};
    const double saldos[] = {666.67, 333.33, 0.0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t.registros()[k].Juros_Parcela, juros[k]) << k;
        EXPECT_NEAR(t.registros()[k].Valor, parcelas[k], 1e-9) << k;
        EXPECT_EQ(arredonda2(t.registros()[k].Saldo_Devedor), saldos[k]) << k;
    }
    EXPECT_EQ(t.ultimo().Saldo_Devedor, 0.0);
}

TEST(Sac, UmaParcela)
{
    Pedido p = pedido_sac(1234.56, 1, 2.5);
    TabelaSAC t;
    Monta_Tabela_SAC(p, t);

    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t.primeiro().Juros_Parcela, 30.86);  // 3086.4 cents, cut down
    EXPECT_DOUBLE_EQ(t.primeiro().Valor, 30.86 + 1234.56);
    EXPECT_EQ(t.primeiro().Saldo_Devedor, 0.0);
    EXPECT_EQ(p.vParcela, p.vFuturo);
}

TEST(Sac, NovaTabelaSubstituiAAnterior)
{
    TabelaSAC t;
    Pedido longo = pedido_sac(50000, 360, 0.9);
    Monta_Tabela_SAC(longo, t);
    ASSERT_EQ(t.size(), 360);

    Pedido curto = pedido_sac(1000, 3, 1.5);
    Monta_Tabela_SAC(curto, t);
    ASSERT_EQ(t.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(t.registros()[k].Numero, k + 1);
    EXPECT_EQ(t.primeiro().Juros_Parcela, 15.0);
    EXPECT_EQ(curto.vFuturo, t.ultimo().Valor);
}

// Whole amounts and rates in half percents: the exact interest of month k is
// PV * (n - k + 1) * i / n cents, so its whole cents are known in integers.
// A balance carried by running subtractions may sit a hair below the exact
// value; the interest must still be the exact whole cents, never one less.
TEST(Sac, JurosIguaisAoCalculoExatoEmInteiros)
{
    const int64_t valores[] = {1000, 1200, 3000, 10000, 25000, 99999, 150000, 1000000};
    const int meioPorCento[] = {1, 2, 3, 4, 5, 7, 15};  // i = x / 2 percent
    for (int64_t pv : valores) {
        for (int i2 : meioPorCento) {
            for (int n = 1; n <= 120; ++n) {
                Pedido p = pedido_sac(static_cast<double>(pv), n, i2 / 2.0);
                TabelaSAC t;
                Monta_Tabela_SAC(p, t);
                for (int k = 1; k <= n; ++k) {
                    const int64_t exato = pv * (n - k + 1) * i2 / (2 * n);  // floor, all positive
                    const double obtido = t.registros()[static_cast<size_t>(k - 1)].Juros_Parcela;
                    ASSERT_EQ(std::llround(obtido * 100), exato)
                        << "PV " << pv << " n " << n << " i " << i2 / 2.0 << " mes " << k;
                }
                ASSERT_EQ(t.ultimo().Saldo_Devedor, 0.0) << "PV " << pv << " n " << n;
            }
        }
    }
}

} // namespace
