#pragma once
// The house offers of tests/calc/fixtures/imovel_in.csv, whose schedules and
// summaries make_imovel.py worked out apart from the program (imovel.csv,
// imovel_resumo.csv), as the engine's and the report's tests read them. The
// test target defines QUANTIVO_CALC_FIXTURES as that folder.
#include "calc/imovel_dados.h"
#include "tests/calc/cronograma_fixture.h"

#include <QDate>
#include <QStringList>

#include <map>

namespace testes {

inline QDate Data_Imovel(const QString& t) { return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")); }

// The offers by their id ("c02").
inline std::map<QString, calc::Dados_Imovel> Casos_Imovel()
{
    using calc_teste::Centavos;
    std::map<QString, calc::Dados_Imovel> casos;
    for (const QStringList& c : calc_teste::Le_Csv("imovel_in.csv")) {
        calc::Dados_Imovel d;
        d.Imovel = Centavos(c[1]);
        d.Entrada = Centavos(c[2]);
        d.FGTS = Centavos(c[3]);
        d.Prazo = c[4].toInt();
        d.Juros_Anual = c[5].toDouble();
        d.TR = c[6].toDouble();
        d.MIP = c[7].toDouble();
        d.DFI = c[8].toDouble();
        d.Taxa_Adm = Centavos(c[9]);
        d.Renda = Centavos(c[10]);
        d.Comprometimento = c[11].toDouble();
        d.Contrato = Data_Imovel(c[12]);
        d.Primeiro_Vencimento = Data_Imovel(c[13]);
        d.Modo = c[14] == QLatin1String("parcela") ? calc::Modo_Extra::Reduzir_Parcela
                                                    : calc::Modo_Extra::Reduzir_Prazo;
        for (const QString& e : c[15].split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const QStringList p = e.split(QLatin1Char(':'));
            d.Extras.push_back({p[0].toInt(), Centavos(p[1]), p[2].toInt()});
        }
        casos[c[0]] = d;
    }
    return casos;
}

} // namespace testes
