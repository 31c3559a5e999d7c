// Dated contracts: the due-date calendar and its day counts, the check of
// the two dates, the balance one month before the first due date, the
// annual rate over calendar days, and whole dated comparisons against the
// independent calculation of fixtures/make_datados.py (datados.csv).
#include "calc/vencimentos.h"
#include "calc/comparacao.h"
#include "calc/definicoes.h"
#include "calc/saldo_pro_rata.h"
#include "calc/taxa_datas.h"
#include "calc/taxa_fluxo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <cmath>

using namespace calc;

namespace {

QDate d(const char* texto) { return Le_Data(QString::fromLatin1(texto)); }

// The k-th due date keeps the first one's day, or the month's last day.
TEST(Calendario, Vencimentos)
{
    const struct {
        const char* primeiro;
        int k;
        const char* esperado;
    } casos[] = {
        {"31/01/2025", 1, "31/01/2025"}, {"31/01/2025", 2, "28/02/2025"}, {"31/01/2025", 3, "31/03/2025"},
        {"31/01/2025", 4, "30/04/2025"}, {"31/01/2024", 2, "29/02/2024"}, {"29/02/2024", 13, "28/02/2025"},
        {"29/02/2024", 49, "29/02/2028"}, {"30/11/2024", 4, "28/02/2025"}, {"15/12/2024", 2, "15/01/2025"},
        {"15/03/2025", 420, "15/02/2060"},
        // k = 0: one month before the first due date (row 0).
        {"31/03/2025", 0, "28/02/2025"}, {"15/02/2025", 0, "15/01/2025"},
    };
    for (const auto& c : casos) {
        const Datas_Contrato datas{d("01/01/2024"), d(c.primeiro)};
        EXPECT_EQ(Texto_Data(Vencimento(datas, c.k)), QString::fromLatin1(c.esperado)) << c.primeiro << " " << c.k;
    }
}

// e: days from the signing date plus one month to the first due date.
TEST(Calendario, DiasDeCarencia)
{
    const struct {
        const char* contrato;
        const char* primeiro;
        int e;
        int d1;
    } casos[] = {
        {"15/01/2025", "15/02/2025", 0, 31},   // one month away
        {"10/03/2025", "24/04/2025", 14, 45},  // 45 days
        {"10/03/2025", "08/06/2025", 59, 90},  // 90 days
        {"10/03/2025", "30/03/2025", -11, 20}, // 20 days: earlier than a month
        {"29/01/2025", "29/03/2025", 29, 59},  // 29/01 + 1 month is 28/02
        {"30/01/2025", "28/02/2025", 0, 29},
        {"31/01/2025", "31/03/2025", 31, 59},
        {"31/01/2024", "29/02/2024", 0, 29},   // leap year
        {"29/02/2024", "29/03/2024", 0, 29},
        {"31/12/2023", "31/01/2024", 0, 31},
    };
    for (const auto& c : casos) {
        const Datas_Contrato datas{d(c.contrato), d(c.primeiro)};
        EXPECT_EQ(Dias_Carencia(datas), c.e) << c.contrato << " " << c.primeiro;
        EXPECT_EQ(Dias_Vencimentos(datas, 1), std::vector<int>{c.d1}) << c.contrato;
    }
    // From 31/01/2024 the due dates keep the first one's day: 29/02, 29/03,
    // 29/04 → 29, 58, 89 days; from 31/01 due dates 31/01 + … differ.
    EXPECT_EQ(Dias_Vencimentos({d("31/01/2024"), d("29/02/2024")}, 3), (std::vector<int>{29, 58, 89}));
    EXPECT_EQ(Dias_Vencimentos({d("31/12/2023"), d("31/01/2024")}, 4), (std::vector<int>{31, 60, 91, 121}));
}

TEST(Calendario, Padrao)
{
    const Datas_Contrato p = Datas_Padrao(d("31/01/2025"));
    EXPECT_EQ(Texto_Data(p.Contrato), QStringLiteral("31/01/2025"));
    EXPECT_EQ(Texto_Data(p.Primeiro), QStringLiteral("28/02/2025"));
    EXPECT_EQ(Dias_Carencia(p), 0);
}

// Texts are read and written the same in every locale.
TEST(Calendario, TextoDasDatas)
{
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::Portuguese, QLocale::Brazil),
                             QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(l);
        EXPECT_EQ(Texto_Data(QDate(2025, 3, 5)), QStringLiteral("05/03/2025"));
        EXPECT_EQ(Le_Data(QStringLiteral("05/03/2025")), QDate(2025, 3, 5));
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    for (const char* ruim : {"31/02/2025", "29/02/2023", "5/3/2025", "05/03/25", "  /  /    ", "", "05-03-2025",
                             "00/01/2025", "01/13/2025", "aa/bb/cccc"})
        EXPECT_FALSE(Le_Data(QString::fromLatin1(ruim)).isValid()) << ruim;
    EXPECT_TRUE(Le_Data(QStringLiteral("29/02/2024")).isValid());
    EXPECT_TRUE(Texto_Data(QDate()).isEmpty());
}

TEST(Calendario, Recusas)
{
    const struct {
        const char* contrato;
        const char* primeiro;
        Campo_Data foco;
        const char* mensagem;
    } casos[] = {
        {"31/02/2025", "15/03/2025", Campo_Data::Contrato,
         "A data da contratação não é uma data válida. Informe-a no formato dd/mm/aaaa."},
        {"15/02/2025", "15/03/20", Campo_Data::Primeiro,
         "A data do 1º vencimento não é uma data válida. Informe-a no formato dd/mm/aaaa."},
        {"15/02/2025", "15/02/2025", Campo_Data::Primeiro, "O 1º vencimento deve ser posterior à data da contratação."},
        {"15/02/2025", "14/02/2025", Campo_Data::Primeiro, "O 1º vencimento deve ser posterior à data da contratação."},
        {"15/02/2025", "16/02/2026", Campo_Data::Primeiro,
         "O 1º vencimento não pode ficar mais de 12 meses depois da data da contratação."},
        {"31/03/2024", "31/03/2025", Campo_Data::Nenhum, ""},  // exactly 12 months
        {"29/02/2024", "28/02/2025", Campo_Data::Nenhum, ""},
        {"29/02/2024", "01/03/2025", Campo_Data::Primeiro,
         "O 1º vencimento não pode ficar mais de 12 meses depois da data da contratação."},
        {"15/02/2025", "16/02/2025", Campo_Data::Nenhum, ""},  // the next day
    };
    for (const auto& c : casos) {
        const Recusa_Datas r = Verifica_Datas(QString::fromLatin1(c.contrato), QString::fromLatin1(c.primeiro));
        EXPECT_EQ(r.foco, c.foco) << c.contrato << " " << c.primeiro;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
    }
}

// P · (1 + i)^(e/30), worked by hand: 1,02^(1/2) = 1,0099504938…,
// 1 / 1,02 = 0,98039215…, 1,02^2 = 1,0404.
TEST(SaldoProRata, Casos)
{
    EXPECT_EQ(Saldo_Pro_Rata(1000000, 2, 0), 1000000);
    EXPECT_EQ(Saldo_Pro_Rata(1000000, 2, 30), 1020000);
    EXPECT_EQ(Saldo_Pro_Rata(1000000, 2, 60), 1040400);
    EXPECT_EQ(Saldo_Pro_Rata(1000000, 2, 15), 1009950);
    EXPECT_EQ(Saldo_Pro_Rata(1000000, 2, -30), 980392);
    EXPECT_EQ(Saldo_Pro_Rata(250, 2, 30), 255);  // 2,55 exactly: no half-cent loss
    EXPECT_EQ(Saldo_Pro_Rata(125, 2, 30), 128);  // 1,275 goes up
    EXPECT_EQ(Saldo_Pro_Rata(qint64(4e18), 50, 360), std::numeric_limits<qint64>::max());
}

// Payments a whole number of years away: the rate a year of the periodic
// solver with yearly periods; one payment: the closed form.
TEST(TaxaAnualDatas, Casos)
{
    const double um[] = {1100};
    const int ano[] = {365};
    EXPECT_NEAR(*Taxa_Anual_Datas(1000, um, ano), 0.10, 1e-15);
    const int meio[] = {730};
    const double dois[] = {1210};
    EXPECT_NEAR(*Taxa_Anual_Datas(1000, dois, meio), 0.10, 1e-15);
    // 1000 today, 1000·1,2^(10/365) ten days later: 20 % a year.
    const double dez[] = {1000 * std::pow(1.2, 10.0 / 365)};
    const int dias_dez[] = {10};
    EXPECT_NEAR(*Taxa_Anual_Datas(1000, dez, dias_dez), 0.20, 1e-12);

    const double anuais[] = {300, 0, 450, 500};
    const int dias[] = {365, 730, 1095, 1460};
    const double periodicos[] = {0, 300, 0, 450, 500};
    EXPECT_NEAR(*Taxa_Anual_Datas(1000, anuais, dias), *Taxa_Fluxo(1000, periodicos), 1e-14);
    // A negative rate: less paid back than received.
    const double menos[] = {400, 400};
    const int dias_menos[] = {200, 400};
    EXPECT_LT(*Taxa_Anual_Datas(1000, menos, dias_menos), 0);
    // Paid back exactly: no interest.
    EXPECT_EQ(*Taxa_Anual_Datas(800, menos, dias_menos), 0);

    // No rate: nothing to pay, a negative payment, a payment on day 0, a
    // value of 0, spans of different lengths, not a number.
    const double zeros[] = {0, 0};
    const double negativo[] = {-1, 2000};
    const int hoje[] = {0, 30};
    EXPECT_FALSE(Taxa_Anual_Datas(1000, zeros, dias_menos));
    EXPECT_FALSE(Taxa_Anual_Datas(1000, negativo, dias_menos));
    EXPECT_FALSE(Taxa_Anual_Datas(1000, menos, hoje));
    EXPECT_FALSE(Taxa_Anual_Datas(0, menos, dias_menos));
    EXPECT_FALSE(Taxa_Anual_Datas(1000, menos, std::span<const int>(dias_menos, 1)));
    EXPECT_FALSE(Taxa_Anual_Datas(NAN, menos, dias_menos));
}

// 999 monthly payments of an extreme rate and of a tiny one: no overflow.
TEST(TaxaAnualDatas, Extremos)
{
    std::vector<double> fluxos(999, 1.0);
    std::vector<int> dias(999);
    for (int k = 0; k < 999; ++k)
        dias[static_cast<size_t>(k)] = 30 * (k + 1);
    const auto alta = Taxa_Anual_Datas(0.001, fluxos, dias);
    ASSERT_TRUE(alta);
    EXPECT_TRUE(std::isfinite(*alta));
    EXPECT_GT(*alta, 1e10);
    const auto baixa = Taxa_Anual_Datas(998.999, fluxos, dias);
    ASSERT_TRUE(baixa);
    EXPECT_GT(*baixa, 0);
    EXPECT_LT(*baixa, 1e-5);
}

// One line of datados.csv: the inputs, then one system's expected figures.
struct Caso {
    QStringList c;
    QString campo(int k) const { return c.at(k); }
    qint64 centavos(int k) const { return c.at(k).toLongLong(); }
};

std::vector<Caso> Le_Fixture()
{
    QFile f(QStringLiteral(QUANTIVO_CALC_FIXTURES "/datados.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<Caso> casos;
    f.readLine();
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        if (!linha.isEmpty())
            casos.push_back({linha.split(QLatin1Char(','))});
    }
    return casos;
}

double reais(qint64 c) { return static_cast<double>(c) / 100; }

// Every case both ways: the amounts to the cent, the dates, both CETs to far
// more than the three decimals shown.
TEST(Datados, ContraCalculoIndependente)
{
    Restaura_Padroes();
    const std::vector<Caso> casos = Le_Fixture();
    ASSERT_EQ(casos.size(), 38u);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.campo(0).toStdString() + " " + k.campo(14).toStdString());
        Pedido p;
        p.vPresente = reais(k.centavos(1));
        p.vQtde = k.campo(2).toInt();
        p.vJuros = k.campo(3).toDouble();
        Custos_Contrato custos;
        custos.Tarifas = k.centavos(6);
        custos.Tarifas_Financiadas = k.campo(7) == QLatin1String("S");
        custos.Com_IOF = k.campo(8) == QLatin1String("S");
        custos.IOF_Diario = k.campo(9).toDouble();
        custos.IOF_Adicional = k.campo(10).toDouble();
        custos.Seguro = k.centavos(11);
        const Modo_Extra modo = k.campo(12) == QLatin1String("parcela") ? Modo_Extra::Reduzir_Parcela
                                                                        : Modo_Extra::Reduzir_Prazo;
        std::vector<Amortizacao_Extra> extras;
        for (const QString& e : k.campo(13).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QStringList t = e.split(QLatin1Char(':'));
            extras.push_back({t[0].toInt(), t[1].toLongLong(), t[2].toInt()});
        }
        const Datas_Contrato datas{Le_Data(k.campo(4)), Le_Data(k.campo(5))};
        const Comparacao c = Compara_Price_SAC(p, custos, extras, modo, datas);
        ASSERT_FALSE(c.recusa.recusada());
        const bool price = k.campo(14) == QLatin1String("P");
        const ResumoSistema& r = price ? c.resumo_price : c.resumo_sac;

        EXPECT_EQ(r.Valor_Financiado, reais(k.centavos(16)));
        EXPECT_EQ(r.IOF, reais(k.centavos(17)));
        EXPECT_EQ(r.Saldo_Inicial, reais(k.centavos(18)));
        EXPECT_EQ(r.Juros_Carencia, reais(k.centavos(19)));
        EXPECT_EQ(r.Parcelas, k.campo(20).toInt());
        EXPECT_NEAR(r.Total_Juros, reais(k.centavos(21)), 1e-6);
        EXPECT_NEAR(r.Total_Pago, reais(k.centavos(22)), 1e-6);
        EXPECT_EQ(c.Linha_Zero(), k.centavos(19) != 0);

        const std::vector<LinhaResumo> linhas = Linhas_Resumo(c);
        ASSERT_GE(linhas.size(), 3u);
        EXPECT_EQ(Texto_Resumo(linhas[0], price), k.campo(4));
        EXPECT_EQ(Texto_Resumo(linhas[1], price), k.campo(23));
        EXPECT_EQ(Texto_Resumo(linhas[2], price), k.campo(24));
        EXPECT_EQ(linhas[2].rotulo, QStringLiteral("Último vencimento"));
        EXPECT_EQ(Texto_Data(Mes_Comparado(c, r.Parcelas).Vencimento), k.campo(24));

        const double anual = k.campo(26).toDouble() * 100, mensal = k.campo(27).toDouble() * 100;
        EXPECT_NEAR(r.CET_Anual, anual, 1e-9 * std::max(1.0, anual));
        EXPECT_NEAR(r.CET_Mensal, mensal, 1e-9 * std::max(1.0, mensal));

        // Row 0: dated one month before the first due date, its interest and
        // the balance it leaves.
        const MesComparado zero = Mes_Comparado(c, 0);
        EXPECT_EQ(Texto_Data(zero.Vencimento), k.campo(25));
        if (c.Linha_Zero()) {
            const auto& s = price ? zero.price : zero.sac;
            ASSERT_TRUE(s);
            EXPECT_EQ(s->Juros, reais(k.centavos(19)));
            EXPECT_EQ(s->Saldo_Devedor, reais(k.centavos(18)));
            EXPECT_EQ(s->Parcela, 0);
        } else {
            EXPECT_FALSE(zero.price || zero.sac);
        }
    }
}

// A first due date one month away changes nothing in the schedules: the
// undated comparison's rows, month by month, with a due date on each; and
// one instalment 30 days away pays the undated IOF.
TEST(Datados, UmMesDepoisEOMesmoCronograma)
{
    Restaura_Padroes();
    Pedido p;
    p.vPresente = 10000;
    p.vQtde = 24;
    p.vJuros = 2;
    Custos_Contrato custos;
    custos.Tarifas = 50000;
    const std::vector<Amortizacao_Extra> extras = {{5, 100000, 6}};
    const Datas_Contrato datas{d("15/01/2025"), d("15/02/2025")};
    const Comparacao sem_custos = Compara_Price_SAC(p, Custos_Contrato{0, true, false}, extras,
                                                    Modo_Extra::Reduzir_Prazo, datas);
    const Comparacao antes = Compara_Price_SAC(p, extras);
    ASSERT_EQ(sem_custos.Meses(), antes.Meses());
    EXPECT_FALSE(sem_custos.Linha_Zero());
    for (int k = 1; k <= antes.Meses(); ++k) {
        const MesComparado a = Mes_Comparado(antes, k), b = Mes_Comparado(sem_custos, k);
        EXPECT_EQ(a.price->Parcela, b.price->Parcela) << k;
        EXPECT_EQ(a.sac->Saldo_Devedor, b.sac->Saldo_Devedor) << k;
        EXPECT_EQ(b.Vencimento, QDate(2025, 2, 15).addMonths(k - 1));
        EXPECT_FALSE(a.Vencimento.isValid());
    }
    EXPECT_EQ(sem_custos.resumo_price.Total_Juros, antes.resumo_price.Total_Juros);
    // No costs: the CET is the contract's rate, dated or not.
    EXPECT_EQ(sem_custos.resumo_price.CET_Mensal, 2);
    EXPECT_EQ(sem_custos.resumo_sac.CET_Anual, antes.resumo_sac.CET_Anual);

    p.vQtde = 1;
    const Comparacao um = Compara_Price_SAC(p, custos, {}, Modo_Extra::Reduzir_Prazo,
                                            Datas_Contrato{d("01/04/2025"), d("01/05/2025")});
    const Comparacao sem_datas = Compara_Price_SAC(p, custos);
    EXPECT_EQ(um.resumo_price.IOF, sem_datas.resumo_price.IOF);
    EXPECT_EQ(um.resumo_sac.Valor_Financiado, sem_datas.resumo_sac.Valor_Financiado);
    EXPECT_EQ(um.price.front().Parcela, sem_datas.price.front().Parcela);
}

} // namespace
