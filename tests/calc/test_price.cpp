// The fixed-instalment (Price) schedule in whole cents, against LibreOffice
// (fixtures/price_cases.csv, made by fixtures/make_price_cases.py), and the
// invariants every schedule keeps.
#include "calc/cronograma.h"
#include "calc/price.h"
#include "calc/validacao.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

using namespace calc;

namespace {

// One month of a schedule, in cents.
struct Mes {
    int Numero = 0;
    qint64 Parcela = 0;
    qint64 Juros = 0;
    qint64 Amortizacao = 0;
    qint64 Saldo_Devedor = 0;
};

qint64 centavos(double reais) { return std::llround(reais * 100); }

// The schedule without extra payments, in cents: Price values are whole
// cents stored as cents / 100, so they read back exactly.
std::vector<Mes> tabela_price(qint64 pv, int n, double juros)
{
    std::vector<Mes> meses;
    for (const Linha_Cronograma& l : Monta_Cronograma(Sistema::Price, Emprestimo{pv, n, juros}))
        meses.push_back({l.Mes, centavos(l.Parcela), centavos(l.Juros), centavos(l.Amortizacao), centavos(l.Saldo)});
    return meses;
}

struct Caso {
    qint64 pv = 0; // cents
    int n = 0;
    double taxa = 0; // as typed, in percent
    bool anual = false;
    std::vector<Mes> meses; // LibreOffice's
    double mensal() const { return anual ? Juros_Mensal(taxa) : taxa; }
};

std::map<int, Caso> le_casos()
{
    std::map<int, Caso> casos;
    QFile f(QStringLiteral(QUANTIVO_CALC_FIXTURES "/price_cases.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return casos;
    f.readLine(); // header
    while (!f.atEnd()) {
        const QStringList c = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (c.size() != 10)
            continue;
        Caso& caso = casos[c[0].toInt()];
        caso.pv = qRound64(c[1].toDouble() * 100);
        caso.n = c[2].toInt();
        caso.taxa = c[3].toDouble();
        caso.anual = c[4] == QLatin1String("ano");
        caso.meses.push_back({c[5].toInt(), c[6].toLongLong(), c[7].toLongLong(), c[8].toLongLong(), c[9].toLongLong()});
    }
    return casos;
}

// What every schedule must keep, whatever its inputs.
void confere_invariantes(const std::vector<Mes>& t, qint64 pv, int n, double juros)
{
    ASSERT_FALSE(t.empty());
    ASSERT_LE(static_cast<int>(t.size()), n);
    const qint64 pmt = Parcela_Price(pv, n, juros);
    qint64 amortizado = 0, anterior = pv;
    for (size_t k = 0; k < t.size(); ++k) {
        const Mes& r = t[k];
        ASSERT_EQ(r.Numero, static_cast<int>(k) + 1);
        ASSERT_EQ(r.Parcela, r.Juros + r.Amortizacao) << "mês " << r.Numero;
        ASSERT_GE(r.Juros, 0);
        ASSERT_GE(r.Amortizacao, 0);
        ASSERT_EQ(r.Saldo_Devedor, anterior - r.Amortizacao);
        ASSERT_GE(r.Saldo_Devedor, 0) << "mês " << r.Numero;
        if (k + 1 < t.size()) {
            ASSERT_EQ(r.Parcela, pmt) << "mês " << r.Numero;
            ASSERT_GT(r.Saldo_Devedor, 0) << "mês " << r.Numero;
        }
        amortizado += r.Amortizacao;
        anterior = r.Saldo_Devedor;
    }
    EXPECT_EQ(t.back().Saldo_Devedor, 0);
    EXPECT_EQ(amortizado, pv);
}

TEST(Price, IgualAoLibreOfficeMesAMes)
{
    const std::map<int, Caso> casos = le_casos();
    ASSERT_GE(casos.size(), 17u) << "fixtures/price_cases.csv missing";
    for (const auto& [id, caso] : casos) {
        const std::vector<Mes> t = tabela_price(caso.pv, caso.n, caso.mensal());
        ASSERT_EQ(t.size(), caso.meses.size()) << "caso " << id;
        for (size_t k = 0; k < t.size(); ++k) {
            const Mes& a = t[k];
            const Mes& b = caso.meses[k];
            ASSERT_EQ(a.Numero, b.Numero) << "caso " << id;
            EXPECT_EQ(a.Parcela, b.Parcela) << "caso " << id << " mês " << b.Numero;
            EXPECT_EQ(a.Juros, b.Juros) << "caso " << id << " mês " << b.Numero;
            EXPECT_EQ(a.Amortizacao, b.Amortizacao) << "caso " << id << " mês " << b.Numero;
            EXPECT_EQ(a.Saldo_Devedor, b.Saldo_Devedor) << "caso " << id << " mês " << b.Numero;
        }
        confere_invariantes(t, caso.pv, caso.n, caso.mensal());
    }
}

// Terms from 1 to 999 and rates from 0,01 % to 30 % a month, monthly and
// annual, on amounts with and without cents.
TEST(Price, InvariantesEmTodaAFaixa)
{
    const qint64 valores[] = {1, 99, 100000, 123456789, 100000000000};
    const double taxas[] = {0.01, 0.1, 0.5, 0.99, 1.1, 2, 3, 7.77, 15, 30};
    const int prazos[] = {1, 2, 3, 7, 12, 60, 120, 240, 360, 420, 600, 998, 999};
    for (qint64 pv : valores)
        for (double taxa : taxas)
            for (int n : prazos)
                for (bool anual : {false, true}) {
                    const double juros = anual ? Juros_Mensal(taxa) : taxa;
                    SCOPED_TRACE(testing::Message() << "PV " << pv << " n " << n << " taxa " << taxa << (anual ? " a.a." : " a.m."));
                    confere_invariantes(tabela_price(pv, n, juros), pv, n, juros);
                }
}

TEST(Price, Parcela)
{
    struct {
        qint64 pv;
        int n;
        double juros;
        qint64 pmt;
    } const casos[] = {
        {1000000, 24, 2, 52871},     // 528,71: the calculation workbook's PMT of the same loan
        {100, 1, 0.5, 101},          // 100,5 cents exactly: half up
        {300, 1, 0.5, 302},          // 301,5 cents
        {10000, 1, 1.1, 10110},      // a rate with no exact double: 10110 cents, not 10109
        {1000000, 360, 3, 30001},    // 300,0047...: up a fraction of a cent
    };
    for (const auto& c : casos)
        EXPECT_EQ(Parcela_Price(c.pv, c.n, c.juros), c.pmt) << c.pv << " " << c.n << " " << c.juros;
}

// The interest of a month is the balance times the rate cut down to whole
// cents, seen in one-month loans: the only instalment is PV plus it.
TEST(Price, JurosCortadosParaBaixo)
{
    struct {
        qint64 saldo;
        double juros;
        qint64 esperado;
    } const casos[] = {
        {100000, 1.1, 1100},  // 1000,00 a 1,1 %: 11,00 exactly, not 10,99
        {958333, 2, 19166},   // 191,6666: cut, not rounded
        {2900, 1, 29},        // 29 cents of 0,01 * 2900
        {77777, 0.01, 7},     // 7,7777 cents
        {99, 0.01, 0},        // less than a cent
    };
    for (const auto& c : casos) {
        const std::vector<Mes> t = tabela_price(c.saldo, 1, c.juros);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].Juros, c.esperado) << c.saldo << " a " << c.juros;
        EXPECT_EQ(t[0].Parcela, c.saldo + c.esperado) << c.saldo << " a " << c.juros;
    }
}

// With a PMT rounded up, paying it in full would take the balance below zero
// before month n: the schedule ends, owing 0,00, in the month that PMT
// covers the balance and its interest. LibreOffice's formulas agree (case 16).
TEST(Price, QuitadoAntesDoPrazoQuandoAParcelaCobreOSaldo)
{
    const std::vector<Mes> t = tabela_price(1000000, 360, 3);
    ASSERT_EQ(t.size(), 335u);
    EXPECT_LT(t.back().Parcela, 30001);
    EXPECT_EQ(t.back().Saldo_Devedor, 0);
}

TEST(Price, EntradasForaDaFaixaDaoTabelaVazia)
{
    EXPECT_TRUE(tabela_price(0, 12, 1).empty());
    EXPECT_TRUE(tabela_price(-100, 12, 1).empty());
    EXPECT_TRUE(tabela_price(1000, 0, 1).empty());
}

} // namespace
