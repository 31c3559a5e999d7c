// The business-day calendar against fixtures/dias_uteis.csv, a table of
// business days per year from 2000 to 2078 written apart from the program
// (Python's datetime and dateutil's Easter; recipe in
// fixtures/make_dias_uteis.py), and the holidays that are easy to get wrong
// by name.
#include "calc/calendario.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

using namespace calc;

namespace {

struct Ano {
    int ano = 0;
    int uteis = 0;
    QDate pascoa;
    int acumulado = 0;
};

std::vector<Ano> leFixture()
{
    std::vector<Ano> anos;
    QFile f(QStringLiteral(QUANTIVO_CALC_FIXTURES "/dias_uteis.csv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(f.fileName());
    f.readLine();
    while (!f.atEnd()) {
        const QStringList c = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (c.size() == 5)
            anos.push_back({c[0].toInt(), c[1].toInt(), QDate::fromString(c[3], Qt::ISODate), c[4].toInt()});
    }
    EXPECT_EQ(anos.size(), 79u);
    return anos;
}

TEST(Calendario, BusinessDaysPerYearMatchTheIndependentTable)
{
    for (const Ano& a : leFixture()) {
        SCOPED_TRACE(a.ano);
        EXPECT_EQ(Pascoa(a.ano), a.pascoa);
        const QDate inicio(a.ano, 1, 1), fim(a.ano + 1, 1, 1);
        EXPECT_EQ(Dias_Uteis(inicio, fim).Entre(inicio, fim), a.uteis);
        // The same count day by day through the single-date rule.
        int uteis = 0;
        for (QDate d = inicio; d < fim; d = d.addDays(1))
            uteis += Dia_Util(d) ? 1 : 0;
        EXPECT_EQ(uteis, a.uteis);
    }
}

TEST(Calendario, OneSpanOverAllYearsCountsTheRunningTotal)
{
    const QDate inicio(2000, 1, 1);
    const Dias_Uteis uteis(inicio, QDate(2079, 1, 1));
    for (const Ano& a : leFixture())
        EXPECT_EQ(uteis.Antes(QDate(a.ano + 1, 1, 1)), a.acumulado) << a.ano;
    // A span that starts mid-year, on a holiday.
    const QDate tiradentes(2026, 4, 21);
    EXPECT_EQ(Dias_Uteis(tiradentes, QDate(2027, 1, 1)).Entre(tiradentes, QDate(2027, 1, 1)),
              Dias_Uteis(inicio, QDate(2079, 1, 1)).Entre(tiradentes, QDate(2027, 1, 1)));
}

TEST(Calendario, NamedHolidays)
{
    struct Caso {
        QDate data;
        bool feriado;
        const char* oque;
    };
    const Caso casos[] = {
        {{2024, 2, 12}, true, "Carnaval Monday (Easter 31/3 - 48)"},
        {{2024, 2, 13}, true, "Carnaval Tuesday"},
        {{2024, 2, 14}, false, "Ash Wednesday"},
        {{2024, 3, 29}, true, "Good Friday"},
        {{2024, 3, 31}, false, "Easter Sunday itself is no holiday on the list"},
        {{2024, 5, 30}, true, "Corpus Christi (Easter + 60)"},
        {{2023, 11, 20}, false, "20/11 before 2024"},
        {{2024, 11, 20}, true, "20/11 from 2024"},
        {{2038, 4, 21}, true, "Tiradentes"},
        {{2038, 4, 23}, true, "Good Friday 2038 (Easter 25/4, the latest possible)"},
        {{2008, 2, 4}, true, "Carnaval 2008 (Easter 23/3)"},
        {{2000, 1, 1}, true, "New Year"},
        {{2078, 12, 25}, true, "Christmas"},
        {{2078, 12, 24}, false, "Christmas Eve"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Feriado_Nacional(c.data), c.feriado) << c.oque;
    // A holiday on a weekday is not a business day; a weekend never is.
    EXPECT_FALSE(Dia_Util(QDate(2024, 11, 20)));
    EXPECT_TRUE(Dia_Util(QDate(2023, 11, 20)));
    EXPECT_FALSE(Dia_Util(QDate(2024, 6, 1)));
}

} // namespace
