// The savings comparison's CSV: plan 1 of tests/calc/fixtures/rende.csv (its
// figures computed apart from the program by make_rende.py) with two
// products, its headings and its first and last lines byte for byte.
#include "calc/definicoes.h"
#include "report/csv_rende.h"

#include <gtest/gtest.h>

TEST(CsvRende, UmaLinhaPorMesComOsProdutosLadoALado)
{
    calc::Restaura_Padroes();
    calc::Entrada_Rende e;
    e.Inicial = 1000000;
    e.Inicio = QDate(2024, 1, 15);
    e.Fim = QDate(2025, 1, 15);
    e.Indices = {10.65, 10.75, 0.08, 4.5};
    e.Produtos[0] = {calc::Produto_Rende::CDB, 110, 0};
    e.Produtos[2] = {calc::Produto_Rende::Prefixado, 12.5, 0};
    const calc::Resultado_Rende r = calc::Calcula_Rende(e);
    ASSERT_FALSE(r.recusa.recusada());

    const QList<QByteArray> linhas = report::Csv_Rende(r).split('\n');
    ASSERT_EQ(linhas.size(), 1 + 12 + 1); // headings, 12 rows, and nothing after the last CR LF
    EXPECT_EQ(linhas[0], QByteArray("\xEF\xBB\xBF"
                                    "N\xC2\xBA;Data;Depositado;"
                                    "Bruto - CDB/RDB/LC a 110,000% do CDI;IOF - CDB/RDB/LC a 110,000% do CDI;"
                                    "IR - CDB/RDB/LC a 110,000% do CDI;L\xC3\xADquido - CDB/RDB/LC a 110,000% do CDI;"
                                    "Bruto - Prefixado a 12,500% ao ano;IOF - Prefixado a 12,500% ao ano;"
                                    "IR - Prefixado a 12,500% ao ano;L\xC3\xADquido - Prefixado a 12,500% ao ano\r"));
    EXPECT_EQ(linhas[1], QByteArray("1;15/02/2024;10000,00;10093,20;0,00;20,96;10072,24;10098,64;0,00;22,19;10076,45\r"));
    EXPECT_EQ(linhas[12],
              QByteArray("12;15/01/2025;10000,00;11182,46;0,00;206,93;10975,53;11255,26;0,00;219,67;11035,59\r"));
    EXPECT_TRUE(linhas[13].isEmpty());
}
