// The rate of a stream of payments, against two references: LibreOffice's
// RATE (payments at the end of each period, type 0, or at its start, type 1,
// with a balloon fv at the end) and the exact root found by bisection at 60
// digits on the annuity's closed form; see fixtures/make_taxa_fluxo.py for
// how fixtures/taxa_fluxo.csv was made. Then the cases RATE cannot do and
// the inputs that have no rate.
#include "calc/taxa_fluxo.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>

using namespace calc;

namespace {

struct Linha {
    int id = 0;
    int nper = 0;
    double pmt = 0, pv = 0, fv = 0;
    int tipo = 0;
    QString taxa;  // LibreOffice's RATE: a percentage, or its error text
    double exata = 0;
};

std::vector<Linha> leFixture()
{
    std::vector<Linha> linhas;
    QFile f(QStringLiteral(QUANTIVO_CALC_FIXTURES "/taxa_fluxo.csv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(f.fileName());
    f.readLine();  // header
    while (!f.atEnd()) {
        const QStringList c = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (c.size() != 9)
            continue;
        Linha l;
        l.id = c[0].toInt();
        l.nper = c[1].toInt();
        l.pmt = c[2].toDouble();
        l.pv = c[3].toDouble();
        l.fv = c[4].toDouble();
        l.tipo = c[5].toInt();
        l.taxa = c[6];
        l.exata = c[7].toDouble();
        linhas.push_back(l);
    }
    return linhas;
}

// RATE's arguments as a stream of flows: nper payments of -pmt, due at the
// end of periods 1..nper (type 0) or at the start of periods 0..nper-1
// (type 1), and -fv at period nper.
std::vector<double> fluxosDe(const Linha& l)
{
    std::vector<double> f(static_cast<size_t>(l.nper) + 1, 0.0);
    for (int k = 0; k < l.nper; ++k)
        f[static_cast<size_t>(k + (l.tipo == 1 ? 0 : 1))] += -l.pmt;
    f[static_cast<size_t>(l.nper)] += -l.fv;
    return f;
}

// Where LibreOffice's RATE (Newton's method from a guess of 10 %) gives no
// answer or a wrong one; the exact root is the reference there:
// 27: 999 payments of 1 000 000 worth 1 today: RATE answers 100 %, which is no
//     root (the root is 1 000 000 = 100 000 000 %);
// 28: a rate of -29.8 % over 999 periods: Err:523 (no convergence);
// 29: a rate of 500 % over 999 periods: Err:523, 6^999 overflows;
// 30: a rate 1e-10 above -100 %: RATE stops at -99.99999344 %.
constexpr int kRateFalha[] = {27, 28, 29, 30};

bool rateFalha(int id)
{
    for (int f : kRateFalha)
        if (f == id)
            return true;
    return false;
}

TEST(TaxaFluxo, IgualAoRateDoLibreOfficeEAoValorExato)
{
    const std::vector<Linha> linhas = leFixture();
    ASSERT_EQ(linhas.size(), 31u);
    for (const Linha& l : linhas) {
        SCOPED_TRACE(testing::Message() << "linha " << l.id << ": RATE(" << l.nper << "; " << l.pmt << "; " << l.pv
                                        << "; " << l.fv << "; " << l.tipo << ")");
        const std::vector<double> f = fluxosDe(l);
        const std::optional<double> r = Taxa_Fluxo(l.pv, f);
        ASSERT_TRUE(r);
        // A few units of the last place of 1 + r.
        EXPECT_NEAR(*r, l.exata, 8e-16 * (1 + std::fabs(l.exata)));

        bool numero = false;
        const double rate = QString(l.taxa).remove(QLatin1Char('%')).toDouble(&numero) / 100;
        if (rateFalha(l.id)) {
            EXPECT_TRUE(!numero || std::fabs(rate - l.exata) > 1e-9) << "RATE now solves it: " << rate;
            continue;
        }
        ASSERT_TRUE(numero) << qPrintable(l.taxa);
        // RATE stops its iterations a little earlier than we do (6e-11 from the
        // zero rate of line 14, 6e-13 on line 10).
        EXPECT_NEAR(*r, rate, 1e-10);
    }
}

// Streams RATE cannot take at all, against rates chosen first: the flows'
// value today is computed from the chosen rate in long double with the
// closed form of the annuity, the solver must give the rate back.
TEST(TaxaFluxo, DevolveATaxaDeOndeOValorSaiu)
{
    struct Caso {
        int n;
        double parcela;
        long double taxa;
        bool no_ato;  // the first payment at period 0
    } const casos[] = {
        {999, 1e6, 1e6L, false},          // extreme growth
        {999, 1, 1e3L, true},             // 100 000 % with the first payment today
        {999, 1, -0.3L, false},           // the value today near 1e154
        {999, 1, -0.5L, true},            // 2^998: near the top of a double
        {999, 100, 1e-9L, false},         // almost no interest
        {999, 100, -1e-9L, true},         // almost none, the other way
        {48, 250, 0.0199L, false},
        {1, 1, 0.005L, false},
        {12, 83.33, -0.999L, false},      // 0.1 % of the value left every period
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << " x " << c.parcela << " a " << static_cast<double>(c.taxa));
        const long double v = 1 / (1 + c.taxa);
        long double hoje = c.parcela * (1 - std::pow(v, c.n)) / c.taxa;  // periods 1..n
        if (c.no_ato)
            hoje *= 1 + c.taxa;  // periods 0..n-1
        std::vector<double> f(static_cast<size_t>(c.n) + (c.no_ato ? 0 : 1), c.parcela);
        if (!c.no_ato)
            f[0] = 0;
        const std::optional<double> r = Taxa_Fluxo(static_cast<double>(hoje), f);
        ASSERT_TRUE(r);
        const double esperado = static_cast<double>(c.taxa);
        EXPECT_NEAR(*r, esperado, 1e-12 * (1 + std::fabs(esperado)));
    }
}

// Flows that are not an annuity: a gap, a payment back at period 0, and
// one single payment (closed form (f / v)^(1/t) - 1).
TEST(TaxaFluxo, FluxosQuaisquer)
{
    {
        const double f[] = {0, 0, 0, 0, 0, 0, 1000};
        EXPECT_NEAR(*Taxa_Fluxo(700, f), std::pow(1000.0 / 700, 1.0 / 6) - 1, 1e-15);
    }
    {
        // 300 down, 0 in month 1, then 400 and 400: 1000 today.
        // (x = 1/(1+r): 400x^2 + 400x^3 = 700, root found with 60 digits.)
        const double f[] = {300, 0, 400, 400};
        const double esperado = 0.055016020280971259;
        EXPECT_NEAR(*Taxa_Fluxo(1000, f), esperado, 1e-15);
    }
    {
        const double f[] = {0, 500, 500};
        EXPECT_EQ(*Taxa_Fluxo(1000, f), 0.0);
    }
}

TEST(TaxaFluxo, SemTaxa)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nome;
        double hoje;
        std::vector<double> fluxos;
    } const casos[] = {
        {"nenhum fluxo", 100, {}},
        {"so o de hoje", 100, {50}},
        {"valor igual ao de hoje", 100, {100, 10, 10}},
        {"valor abaixo do de hoje", 90, {100, 10, 10}},
        {"nada depois de hoje", 100, {0, 0, 0}},
        {"um fluxo negativo", 100, {0, 60, -1, 60}},
        {"valor nao numerico", nan, {0, 60, 60}},
        {"fluxo infinito", 100, {0, inf, 60}},
        {"fluxo nao numerico", 100, {0, 60, nan}},
        {"taxa acima do que um double guarda", 1e-300, {0, 1e300}},
        {"taxa colada em -100 %", 1e300, {0, 1e-10}},
    };
    for (const Caso& c : casos)
        EXPECT_FALSE(Taxa_Fluxo(c.hoje, c.fluxos)) << c.nome;
}

} // namespace
