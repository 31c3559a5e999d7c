// The savings comparison end to end against fixtures/rende.csv, worked out
// apart from the program at 50 digits from the rules alone (recipe and the
// rules as it reads them in fixtures/make_rende.py, plans in
// fixtures/rende_in.csv): one deposit over a year; the income-tax brackets
// at 180/181, 360/361 and 720/721 days; IOF on days 1, 15, 29 and 30;
// poupança from the 29th, 30th and 31st and with the Selic at exactly
// 8,5 %; 480 monthly deposits over 40 years. Every amount to the cent, every
// month row, the rates to 1e-7 of a percentage point. Then the deposit dates,
// poupança's anniversaries, the refusals and the sentence, by hand.
#include "calc/depositos.h"
#include "calc/poupanca.h"
#include "calc/rende.h"
#include "calc/taxa_datada.h"
#include "tests/support/planos_rende.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace calc;

namespace {

TEST(Rende, EveryPlanMatchesTheIndependentFigures)
{
    const std::map<int, Entrada_Rende> entradas = testes::Planos_Rende();
    std::map<int, Resultado_Rende> resultados;
    int conferidas = 0;
    for (const QString& l : testes::Linhas_Fixture("rende.csv")) {
        const QStringList c = l.split(QLatin1Char(','));
        ASSERT_EQ(c.size(), 12) << qPrintable(l);
        const int id = c[0].toInt();
        if (!resultados.count(id))
            resultados[id] = Calcula_Rende(entradas.at(id));
        const Resultado_Rende& r = resultados[id];
        ASSERT_FALSE(r.recusa.recusada()) << id << qPrintable(r.recusa.mensagem);
        const int posicao = c[1].toInt() - 1;
        const Resultado_Produto* p = nullptr;
        for (const Resultado_Produto& q : r.Produtos)
            if (q.Posicao == posicao)
                p = &q;
        ASSERT_NE(p, nullptr) << qPrintable(l);
        const QDate data = QDate::fromString(c[3], Qt::ISODate);
        const Mes_Rende* m = nullptr;
        for (const Mes_Rende& q : p->Meses)
            if (q.Data == data)
                m = &q;
        ASSERT_NE(m, nullptr) << qPrintable(l);
        SCOPED_TRACE(qPrintable(l));
        EXPECT_EQ(m->Depositado, c[4].toLongLong());
        EXPECT_EQ(m->Bruto, c[5].toLongLong());
        EXPECT_EQ(m->IOF, c[6].toLongLong());
        EXPECT_EQ(m->IR, c[7].toLongLong());
        EXPECT_EQ(m->Liquido, c[8].toLongLong());
        if (c[2] == QLatin1String("fim")) {
            EXPECT_EQ(&p->Resgate(), m);
            ASSERT_TRUE(p->Rentabilidade_Liquida && p->Rentabilidade_Real && p->Equivale_CDI);
            EXPECT_NEAR(*p->Rentabilidade_Liquida, c[9].toDouble(), 1e-7);
            EXPECT_NEAR(*p->Rentabilidade_Real, c[10].toDouble(), 1e-7);
            EXPECT_NEAR(*p->Equivale_CDI, c[11].toDouble(), 1e-7);
        }
        ++conferidas;
    }
    EXPECT_GT(conferidas, 0);
}

TEST(Rende, OneYearOfExactly252BusinessDaysByHand)
{
    // From 2/1/2025 to 2/1/2026: 365 calendar days and the 252 business days
    // of 2025 (1/1 is a holiday), so every product quoted a year grows by
    // its yearly factor exactly, and income tax is 17,5 %.
    Entrada_Rende e;
    e.Inicial = 100000;
    e.Inicio = QDate(2025, 1, 2);
    e.Fim = QDate(2026, 1, 2);
    e.Indices = {10, 10.75, 0.08, 4.5};
    const struct {
        Produto_Plano produto;
        qint64 bruto, ir;
        double taxa;  // net, % a year: net / deposit - 1 over exactly 365 days
    } casos[] = {
        // 1000 x 1,12 = 1120,00; 17,5 % of 120,00 = 21,00; net 1099,00.
        {{Produto_Rende::Prefixado, 12, 0}, 112000, 2100, 9.9},
        // 1000 x 1,10 = 1100,00; 17,5 % of 100,00 = 17,50.
        {{Produto_Rende::CDB, 100, 0}, 110000, 1750, 8.25},
        // 1000 x 1,06 x 1,045 = 1107,70; 17,5 % of 107,70 = 18,8475 -> 18,84.
        {{Produto_Rende::IPCA, 6, 0}, 110770, 1884, 8.886},
        // 1000 x 1,1075 x 1,001 = 1108,6075 -> 1108,61 (half up);
        // 17,5 % of 108,6075 = 19,0063125 -> 19,00; net 1089,61.
        {{Produto_Rende::Selic, 0.1, 0}, 110861, 1900, 8.961},
        // 1000 x 0,99 = 990,00 with a 1 % custody fee and no yield: no tax.
        {{Produto_Rende::Prefixado, 0, 1}, 99000, 0, -1},
    };
    for (const auto& c : casos) {
        e.Produtos[0] = c.produto;
        const Resultado_Rende r = Calcula_Rende(e);
        ASSERT_EQ(r.Produtos.size(), 1u);
        const Resultado_Produto& p = r.Produtos[0];
        SCOPED_TRACE(qPrintable(Descricao_Produto(c.produto)));
        EXPECT_EQ(p.Resgate().Bruto, c.bruto);
        EXPECT_EQ(p.Resgate().IOF, 0);
        EXPECT_EQ(p.Resgate().IR, c.ir);
        EXPECT_EQ(p.Resgate().Liquido, c.bruto - c.ir);
        EXPECT_EQ(p.Ganho(), c.bruto - c.ir - 100000);
        ASSERT_TRUE(p.Rentabilidade_Liquida && p.Rentabilidade_Real && p.Equivale_CDI);
        EXPECT_NEAR(*p.Rentabilidade_Liquida, c.taxa, 1e-10);
        EXPECT_NEAR(*p.Rentabilidade_Real, ((1 + c.taxa / 100) / 1.045 - 1) * 100, 1e-10);
        // The % of the CDI of 10 % a year that grows 1000 into the net amount
        // over the 252 business days.
        const double liquido = (c.bruto - c.ir) / 100000.0;
        EXPECT_NEAR(*p.Equivale_CDI, (std::pow(liquido, 1.0 / 252) - 1) / (std::pow(1.1, 1.0 / 252) - 1) * 100,
                    1e-8);
    }
}

TEST(Rende, MonthRowsAreEveryMonthlyDateThenTheRedemption)
{
    const Entrada_Rende e = testes::Planos_Rende().at(16);
    const Resultado_Rende r = Calcula_Rende(e);
    ASSERT_EQ(r.Produtos.size(), 4u);
    for (const Resultado_Produto& p : r.Produtos) {
        // 40 years: months 1 .. 479 before the redemption, which is month 480.
        ASSERT_EQ(p.Meses.size(), 480u);
        EXPECT_EQ(p.Meses[0].Data, QDate(2025, 4, 30));
        EXPECT_EQ(p.Meses[10].Data, QDate(2026, 2, 28));
        EXPECT_EQ(p.Meses[11].Data, QDate(2026, 3, 31));
        EXPECT_EQ(p.Meses.back().Data, e.Fim);
        // 2 000 000 cents at the start and 100 000 a month after.
        EXPECT_EQ(p.Meses[0].Depositado, 2000000);
        EXPECT_EQ(p.Meses[1].Depositado, 2100000);
        EXPECT_EQ(p.Meses.back().Depositado, 2000000 + 479 * 100000);
    }
}

TEST(Rende, DepositDates)
{
    // From the 31st: the last day of shorter months, back to the 31st after.
    const std::vector<Deposito> d = Datas_Depositos(QDate(2024, 1, 31), QDate(2024, 5, 31), 1000, 500);
    const std::vector<QDate> datas{{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}, {2024, 4, 30}};
    ASSERT_EQ(d.size(), datas.size());
    for (size_t k = 0; k < d.size(); ++k) {
        EXPECT_EQ(d[k].Data, datas[k]);
        EXPECT_EQ(d[k].Valor, k == 0 ? 1000 : 500);
    }
    // Without an initial amount the first deposit is a month later; a
    // redemption on a monthly date takes no deposit that day.
    const std::vector<Deposito> s = Datas_Depositos(QDate(2024, 1, 10), QDate(2024, 3, 10), 0, 500);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Data, QDate(2024, 2, 10));
    // The last one a day before the redemption.
    EXPECT_EQ(Datas_Depositos(QDate(2024, 1, 10), QDate(2024, 3, 11), 0, 500).back().Data, QDate(2024, 3, 10));
}

TEST(Rende, PoupancaAnniversariesAndFullMonths)
{
    EXPECT_EQ(Aniversario_Poupanca(QDate(2023, 1, 28)), QDate(2023, 1, 28));
    EXPECT_EQ(Aniversario_Poupanca(QDate(2023, 1, 29)), QDate(2023, 2, 1));
    EXPECT_EQ(Aniversario_Poupanca(QDate(2023, 1, 31)), QDate(2023, 2, 1));
    EXPECT_EQ(Aniversario_Poupanca(QDate(2023, 12, 30)), QDate(2024, 1, 1));
    const struct {
        QDate base, resgate;
        int meses;
    } casos[] = {
        {{2023, 2, 1}, {2023, 2, 28}, 0},
        {{2023, 2, 1}, {2023, 3, 1}, 1},   // the anniversary itself completes the month
        {{2023, 1, 28}, {2023, 2, 27}, 0},
        {{2023, 1, 28}, {2024, 1, 28}, 12},
        {{2023, 3, 15}, {2023, 3, 1}, 0},  // before the base
    };
    for (const auto& c : casos)
        EXPECT_EQ(Meses_Poupanca(Mes_Dia(c.base), Mes_Dia(c.resgate)), c.meses) << qPrintable(c.resgate.toString(Qt::ISODate));

    // By hand: R$ 1.000,00 for 12 full months at 0,5 % (Selic above 8,5 %,
    // TR 0): 1000 x 1,005^12 = 1061,6778... -> R$ 1.061,68, no tax.
    Entrada_Rende e;
    e.Inicial = 100000;
    e.Inicio = QDate(2023, 5, 10);
    e.Fim = QDate(2024, 5, 20);
    e.Indices = {10, 10, 0, 4};
    e.Produtos[0].Tipo = Produto_Rende::Poupanca;
    const Resultado_Rende r = Calcula_Rende(e);
    ASSERT_EQ(r.Produtos.size(), 1u);
    EXPECT_EQ(r.Produtos[0].Resgate().Bruto, 106168);
    EXPECT_EQ(r.Produtos[0].Resgate().Liquido, 106168);
    EXPECT_EQ(r.Produtos[0].Resgate().Imposto(), 0);
    // 70 % of a Selic of 6 % with TR 0,1 %: 1,001 x 1,042^(1/12) - 1.
    EXPECT_NEAR(Taxa_Poupanca(6, 0.1), 1.001 * std::pow(1.042, 1.0 / 12) - 1, 1e-15);
    EXPECT_NEAR(Taxa_Poupanca(8.51, 0.1), 1.001 * 1.005 - 1, 1e-15);
}

TEST(Rende, DatedRate)
{
    // 100 growing to 110 in 365 days: 1,1^(1/365) - 1 a day.
    const Fluxo_Datado um[] = {{365, 100}};
    ASSERT_TRUE(Taxa_Datada(110, um));
    EXPECT_NEAR(std::pow(1 + *Taxa_Datada(110, um), 365), 1.1, 1e-13);
    // 100 two periods before and 100 one period before growing into 231 at
    // 10 %: 121 + 110.
    const Fluxo_Datado dois[] = {{2, 100}, {1, 100}};
    EXPECT_NEAR(*Taxa_Datada(231, dois), 0.1, 1e-14);
    // Nothing stayed a period: no rate.
    const Fluxo_Datado nada[] = {{0, 100}};
    EXPECT_FALSE(Taxa_Datada(100, nada));
}

Entrada_Rende planoValido()
{
    Entrada_Rende e;
    e.Inicial = 100000;
    e.Aporte = 10000;
    e.Inicio = QDate(2025, 1, 15);
    e.Fim = QDate(2026, 1, 15);
    e.Indices = {10.65, 10.75, 0.08, 4.5};
    e.Produtos[0] = {Produto_Rende::CDB, 110, 0};
    e.Produtos[2] = {Produto_Rende::Prefixado, 12, 0.2};
    return e;
}

TEST(Rende, Refusals)
{
    EXPECT_FALSE(Verifica_Rende(planoValido()).recusada());
    struct Caso {
        void (*muda)(Entrada_Rende&);
        Campo_Rende foco;
        int produto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[](Entrada_Rende& e) { e.Inicial = -1; }, Campo_Rende::Inicial, -1,
         "A aplicação inicial não pode ser negativa."},
        {[](Entrada_Rende& e) { e.Inicial = 100000000001; }, Campo_Rende::Inicial, -1,
         "A aplicação inicial deve ser de no máximo 1.000.000.000,00."},
        {[](Entrada_Rende& e) { e.Aporte = 100000000001; }, Campo_Rende::Aporte, -1,
         "O depósito mensal deve ser de no máximo 1.000.000.000,00."},
        {[](Entrada_Rende& e) { e.Inicial = e.Aporte = 0; }, Campo_Rende::Inicial, -1,
         "Você precisa informar a aplicação inicial, o depósito mensal ou os dois."},
        {[](Entrada_Rende& e) { e.Inicio = QDate(); }, Campo_Rende::Inicio, -1,
         "Você precisa informar a data da aplicação, entre 1900 e 2199."},
        {[](Entrada_Rende& e) { e.Fim = QDate(2200, 1, 1); }, Campo_Rende::Fim, -1,
         "Você precisa informar a data do resgate, entre 1900 e 2199."},
        {[](Entrada_Rende& e) { e.Fim = e.Inicio; }, Campo_Rende::Fim, -1,
         "A data do resgate deve ser posterior à data da aplicação."},
        {[](Entrada_Rende& e) { e.Fim = QDate(2075, 1, 16); }, Campo_Rende::Fim, -1,
         "O prazo deve ser de no máximo 600 meses (50 anos)."},
        {[](Entrada_Rende& e) {
             e.Inicial = 0;
             e.Fim = QDate(2025, 2, 15);
         },
         Campo_Rende::Fim, -1,
         "Sem aplicação inicial, o primeiro depósito mensal é feito um mês depois da data da aplicação: o resgate "
         "deve ser posterior a ele."},
        {[](Entrada_Rende& e) { e.Indices.CDI = -0.01; }, Campo_Rende::CDI, -1,
         "O CDI deve estar entre 0% e 100% ao ano."},
        {[](Entrada_Rende& e) { e.Indices.Selic = 100.5; }, Campo_Rende::Selic, -1,
         "A Selic deve estar entre 0% e 100% ao ano."},
        {[](Entrada_Rende& e) { e.Indices.TR = std::nan(""); }, Campo_Rende::TR, -1,
         "A TR deve estar entre 0% e 10% ao mês."},
        {[](Entrada_Rende& e) { e.Indices.IPCA = -51; }, Campo_Rende::IPCA, -1,
         "O IPCA esperado deve estar entre -50% e 100% ao ano."},
        {[](Entrada_Rende& e) { e.Produtos[0].Taxa = 0; }, Campo_Rende::Taxa, 0,
         "A taxa do produto 1 deve ser maior que 0% e de no máximo 1000% do CDI."},
        {[](Entrada_Rende& e) { e.Produtos[2].Taxa = 101; }, Campo_Rende::Taxa, 2,
         "A taxa do produto 3 deve estar entre 0% e 100% ao ano."},
        {[](Entrada_Rende& e) { e.Produtos[2].Custodia = 10.5; }, Campo_Rende::Custodia, 2,
         "A taxa de custódia do produto 3 deve estar entre 0% e 10% ao ano."},
        {[](Entrada_Rende& e) { e.Produtos[0].Tipo = e.Produtos[2].Tipo = Produto_Rende::Nenhum; },
         Campo_Rende::Produto, 0, "Escolha pelo menos um produto para comparar."},
    };
    for (const Caso& c : casos) {
        Entrada_Rende e = planoValido();
        c.muda(e);
        const Resultado_Rende r = Calcula_Rende(e);
        EXPECT_EQ(r.recusa.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.recusa.foco, c.foco) << c.mensagem;
        EXPECT_EQ(r.recusa.Produto, c.produto) << c.mensagem;
        EXPECT_TRUE(r.Produtos.empty());
    }
    // Poupança takes neither a rate nor a custody fee.
    Entrada_Rende e = planoValido();
    e.Produtos[1] = {Produto_Rende::Poupanca, -5, 50};
    EXPECT_FALSE(Verifica_Rende(e).recusada());
}

TEST(Rende, AGrossAmountBeyondWholeCentsIsRefused)
{
    Entrada_Rende e = planoValido();
    e.Inicial = e.Aporte = 100000000000;
    e.Fim = QDate(2074, 12, 15);
    e.Indices.CDI = 100;
    e.Produtos[2].Tipo = Produto_Rende::Nenhum;
    e.Produtos[3] = {Produto_Rende::LCI, 90, 0};
    const Resultado_Rende r = Calcula_Rende(e);
    EXPECT_EQ(r.recusa.mensagem, QStringLiteral("O valor bruto do produto 1 fica grande demais para ser calculado ao "
                                                "centavo: reduza os valores, o prazo ou a taxa."));
    EXPECT_EQ(r.recusa.foco, Campo_Rende::Taxa);
    EXPECT_EQ(r.recusa.Produto, 0);
}

TEST(Rende, SentenceNamesTheBestAndByHowMuch)
{
    // Plan 1 of the fixture: Prefixado 12,5 % nets 11.035,59, the CDB at
    // 110 % of the CDI 10.975,53, the LCI 10.979,85, poupança 10.719,15.
    const Resultado_Rende r = Calcula_Rende(testes::Planos_Rende().at(1));
    ASSERT_EQ(r.Melhores, std::vector<int>{3});
    EXPECT_EQ(r.Vantagem, 1103559 - 1097985);
    EXPECT_EQ(r.Frase.toStdString(), QStringLiteral("O produto 4, Prefixado a 12,500% ao ano, deixa mais dinheiro no bolso: "
                                      "R$ 11.035,59, R$ 55,74 a mais que o produto 2, LCI/LCA a 92,000% do CDI.").toStdString());

    // The same product twice ties; a third one is behind.
    Entrada_Rende e = testes::Planos_Rende().at(1);
    e.Produtos = {Produto_Plano{Produto_Rende::Poupanca, 0, 0}, Produto_Plano{Produto_Rende::LCI, 92, 0},
                  Produto_Plano{}, Produto_Plano{Produto_Rende::LCI, 92, 0}};
    const Resultado_Rende empate = Calcula_Rende(e);
    EXPECT_EQ(empate.Melhores, (std::vector<int>{1, 2}));
    EXPECT_EQ(empate.Frase, QStringLiteral("Os produtos 2 e 4 deixam mais dinheiro no bolso, o mesmo valor: "
                                           "R$ 10.979,85, R$ 260,70 a mais que o próximo."));
    e.Produtos[0] = {};
    EXPECT_EQ(Calcula_Rende(e).Frase,
              QStringLiteral("Os produtos 2 e 4 deixam o mesmo valor no bolso: R$ 10.979,85."));
    e.Produtos[1] = {};
    EXPECT_EQ(Calcula_Rende(e).Frase.toStdString(),
              QStringLiteral("O produto 4, LCI/LCA a 92,000% do CDI, deixa R$ 10.979,85 no bolso.").toStdString());
}

TEST(Rende, SummaryTexts)
{
    const Resultado_Rende r = Calcula_Rende(testes::Planos_Rende().at(1));
    const Resultado_Produto& cdb = r.Produtos[0];
    const QStringList titulos = Linhas_Resumo_Rende();
    ASSERT_EQ(titulos.size(), 9);
    EXPECT_EQ(titulos[8], QStringLiteral("Equivale a (% do CDI)"));
    // Fixture: 10.000,00 deposited, 11.182,46 gross, 206,93 income tax.
    const QStringList esperado{QStringLiteral("R$ 10.000,00"), QStringLiteral("R$ 11.182,46"),
                               QStringLiteral("R$ 0,00"),      QStringLiteral("R$ 206,93"),
                               QStringLiteral("R$ 10.975,53"), QStringLiteral("R$ 975,53"),
                               QStringLiteral("9,727%"),       QStringLiteral("5,002%"),
                               QStringLiteral("91,613%")};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(Texto_Resumo_Rende(cdb, k), esperado[k]) << k;
    Resultado_Produto sem = cdb;
    sem.Equivale_CDI.reset();
    EXPECT_EQ(Texto_Resumo_Rende(sem, 8), QStringLiteral("—"));
}

TEST(Rende, MonthsOfTheTerm)
{
    EXPECT_EQ(Data_Resgate(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
    EXPECT_EQ(Meses_Prazo(QDate(2024, 1, 31), QDate(2024, 2, 29)), 1);
    EXPECT_EQ(Meses_Prazo(QDate(2024, 1, 31), QDate(2024, 2, 28)), 0);
    EXPECT_EQ(Meses_Prazo(QDate(2024, 1, 15), QDate(2064, 1, 15)), 480);
    EXPECT_EQ(Meses_Prazo(QDate(2024, 1, 15), QDate(2064, 1, 14)), 479);
}

} // namespace
