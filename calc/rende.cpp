#include "rende.h"

#include "calendario.h"
#include "centavos.h"
#include "depositos.h"
#include "fator_diario.h"
#include "formatacao.h"
#include "poupanca.h"
#include "taxa_datada.h"
#include "tributos_resgate.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

// 2^53: above it a double no longer holds every whole cent.
constexpr double kLimite_Centavos = 9007199254740992.0;

// A date of the plan with what every product asks of it.
struct Dia_Plano {
    QDate Data;
    qint64 Juliano = 0;
    int Uteis = 0;  // business days from the start (included) to this date (excluded)
    Mes_Dia Mes;    // for poupança's months
};

struct Deposito_Plano {
    Dia_Plano Dia;
    qint64 Valor = 0;
    double Valor_Real = 0;  // the same cents as a double
    Mes_Dia Aniversario;    // poupança
};

// A sum of doubles with the rounding error of each addition carried along
// (Neumaier), so the gross amount of 600 deposits keeps the precision of
// each one.
class Soma {
public:
    void add(double v)
    {
        const double t = s_ + v;
        c_ += std::fabs(s_) >= std::fabs(v) ? (s_ - t) + v : (v - t) + s_;
        s_ = t;
    }
    double valor() const { return s_ + c_; }

private:
    double s_ = 0, c_ = 0;
};

Dia_Plano dia_plano(const QDate& data, const Dias_Uteis& uteis)
{
    return {data, data.toJulianDay(), uteis.Antes(data), Mes_Dia(data)};
}

// How a product grows a deposit from its day to a row's date, in cents.
class Crescimento {
public:
    Crescimento(const Produto_Plano& p, const Indices_Rende& indices, int uteis, int meses)
        : poupanca_(p.Tipo == Produto_Rende::Poupanca)
    {
        if (poupanca_) {
            const double log_mes = std::log1p(Taxa_Poupanca(indices.Selic, indices.TR));
            fatores_ = Fatores_Acumulados(log_mes, meses);
        } else {
            fatores_ = Fatores_Acumulados(Log_Fator_Diario(p, indices), uteis);
        }
    }
    double bruto(const Deposito_Plano& d, const Dia_Plano& dia) const
    {
        const int n = poupanca_ ? Meses_Poupanca(d.Aniversario, dia.Mes) : dia.Uteis - d.Dia.Uteis;
        return d.Valor_Real * fatores_[static_cast<size_t>(n)];
    }

private:
    bool poupanca_;
    std::vector<double> fatores_;
};

// Every month row of one product: the plan redeemed on each of `linhas`
// (in date order), with the deposits made before that day; false when some
// row's gross amount reaches kLimite_Centavos.
//
// Deposit by deposit, row by row: each row keeps its own sums, so the work
// per (deposit, row) pair depends on no other pair's result. A deposit grows
// older along the rows, so past the IOF's days its rows fall into runs of
// one income-tax bracket each, taxed at one rate; the few rows where it is
// younger go through the whole rule.
bool linhas_produto(const Produto_Plano& p, const Crescimento& crescimento,
                    const std::vector<Deposito_Plano>& depositos, const std::vector<Dia_Plano>& linhas,
                    std::vector<Mes_Rende>& meses)
{
    const bool com_iof = p.Tipo != Produto_Rende::Poupanca;
    const bool com_ir = com_iof && p.Tipo != Produto_Rende::LCI;
    const size_t n = linhas.size();
    std::vector<Soma> bruto(n);
    meses.assign(n, Mes_Rende{});
    size_t primeira = 0;  // the first row after the deposit
    for (const Deposito_Plano& d : depositos) {
        while (primeira < n && !(d.Dia.Juliano < linhas[primeira].Juliano))
            ++primeira;
        const auto idade = [&](size_t m) { return static_cast<int>(linhas[m].Juliano - d.Dia.Juliano); };
        size_t m = primeira;
        for (; m < n && com_iof && Aliquota_IOF(idade(m)) > 0; ++m) {
            const double b = crescimento.bruto(d, linhas[m]);
            bruto[m].add(b);
            const Tributos t = Tributos_Resgate(b, d.Valor_Real, idade(m), com_iof, com_ir);
            // Taxes beyond the range of the cents: the caller refuses the plan.
            if (__builtin_add_overflow(meses[m].IOF, t.IOF, &meses[m].IOF)
                || __builtin_add_overflow(meses[m].IR, t.IR, &meses[m].IR))
                return false;
        }
        while (m < n) {
            const int aliquota = Aliquota_IR(idade(m));
            const size_t fim = static_cast<size_t>(
                std::partition_point(linhas.begin() + static_cast<std::ptrdiff_t>(m), linhas.end(),
                                     [&](const Dia_Plano& l) {
                                         return Aliquota_IR(static_cast<int>(l.Juliano - d.Dia.Juliano)) == aliquota;
                                     }) -
                linhas.begin());
            const double fracao = Fracao_IR(idade(m));
            for (; m < fim; ++m) {
                const double b = crescimento.bruto(d, linhas[m]);
                bruto[m].add(b);
                const double rendimento = b - d.Valor_Real;
                if (com_ir && rendimento > 0
                    && __builtin_add_overflow(meses[m].IR, Corta_Tributo(rendimento, fracao, b), &meses[m].IR))
                    return false;
            }
        }
    }
    qint64 depositado = 0;
    auto d = depositos.begin();
    for (size_t m = 0; m < n; ++m) {
        for (; d != depositos.end() && d->Dia.Juliano < linhas[m].Juliano; ++d)
            depositado += d->Valor;
        Mes_Rende& r = meses[m];
        r.Data = linhas[m].Data;
        r.Depositado = depositado;
        const double exato = bruto[m].valor();
        if (!(exato < kLimite_Centavos))
            return false;
        r.Bruto = Arredonda_Centavos(exato);
        r.Liquido = r.Bruto - r.IOF - r.IR;
    }
    return true;
}

// The rates of the summary, from the net amount at the redemption.
void taxas(Resultado_Produto& r, const std::vector<Deposito_Plano>& depositos, const Dia_Plano& fim,
           const Indices_Rende& indices)
{
    std::vector<Fluxo_Datado> corridos, uteis;
    corridos.reserve(depositos.size());
    uteis.reserve(depositos.size());
    for (const Deposito_Plano& d : depositos) {
        corridos.push_back({static_cast<int>(fim.Juliano - d.Dia.Juliano), d.Valor_Real});
        uteis.push_back({fim.Uteis - d.Dia.Uteis, d.Valor_Real});
    }
    const double liquido = static_cast<double>(r.Resgate().Liquido);
    if (const auto g = Taxa_Datada(liquido, corridos)) {
        const double anual = std::expm1(365 * std::log1p(*g));
        if (std::isfinite(anual)) {
            r.Rentabilidade_Liquida = 100 * anual;
            r.Rentabilidade_Real = 100 * ((1 + anual) / (1 + indices.IPCA / 100) - 1);
        }
    }
    const double cdi = CDI_Diario(indices.CDI);
    if (cdi > 0) {
        if (const auto h = Taxa_Datada(liquido, uteis))
            r.Equivale_CDI = 100 * *h / cdi;
    }
}

// "o produto 2, LCI/LCA a 92,000% do CDI"
QString nomeado(const Resultado_Produto& r)
{
    return QStringLiteral("o produto %1, %2").arg(r.Posicao + 1).arg(Descricao_Produto(r.Produto));
}

// The same as the sentence's subject, the apposition closed:
// "O produto 2, LCI/LCA a 92,000% do CDI,"
QString sujeito(const Resultado_Produto& r)
{
    QString s = nomeado(r) + QLatin1Char(',');
    s[0] = s[0].toUpper();
    return s;
}

QString frase(const Resultado_Rende& r)
{
    const Resultado_Produto& melhor = r.Produtos[static_cast<size_t>(r.Melhores.front())];
    if (r.Produtos.size() == 1)
        return QStringLiteral("%1 deixa %2 no bolso.").arg(sujeito(melhor), Ret_VLR(melhor.Resgate().Liquido / 100.0));
    if (r.Melhores.size() > 1) {
        QStringList numeros;
        for (const int i : r.Melhores)
            numeros << QString::number(r.Produtos[static_cast<size_t>(i)].Posicao + 1);
        const QString ultimo = numeros.takeLast();
        const QString quais = numeros.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
        if (static_cast<size_t>(r.Melhores.size()) == r.Produtos.size())
            return QStringLiteral("Os produtos %1 deixam o mesmo valor no bolso: %2.")
                .arg(quais, Ret_VLR(melhor.Resgate().Liquido / 100.0));
        return QStringLiteral("Os produtos %1 deixam mais dinheiro no bolso, o mesmo valor: %2, %3 a mais que o "
                              "próximo.")
            .arg(quais, Ret_VLR(melhor.Resgate().Liquido / 100.0), Ret_VLR(r.Vantagem / 100.0));
    }
    // The runner-up: the largest net amount below the best one.
    const Resultado_Produto* segundo = nullptr;
    for (const Resultado_Produto& p : r.Produtos) {
        if (p.Resgate().Liquido < melhor.Resgate().Liquido && (segundo == nullptr || p.Resgate().Liquido > segundo->Resgate().Liquido))
            segundo = &p;
    }
    return QStringLiteral("%1 deixa mais dinheiro no bolso: %2, %3 a mais que %4.")
        .arg(sujeito(melhor), Ret_VLR(melhor.Resgate().Liquido / 100.0), Ret_VLR(r.Vantagem / 100.0),
             nomeado(*segundo));
}

} // namespace

Resultado_Rende Calcula_Rende(const Entrada_Rende& e)
{
    Resultado_Rende resultado;
    resultado.recusa = Verifica_Rende(e);
    if (resultado.recusa.recusada())
        return resultado;

    const Dias_Uteis uteis(e.Inicio, e.Fim);
    std::vector<Deposito_Plano> depositos;
    for (const Deposito& d : Datas_Depositos(e.Inicio, e.Fim, e.Inicial, e.Aporte))
        depositos.push_back({dia_plano(d.Data, uteis), d.Valor, static_cast<double>(d.Valor),
                             Mes_Dia(Aniversario_Poupanca(d.Data))});
    std::vector<Dia_Plano> linhas;
    for (int k = 1;; ++k) {
        const QDate data = Data_Resgate(e.Inicio, k);
        if (!(data < e.Fim))
            break;
        linhas.push_back(dia_plano(data, uteis));
    }
    const Dia_Plano fim = dia_plano(e.Fim, uteis);
    linhas.push_back(fim);
    const int meses = Meses_Prazo(e.Inicio, e.Fim) + 1;

    for (int k = 0; k < kProdutos_Rende; ++k) {
        const Produto_Plano& p = e.Produtos[static_cast<size_t>(k)];
        if (p.Tipo == Produto_Rende::Nenhum)
            continue;
        const Crescimento crescimento(p, e.Indices, fim.Uteis, meses);
        Resultado_Produto r;
        r.Posicao = k;
        r.Produto = p;
        if (!linhas_produto(p, crescimento, depositos, linhas, r.Meses)) {
            const bool poupanca = p.Tipo == Produto_Rende::Poupanca;
            return Resultado_Rende{
                {QStringLiteral("O valor bruto do produto %1 fica grande demais para ser calculado ao centavo: "
                                "reduza os valores, o prazo ou a taxa.")
                     .arg(k + 1),
                 poupanca ? Campo_Rende::TR : Campo_Rende::Taxa, poupanca ? -1 : k},
                {}, {}, 0, {}};
        }
        taxas(r, depositos, fim, e.Indices);
        resultado.Produtos.push_back(std::move(r));
    }

    qint64 maior = resultado.Produtos.front().Resgate().Liquido;
    for (const Resultado_Produto& p : resultado.Produtos)
        maior = std::max(maior, p.Resgate().Liquido);
    std::optional<qint64> proximo;
    for (int i = 0; i < static_cast<int>(resultado.Produtos.size()); ++i) {
        const qint64 v = resultado.Produtos[static_cast<size_t>(i)].Resgate().Liquido;
        if (v == maior)
            resultado.Melhores.push_back(i);
        else if (!proximo || v > *proximo)
            proximo = v;
    }
    resultado.Vantagem = proximo ? maior - *proximo : 0;
    resultado.Frase = frase(resultado);
    return resultado;
}

QString Descricao_Produto(const Produto_Plano& p)
{
    switch (p.Tipo) {
    case Produto_Rende::Poupanca: return QStringLiteral("Poupança");
    case Produto_Rende::CDB: return QStringLiteral("CDB/RDB/LC a %1 do CDI").arg(Ret_PER(p.Taxa));
    case Produto_Rende::LCI: return QStringLiteral("LCI/LCA a %1 do CDI").arg(Ret_PER(p.Taxa));
    case Produto_Rende::Prefixado: return QStringLiteral("Prefixado a %1 ao ano").arg(Ret_PER(p.Taxa));
    case Produto_Rende::IPCA: return QStringLiteral("IPCA + %1 ao ano").arg(Ret_PER(p.Taxa));
    case Produto_Rende::Selic: return QStringLiteral("Tesouro Selic + %1 ao ano").arg(Ret_PER(p.Taxa));
    case Produto_Rende::Nenhum: break;
    }
    return {};
}

QStringList Linhas_Resumo_Rende()
{
    return {QStringLiteral("Total depositado"),
            QStringLiteral("Valor bruto"),
            QStringLiteral("IOF"),
            QStringLiteral("Imposto de renda"),
            QStringLiteral("Valor líquido"),
            QStringLiteral("Ganho líquido"),
            QStringLiteral("Rentabilidade líquida ao ano"),
            QStringLiteral("Rentabilidade real ao ano"),
            QStringLiteral("Equivale a (% do CDI)")};
}

QString Texto_Resumo_Rende(const Resultado_Produto& r, int linha)
{
    const auto taxa = [](const std::optional<double>& t) { return t ? Ret_PER(*t) : QStringLiteral("—"); };
    switch (linha) {
    case 0: return Ret_VLR(r.Resgate().Depositado / 100.0);
    case 1: return Ret_VLR(r.Resgate().Bruto / 100.0);
    case 2: return Ret_VLR(r.Resgate().IOF / 100.0);
    case 3: return Ret_VLR(r.Resgate().IR / 100.0);
    case 4: return Ret_VLR(r.Resgate().Liquido / 100.0);
    case 5: return Ret_VLR(r.Ganho() / 100.0);
    case 6: return taxa(r.Rentabilidade_Liquida);
    case 7: return taxa(r.Rentabilidade_Real);
    case 8: return taxa(r.Equivale_CDI);
    default: return {};
    }
}

} // namespace calc
