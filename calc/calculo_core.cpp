#include "calculo_core.h"

#include "taxas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace calc {

const QString Aviso_Calculo = QStringLiteral(
    "Confira as informações digitadas pois com os dados fornecidos não foi possível acionar a rotina de cálculo.");

namespace {

constexpr int kColunaB = 1;
constexpr int kLinhaEntradas = 1;  // zero-based row of B2

// Which rows hold the results, by code. Where the financing and the
// investment calculator read different rows, `investimento` has them.
struct Caso {
    int codigo;
    Linhas_Caso financiamento;
    std::optional<Linhas_Caso> investimento;
};

const std::vector<Caso>& casos()
{
    static const std::vector<Caso> tabela = {
        {7, {{83}, 84, 0, 0, {}, 88}, {}},
        {11, {{74}, 0, 76, 0, {}, 79}, {}},
        {13, {{65}, 0, 0, 68, {}, 70}, {}},
        {14, {{56}, 0, 0, 0, {60}, 61}, {}},
        {15, {{110}, 0, 0, 0, {}, 115}, Linhas_Caso{{138}, 0, 0, 0, {}, 139}},
        {21, {{}, 46, 0, 48, {}, 50}, {}},
        {22, {{}, 37, 0, 0, {40}, 41}, {}},
        {23, {{}, 157, 0, 0, {}, 129}, Linhas_Caso{{}, 143, 0, 0, {}, 129}},
        {25, {{}, 0, 29, 30, {}, 32}, {}},
        {26, {{}, 0, 20, 0, {22}, 23}, {}},
        {27, {{}, 0, 151, 0, {}, 129}, Linhas_Caso{{}, 0, 165, 0, {}, 129}},
        {28, {{}, 0, 0, 12, {13}, 14}, {}},
        {29, {{}, 0, 0, 104, {}, 106}, Linhas_Caso{{}, 0, 0, 128, {}, 129}},
        {30, {{}, 0, 0, 0, {96}, 97}, Linhas_Caso{{}, 0, 0, 0, {13, 60}, 97}},
    };
    return tabela;
}

// Reading a row failed: the cell holds no finite number, or the case has no
// row for a value it should compute.
struct Ilegivel {};

// Codes whose future value is PV·(1+i)^n or the growth of the instalments
// (or a sum of such): positive whenever the inputs passed validation, so an
// overflow can only mean "larger than any double". The rate, n and PMT are
// read before it, so by then they are known to be finite.
bool Futuro_So_Cresce(int codigo)
{
    return codigo == 14 || codigo == 22 || codigo == 26 || codigo == 28;
}

} // namespace

std::optional<Linhas_Caso> Linhas_Do_Caso(int codigo, int tipoCalculo)
{
    for (const Caso& c : casos()) {
        if (c.codigo != codigo)
            continue;
        if (tipoCalculo == Investimento && c.investimento)
            return c.investimento;
        return c.financiamento;
    }
    return std::nullopt;
}

std::optional<int32_t> Arredonda_Qtde(double valor, bool financiamento)
{
    if (!std::isfinite(valor))
        return std::nullopt;
    const double inteiro = std::nearbyint(valor);
    if (std::fabs(valor - inteiro) <= 1e-9 * std::max(1.0, std::fabs(valor)))
        valor = inteiro;
    const double r = financiamento ? std::ceil(valor) : std::floor(valor);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(r);
}

CalculoCore::CalculoCore(sheet::Workbook& wXLS) : wXLS_(wXLS)
{
    Reinicia();
}

void CalculoCore::Reinicia()
{
    calculadora_ = std::make_unique<sheet::Calculator>(wXLS_);
}

void CalculoCore::Escreve_Entradas(const Pedido& pedido)
{
    sheet::Worksheet& ws = wXLS_.sheet(0);
    const double entradas[] = {pedido.vPresente, static_cast<double>(pedido.vQtde), pedido.vJuros / 100,
                               pedido.vParcela, pedido.vFuturo};
    bool formulaSubstituida = false;
    for (int k = 0; k < 5; ++k) {
        const sheet::Cell* c = ws.find(kLinhaEntradas + k, kColunaB);
        formulaSubstituida |= c && c->hasFormula();
        ws.setNumber(kLinhaEntradas + k, kColunaB, entradas[k]);
    }
    // Plain numbers leave the compiled formulas valid; only an input cell
    // that held a formula changes the order of evaluation.
    if (formulaSubstituida)
        calculadora_->rebuild();
}

void CalculoCore::Recalcula()
{
    calculadora_->recalculate();
}

std::optional<double> CalculoCore::Valor_Celula(int linha) const
{
    if (linha < 1 || wXLS_.sheets.empty())
        return std::nullopt;
    const sheet::Value v = wXLS_.sheet(0).value(linha - 1, kColunaB);
    if (!sheet::isNumber(v))
        return std::nullopt;
    const double d = std::get<double>(v);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

bool CalculoCore::Estouro_Celula(int linha) const
{
    if (linha < 1 || wXLS_.sheets.empty())
        return false;
    const sheet::Value v = wXLS_.sheet(0).value(linha - 1, kColunaB);
    const auto* erro = std::get_if<sheet::ErrorValue>(&v);
    return erro && *erro == sheet::ErrorValue::Num;
}

Resultado CalculoCore::Le_Resultados(Pedido& pedido) const
{
    Resultado r;
    r.tRes_Presente = !Conhece_Valor(pedido.Codigo_Calculo, 5);
    r.tRes_Qtde = !Conhece_Valor(pedido.Codigo_Calculo, 4);
    r.tRes_Juros = !Conhece_Valor(pedido.Codigo_Calculo, 3);
    r.tRes_Parcela = !Conhece_Valor(pedido.Codigo_Calculo, 2);
    r.tRes_Futuro = !Conhece_Valor(pedido.Codigo_Calculo, 1);

    const std::optional<Linhas_Caso> linhas = Linhas_Do_Caso(pedido.Codigo_Calculo, pedido.Tipo_Calculo);
    const auto le = [this](int linha) {
        if (linha == 0)
            throw Ilegivel{};
        const std::optional<double> v = Valor_Celula(std::abs(linha));
        if (!v)
            throw Ilegivel{};
        return linha < 0 ? -*v : *v;
    };
    const auto soma = [&le](const std::vector<int>& lista) {
        if (lista.empty())
            throw Ilegivel{};
        double total = 0;
        for (int linha : lista)
            total += le(linha);
        return total;
    };

    try {
        if (!linhas)
            throw Ilegivel{};
        if (r.tRes_Presente) {
            pedido.vPresente = 0;
            pedido.vPresente = soma(linhas->Presente);
        }
        if (r.tRes_Qtde) {
            const std::optional<int32_t> n = Arredonda_Qtde(le(linhas->Qtde), pedido.Tipo_Calculo == Financiamento);
            if (!n)
                throw Ilegivel{};
            pedido.vQtde = *n;
        }
        if (r.tRes_Juros)
            pedido.vJuros = le(linhas->Juros) * 100;
        if (r.tRes_Parcela)
            pedido.vParcela = le(linhas->Parcela);
        if (r.tRes_Futuro) {
            pedido.vFuturo = 0;
            try {
                pedido.vFuturo = soma(linhas->Futuro);
            } catch (const Ilegivel&) {
                const bool estouro = !linhas->Futuro.empty()
                                     && std::any_of(linhas->Futuro.begin(), linhas->Futuro.end(),
                                                    [this](int linha) { return Estouro_Celula(std::abs(linha)); });
                if (!estouro || !Futuro_So_Cresce(pedido.Codigo_Calculo))
                    throw;
                pedido.vFuturo = std::numeric_limits<double>::infinity();
            }
        }
    } catch (const Ilegivel&) {
        r.aviso = Aviso_Calculo;
        return r;
    }

    // The financing coefficient is extra information: unreadable means 0.
    // Its cell, i / (1 − 1 / (1+i)^n), overflows where (1+i)^n is beyond the
    // largest double although the coefficient itself is close to i; written
    // with (1+i)^−n, which only underflows, it is still known.
    pedido.vCoeficiente = Valor_Celula(linhas->Coeficiente).value_or(0.0);
    if (Estouro_Celula(linhas->Coeficiente) && pedido.vJuros > 0 && pedido.vQtde > 0) {
        const double i = pedido.vJuros / 100;
        pedido.vCoeficiente = i / Fator_Anuidade(pedido.vQtde, i);
    }
    r.ok = true;
    return r;
}

} // namespace calc
