#include "comparacao.h"

#include "formatacao.h"
#include "sac.h"
#include "validacao.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

double reais(qint64 centavos) { return static_cast<double>(centavos) / 100; }

ResumoSistema Resume_Price(const std::vector<RegistroPrice>& t)
{
    ResumoSistema r;
    if (t.empty())
        return r;
    qint64 maior = 0, pago = 0, juros = 0;
    for (const RegistroPrice& m : t) {
        maior = std::max(maior, m.Parcela);
        pago += m.Parcela;
        juros += m.Juros;
    }
    r.Parcelas = static_cast<int>(t.size());
    r.Primeira = reais(t.front().Parcela);
    r.Ultima = reais(t.back().Parcela);
    r.Maior = reais(maior);
    r.Total_Pago = reais(pago);
    r.Total_Juros = reais(juros);
    return r;
}

ResumoSistema Resume_SAC(const TabelaSAC& t, double presente)
{
    ResumoSistema r;
    if (t.empty())
        return r;
    // The interest of every month is a whole number of cents: added as
    // cents, the total is exact; the amortisations add up to PV.
    qint64 juros = 0;
    double maior = 0;
    for (const RegistroSAC& m : t.registros()) {
        juros += std::llround(m.Juros_Parcela * 100);
        maior = std::max(maior, m.Valor);
    }
    r.Parcelas = t.size();
    r.Primeira = t.primeiro().Valor;
    r.Ultima = t.ultimo().Valor;
    r.Maior = maior;
    r.Total_Juros = reais(juros);
    r.Total_Pago = presente + r.Total_Juros;
    return r;
}

// Two amounts that show as the same number of cents.
bool mesmos_centavos(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

} // namespace

int Comparacao::Meses() const { return std::max(static_cast<int>(price.size()), sac.size()); }

Comparacao Compara_Price_SAC(const Pedido& pedido)
{
    Comparacao c;
    c.vPresente = pedido.vPresente;
    c.vQtde = pedido.vQtde;
    c.vJuros = pedido.vJuros;
    c.vJuros_Anual = Juros_Anual(pedido.vJuros);

    c.price = Monta_Tabela_Price(std::llround(pedido.vPresente * 100), pedido.vQtde, pedido.vJuros);
    Pedido sac = pedido;
    Monta_Tabela_SAC(sac, c.sac);

    c.resumo_price = Resume_Price(c.price);
    c.resumo_sac = Resume_SAC(c.sac, pedido.vPresente);
    return c;
}

MesComparado Mes_Comparado(const Comparacao& c, int numero)
{
    MesComparado m;
    m.Numero = numero;
    const auto k = static_cast<size_t>(numero - 1);
    if (numero >= 1 && k < c.price.size()) {
        const RegistroPrice& r = c.price[k];
        m.price = MesComparado::Sistema{reais(r.Parcela), reais(r.Juros), reais(r.Amortizacao), reais(r.Saldo_Devedor)};
    }
    if (numero >= 1 && numero <= c.sac.size()) {
        const RegistroSAC& r = c.sac.registros()[k];
        m.sac = MesComparado::Sistema{r.Valor, r.Juros_Parcela, r.Amortizacao, r.Saldo_Devedor};
    }
    return m;
}

std::vector<LinhaResumo> Linhas_Resumo(const Comparacao& c)
{
    const ResumoSistema& p = c.resumo_price;
    const ResumoSistema& s = c.resumo_sac;
    using T = LinhaResumo::Tipo;
    return {
        {QStringLiteral("Primeira parcela"), T::Dinheiro, p.Primeira, s.Primeira},
        {QStringLiteral("Última parcela"), T::Dinheiro, p.Ultima, s.Ultima},
        {QStringLiteral("Maior parcela"), T::Dinheiro, p.Maior, s.Maior},
        {QStringLiteral("Total pago"), T::Dinheiro, p.Total_Pago, s.Total_Pago},
        {QStringLiteral("Total de juros"), T::Dinheiro, p.Total_Juros, s.Total_Juros},
    };
}

QString Texto_Comparacao(const Comparacao& c)
{
    const ResumoSistema& p = c.resumo_price;
    const ResumoSistema& s = c.resumo_sac;
    QString texto;
    if (mesmos_centavos(p.Total_Juros, s.Total_Juros))
        texto = QStringLiteral("Os dois sistemas pagam os mesmos juros.");
    else if (s.Total_Juros < p.Total_Juros)
        texto = QStringLiteral("O SAC paga %1 a menos de juros que a Price.").arg(Ret_VLR(p.Total_Juros - s.Total_Juros));
    else
        texto = QStringLiteral("A Price paga %1 a menos de juros que o SAC.").arg(Ret_VLR(s.Total_Juros - p.Total_Juros));

    texto += QLatin1Char(' ');
    if (mesmos_centavos(p.Primeira, s.Primeira))
        texto += QStringLiteral("A primeira parcela é a mesma nos dois sistemas.");
    else if (p.Primeira < s.Primeira)
        texto += QStringLiteral("A primeira parcela da Price é %1 menor que a do SAC.").arg(Ret_VLR(s.Primeira - p.Primeira));
    else
        texto += QStringLiteral("A primeira parcela da Price é %1 maior que a do SAC.").arg(Ret_VLR(p.Primeira - s.Primeira));
    return texto;
}

QStringList Colunas_Tabela()
{
    return {QStringLiteral("Nº"),
            QStringLiteral("Parcela Price"),
            QStringLiteral("Juros Price"),
            QStringLiteral("Amortização Price"),
            QStringLiteral("Saldo devedor Price"),
            QStringLiteral("Parcela SAC"),
            QStringLiteral("Juros SAC"),
            QStringLiteral("Amortização SAC"),
            QStringLiteral("Saldo devedor SAC")};
}

QString Nota_Arredondamento()
{
    return QStringLiteral(
        "Juros de cada mês calculados sobre o saldo devedor e arredondados para baixo, em centavos inteiros. "
        "Price: parcela arredondada ao centavo mais próximo; a última parcela é o saldo restante mais os seus juros, "
        "e o saldo termina em 0,00. SAC: amortização constante (valor financiado ÷ nº de parcelas), "
        "valores mostrados arredondados ao centavo.");
}

} // namespace calc
