/*
 * Reads the schedule fixtures into the calculator's own types. Le_Csv drops each file's header and
 * blank lines and splits the rest at commas. Le_Casos builds one Caso per input row, Le_Linhas
 * groups the expected schedule rows by case id, and Le_Custos maps each id to its expected costs.
 * Money in the inputs becomes whole cents, while the expected values stay doubles. A fixture that
 * cannot be opened throws std::runtime_error rather than giving an empty list.
 */
#pragma once
// The cases of fixtures/cronogramas_in.csv and what LibreOffice computed for
// them (fixtures/cronogramas.csv, fixtures/custos.csv; the recipe is
// fixtures/make_cronogramas.py).
#include "calc/cronograma.h"
#include "calc/custo_efetivo.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace calc_teste {

struct Caso {
    QString id, nota;
    calc::Sistema sistema = calc::Sistema::Price;
    calc::Emprestimo emprestimo;
    calc::Modo_Extra modo = calc::Modo_Extra::Reduzir_Prazo;
    std::vector<calc::Amortizacao_Extra> extras;
    calc::Custos_Contrato custos;
};

// Le_Custos fills this by aggregate initialisation in declaration order, so the fields must stay
// in the order of custos.csv's columns after the id.
struct Custos_Esperados {
    double fracao_iof = 0;
    double valor_financiado = 0, iof = 0, total_pago = 0, seguro_total = 0;
    double cet_mensal = 0, cet_anual = 0;  // fractions
    int parcelas = 0;
};

// Lines of a fixture after its header, split at commas (no field holds one).
inline std::vector<QStringList> Le_Csv(const char* nome)
{
    QFile f(QStringLiteral(QUANTIVO_CALC_FIXTURES "/") + QString::fromUtf8(nome));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("fixture missing: ") + nome);
    std::vector<QStringList> linhas;
    f.readLine();
    while (!f.atEnd()) {
        const QString l = QString::fromUtf8(f.readLine()).trimmed();
        if (!l.isEmpty())
            linhas.push_back(l.split(QLatin1Char(',')));
    }
    return linhas;
}

// Rounds rather than truncates: 0.29 * 100 is 28.999999999999996 as a double, so llround gives 29
// cents where a cast to an integer would give 28.
inline qint64 Centavos(const QString& reais) { return std::llround(reais.toDouble() * 100); }

inline std::vector<Caso> Le_Casos()
{
    std::vector<Caso> casos;
    for (const QStringList& c : Le_Csv("cronogramas_in.csv")) {
        Caso k;
        k.id = c[0];
        k.sistema = c[1] == QLatin1String("P") ? calc::Sistema::Price : calc::Sistema::SAC;
        k.emprestimo = {Centavos(c[2]), c[3].toInt(), c[4].toDouble()};
        k.modo = c[5] == QLatin1String("parcela") ? calc::Modo_Extra::Reduzir_Parcela
                                                  : calc::Modo_Extra::Reduzir_Prazo;
        // Column 6 lists the extra payments, separated by '|', each as three colon-separated
        // fields; an empty column gives no extras because empty parts are skipped.
        for (const QString& e : c[6].split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QStringList p = e.split(QLatin1Char(':'));
            k.extras.push_back({p[0].toInt(), Centavos(p[1]), p[2].toInt()});
        }
        k.custos.Tarifas = Centavos(c[7]);
        k.custos.Tarifas_Financiadas = c[8] == QLatin1String("1");
        k.custos.Com_IOF = c[9] == QLatin1String("1");
        k.custos.IOF_Diario = c[10].toDouble();
        k.custos.IOF_Adicional = c[11].toDouble();
        k.custos.Seguro = Centavos(c[12]);
        k.nota = c[13];
        casos.push_back(k);
    }
    return casos;
}

inline std::map<QString, calc::Cronograma> Le_Linhas()
{
    std::map<QString, calc::Cronograma> linhas;
    // operator[] creates a case's schedule on its first row, and later rows are appended, so each
    // schedule keeps the file's row order.
    for (const QStringList& l : Le_Csv("cronogramas.csv"))
        linhas[l[0]].push_back({l[1].toInt(), l[2].toDouble(), l[3].toDouble(), l[4].toDouble(), l[5].toDouble(),
                                l[6].toDouble()});
    return linhas;
}

inline std::map<QString, Custos_Esperados> Le_Custos()
{
    std::map<QString, Custos_Esperados> custos;
    for (const QStringList& l : Le_Csv("custos.csv"))
        custos[l[0]] = {l[1].toDouble(), l[2].toDouble(), l[3].toDouble(), l[4].toDouble(),
                        l[5].toDouble(), l[6].toDouble(), l[7].toDouble(), l[8].toInt()};
    return custos;
}

} // namespace calc_teste
