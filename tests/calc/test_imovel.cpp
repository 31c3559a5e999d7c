// The house loan against an independent implementation of its rules in exact
// arithmetic (fixtures/make_imovel.py, which wrote imovel.csv and
// imovel_resumo.csv for the cases of imovel_in.csv): every row of both
// schedules to the cent, the totals, the CET, the income needed and the most
// the income can borrow; then the refusals.
#include "calc/definicoes.h"
#include "calc/imovel.h"
#include "calc/imovel_datas.h"
#include "calc/taxa_datas.h"
#include "calc/imovel_renda.h"
#include "calc/imovel_resumo.h"
#include "cronograma_fixture.h"
#include "tests/support/casos_imovel.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

using namespace calc;

namespace {

using calc_teste::Le_Csv;

// These helpers go through the shared test support. Le_Casos maps each case id to its input data,
// and that id is the first column of the expected CSV rows.
QDate Data(const QString& t) { return testes::Data_Imovel(t); }
std::map<QString, Dados_Imovel> Le_Casos() { return testes::Casos_Imovel(); }

using Chave = std::pair<QString, Sistema>;
// Any text other than "P" is read as SAC.
Sistema Le_Sistema(const QString& s) { return s == QLatin1String("P") ? Sistema::Price : Sistema::SAC; }

// Summary texts such as "R$ 13.584,30" depend on the global currency and precisions, so each test
// resets them first.
class Imovel_ : public testing::Test {
protected:
    void SetUp() override { Restaura_Padroes(); }
};

// The expected rows are grouped by case id and system, and file order is kept as month order. The
// size check requires exactly one Price group and one SAC group per input case, so a missing or
// extra id fails before any row is compared.
TEST_F(Imovel_, CronogramasIguaisAoCalculoExato)
{
    const auto casos = Le_Casos();
    std::map<Chave, std::vector<QStringList>> esperadas;
    for (const QStringList& l : Le_Csv("imovel.csv"))
        esperadas[{l[0], Le_Sistema(l[1])}].push_back(l);
    ASSERT_EQ(esperadas.size(), 2 * casos.size());

    for (const auto& [id, dados] : casos) {
        const Financiamento_Imovel f = Calcula_Imovel(dados);
        ASSERT_FALSE(f.recusa.recusada()) << id.toStdString() << ": " << f.recusa.mensagem.toStdString();
        for (Sistema s : {Sistema::Price, Sistema::SAC}) {
            const Cronograma_Imovel& linhas = f.Linhas(s);
            const std::vector<QStringList>& esperado = esperadas[{id, s}];
            const std::string nome = id.toStdString() + (s == Sistema::Price ? " Price" : " SAC");
            ASSERT_EQ(linhas.size(), esperado.size()) << nome;
            // Rows are compared by position, so the schedule must match the reference's length and
            // month order. In each CSV row, column 2 is the month number, column 3 the due date,
            // and columns 4 to 13 the ten amounts in cents.
            for (size_t k = 0; k < linhas.size(); ++k) {
                const Linha_Imovel& l = linhas[k];
                const QStringList& e = esperado[k];
                const std::string onde = nome + " month " + e[2].toStdString();
                EXPECT_EQ(l.Numero, e[2].toInt()) << onde;
                EXPECT_EQ(l.Vencimento, Data(e[3])) << onde;
                // The order of this array must follow CSV columns 4 to 13, because column c of
                // obtido is compared with e[4 + c].
                const qint64 obtido[] = {l.Correcao, l.Juros, l.Amortizacao, l.Parcela, l.MIP,
                                         l.DFI,      l.Taxa_Adm, l.Encargo, l.Extra, l.Saldo};
                for (int c = 0; c < 10; ++c)
                    EXPECT_EQ(obtido[c], e[4 + c].toLongLong()) << onde << " column " << c;
            }
        }
    }
}

TEST_F(Imovel_, ResumoIgualAoCalculoExato)
{
    const auto casos = Le_Casos();
    int comparados = 0;
    // Each summary row names a case id and a system. casos.at throws if the id has no input case,
    // so a stray summary row fails the test instead of being skipped.
    for (const QStringList& e : Le_Csv("imovel_resumo.csv")) {
        const Financiamento_Imovel f = Calcula_Imovel(casos.at(e[0]));
        ASSERT_FALSE(f.recusa.recusada()) << e[0].toStdString();
        const Sistema s = Le_Sistema(e[1]);
        const Resumo_Imovel& r = f.Resumo(s);
        const std::string nome = (e[0] + QLatin1Char(' ') + e[1]).toStdString();
        EXPECT_EQ(r.Parcelas, e[2].toInt()) << nome;
        EXPECT_EQ(r.Primeiro_Encargo, e[3].toLongLong()) << nome;
        EXPECT_EQ(r.Ultimo_Encargo, e[4].toLongLong()) << nome;
        EXPECT_EQ(r.Total_Juros, e[5].toLongLong()) << nome;
        EXPECT_EQ(r.Total_Correcao, e[6].toLongLong()) << nome;
        EXPECT_EQ(r.Total_Seguros_Taxas, e[7].toLongLong()) << nome;
        EXPECT_EQ(r.Total_Extras, e[8].toLongLong()) << nome;
        EXPECT_EQ(r.Total_Pago, e[9].toLongLong()) << nome;
        // Shown with three decimals; the solver is exact far below that.
        EXPECT_NEAR(r.CET_Anual, e[10].toDouble(), 1e-9) << nome;
        EXPECT_NEAR(r.CET_Mensal, e[11].toDouble(), 1e-9) << nome;
        // Limite_Encargo belongs to the whole financing and not to one system, so the Price row
        // and the SAC row of a case check the same value.
        EXPECT_EQ(f.Limite_Encargo, e[12].toLongLong()) << nome;
        EXPECT_EQ(r.Renda_Minima, e[13].toLongLong()) << nome;
        // The reference finds the amount by a bisection over the cents on
        // its own first month.
        EXPECT_EQ(r.Valor_Maximo, e[14].toLongLong()) << nome;
        EXPECT_EQ(r.Renda_Suficiente, e[15] == QLatin1String("1")) << nome;
        ++comparados;
    }
    // Without this check, an empty or unread summary file would pass with nothing compared.
    EXPECT_GT(comparados, 0);
}

// The most the income can borrow is the boundary of the schedules
// themselves: a schedule on that amount starts within the limit and one a
// cent larger does not.
TEST_F(Imovel_, ValorMaximoEhOLimiteDosCronogramas)
{
    // The schedule is rebuilt on the given amount in cents instead of the financed amount. The
    // lower check is skipped when nothing can be borrowed (maximo 0), and the upper one when
    // maximo already reaches Valor_Financiado.
    for (const auto& [id, dados] : Le_Casos()) {
        const Financiamento_Imovel f = Calcula_Imovel(dados);
        for (Sistema s : {Sistema::Price, Sistema::SAC}) {
            const qint64 maximo = f.Resumo(s).Valor_Maximo;
            const std::string nome = id.toStdString() + (s == Sistema::Price ? " Price" : " SAC");
            if (maximo > 0) {
                EXPECT_LE(Monta_Cronograma_Imovel(s, dados, maximo)->front().Encargo, f.Limite_Encargo) << nome;
            }
            if (maximo < f.Valor_Financiado) {
                EXPECT_GT(Monta_Cronograma_Imovel(s, dados, maximo + 1)->front().Encargo, f.Limite_Encargo) << nome;
            }
        }
    }
}

// Worked by hand: R$ 100.000,00 over 2 months at 12,6825… % a year (exactly
// 1 % a month: 1,01^12 = 1,126825030131969720661201), TR 0,5 %, MIP 0,1 %,
// DFI 0,00001 % of R$ 150.000,00 (1,5 cents, a half that goes up to 2), fee
// R$ 20,00.
// Month 1: C = 500,00, S' = 100.500,00, J = 1.005,00, instalment
// 1.005,00 · 1,0201 / 0,0201 = 51.005,00, A = 50.000,00, MIP 100,50, DFI
// 0,02, charge 51.125,52, balance 50.500,00.
// Month 2: C = 252,50, S' = 50.752,50, J = 507,525 cut down to 507,52, the
// last instalment settles: 51.260,02; MIP 50,7525 → 50,75.
TEST_F(Imovel_, DoisMesesCalculadosAMao)
{
    // Amounts are in cents and rates in percent. A R$ 150.000,00 property less R$ 50.000,00 down
    // leaves R$ 100.000,00 financed, and Juros_Anual is 1,01^12 − 1 in percent, so the monthly
    // rate is exactly 1 %.
    Dados_Imovel d;
    d.Imovel = 15000000;
    d.Entrada = 5000000;
    d.Prazo = 2;
    d.Juros_Anual = 12.6825030131969720661201;
    d.TR = 0.5;
    d.MIP = 0.1;
    d.DFI = 0.00001;
    d.Taxa_Adm = 2000;
    d.Renda = 20000000;
    d.Contrato = QDate(2025, 1, 31);
    // The second due date keeps the first due date's day 28 (28/03), not the contract's day 31, as
    // b.Vencimento checks below.
    d.Primeiro_Vencimento = QDate(2025, 2, 28);
    const auto linhas = Monta_Cronograma_Imovel(Sistema::Price, d);
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->size(), 2u);
    const Linha_Imovel& a = (*linhas)[0];
    EXPECT_EQ(a.Vencimento, QDate(2025, 2, 28));
    EXPECT_EQ(a.Correcao, 50000);
    // Interest is taken on the balance after correction: 100.500,00 · 1 % = 1.005,00, which is
    // 100500 cents.
    EXPECT_EQ(a.Juros, 100500);
    EXPECT_EQ(a.Parcela, 5100500);
    EXPECT_EQ(a.Amortizacao, 5000000);
    EXPECT_EQ(a.MIP, 10050);
    EXPECT_EQ(a.DFI, 2);
    // The charge is instalment + MIP + DFI + fee: 5100500 + 10050 + 2 + 2000 = 5112552.
    EXPECT_EQ(a.Encargo, 5112552);
    EXPECT_EQ(a.Saldo, 5050000);
    const Linha_Imovel& b = (*linhas)[1];
    EXPECT_EQ(b.Vencimento, QDate(2025, 3, 28));
    EXPECT_EQ(b.Correcao, 25250);
    // In one month this pins the two rounding rules: interest is cut down (50752), while MIP
    // rounds to the nearest cent (5075).
    EXPECT_EQ(b.Juros, 50752);
    // The last instalment is the corrected balance plus its interest, 50.752,50 + 507,52 =
    // 51.260,02, so the balance ends at exactly 0.
    EXPECT_EQ(b.Parcela, 5126002);
    EXPECT_EQ(b.MIP, 5075);
    EXPECT_EQ(b.Encargo, 5126002 + 5075 + 2 + 2000);
    EXPECT_EQ(b.Saldo, 0);
}

// A single flow of 110 a year after 100 is 10 % a year, and so are 55 and
// 60,50 one and two years after (50 + 50); 90 a year after is −10 %.
TEST(Imovel_Datas, TaxaAnualPorDias)
{
    const double um[] = {110};
    const int ano[] = {365};
    EXPECT_NEAR(*Taxa_Anual_Datas(100, um, ano), 0.10, 1e-14);
    const double dois[] = {55, 60.5};
    const int anos[] = {365, 730};
    // Discounted at 10 %: 55 / 1,1 + 60,5 / 1,21 = 50 + 50 = 100, the amount received.
    EXPECT_NEAR(*Taxa_Anual_Datas(100, dois, anos), 0.10, 1e-14);
    const double menos[] = {90};
    EXPECT_NEAR(*Taxa_Anual_Datas(100, menos, ano), -0.10, 1e-14);
    const double nada[] = {0};
    // When no rate exists, the result is empty, and the test reads it through its boolean test.
    EXPECT_FALSE(Taxa_Anual_Datas(100, nada, ano));
}

// This case passes every check, as the last line of Recusas confirms. With R$ 400.000,00 for the
// property, R$ 80.000,00 down and R$ 20.000,00 of FGTS, R$ 300.000,00 is financed, against an
// income of R$ 15.000,00 at 30 %. Each refusal case changes one field from here.
Dados_Imovel Valido()
{
    Dados_Imovel d;
    d.Imovel = 40000000;
    d.Entrada = 8000000;
    d.FGTS = 2000000;
    d.Prazo = 360;
    d.Juros_Anual = 10;
    d.TR = 0.05;
    d.MIP = 0.025;
    d.DFI = 0.004;
    d.Taxa_Adm = 2500;
    d.Renda = 1500000;
    d.Comprometimento = 30;
    d.Contrato = QDate(2025, 3, 10);
    d.Primeiro_Vencimento = QDate(2025, 4, 10);
    return d;
}

TEST_F(Imovel_, Recusas)
{
    using C = Campo_Imovel;
    // A captureless lambda converts to the plain function pointer muda. Each case names the
    // message and the field expected to take focus.
    struct Caso {
        const char* nome;
        void (*muda)(Dados_Imovel&);
        const char* mensagem;
        C foco;
    };
    const QString grande = QStringLiteral("Os valores informados são grandes demais para serem calculados.");
    // Several cases sit on a boundary. Prazo 0 and 421 bracket the accepted 1 to 420. In "nada a
    // financiar", down payment plus FGTS equal the price exactly, while one cent more gives the
    // "maiores" message. The due date 11/03/2026 is one day past 12 months from 10/03/2025.
    // Refusals for values too large to calculate focus on Imovel, except the out-of-reach minimum
    // income, which focuses on Comprometimento.
    const Caso casos[] = {
        {"imovel 0", [](Dados_Imovel& d) { d.Imovel = 0; }, "O valor do imóvel deve ser maior que zero.", C::Imovel},
        {"entrada negativa", [](Dados_Imovel& d) { d.Entrada = -1; }, "A entrada não pode ser negativa.", C::Entrada},
        {"fgts negativo", [](Dados_Imovel& d) { d.FGTS = -1; }, "O FGTS na entrada não pode ser negativo.", C::FGTS},
        {"entrada acima do preço", [](Dados_Imovel& d) { d.Entrada = d.Imovel + 1; },
         "A entrada e o FGTS somados não podem ser maiores que o valor do imóvel.", C::Entrada},
        {"entrada e fgts acima do preço", [](Dados_Imovel& d) { d.FGTS = d.Imovel - d.Entrada + 1; },
         "A entrada e o FGTS somados não podem ser maiores que o valor do imóvel.", C::FGTS},
        {"nada a financiar", [](Dados_Imovel& d) { d.FGTS = d.Imovel - d.Entrada; },
         "A entrada e o FGTS pagam o imóvel inteiro: não há valor a financiar.", C::Entrada},
        {"prazo 0", [](Dados_Imovel& d) { d.Prazo = 0; }, "O prazo deve ser de 1 a 420 meses.", C::Prazo},
        {"prazo 421", [](Dados_Imovel& d) { d.Prazo = 421; }, "O prazo deve ser de 1 a 420 meses.", C::Prazo},
        {"juros 0", [](Dados_Imovel& d) { d.Juros_Anual = 0; }, "A taxa de juros deve ser maior que zero.", C::Juros},
        {"tr negativa", [](Dados_Imovel& d) { d.TR = -0.01; }, "A TR estimada não pode ser negativa.", C::TR},
        {"mip negativo", [](Dados_Imovel& d) { d.MIP = -0.01; }, "A taxa do seguro MIP não pode ser negativa.", C::MIP},
        {"dfi negativo", [](Dados_Imovel& d) { d.DFI = -0.01; }, "A taxa do seguro DFI não pode ser negativa.", C::DFI},
        {"taxa negativa", [](Dados_Imovel& d) { d.Taxa_Adm = -1; }, "A taxa de administração não pode ser negativa.",
         C::Taxa_Adm},
        {"renda 0", [](Dados_Imovel& d) { d.Renda = 0; }, "A renda familiar mensal deve ser maior que zero.", C::Renda},
        {"comprometimento 0", [](Dados_Imovel& d) { d.Comprometimento = 0; },
         "O comprometimento máximo da renda deve ser maior que 0% e no máximo 100%.", C::Comprometimento},
        {"comprometimento 100,01", [](Dados_Imovel& d) { d.Comprometimento = 100.01; },
         "O comprometimento máximo da renda deve ser maior que 0% e no máximo 100%.", C::Comprometimento},
        {"contrato inválido", [](Dados_Imovel& d) { d.Contrato = QDate(); },
         "A data da contratação não é uma data válida. Informe-a no formato dd/mm/aaaa.", C::Contrato},
        {"vencimento no dia do contrato", [](Dados_Imovel& d) { d.Primeiro_Vencimento = d.Contrato; },
         "O 1º vencimento deve ser posterior à data da contratação.", C::Primeiro_Vencimento},
        {"vencimento a mais de 12 meses", [](Dados_Imovel& d) { d.Primeiro_Vencimento = QDate(2026, 3, 11); },
         "O 1º vencimento não pode ficar mais de 12 meses depois da data da contratação.", C::Primeiro_Vencimento},
        // R$ 10 trilhões and more cannot be held to the cent.
        {"imóvel enorme", [](Dados_Imovel& d) { d.Imovel = 100000000000000000; },
         "Os valores informados são grandes demais para serem calculados.", C::Imovel},
        // The balance corrected by 50 % a month passes the range in a few years.
        {"tr enorme", [](Dados_Imovel& d) { d.TR = 50; }, "Os valores informados são grandes demais para serem calculados.",
         C::Imovel},
        {"juros enormes", [](Dados_Imovel& d) { d.Juros_Anual = 1e300; },
         "Os valores informados são grandes demais para serem calculados.", C::Imovel},
        {"mip enorme", [](Dados_Imovel& d) { d.MIP = 1e12; },
         "Os valores informados são grandes demais para serem calculados.", C::Imovel},
        {"dfi enorme", [](Dados_Imovel& d) { d.DFI = 1e12; },
         "Os valores informados são grandes demais para serem calculados.", C::Imovel},
        {"renda mínima fora do alcance", [](Dados_Imovel& d) { d.Comprometimento = 1e-12; },
         "Os valores informados são grandes demais para serem calculados.", C::Comprometimento},
    };
    for (const Caso& c : casos) {
        Dados_Imovel d = Valido();
        c.muda(d);
        const Financiamento_Imovel f = Calcula_Imovel(d);
        EXPECT_EQ(f.recusa.mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(f.recusa.foco, c.foco) << c.nome;
        // A refused calculation leaves both schedules empty.
        EXPECT_TRUE(f.price.empty() && f.sac.empty()) << c.nome;
    }
    EXPECT_FALSE(Calcula_Imovel(Valido()).recusa.recusada());
}

// The rows the screen and the report show, in the given order, with the
// values of the result; the sentence for an income that covers the Price but
// not the SAC, worked from case c02 of the fixture.
TEST_F(Imovel_, LinhasDoResumoEFraseDaRenda)
{
    // In case c02, the Price first charge fits within the income limit and the SAC first charge
    // does not, which gives the mixed sentence checked below.
    const Financiamento_Imovel f = Calcula_Imovel(Le_Casos().at(QStringLiteral("c02")));
    const std::vector<LinhaResumo> linhas = Linhas_Resumo_Imovel(f);
    const QStringList rotulos = {"Valor financiado", "Primeiro encargo", "Último encargo", "Total de juros",
                                 "Total de correção (TR)", "Total de seguros e taxas", "Total pago", "CET ao mês",
                                 "CET ao ano", "Renda mínima", "Valor máximo financiável"};
    // The checks below read rows by index (7 is a percentage, 9 the minimum income, 10 the maximum
    // amount), so both the count and the order of the rows are fixed.
    ASSERT_EQ(linhas.size(), static_cast<size_t>(rotulos.size()));
    for (size_t k = 0; k < linhas.size(); ++k)
        EXPECT_EQ(linhas[k].rotulo, rotulos[static_cast<qsizetype>(k)]);
    // Summary rows hold values in reais as double, not in cents: 316000.00 is R$ 316.000,00.
    EXPECT_EQ(linhas[0].price, 316000.00);
    EXPECT_EQ(linhas[1].sac, 4075.29);
    EXPECT_EQ(linhas[7].tipo, LinhaResumo::Tipo::Percentual);
    EXPECT_EQ(linhas[10].sac, 278764.39);
    // The flag false selects the SAC column of the row, and true selects Price.
    EXPECT_EQ(Texto_Resumo(linhas[9], false), QStringLiteral("R$ 13.584,30"));

    // The limit is 12.000,00 · 30 % = 3.600,00. The Price first charge of 3.173,84 fits. The SAC
    // first charge of 4.075,29 does not, and needs 4.075,29 / 0,30 = 13.584,30 of income.
    EXPECT_EQ(Texto_Renda_Imovel(f),
              QStringLiteral("Com a renda de R$ 12.000,00 e até 30,000% dela comprometidos, o encargo mensal pode "
                             "chegar a R$ 3.600,00. Price: a renda é suficiente; o primeiro encargo é de R$ 3.173,84. "
                             "SAC: a renda não é suficiente; o primeiro encargo, de R$ 4.075,29, pede uma renda de "
                             "R$ 13.584,30, e com a renda informada o valor máximo financiável é R$ 278.764,39."));
}

TEST(Imovel_Colunas, TitulosNaOrdem)
{
    QStringList titulos;
    // Without the extra column there are eleven titles in this order. With it, "Amortização extra"
    // is the second to last column.
    for (Coluna_Imovel c : Colunas_Imovel(false))
        titulos << Titulo_Coluna(c);
    EXPECT_EQ(titulos.join(QLatin1Char('|')),
              QStringLiteral("Nº|Vencimento|Correção|Juros|Amortização|Parcela|MIP|DFI|Taxa adm.|Encargo|Saldo devedor"));
    const std::vector<Coluna_Imovel> com = Colunas_Imovel(true);
    EXPECT_EQ(Titulo_Coluna(com[com.size() - 2]), QStringLiteral("Amortização extra"));
}

} // namespace
