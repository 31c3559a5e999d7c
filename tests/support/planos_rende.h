#pragma once
// The savings plans of tests/calc/fixtures/rende_in.csv and the figures
// make_rende.py worked out for them apart from the program (rende.csv), as
// the engine's, the report's and the window's tests read them. The test
// target defines QUANTIVO_CALC_FIXTURES as that folder.
#include "calc/rende_entrada.h"

#include <QDate>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>

namespace testes {

// The lines of a fixture file without comments, blank lines and its header.
inline QStringList Linhas_Fixture(const char* nome)
{
    QFile f(QStringLiteral(QUANTIVO_CALC_FIXTURES "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(f.fileName());
    QStringList linhas;
    while (!f.atEnd()) {
        const QString l = QString::fromUtf8(f.readLine()).trimmed();
        if (!l.isEmpty() && !l.startsWith(QLatin1Char('#')))
            linhas << l;
    }
    if (!linhas.isEmpty())
        linhas.removeFirst(); // header
    return linhas;
}

// The plans of rende_in.csv by their id.
inline std::map<int, calc::Entrada_Rende> Planos_Rende()
{
    std::map<int, calc::Entrada_Rende> p;
    for (const QString& l : Linhas_Fixture("rende_in.csv")) {
        const QStringList c = l.split(QLatin1Char(','));
        calc::Entrada_Rende e;
        e.Inicial = c[1].toLongLong();
        e.Aporte = c[2].toLongLong();
        e.Inicio = QDate::fromString(c[3], Qt::ISODate);
        e.Fim = QDate::fromString(c[4], Qt::ISODate);
        e.Indices = {c[5].toDouble(), c[6].toDouble(), c[7].toDouble(), c[8].toDouble()};
        const QStringList produtos = c[9].split(QLatin1Char(';'));
        for (int k = 0; k < produtos.size(); ++k) {
            const QStringList t = produtos[k].split(QLatin1Char('/'));
            e.Produtos[static_cast<size_t>(k)] = {static_cast<calc::Produto_Rende>(t[0].toInt()), t[1].toDouble(),
                                                  t[2].toDouble()};
        }
        p[c[0].toInt()] = e;
    }
    return p;
}

// One line of rende.csv: plan, product (1..4), month row (k >= 1, or 0 for
// the redemption, "fim"), date, cents, and the rates on the redemption.
struct Linha_Rende {
    int id = 0;
    int produto = 0;
    int mes = 0;
    QDate data;
    qint64 depositado = 0, bruto = 0, iof = 0, ir = 0, liquido = 0;
    double taxa_liquida = 0, taxa_real = 0, equivale_cdi = 0;
    bool fim() const { return mes == 0; }
};

inline std::vector<Linha_Rende> Resultados_Rende(int id)
{
    std::vector<Linha_Rende> v;
    for (const QString& l : Linhas_Fixture("rende.csv")) {
        const QStringList c = l.split(QLatin1Char(','));
        if (c.size() != 12 || c[0].toInt() != id)
            continue;
        v.push_back({id, c[1].toInt(), c[2] == QLatin1String("fim") ? 0 : c[2].toInt(),
                     QDate::fromString(c[3], Qt::ISODate), c[4].toLongLong(), c[5].toLongLong(), c[6].toLongLong(),
                     c[7].toLongLong(), c[8].toLongLong(), c[9].toDouble(), c[10].toDouble(), c[11].toDouble()});
    }
    return v;
}

} // namespace testes
