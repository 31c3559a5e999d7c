#include "calendario.h"

namespace calc {

QDate Pascoa(int ano)
{
    // The anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    const int a = ano % 19;
    const int b = ano / 100;
    const int c = ano % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mes = (h + l - 7 * m + 114) / 31;
    const int dia = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(ano, mes, dia);
}

namespace {

// The holiday rule on a date given as its parts and its distance in days from
// that year's Easter Sunday.
bool feriado(int ano, int mes, int dia, qint64 desde_pascoa)
{
    switch (mes) {
    case 1: return dia == 1;
    case 4: if (dia == 21) return true; break;
    case 5: if (dia == 1) return true; break;
    case 9: return dia == 7;
    case 10: return dia == 12;
    case 11: return dia == 2 || dia == 15 || (dia == 20 && ano >= 2024);
    case 12: return dia == 25;
    default: break;
    }
    return desde_pascoa == -48 || desde_pascoa == -47 || desde_pascoa == -2 || desde_pascoa == 60;
}

} // namespace

bool Feriado_Nacional(const QDate& data)
{
    return feriado(data.year(), data.month(), data.day(), data.toJulianDay() - Pascoa(data.year()).toJulianDay());
}

bool Dia_Util(const QDate& data)
{
    return data.dayOfWeek() <= 5 && !Feriado_Nacional(data);
}

Dias_Uteis::Dias_Uteis(const QDate& inicio, const QDate& fim) : inicio_(inicio.toJulianDay())
{
    const qint64 dias = fim.toJulianDay() - inicio_ + 1;
    antes_.resize(static_cast<size_t>(dias) + 1);
    // Walked day by day on the date's parts, without a QDate per day: Easter
    // once a year, the month's length once a month.
    int ano = inicio.year(), mes = inicio.month(), dia = inicio.day();
    int dias_mes = inicio.daysInMonth();
    qint64 pascoa = Pascoa(ano).toJulianDay();
    int semana = inicio.dayOfWeek();  // 1 Monday .. 7 Sunday
    int contagem = 0;
    for (qint64 j = 0; j < dias; ++j) {
        antes_[static_cast<size_t>(j)] = contagem;
        if (semana <= 5 && !feriado(ano, mes, dia, inicio_ + j - pascoa))
            ++contagem;
        semana = semana == 7 ? 1 : semana + 1;
        if (++dia > dias_mes) {
            dia = 1;
            if (++mes > 12) {
                mes = 1;
                ++ano;
                pascoa = Pascoa(ano).toJulianDay();
            }
            dias_mes = QDate(ano, mes, 1).daysInMonth();
        }
    }
    antes_[static_cast<size_t>(dias)] = contagem;
}

} // namespace calc
