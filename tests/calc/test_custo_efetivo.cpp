// The real cost of a loan: IOF share, amount financed, totals and CET
// against LibreOffice (fixtures/make_cronogramas.py) and by hand; the rate of
// a series of payments it rests on; the refusals.
#include "calc/custo_efetivo.h"
#include "calc/taxa_fluxo.h"
#include "cronograma_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace calc;
using namespace calc_teste;

namespace {

qint64 cents(double reais) { return std::llround(reais * 100); }

TEST(CustoEfetivo, IgualAoLibreOffice)
{
    const auto esperados = Le_Custos();
    for (const Caso& c : Le_Casos()) {
        SCOPED_TRACE(c.id.toStdString() + " " + c.nota.toStdString());
        const Custo_Efetivo r = Calcula_Custo_Efetivo(c.sistema, c.emprestimo, c.custos, c.extras, c.modo);
        ASSERT_FALSE(r.recusa.recusada()) << r.recusa.mensagem.toStdString();
        const Custos_Esperados& e = esperados.at(c.id);
        EXPECT_NEAR(r.Fracao_IOF, e.fracao_iof, 1e-14);
        EXPECT_EQ(r.Valor_Financiado, cents(e.valor_financiado));
        EXPECT_EQ(r.IOF, cents(e.iof));
        EXPECT_EQ(r.Tarifas, c.custos.Tarifas);
        EXPECT_EQ(static_cast<int>(r.Linhas.size()), e.parcelas);
        EXPECT_EQ(r.Seguro_Total, cents(e.seguro_total));
        EXPECT_NEAR(r.Total_Pago, e.total_pago, 1e-6);
        if (r.Tarifas == 0 && r.IOF == 0 && c.custos.Seguro == 0) {
            // No costs: the loan's own rate (see SemCustosIgualATaxa), not
            // the IRR of the whole-cent payments LibreOffice computed.
            EXPECT_DOUBLE_EQ(r.CET_Mensal, c.emprestimo.Juros);
            continue;
        }
        // LibreOffice's IRR stops once its Newton step is small; the rates
        // agree far beyond the five decimals of a percentage on screen.
        EXPECT_NEAR(r.CET_Mensal / 100, e.cet_mensal, 1e-12);
        EXPECT_NEAR(r.CET_Anual / 100, e.cet_anual, 1e-10);
    }
}

// f = a + d · Σ (Aₖ / P) · min(30·k, 365), worked out by hand:
// SAC n 12: Σ 30·k / 12 = 195 days; n 24: (30·78 + 12·365) / 24 = 280;
// n 360: (30·78 + 348·365) / 360 = 359,333…; n 1, either system: 30.
// Price n 2 at 10 %: shares 0,1 / 0,21 and 0,11 / 0,21, 9,6 / 0,21 days.
TEST(CustoEfetivo, FracaoIOFAMao)
{
    struct {
        Sistema s;
        int n;
        double juros, diario, adicional, f;
    } const casos[] = {
        {Sistema::SAC, 12, 2, 0.0082, 0.38, 0.0038 + 0.000082 * 195},
        {Sistema::SAC, 24, 3.5, 0.0082, 0.38, 0.0038 + 0.000082 * 280},
        {Sistema::SAC, 360, 0.9, 0.0082, 0.38, 0.0038 + 0.000082 * (2340.0 + 127020.0) / 360},
        {Sistema::SAC, 1, 2, 0.0082, 0.38, 0.0038 + 0.000082 * 30},
        {Sistema::Price, 1, 2, 0.0082, 0.38, 0.0038 + 0.000082 * 30},
        {Sistema::Price, 2, 10, 0.0082, 0.38, 0.0038 + 0.000082 * 9.6 / 0.21},
        {Sistema::Price, 12, 2, 0, 0, 0},
        // Nearly all of the principal is repaid in the last month: 365 days.
        {Sistema::Price, 999, 99999, 0.0082, 0.38, 0.0038 + 0.000082 * 365},
        {Sistema::Price, 24, 2, 0, 1.5, 0.015},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(Fracao_IOF(c.s, c.n, c.juros, c.diario, c.adicional), c.f, 1e-15) << c.n << " " << c.juros;
}

// PV 10000,00 with 1000,00 of fees financed, SAC n 12 at 2 %, the default
// IOF: f = 0,01979, P = 1100000 / 0,98021 = 1122208,506… cents → 11222,09,
// IOF 222,09. Without IOF, P = PV + T.
TEST(CustoEfetivo, ValorFinanciadoAMao)
{
    Custos_Contrato custos;
    custos.Tarifas = 100000;
    const Custo_Efetivo r = Calcula_Custo_Efetivo(Sistema::SAC, {1000000, 12, 2}, custos);
    EXPECT_NEAR(r.Fracao_IOF, 0.01979, 1e-16);
    EXPECT_EQ(r.Valor_Financiado, 1122209);
    EXPECT_EQ(r.IOF, 22209);
    EXPECT_EQ(r.Tarifas, 100000);
    EXPECT_DOUBLE_EQ(r.Linhas.front().Amortizacao, 11222.09 / 12);

    custos.Com_IOF = false;
    const Custo_Efetivo s = Calcula_Custo_Efetivo(Sistema::SAC, {1000000, 12, 2}, custos);
    EXPECT_EQ(s.Fracao_IOF, 0.0);
    EXPECT_EQ(s.Valor_Financiado, 1100000);
    EXPECT_EQ(s.IOF, 0);

    custos.Tarifas_Financiadas = false;
    const Custo_Efetivo t = Calcula_Custo_Efetivo(Sistema::SAC, {1000000, 12, 2}, custos);
    EXPECT_EQ(t.Valor_Financiado, 1000000);
    EXPECT_EQ(t.Tarifas, 100000);
}

// One instalment, PV 1000,00 at 2 %: the CET is what is paid over what is
// received, minus one. Plain: 1020 / 1000. Insurance 10,00: 1030 / 1000.
// Fees of 100,00 at signing: 1020 / 900. IOF: P = 100000 / 0,99374 =
// 100629,94… → 1006,30, interest 20,12, CET 1026,42 / 1000.
TEST(CustoEfetivo, UmaParcelaAMao)
{
    struct {
        qint64 tarifas;
        bool financiadas, iof;
        qint64 seguro;
        double cet;
    } const casos[] = {
        {0, true, false, 0, 0.02},
        {0, true, false, 1000, 0.03},
        {10000, false, false, 0, 1020.0 / 900 - 1},
        {0, true, true, 0, 0.02642},
    };
    for (Sistema s : {Sistema::Price, Sistema::SAC})
        for (const auto& c : casos) {
            Custos_Contrato custos;
            custos.Tarifas = c.tarifas;
            custos.Tarifas_Financiadas = c.financiadas;
            custos.Com_IOF = c.iof;
            custos.Seguro = c.seguro;
            const Custo_Efetivo r = Calcula_Custo_Efetivo(s, {100000, 1, 2}, custos);
            ASSERT_FALSE(r.recusa.recusada());
            EXPECT_NEAR(r.CET_Mensal, c.cet * 100, 1e-12) << c.tarifas << " " << c.seguro << " " << c.iof;
            EXPECT_NEAR(r.CET_Anual, (std::pow(1 + c.cet, 12) - 1) * 100, 1e-10);
            EXPECT_NEAR(r.Total_Pago, 100000 * (1 + c.cet) / 100 * (c.tarifas ? 0.9 : 1), 1e-9);
        }
}

// With no fees, no IOF and no insurance the CET is the loan's rate, exactly,
// with or without extra payments. The whole-cent payments alone would give a
// hair less, since each month's interest is cut down to the cent: for
// 1 000,00 over 12 months at 1,5 % (Price) their rate is 1,4994 % a month,
// 19,549 % a year, where the contract's rate is 1,5 % and 19,562 %.
TEST(CustoEfetivo, SemCustosIgualATaxa)
{
    const Emprestimo emprestimos[] = {
        {1000000, 24, 2},   {5000000, 360, 0.9}, {25000000, 420, 0.85}, {300000, 12, 4.99},
        {800000, 60, 0.01}, {99999999, 999, 1},  {2000000, 36, 30},     {1500000, 240, 0.94887929345830457},
        {100000, 12, 1.5},  {10000, 24, 2},
    };
    Custos_Contrato nenhum;
    nenhum.Com_IOF = false;
    const Amortizacao_Extra extras[] = {{6, 50000, 12}};
    for (Sistema s : {Sistema::Price, Sistema::SAC})
        for (const Emprestimo& e : emprestimos)
            for (bool com_extras : {false, true}) {
                const Custo_Efetivo r = Calcula_Custo_Efetivo(
                    s, e, nenhum, com_extras ? std::span<const Amortizacao_Extra>(extras) : std::span<const Amortizacao_Extra>());
                ASSERT_FALSE(r.recusa.recusada());
                EXPECT_DOUBLE_EQ(r.CET_Mensal, e.Juros) << e.Valor << " " << e.Parcelas << " " << e.Juros;
                EXPECT_NEAR(r.CET_Anual, (std::pow(1 + e.Juros / 100, 12) - 1) * 100, 1e-10);
                EXPECT_EQ(r.Valor_Financiado, e.Valor);
                EXPECT_EQ(r.IOF, 0);
            }
    // The IOF included with both rates at zero costs nothing either.
    Custos_Contrato iof_zero;
    iof_zero.IOF_Diario = 0;
    iof_zero.IOF_Adicional = 0;
    EXPECT_DOUBLE_EQ(Calcula_Custo_Efetivo(Sistema::Price, {100000, 12, 1.5}, iof_zero).CET_Mensal, 1.5);
    // And the smallest cost makes it the rate of the payments again.
    Custos_Contrato seguro;
    seguro.Com_IOF = false;
    seguro.Seguro = 1000;
    EXPECT_GT(Calcula_Custo_Efetivo(Sistema::Price, {100000, 12, 1.5}, seguro).CET_Mensal, 1.5);
}

TEST(CustoEfetivo, Recusas)
{
    struct {
        Custos_Contrato custos;
        Campo_Custo foco;
        const char* mensagem;
    } casos[] = {
        {{-1, true, true, 0.0082, 0.38, 0}, Campo_Custo::Tarifas, "O valor das tarifas não pode ser negativo."},
        {{0, true, true, -0.0082, 0.38, 0}, Campo_Custo::IOF_Diario, "A alíquota diária do IOF não pode ser negativa."},
        {{0, true, true, 0.0082, -0.01, 0}, Campo_Custo::IOF_Adicional,
         "A alíquota adicional do IOF não pode ser negativa."},
        {{0, true, true, 0.0082, 0.38, -100}, Campo_Custo::Seguro,
         "O valor do seguro e das outras despesas mensais não pode ser negativo."},
        // 0,38 % + 1 % a day over 280 days.
        {{0, true, true, 1, 0.38, 0}, Campo_Custo::IOF_Diario,
         "Com as alíquotas informadas o IOF chegaria a 100% do valor financiado ou mais. "
         "Verifique as alíquotas do IOF."},
        {{0, true, true, 0, 100, 0}, Campo_Custo::IOF_Adicional,
         "Com as alíquotas informadas o IOF chegaria a 100% do valor financiado ou mais. "
         "Verifique as alíquotas do IOF."},
        {{0, true, true, 0, 99.999999999, 0}, Campo_Custo::IOF_Diario,
         "O valor financiado ficaria grande demais para ser calculado. Verifique os valores, as tarifas e as "
         "alíquotas do IOF."},
        // R$ 10 trillion a month: its total over the months would not fit.
        {{0, true, false, 0, 0, 1000000000000000}, Campo_Custo::Seguro,
         "O valor do seguro e das outras despesas mensais é grande demais para ser calculado."},
        {{1000000, false, false, 0, 0, 0}, Campo_Custo::Tarifas,
         "As tarifas pagas na assinatura não podem ser iguais ou maiores que o valor a financiar."},
    };
    for (const auto& c : casos) {
        const Custo_Efetivo r = Calcula_Custo_Efetivo(Sistema::SAC, {1000000, 24, 2}, c.custos);
        EXPECT_EQ(r.recusa.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.recusa.foco, c.foco);
        EXPECT_TRUE(r.Linhas.empty()) << "no result with a refusal";
        EXPECT_EQ(r.Valor_Financiado, 0);
    }
    // Rates of an IOF left out are not looked at; fees just below PV are fine.
    const Custo_Efetivo sem_iof = Calcula_Custo_Efetivo(Sistema::Price, {1000000, 24, 2},
                                                        {999999, false, false, -5, -5, 0});
    EXPECT_FALSE(sem_iof.recusa.recusada());
    EXPECT_GT(sem_iof.CET_Mensal, 2.0);
}

// The rate of a series of payments: an annuity, a single payment, a
// negative rate, a payment today, a huge rate, and the series with no rate.
TEST(TaxaFluxo, Casos)
{
    // 1000 repaid in 12 instalments at 1,5 %.
    const double r = 0.015;
    const double pmt = 1000 * r / (1 - std::pow(1 + r, -12));
    std::vector<double> anuidade(13, pmt);
    anuidade[0] = 0;
    EXPECT_NEAR(*Taxa_Fluxo(1000, anuidade), r, 1e-14);

    const double unico[] = {0, 0, 121};
    EXPECT_NEAR(*Taxa_Fluxo(100, unico), 0.1, 1e-15);  // 100 · 1,1² = 121

    // 500 x + 400 x² = 1000 with x = 1 / (1 + r): x = (−500 + √1850000) / 800.
    const double menos[] = {0, 500, 400};
    EXPECT_NEAR(*Taxa_Fluxo(1000, menos), 800 / (std::sqrt(1850000.0) - 500) - 1, 1e-15);

    const double hoje[] = {100, 990};  // 100 + 990 / 1,1 = 1000
    EXPECT_NEAR(*Taxa_Fluxo(1000, hoje), 0.1, 1e-15);

    const double enorme[] = {0, 1e6};
    EXPECT_NEAR(*Taxa_Fluxo(1, enorme), 999999, 1e-6);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::vector<double>> sem_taxa = {{}, {0}, {0, 0, 0}, {0, -1, 500}, {0, nan}};
    for (const auto& f : sem_taxa)
        EXPECT_FALSE(Taxa_Fluxo(100, f).has_value()) << f.size();
    EXPECT_FALSE(Taxa_Fluxo(100, hoje).has_value()) << "nothing received beyond today's payment";
    EXPECT_FALSE(Taxa_Fluxo(nan, unico).has_value());
}

} // namespace
