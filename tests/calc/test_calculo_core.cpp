// The solver's work on the calculation workbook, with the workbook the
// program carries: reference values, the case table of both calculators,
// unreadable results, and whole numbers of instalments.
#include "calc/calculo_core.h"
#include "report/template_loader.h"
#include "resources/workbooks/embedded.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace calc;

namespace {

// The embedded workbook, loaded as the program loads it at start-up.
sheet::Workbook carregaCore()
{
    sheet::Workbook wb;
    QString aviso;
    EXPECT_TRUE(report::Prepara_Template(embedded::Texto_Workbook(QStringLiteral("Core.xlsx")), wb, &aviso))
        << qPrintable(aviso);
    return wb;
}

Pedido pedido(uint8_t tipo, int codigo, double pv = 10000, int n = 24, double juros = 2, double pmt = 1000,
              double fv = 30000)
{
    Pedido p;
    p.Tipo_Calculo = tipo;
    p.Codigo_Calculo = codigo;
    p.vPresente = pv;
    p.vQtde = n;
    p.vJuros = juros;
    p.vParcela = pmt;
    p.vFuturo = fv;
    return p;
}

class CalculoCoreTest : public ::testing::Test {
protected:
    sheet::Workbook wXLS = carregaCore();
    CalculoCore core{wXLS};

    Resultado calcula(Pedido& p)
    {
        core.Escreve_Entradas(p);
        core.Recalcula();
        return core.Le_Resultados(p);
    }
};

TEST_F(CalculoCoreTest, ValoresDeReferenciaComAsEntradasPadrao)
{
    // The stored defaults, written again as the solver writes them.
    Pedido p = pedido(Financiamento, 28);
    core.Escreve_Entradas(p);
    core.Recalcula();
    const struct {
        int linha;
        double valor;
        int casas;
    } referencia[] = {
        {12, 528.71, 2},    {13, 16084.37, 2},  {14, 0.052871, 6}, {20, 0.086278, 6},  {22, 72875.92, 2},
        {29, 0.046839, 6},  {30, 702.59, 2},    {37, 11.2684, 4},  {40, 12500, 2},     {46, 55.4781, 4},
        {48, 300, 2},       {56, 18913.93, 2},  {60, 30421.86, 2}, {65, 18651.64, 2},  {68, 986.13, 2},
        {74, 19161.84, 2},  {76, 0.018854, 6},  {83, 18750, 2},    {84, 23.7344, 4},   {96, -14337.49, 2},
        {104, -457.42, 2},  {110, 37565.57, 2}, {128, 457.42, 2},  {138, -262.28, 2},  {143, 14.5275, 4},
        {151, 0.117544, 6},
    };
    for (const auto& r : referencia) {
        const std::optional<double> v = core.Valor_Celula(r.linha);
        ASSERT_TRUE(v) << "B" << r.linha;
        EXPECT_NEAR(*v, r.valor, 0.5 * std::pow(10.0, -r.casas)) << "B" << r.linha;
    }
}

// Which values each code computes, and what it reads, with the defaults.
struct CasoPadrao {
    uint8_t tipo;
    int codigo;
    const char* calculados;  // PV n i PMT FV
    double vPresente, vJuros, vParcela, vFuturo, vCoeficiente;
    int vQtde;
};

TEST_F(CalculoCoreTest, TabelaDeCasosDosDoisCalculadores)
{
    const double nd = std::nan("");  // not computed: keeps the typed value
    const CasoPadrao casos[] = {
        {Financiamento, 7, "XX...", 18750, nd, nd, nd, 0.0533, 24},
        {Financiamento, 11, "X.X..", 19161.84, 1.8854, nd, nd, 0.0522, 0},
        {Financiamento, 13, "X..X.", 18651.64, nd, 986.13, nd, 0.0529, 0},
        {Financiamento, 14, "X...X", 18913.93, nd, nd, 30421.86, 0.0529, 0},
        {Financiamento, 15, "X....", 37565.57, nd, nd, nd, 0.0529, 0},
        {Financiamento, 21, ".X.X.", nd, nd, 300, nd, 0.0300, 56},
        {Financiamento, 22, ".X..X", nd, nd, nd, 12500, 0.1000, 12},
        {Financiamento, 23, ".X...", nd, nd, nd, nd, 0, -35},
        {Financiamento, 25, "..XX.", nd, 4.6839, 702.59, nd, 0.0703, 0},
        {Financiamento, 26, "..X.X", nd, 8.6278, nd, 72875.92, 0.1000, 0},
        {Financiamento, 27, "..X..", nd, 11.7544, nd, nd, 0, 0},
        {Financiamento, 28, "...XX", nd, nd, 528.71, 16084.37, 0.0529, 0},
        {Financiamento, 29, "...X.", nd, nd, -457.42, nd, 0.0529, 0},
        {Financiamento, 30, "....X", nd, nd, nd, -14337.49, 0.0529, 0},
        {Investimento, 15, "X....", -262.28, nd, nd, nd, 0, 0},
        {Investimento, 21, ".X.X.", nd, nd, 300, nd, 0.0300, 55},
        {Investimento, 22, ".X..X", nd, nd, nd, 12500, 0.1000, 11},
        {Investimento, 23, ".X...", nd, nd, nd, nd, 0, 14},
        {Investimento, 27, "..X..", nd, -0.8367, nd, nd, 0, 0},
        {Investimento, 29, "...X.", nd, nd, 457.42, nd, 0, 0},
        {Investimento, 30, "....X", nd, nd, nd, 46506.23, 0.0529, 0},
    };
    for (const CasoPadrao& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(c.tipo) << " codigo " << c.codigo);
        Pedido p = pedido(c.tipo, c.codigo);
        const Pedido digitado = p;
        const Resultado r = calcula(p);
        ASSERT_TRUE(r.ok) << qPrintable(r.aviso);
        EXPECT_TRUE(r.aviso.isEmpty());
        const bool flags[] = {r.tRes_Presente, r.tRes_Qtde, r.tRes_Juros, r.tRes_Parcela, r.tRes_Futuro};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(flags[k], c.calculados[k] == 'X') << "valor " << k;

        const auto confere = [](double obtido, double esperado, double digitado, const char* nome) {
            if (std::isnan(esperado))
                EXPECT_EQ(obtido, digitado) << nome;
            else
                EXPECT_NEAR(obtido, esperado, 0.005) << nome;
        };
        confere(p.vPresente, c.vPresente, digitado.vPresente, "PV");
        confere(p.vJuros, c.vJuros, digitado.vJuros, "i");
        confere(p.vParcela, c.vParcela, digitado.vParcela, "PMT");
        confere(p.vFuturo, c.vFuturo, digitado.vFuturo, "FV");
        EXPECT_EQ(p.vQtde, c.calculados[1] == 'X' ? c.vQtde : digitado.vQtde);
        EXPECT_NEAR(p.vCoeficiente, c.vCoeficiente, 0.00005);
    }
}

// Worked examples of the two codes whose problem differs between the
// calculators. A loan of 35 000 at 0,875 % a month paid with instalments of
// 325 that leave 141,87 at the end takes 327 instalments; an initial 100 and
// 120 monthly deposits of 100 that grow to 15 692,93 earn 0,417 % a month
// (5 % a year paid monthly). The same known values read as the other calculator's problem
// keep their own rows.
TEST_F(CalculoCoreTest, CodigosQueMudamDeProblemaComOCalculador)
{
    Pedido emprestimo = pedido(Financiamento, 23, 35000, 0, 0.875, 325, 141.87);
    ASSERT_TRUE(calcula(emprestimo).ok);
    EXPECT_EQ(emprestimo.vQtde, 327);
    EXPECT_NEAR(*core.Valor_Celula(157), 326.999996, 1e-6);

    Pedido poupanca = pedido(Investimento, 27, 100, 120, 0, 100, 15692.93);
    ASSERT_TRUE(calcula(poupanca).ok);
    EXPECT_NEAR(poupanca.vJuros, 0.416667, 1e-6);

    // The investment's code 23 is the savings problem: 1 000 and deposits of
    // 100 at 1 % a month reach 5 000 after 31,17 months, redeemed after 31.
    Pedido deposito = pedido(Investimento, 23, 1000, 0, 1, 100, 5000);
    ASSERT_TRUE(calcula(deposito).ok);
    EXPECT_EQ(deposito.vQtde, 31);
    // The financing's code 27 is the loan with a balance left: 10 000 paid with
    // 24 instalments of 400 and 2 000 at the end.
    Pedido saldo = pedido(Financiamento, 27, 10000, 24, 0, 400, 2000);
    ASSERT_TRUE(calcula(saldo).ok);
    EXPECT_NEAR(saldo.vJuros, 1.0526, 1e-4);
}

TEST_F(CalculoCoreTest, ResultadoSemRespostaDaOAviso)
{
    const struct {
        const char* descricao;
        Pedido pedido;
    } casos[] = {
        // An initial deposit of 0 has no period to grow to FV.
        {"PDURATION sem resposta", pedido(Investimento, 21, 0, 24, 2, 1000, 30000)},
        // Interest above the instalment: the debt never ends.
        {"NPER sem resposta", pedido(Financiamento, 22, 10000, 24, 2, 100, 0)},
        // Nothing paid and nothing left: no rate balances a loan.
        {"RATE sem resposta", pedido(Financiamento, 26, 10000, 24, 2, 0, 0)},
        {"RATE sem resposta, FV 0", pedido(Financiamento, 25, 10000, 24, 2, 1000, 0)},
        {"codigo sem bloco", pedido(Financiamento, 19)},
    };
    for (const auto& c : casos) {
        Pedido p = c.pedido;
        const Resultado r = calcula(p);
        EXPECT_FALSE(r.ok) << c.descricao;
        EXPECT_EQ(r.aviso, "Confira as informações digitadas pois com os dados fornecidos não foi possível "
                           "acionar a rotina de cálculo.")
            << c.descricao;
        EXPECT_EQ(p.vCoeficiente, 0.0) << c.descricao;
    }
}

TEST_F(CalculoCoreTest, CoeficienteIlegivelFicaZero)
{
    // At 0 % the coefficient divides 0 by 0; the instalment is still PV / n.
    Pedido p = pedido(Financiamento, 28, 12000, 24, 0);
    p.vCoeficiente = 7;
    const Resultado r = calcula(p);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(p.vParcela, 500, 1e-9);
    EXPECT_NEAR(p.vFuturo, 12000, 1e-9);
    EXPECT_EQ(p.vCoeficiente, 0.0);
    EXPECT_FALSE(core.Valor_Celula(14));
}

TEST_F(CalculoCoreTest, ValorCelulaSoDeNumeros)
{
    Pedido p = pedido(Financiamento, 22, 10000, 24, 2, 100, 0);
    calcula(p);
    EXPECT_FALSE(core.Valor_Celula(37));  // #NUM!
    EXPECT_FALSE(core.Valor_Celula(8));   // the header 28 ... is a number
    EXPECT_FALSE(core.Valor_Celula(0));
    EXPECT_FALSE(core.Valor_Celula(53));  // a text
    EXPECT_EQ(core.Valor_Celula(2), 10000.0);
}

// A number of instalments that is whole up to rounding error stays whole:
// the present value of exactly n instalments (or the future value of exactly
// n months) gives back n, not n + 1 for a financing nor n - 1 for an
// investment.
TEST_F(CalculoCoreTest, QtdeInteiraAMenosDeArredondamento)
{
    const double taxas[] = {0.5, 0.8, 1, 1.5, 2, 2.5, 3};
    const int prazos[] = {6, 12, 24, 36, 60, 120};
    for (double juros : taxas) {
        const double r = juros / 100;
        for (int n : prazos) {
            const double pmt = 1234.56;
            const double pv = pmt * (1 - std::pow(1 + r, -n)) / r;
            Pedido fin = pedido(Financiamento, 22, pv, 0, juros, pmt, 0);
            ASSERT_TRUE(calcula(fin).ok);
            EXPECT_EQ(fin.vQtde, n) << "NPER " << juros << "% " << n << " leu " << *core.Valor_Celula(37);

            const double fv = pv * std::pow(1 + r, n);
            Pedido inv = pedido(Investimento, 21, pv, 0, juros, 0, fv);
            ASSERT_TRUE(calcula(inv).ok);
            EXPECT_EQ(inv.vQtde, n) << "PDURATION " << juros << "% " << n << " leu " << *core.Valor_Celula(46);
        }
    }
}

// A calculation workbook that could not be loaded at start-up is an empty
// workbook: a request then ends with the warning, nothing else.
TEST(CalculoCoreSemWorkbook, PedidoTerminaComOAviso)
{
    sheet::Workbook vazio;
    CalculoCore core(vazio);
    Pedido p = pedido(Financiamento, 28);
    core.Escreve_Entradas(p);
    core.Recalcula();
    const Resultado r = core.Le_Resultados(p);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.aviso, Aviso_Calculo);
    EXPECT_EQ(p.vParcela, 1000.0);
}

TEST(ArredondaQtde, TetoParaFinanciamentoPisoParaInvestimento)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double valor;
        std::optional<int32_t> financiamento, investimento;
    } casos[] = {
        {11.27, 12, 11},
        {55.48, 56, 55},
        {-14.53, -14, -15},
        {12.000000001, 12, 12},
        {11.999999999, 12, 12},
        {6.000000000000014, 6, 6},
        {12.00001, 13, 12},
        {0.0000000001, 0, 0},
        {999, 999, 999},
        {1e12, std::nullopt, std::nullopt},
        {-1e12, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Arredonda_Qtde(c.valor, true), c.financiamento) << c.valor;
        EXPECT_EQ(Arredonda_Qtde(c.valor, false), c.investimento) << c.valor;
    }
}

} // namespace

// The rate of a loan whose instalment is built from a true rate of 0,001 % to
// 500 % a month over 2 to 999 instalments (closed form in long double): the
// workbook's RATE cell finds it again, also where (1 + r)^n is beyond the
// largest double, and the request is not refused.
TEST_F(CalculoCoreTest, TaxaDoFinanciamentoEmTodaAGrade)
{
    const long double taxas[] = {0.00001L, 0.0001L, 0.001L, 0.01L, 0.02L, 0.05L, 0.1L, 0.5L, 1.0L, 2.0L, 5.0L};
    const int periodos[] = {2, 12, 24, 120, 360, 600, 999};
    constexpr int kLinhaTaxa = 20;  // the rate of code 26: PV, n and PMT known
    for (const long double r : taxas) {
        for (const int n : periodos) {
            const long double pmt = 10000.0L * r / -std::expm1l(-n * std::log1pl(r));
            Pedido p = pedido(Financiamento, 26, 10000, n, 0, static_cast<double>(pmt), 0);
            core.Escreve_Entradas(p);
            core.Recalcula();
            const std::optional<double> taxa = core.Valor_Celula(kLinhaTaxa);
            ASSERT_TRUE(taxa.has_value()) << "r " << static_cast<double>(r) << ", n " << n;
            EXPECT_NEAR(*taxa, static_cast<double>(r), 1e-9 * static_cast<double>(r))
                << "r " << static_cast<double>(r) << ", n " << n;

            // And the request is solved: the coefficient is PMT / PV, the future
            // value PV·(1+r)^n is +infinity exactly where it is beyond the
            // largest double.
            const Resultado res = core.Le_Resultados(p);
            ASSERT_TRUE(res.ok) << "r " << static_cast<double>(r) << ", n " << n;
            EXPECT_NEAR(p.vJuros, static_cast<double>(r) * 100, 1e-7 * static_cast<double>(r) * 100);
            // (the workbook's 1 − 1/(1+r)^n cancels some digits at tiny rates)
            EXPECT_NEAR(p.vCoeficiente, static_cast<double>(pmt / 10000), 1e-9 * static_cast<double>(pmt / 10000));
            const long double futuro = 10000.0L * std::exp(n * std::log1pl(r));
            if (futuro > std::numeric_limits<double>::max())
                EXPECT_EQ(p.vFuturo, std::numeric_limits<double>::infinity()) << "r " << static_cast<double>(r);
            else
                EXPECT_NEAR(p.vFuturo, static_cast<double>(futuro), 1e-9 * static_cast<double>(futuro));
        }
    }
}
