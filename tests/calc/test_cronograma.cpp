// Schedules of both systems with extra payments: against LibreOffice's
// formulas (fixtures/make_cronogramas.py), against the SAC calculator, by
// hand, and the invariants every schedule keeps.
#include "calc/cronograma.h"
#include "calc/sac.h"
#include "cronograma_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

using namespace calc;
using namespace calc_teste;

namespace {

qint64 cents(double reais) { return std::llround(reais * 100); }

TEST(Cronograma, IgualAoLibreOffice)
{
    const std::vector<Caso> casos = Le_Casos();
    const auto esperadas = Le_Linhas();
    const auto custos = Le_Custos();
    ASSERT_FALSE(casos.empty());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id.toStdString() + " " + c.nota.toStdString());
        // The cases with costs are schedules of the amount financed.
        Emprestimo financiado = c.emprestimo;
        financiado.Valor = cents(custos.at(c.id).valor_financiado);
        const Cronograma obtido = Monta_Cronograma(c.sistema, financiado, c.extras, c.modo);
        const auto& esperado = esperadas.at(c.id);
        ASSERT_EQ(obtido.size(), esperado.size());
        for (size_t k = 0; k < obtido.size(); ++k) {
            const Linha_Cronograma& o = obtido[k];
            const Linha_Cronograma& e = esperado[k];
            SCOPED_TRACE("mes " + std::to_string(e.Mes));
            ASSERT_EQ(o.Mes, e.Mes);
            if (c.sistema == Sistema::Price) {
                // Whole cents, to the cent.
                EXPECT_EQ(cents(o.Parcela), cents(e.Parcela));
                EXPECT_EQ(cents(o.Juros), cents(e.Juros));
                EXPECT_EQ(cents(o.Amortizacao), cents(e.Amortizacao));
                EXPECT_EQ(cents(o.Extra), cents(e.Extra));
                EXPECT_EQ(cents(o.Saldo), cents(e.Saldo));
            } else {
                // Full precision; LibreOffice writes 15 significant digits.
                EXPECT_EQ(o.Juros, e.Juros);
                EXPECT_NEAR(o.Parcela, e.Parcela, 1e-8);
                EXPECT_NEAR(o.Amortizacao, e.Amortizacao, 1e-8);
                EXPECT_NEAR(o.Extra, e.Extra, 1e-8);
                EXPECT_NEAR(o.Saldo, e.Saldo, 1e-8);
            }
        }
    }
}

// Random loans against a second implementation of the rules in exact
// rational arithmetic (fixtures/make_cronogramas_exatos.py): n up to 999,
// rates to 30 % with four decimals, both systems and modes, payments once
// and repeated. Interest must match to the cent in every month (the total
// and the total weighted by month number), Price everywhere to the cent.
// SAC keeps the SAC calculator's doubles, which cannot resolve every product:
// seed 1 of the script draws R$ 1.796.143,66 over 403 months at 26,181 %,
// whose month 81 owes 2916010,99999979 cents of exact interest, closer to a
// whole cent than the balance's own rounding error (up to 4e-7 cents there),
// so it is charged 29160,11. Such products need PV · rate in the millions
// and land within 1e-6 of a cent of a whole one: rare enough to leave.
TEST(Cronograma, IgualAoCalculoExato)
{
    const std::vector<QStringList> casos = Le_Csv("cronogramas_exatos.csv");
    ASSERT_FALSE(casos.empty());
    for (const QStringList& c : casos) {
        SCOPED_TRACE(c.join(QLatin1Char(',')).toStdString());
        const Sistema s = c[1] == QLatin1String("P") ? Sistema::Price : Sistema::SAC;
        const Emprestimo emp{c[2].toLongLong(), c[3].toInt(), c[4].toDouble()};
        const Modo_Extra modo = c[5] == QLatin1String("parcela") ? Modo_Extra::Reduzir_Parcela
                                                                 : Modo_Extra::Reduzir_Prazo;
        std::vector<Amortizacao_Extra> extras;
        for (const QString& e : c[6].split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QStringList p = e.split(QLatin1Char(':'));
            extras.push_back({p[0].toInt(), p[1].toLongLong(), p[2].toInt()});
        }
        const Cronograma cr = Monta_Cronograma(s, emp, extras, modo);
        ASSERT_EQ(static_cast<int>(cr.size()), c[7].toInt());
        qint64 juros = 0, ponderados = 0;
        double parcelas = 0, pagos_extra = 0;  // cents
        for (const Linha_Cronograma& l : cr) {
            juros += cents(l.Juros);
            ponderados += l.Mes * cents(l.Juros);
            // Price's values are whole cents: add them as such.
            parcelas += s == Sistema::Price ? static_cast<double>(cents(l.Parcela)) : l.Parcela * 100;
            pagos_extra += s == Sistema::Price ? static_cast<double>(cents(l.Extra)) : l.Extra * 100;
        }
        EXPECT_EQ(juros, c[8].toLongLong());
        EXPECT_EQ(ponderados, c[9].toLongLong());
        const double tolerancia = s == Sistema::Price ? 0 : 1e-3;
        const double ultima = s == Sistema::Price ? static_cast<double>(cents(cr.back().Parcela))
                                                  : cr.back().Parcela * 100;
        EXPECT_NEAR(parcelas, c[10].toDouble(), tolerancia);
        EXPECT_NEAR(pagos_extra, c[11].toDouble(), tolerancia);
        EXPECT_NEAR(ultima, c[12].toDouble(), tolerancia);
    }
}

// Without extra payments SAC is the SAC calculator's schedule, bit for bit.
TEST(Cronograma, SacSemExtrasIgualACalculadora)
{
    struct {
        qint64 valor;
        int n;
        double juros;
    } const casos[] = {
        {1000000, 24, 2},    {100000, 3, 1.5},    {123456, 1, 2.5},  {5000000, 360, 0.9},
        {25000000, 999, 0.85}, {99999, 7, 30},    {1, 5, 1},         {33333333, 420, 0.94887929345830457},
        {1500000, 120, 0.01},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.valor) + " " + std::to_string(c.n) + " " + std::to_string(c.juros));
        Pedido p;
        p.Tipo_Calculo = SAC;
        p.vPresente = static_cast<double>(c.valor) / 100;
        p.vQtde = c.n;
        p.vJuros = c.juros;
        TabelaSAC tabela;
        Monta_Tabela_SAC(p, tabela);

        const Cronograma cr = Monta_Cronograma(Sistema::SAC, {c.valor, c.n, c.juros});
        ASSERT_EQ(static_cast<int>(cr.size()), tabela.size());
        for (size_t k = 0; k < cr.size(); ++k) {
            const RegistroSAC& r = tabela.registros()[k];
            ASSERT_EQ(cr[k].Mes, r.Numero);
            ASSERT_EQ(cr[k].Parcela, r.Valor);
            ASSERT_EQ(cr[k].Juros, r.Juros_Parcela);
            ASSERT_EQ(cr[k].Amortizacao, r.Amortizacao);
            ASSERT_EQ(cr[k].Saldo, r.Saldo_Devedor);
            ASSERT_EQ(cr[k].Extra, 0.0);
        }
    }
}

// What must hold for any loan, both systems, both modes, with or without
// extra payments.
void Confere_Invariantes(Sistema s, const Emprestimo& emp, std::span<const Amortizacao_Extra> extras, Modo_Extra modo)
{
    const Cronograma cr = Monta_Cronograma(s, emp, extras, modo);
    ASSERT_FALSE(cr.empty());
    ASSERT_LE(static_cast<int>(cr.size()), emp.Parcelas);
    EXPECT_EQ(cr.back().Saldo, 0.0);

    double soma_amortizado = 0;
    qint64 soma_centavos = 0;
    double saldo_anterior = static_cast<double>(emp.Valor) / 100;
    for (size_t k = 0; k < cr.size(); ++k) {
        const Linha_Cronograma& l = cr[k];
        ASSERT_EQ(l.Mes, static_cast<int>(k) + 1);
        EXPECT_GE(l.Juros, 0.0);
        EXPECT_EQ(l.Juros, std::floor(l.Juros * 100 + 0.5) / 100) << "interest in whole cents";
        // A reduced instalment never falls below its month's interest.
        EXPECT_GE(l.Amortizacao, 0.0) << "mes " << l.Mes;
        EXPECT_GE(l.Extra, 0.0);
        EXPECT_GE(l.Parcela, l.Juros);
        EXPECT_NEAR(l.Parcela, l.Juros + l.Amortizacao, 1e-9);
        EXPECT_LE(l.Saldo, saldo_anterior);
        EXPECT_NEAR(l.Saldo, saldo_anterior - l.Amortizacao - l.Extra, 1e-6);
        if (k + 1 < cr.size()) {
            EXPECT_GT(l.Saldo, 0.0) << "a schedule paid off stops there";
        }
        if (s == Sistema::Price) {
            for (double v : {l.Parcela, l.Juros, l.Amortizacao, l.Extra, l.Saldo})
                EXPECT_EQ(static_cast<double>(cents(v)) / 100, v) << "whole cents";
            soma_centavos += cents(l.Amortizacao) + cents(l.Extra);
        }
        soma_amortizado += l.Amortizacao + l.Extra;
        saldo_anterior = l.Saldo;
    }
    if (s == Sistema::Price) {
        EXPECT_EQ(soma_centavos, emp.Valor);
    }
    EXPECT_NEAR(soma_amortizado, static_cast<double>(emp.Valor) / 100, 1e-6);

    // Price's instalment stays what it was until an extra payment lowers it;
    // without lowering, every instalment but the last is the first one.
    if (s == Sistema::Price && (modo == Modo_Extra::Reduzir_Prazo || extras.empty())) {
        const double pmt = static_cast<double>(Parcela_Price(emp.Valor, emp.Parcelas, emp.Juros)) / 100;
        for (size_t k = 0; k + 1 < cr.size(); ++k)
            EXPECT_EQ(cr[k].Parcela, pmt) << "mes " << cr[k].Mes;
    }

    // An extra payment never changes its own month's interest nor anything
    // before it: up to the first one the schedule is the one without extras.
    const Cronograma sem = Monta_Cronograma(s, emp);
    for (size_t k = 0; k < cr.size() && k < sem.size(); ++k) {
        EXPECT_EQ(cr[k].Parcela, sem[k].Parcela);
        EXPECT_EQ(cr[k].Juros, sem[k].Juros);
        if (cr[k].Extra > 0)
            break;
    }
    if (modo == Modo_Extra::Reduzir_Prazo) {
        EXPECT_LE(cr.size(), sem.size()) << "paying more never lengthens the term";
    }
}

TEST(Cronograma, Invariantes)
{
    const Emprestimo emprestimos[] = {
        {1000000, 24, 2},      {100, 12, 1},        {123456, 1, 2.5},       {5000000, 360, 0.9},
        {25000000, 420, 0.85}, {9999999, 999, 0.5}, {1000063, 480, 4},      {50000, 60, 30},
        {7777777, 120, 0.01},  {3, 7, 1.5},         {2500000, 240, 1.0 / 3}, {1000000, 999, 0.94887929345830457},
    };
    const std::vector<std::vector<Amortizacao_Extra>> listas = {
        {},
        {{1, 50000, 0}},
        {{6, 100000, 0}, {6, 2345, 0}},
        {{12, 150000, 12}},
        {{1, 10000, 1}},
        {{2, 1000000000, 0}},          // far more than the balance
        {{3, 33333, 7}, {5, 11111, 3}, {400, 99999, 0}},
    };
    for (Sistema s : {Sistema::Price, Sistema::SAC})
        for (Modo_Extra m : {Modo_Extra::Reduzir_Prazo, Modo_Extra::Reduzir_Parcela})
            for (const Emprestimo& e : emprestimos)
                for (size_t li = 0; li < listas.size(); ++li) {
                    SCOPED_TRACE(std::string(s == Sistema::Price ? "Price " : "SAC ")
                                 + (m == Modo_Extra::Reduzir_Prazo ? "prazo " : "parcela ") + std::to_string(e.Valor)
                                 + " n " + std::to_string(e.Parcelas) + " i " + std::to_string(e.Juros) + " lista "
                                 + std::to_string(li));
                    Confere_Invariantes(s, e, listas[li], m);
                }
}

// Price, PV 1000,00, n 3, 1,5 % a month, by hand (exact fractions):
// PMT = 15 / (1 − 1,015^−3) = 343,3829… → 343,38.
// Month 1: interest 15,00, amortisation 328,38, balance 671,62.
// Month 2: 671,62 × 1,5 % = 10,0743 → 10,07; amortisation 333,31; balance 338,31.
// Month 3: 338,31 × 1,5 % = 5,07465 → 5,07; last instalment 338,31 + 5,07 = 343,38.
// With 100,00 after month 1, keeping the instalment: balance 571,62;
// month 2: 8,5743 → 8,57, amortisation 334,81, balance 236,81; month 3:
// 3,55215 → 3,55, last 240,36. Lowering the instalment instead:
// 571,62 × 0,015 / (1 − 1,015^−2) = 292,2566… → 292,26; month 2: 8,57,
// amortisation 283,69, balance 287,93; month 3: 4,31895 → 4,31, last 292,24.
TEST(Cronograma, PriceAMao)
{
    const Emprestimo emp{100000, 3, 1.5};
    struct Esperado {
        qint64 parcela, juros, amortizacao, extra, saldo;
    };
    auto confere = [](const Cronograma& cr, std::initializer_list<Esperado> linhas) {
        ASSERT_EQ(cr.size(), linhas.size());
        size_t k = 0;
        for (const Esperado& e : linhas) {
            EXPECT_EQ(cents(cr[k].Parcela), e.parcela) << k;
            EXPECT_EQ(cents(cr[k].Juros), e.juros) << k;
            EXPECT_EQ(cents(cr[k].Amortizacao), e.amortizacao) << k;
            EXPECT_EQ(cents(cr[k].Extra), e.extra) << k;
            EXPECT_EQ(cents(cr[k].Saldo), e.saldo) << k;
            ++k;
        }
    };
    confere(Monta_Cronograma(Sistema::Price, emp),
            {{34338, 1500, 32838, 0, 67162}, {34338, 1007, 33331, 0, 33831}, {34338, 507, 33831, 0, 0}});
    const Amortizacao_Extra cem[] = {{1, 10000, 0}};
    confere(Monta_Cronograma(Sistema::Price, emp, cem, Modo_Extra::Reduzir_Prazo),
            {{34338, 1500, 32838, 10000, 57162}, {34338, 857, 33481, 0, 23681}, {24036, 355, 23681, 0, 0}});
    confere(Monta_Cronograma(Sistema::Price, emp, cem, Modo_Extra::Reduzir_Parcela),
            {{34338, 1500, 32838, 10000, 57162}, {29226, 857, 28369, 0, 28793}, {29224, 431, 28793, 0, 0}});
}

// SAC, PV 1200,00, n 12, 1 % a month: amortisation 100,00, interest of month
// k 13 − k reais, 78,00 in all. 300,00 after month 3 leaves 600,00.
// Keeping the amortisation: months 4 … 9 charge 6, 5, 4, 3, 2, 1 reais; total
// interest 12 + 11 + 10 + 21 = 54,00, saving 24,00 and 3 months.
// Lowering the instalment: amortisation 600 / 9 = 66,66…; balances 600,
// 533,33…, 466,66…, 400, 333,33…, 266,66…, 200, 133,33…, 66,66… charge 6,00,
// 5,33, 4,66, 4,00, 3,33, 2,66, 2,00, 1,33, 0,66 (29,97): total 62,97, saving
// 15,03; month 4's instalment falls from 109,00 to 72,666….
TEST(Cronograma, EconomiaSacAMao)
{
    const Emprestimo emp{120000, 12, 1};
    const Amortizacao_Extra extra[] = {{3, 30000, 0}};
    const Cronograma sem = Monta_Cronograma(Sistema::SAC, emp);

    const Cronograma prazo = Monta_Cronograma(Sistema::SAC, emp, extra, Modo_Extra::Reduzir_Prazo);
    const Economia ep = Calcula_Economia(prazo, sem);
    EXPECT_EQ(ep.Parcelas_Pagas, 9);
    EXPECT_EQ(ep.Meses_a_Menos, 3);
    EXPECT_EQ(ep.Total_Extras, 300.0);
    EXPECT_EQ(cents(ep.Juros_Economizados), 2400);
    EXPECT_EQ(ep.Mes_Nova_Parcela, 4);
    EXPECT_EQ(ep.Nova_Parcela, 106.0);  // the same amortisation, less interest
    EXPECT_EQ(ep.Parcela_Anterior, 109.0);

    const Cronograma parcela = Monta_Cronograma(Sistema::SAC, emp, extra, Modo_Extra::Reduzir_Parcela);
    const double juros[] = {12, 11, 10, 6, 5.33, 4.66, 4, 3.33, 2.66, 2, 1.33, 0.66};
    ASSERT_EQ(parcela.size(), 12u);
    for (size_t k = 0; k < 12; ++k)
        EXPECT_EQ(parcela[k].Juros, juros[k]) << "mes " << k + 1;
    const Economia eq = Calcula_Economia(parcela, sem);
    EXPECT_EQ(eq.Parcelas_Pagas, 12);
    EXPECT_EQ(eq.Meses_a_Menos, 0);
    EXPECT_EQ(cents(eq.Juros_Economizados), 1503);
    EXPECT_EQ(eq.Mes_Nova_Parcela, 4);
    EXPECT_NEAR(eq.Nova_Parcela, 72.0 + 2.0 / 3, 1e-9);
    EXPECT_EQ(eq.Parcela_Anterior, 109.0);
    // One payment: the first is the last, and it did not pay the loan off.
    EXPECT_EQ(eq.Mes_Apos_Primeira, 4);
    EXPECT_EQ(eq.Parcela_Apos_Primeira, eq.Nova_Parcela);
    EXPECT_FALSE(eq.Quitado_Por_Extra);
}

// A payment that takes the whole balance ends the loan in its month: no new
// instalment, all the months after it saved.
TEST(Cronograma, QuitacaoPorExtra)
{
    const Emprestimo emp{120000, 12, 1};
    const Amortizacao_Extra quita[] = {{5, 1000000, 0}, {8, 5000, 0}};
    for (Sistema s : {Sistema::Price, Sistema::SAC})
        for (Modo_Extra m : {Modo_Extra::Reduzir_Prazo, Modo_Extra::Reduzir_Parcela}) {
            const Cronograma cr = Monta_Cronograma(s, emp, quita, m);
            ASSERT_EQ(cr.size(), 5u);
            EXPECT_EQ(cr.back().Saldo, 0.0);
            EXPECT_DOUBLE_EQ(cr.back().Extra, Monta_Cronograma(s, emp)[4].Saldo);
            const Economia e = Calcula_Economia(cr, Monta_Cronograma(s, emp));
            EXPECT_EQ(e.Meses_a_Menos, 7);
            EXPECT_EQ(e.Mes_Nova_Parcela, 0);
            EXPECT_EQ(e.Nova_Parcela, 0.0);
            EXPECT_TRUE(e.Quitado_Por_Extra);
            EXPECT_EQ(e.Mes_Apos_Primeira, 0);
        }
}

// Payments that do not fit the loan (after n was lowered, say) are not made.
TEST(Cronograma, ExtrasForaDoPrazoNaoSaoFeitos)
{
    const Emprestimo emp{500000, 10, 2};
    const Amortizacao_Extra fora[] = {{10, 10000, 0}, {0, 10000, 0}, {15, 10000, 3}, {2, 0, 0}, {2, -500, 0},
                                      {3, 10000, -1}};
    for (Sistema s : {Sistema::Price, Sistema::SAC}) {
        const Cronograma com = Monta_Cronograma(s, emp, fora);
        const Cronograma sem = Monta_Cronograma(s, emp);
        ASSERT_EQ(com.size(), sem.size());
        for (size_t k = 0; k < com.size(); ++k) {
            EXPECT_EQ(com[k].Parcela, sem[k].Parcela);
            EXPECT_EQ(com[k].Extra, 0.0);
        }
    }
    // A repetition runs while months last: 4, 7 of n = 10 (10 is the last instalment).
    const Amortizacao_Extra cada3[] = {{4, 10000, 3}};
    const Cronograma cr = Monta_Cronograma(Sistema::SAC, emp, cada3);
    std::vector<int> meses;
    for (const Linha_Cronograma& l : cr)
        if (l.Extra > 0)
            meses.push_back(l.Mes);
    EXPECT_EQ(meses, (std::vector<int>{4, 7}));

    const Amortizacao_Extra raro[] = {{2, 10000, std::numeric_limits<int>::max()}};
    meses.clear();
    for (const Linha_Cronograma& l : Monta_Cronograma(Sistema::Price, emp, raro))
        if (l.Extra > 0)
            meses.push_back(l.Mes);
    EXPECT_EQ(meses, (std::vector<int>{2}));
}

TEST(Cronograma, VerificaExtra)
{
    struct {
        Amortizacao_Extra extra;
        int n;
        Campo_Extra foco;
        const char* mensagem;
    } const casos[] = {
        {{1, 1, 0}, 2, Campo_Extra::Nenhum, ""},
        {{23, 100, 12}, 24, Campo_Extra::Nenhum, ""},
        {{0, 100, 0}, 24, Campo_Extra::Mes, "O mês da amortização extraordinária deve estar entre 1 e 23."},
        {{24, 100, 0}, 24, Campo_Extra::Mes, "O mês da amortização extraordinária deve estar entre 1 e 23."},
        {{-3, 100, 0}, 360, Campo_Extra::Mes, "O mês da amortização extraordinária deve estar entre 1 e 359."},
        {{1, 100, 0}, 1, Campo_Extra::Mes,
         "Com uma única parcela não há mês em que caiba uma amortização extraordinária."},
        {{5, 0, 0}, 24, Campo_Extra::Valor, "O valor da amortização extraordinária deve ser maior que zero."},
        {{5, -1, 0}, 24, Campo_Extra::Valor, "O valor da amortização extraordinária deve ser maior que zero."},
        {{5, 100, -1}, 24, Campo_Extra::Cada,
         "A repetição deve ser 0 (uma vez só) ou o número de meses entre um pagamento e o seguinte."},
    };
    for (const auto& c : casos) {
        const Recusa_Extra r = Verifica_Extra(c.extra, c.n);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.extra.Mes << " " << c.n;
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(r.recusada(), c.foco != Campo_Extra::Nenhum);
    }
}

// Price's instalment rounds half up, also when the exact value is half a
// cent that the double lands a hair below: 0,10 over one month at 5 % is
// 10,5 cents, 1000,10 at 5 % is 105010,5 cents.
TEST(Cronograma, ParcelaPriceArredondaMeioParaCima)
{
    EXPECT_EQ(Parcela_Price(10, 1, 5), 11);
    EXPECT_EQ(Parcela_Price(100010, 1, 5), 105011);
    EXPECT_EQ(Parcela_Price(1000000, 24, 2), 52871);  // 528,7110…
    EXPECT_EQ(Parcela_Price(100000, 3, 1.5), 34338);
    EXPECT_EQ(Parcela_Price(1200, 7, 0), 171);  // 171,43 cents at a zero rate
}

} // namespace
