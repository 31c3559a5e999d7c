// Our evaluator against an independent spreadsheet program: for each request
// of fixtures/core_requests.csv, the values LibreOffice computed in our
// written calculation workbook (see fixtures/make_core_requests.py) must be
// the values we compute in the embedded one, and a cell LibreOffice could not
// compute must be one we cannot compute either.
#include "calc/calculo_core.h"
#include "report/template_loader.h"
#include "resources/workbooks/embedded.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

using namespace calc;

namespace {

struct Celula {
    int linha;
    QString valor;  // a number as LibreOffice wrote it, or its error text
};

struct Requisicao {
    Pedido pedido;
    std::vector<Celula> celulas;
};

// Where we knowingly differ from LibreOffice, checked against the exact
// answers (computed to 50 digits):
// - near a zero rate LibreOffice's RATE stops early (request 39: 1.3e-11 from
//   the root 6.39998430e-7; request 40: 4e-13 from 2.64542333e-6; request 41:
//   7.9e-12 from 5.37633041e-7) where ours lands on the root to 1e-16; the
//   coefficient of a rate of 4e-8 (request 42) loses nine digits to
//   cancellation in 1 - 1/(1+r)^24 in any program;
// - with nothing paid and nothing left (requests 53, 54, 56) no rate balances
//   PV (1+r)^n = 0: LibreOffice reports r = -0.8236, where the function only
//   comes near 0 on its way to r = -1; ours gives #NUM!, as it should;
// - at 99 999 % a month over 999 months (request 61) (1+r)^n is beyond the
//   largest double: LibreOffice's PMT overflows to #NUM!, ours divides through
//   by (1+r)^n and gives PV·r/(1 − (1+r)^−n) = 10 000 · 999,99 = 9 999 900.
struct Diferenca {
    int id;
    int linha;
    double toleranciaAbsoluta;  // 0: LibreOffice has a number, we rightly none
    double nosso = 0;           // LibreOffice has none, we rightly this one
};
constexpr Diferenca kDiferencas[] = {
    {39, 20, 2e-11}, {40, 76, 1e-12}, {41, 165, 1e-11}, {42, 32, 2e-10},
    {53, 20, 0}, {53, 22, 0}, {53, 23, 0}, {54, 29, 0}, {54, 30, 0}, {54, 32, 0}, {56, 165, 0},
    {61, 12, 1e-6, 9999900},
};

// Requests whose future value PV·(1+r)^n is beyond the largest double, in a
// case where it can only be that large: the solver solves them and shows the
// future value as infinite.
constexpr int kFuturoSemLimite[] = {61};

const Diferenca* diferenca(int id, int linha)
{
    for (const Diferenca& d : kDiferencas)
        if (d.id == id && d.linha == linha)
            return &d;
    return nullptr;
}

std::map<int, Requisicao> leFixture()
{
    std::map<int, Requisicao> requisicoes;
    QFile f(QStringLiteral(QUANTIVO_CALC_FIXTURES "/core_requests.csv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(f.fileName());
    f.readLine();  // header
    while (!f.atEnd()) {
        const QStringList c = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char(','));
        if (c.size() != 10)
            continue;
        Requisicao& r = requisicoes[c[0].toInt()];
        r.pedido.Tipo_Calculo = static_cast<uint8_t>(c[1].toInt());
        r.pedido.Codigo_Calculo = c[2].toInt();
        r.pedido.vPresente = c[3].toDouble();
        r.pedido.vQtde = c[4].toInt();
        r.pedido.vJuros = c[5].toDouble();
        r.pedido.vParcela = c[6].toDouble();
        r.pedido.vFuturo = c[7].toDouble();
        r.celulas.push_back({c[8].mid(1).toInt(), c[9]});
    }
    return requisicoes;
}

TEST(CoreLibreOffice, MesmosValoresQueOutraPlanilha)
{
    const std::map<int, Requisicao> requisicoes = leFixture();
    ASSERT_FALSE(requisicoes.empty());

    sheet::Workbook wXLS;
    QString aviso;
    ASSERT_TRUE(report::Prepara_Template(embedded::Texto_Workbook(QStringLiteral("Core.xlsx")), wXLS, &aviso))
        << qPrintable(aviso);
    CalculoCore core(wXLS);

    for (const auto& [id, req] : requisicoes) {
        SCOPED_TRACE(testing::Message() << "pedido " << id << " tipo " << int(req.pedido.Tipo_Calculo)
                                        << " codigo " << req.pedido.Codigo_Calculo);
        Pedido p = req.pedido;
        core.Escreve_Entradas(p);
        core.Recalcula();

        const Linhas_Caso linhas = *Linhas_Do_Caso(p.Codigo_Calculo, p.Tipo_Calculo);
        bool todosLegiveis = true;
        for (const Celula& c : req.celulas) {
            bool numero = false;
            const double esperado = c.valor.toDouble(&numero);
            const std::optional<double> nosso = core.Valor_Celula(c.linha);
            const Diferenca* d = diferenca(id, c.linha);
            if (d && d->nosso != 0) {
                EXPECT_FALSE(numero) << "B" << c.linha << ": LibreOffice " << qPrintable(c.valor);
                ASSERT_TRUE(nosso) << "B" << c.linha;
                EXPECT_NEAR(*nosso, d->nosso, d->toleranciaAbsoluta) << "B" << c.linha;
            } else if (d && d->toleranciaAbsoluta == 0) {
                EXPECT_TRUE(numero) << "B" << c.linha << ": LibreOffice " << qPrintable(c.valor);
                EXPECT_FALSE(nosso) << "B" << c.linha;
                todosLegiveis &= c.linha == linhas.Coeficiente;
            } else if (numero) {
                if (!nosso) {
                    ADD_FAILURE() << "B" << c.linha << ": LibreOffice " << qPrintable(c.valor) << ", we no number";
                    continue;
                }
                const double tolerancia =
                    d ? d->toleranciaAbsoluta : 1e-9 * std::max(std::fabs(esperado), std::fabs(*nosso)) + 1e-15;
                EXPECT_NEAR(*nosso, esperado, tolerancia) << "B" << c.linha;
            } else {
                EXPECT_FALSE(nosso) << "B" << c.linha << ": LibreOffice " << qPrintable(c.valor) << ", we "
                                    << *nosso;
                if (c.linha != linhas.Coeficiente)
                    todosLegiveis = false;
            }
        }
        // The solver reads the same cells: it succeeds exactly when every
        // result cell of the case has a number, or the one without is a
        // future value too large for any number.
        const bool semLimite = std::find(std::begin(kFuturoSemLimite), std::end(kFuturoSemLimite), id)
                               != std::end(kFuturoSemLimite);
        EXPECT_EQ(core.Le_Resultados(p).ok, todosLegiveis || semLimite);
        if (semLimite)
            EXPECT_EQ(p.vFuturo, std::numeric_limits<double>::infinity());
    }
}

} // namespace
