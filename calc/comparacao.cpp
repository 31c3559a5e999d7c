#include "comparacao.h"

#include "formatacao.h"
#include "taxas.h"
#include "validacao.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

double reais(qint64 centavos) { return static_cast<double>(centavos) / 100; }
qint64 centavos(double reais) { return std::llround(reais * 100); }

// The instalments and the interest of a schedule, and what it costs in all.
// The interest of every month is a whole number of cents: added as cents,
// the total is exact. The amortisations and the extra payments add up to the
// amount financed, so the instalments and the extras add up to that amount
// plus the interest (SAC's instalments keep more than cents and are not
// summed one by one); the insurance is paid with every instalment.
ResumoSistema Resume(const Cronograma& t, const Custo_Efetivo& e)
{
    ResumoSistema r;
    r.Valor_Financiado = reais(e.Valor_Financiado);
    r.Saldo_Inicial = reais(e.Saldo_Inicial);
    r.Juros_Carencia = reais(e.Saldo_Inicial - e.Valor_Financiado);
    r.IOF = reais(e.IOF);
    r.Tarifas = reais(e.Tarifas);
    r.Seguro_Total = reais(e.Seguro_Total);
    r.CET_Mensal = e.CET_Mensal;
    r.CET_Anual = e.CET_Anual;
    if (t.empty())
        return r;
    qint64 juros = 0;
    double maior = 0;
    for (const Linha_Cronograma& m : t) {
        juros += centavos(m.Juros);
        maior = std::max(maior, m.Parcela);
    }
    r.Parcelas = static_cast<int>(t.size());
    r.Primeira = t.front().Parcela;
    r.Ultima = t.back().Parcela;
    r.Maior = maior;
    // The interest before the first due date is part of the schedule's
    // principal P', paid back with the amortisations.
    juros += e.Saldo_Inicial - e.Valor_Financiado;
    r.Total_Juros = reais(juros);
    r.Total_Pago = reais(e.Valor_Financiado + juros + e.Seguro_Total);
    return r;
}

// Two amounts that show as the same number of cents.
bool mesmos_centavos(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

// What the extra payments saved in one system, for the sentence under the
// summary: "Na Price, as amortizações extras de R$ … economizam R$ … de
// juros e 5 meses." (or "… e a parcela passa a R$ …").
QString Texto_Economia(const Economia& e, Modo_Extra modo, const QString& sistema)
{
    if (e.Total_Extras <= 0)
        return QStringLiteral("%1, nenhuma amortização extra é feita.").arg(sistema);
    QString t = QStringLiteral("%1, as amortizações extras de %2 economizam %3 de juros")
                    .arg(sistema, Ret_VLR(e.Total_Extras), Ret_VLR(e.Juros_Economizados));
    if (modo == Modo_Extra::Reduzir_Parcela && e.Quitado_Por_Extra) {
        // Lowering the instalment keeps n: a loan that ends early ended
        // because a payment covered what was left.
        t += QStringLiteral(" e o financiamento termina no mês %1, quitado por uma amortização extra")
                 .arg(e.Parcelas_Pagas);
    } else if (modo == Modo_Extra::Reduzir_Prazo || e.Nova_Parcela <= 0) {
        const int meses = e.Meses_a_Menos;
        if (meses > 0)
            t += meses == 1 ? QStringLiteral(" e 1 mês") : QStringLiteral(" e %1 meses").arg(meses);
    } else {
        t += QStringLiteral(" e a parcela passa a %1").arg(Ret_VLR(e.Nova_Parcela));
    }
    return t + QLatin1Char('.');
}

// Why a system has no instalment after its first extra payment: that
// payment paid the loan off, or it had no extra payment at all. Empty when
// it has one.
QString Sem_Parcela_Apos_Primeira(const Economia& e)
{
    if (e.Mes_Apos_Primeira > 0)
        return {};
    return e.Total_Extras > 0 ? QStringLiteral("nenhuma (quitado)") : QStringLiteral("—");
}

// The last instalment paid with its month: "R$ 405,28 (mês 360)".
QString Texto_Ultima_Parcela(const Cronograma& t)
{
    if (t.empty())
        return QStringLiteral("—");
    return QStringLiteral("%1 (mês %2)").arg(Ret_VLR(t.back().Parcela)).arg(t.back().Mes);
}

// Which system costs less in the end, by the CET as shown: "O CET do SAC, de
// 2,345% ao mês (32,121% ao ano), é menor que o da Price, de …".
QString Texto_CET(const ResumoSistema& p, const ResumoSistema& s)
{
    const QString pm = Ret_PER(p.CET_Mensal), pa = Ret_PER(p.CET_Anual);
    const QString sm = Ret_PER(s.CET_Mensal), sa = Ret_PER(s.CET_Anual);
    if (pm == sm && pa == sa)
        return QStringLiteral("Os dois sistemas têm o mesmo CET, de %1 ao mês (%2 ao ano).").arg(pm, pa);
    if (s.CET_Mensal < p.CET_Mensal)
        return QStringLiteral("O CET do SAC, de %1 ao mês (%2 ao ano), é menor que o da Price, de %3 ao mês (%4 ao ano).")
            .arg(sm, sa, pm, pa);
    return QStringLiteral("O CET da Price, de %1 ao mês (%2 ao ano), é menor que o do SAC, de %3 ao mês (%4 ao ano).")
        .arg(pm, pa, sm, sa);
}

// When the CETs and the interest point different ways, why: the system that
// pays less interest repays faster, so the costs charged on the amount
// financed weigh on less money for less time. Empty when they agree, when
// either shows the same for both, or when there are neither fees nor IOF to
// explain it.
QString Texto_CET_Contra_Juros(const ResumoSistema& p, const ResumoSistema& s)
{
    if (mesmos_centavos(p.Total_Juros, s.Total_Juros))
        return {};
    if (Ret_PER(p.CET_Mensal) == Ret_PER(s.CET_Mensal) && Ret_PER(p.CET_Anual) == Ret_PER(s.CET_Anual))
        return {};
    const bool sac_menos_juros = s.Total_Juros < p.Total_Juros;
    const bool sac_menor_cet = s.CET_Mensal < p.CET_Mensal;
    if (sac_menos_juros == sac_menor_cet)
        return {};
    const bool tarifas = p.Tarifas > 0 || s.Tarifas > 0;
    const bool iof = p.IOF > 0 || s.IOF > 0;
    if (!tarifas && !iof)
        return {};
    const QString custos = tarifas && iof ? QStringLiteral("as tarifas e o IOF, cobrados")
                           : tarifas      ? QStringLiteral("as tarifas, cobradas")
                                          : QStringLiteral("o IOF, cobrado");
    const QString pesam = tarifas ? QStringLiteral("pesam") : QStringLiteral("pesa");
    return QStringLiteral("%1 paga menos juros porque o seu saldo devedor cai mais depressa; o seu CET é maior "
                          "porque %2 sobre o valor financiado, %3 sobre menos dinheiro emprestado por menos tempo.")
        .arg(sac_menos_juros ? QStringLiteral("O SAC") : QStringLiteral("A Price"), custos, pesam);
}

// Where the Price schedule without extra payments, `sem_extras`, of `valor`
// cents over `n` months at the monthly rate `juros_percentual` leaves the
// Price rule.
Desvio_Price Desvio(const Cronograma& sem_extras, qint64 valor, int n, double juros_percentual)
{
    Desvio_Price d;
    if (sem_extras.empty())
        return d;
    d.Mes_Final = sem_extras.back().Mes;
    d.Ultima = sem_extras.back().Parcela;
    d.Parcela = sem_extras.size() > 1 ? sem_extras.front().Parcela : d.Ultima;
    // The exact first amortisation: PV · i / (1 − (1 + i)^−n) − PV · i.
    const long double i = static_cast<long double>(juros_percentual) / 100;
    const long double juros = static_cast<long double>(valor) * i;
    d.Amortizacao_Abaixo_De_Centavo = i > 0 && juros / Fator_Anuidade(n, i) - juros < 1;
    return d;
}

// The sentences of Avisos_Comparacao for the Price schedule.
QString Aviso_Price(const Comparacao& c)
{
    const Desvio_Price& d = c.desvio_price;
    const bool antes = d.Termina_Antes(c.vQtde);
    if (!antes && !d.Parcela_Final_Maior())
        return {};
    QString t = d.Amortizacao_Abaixo_De_Centavo
                    ? QStringLiteral("Com essa taxa e esse prazo, a amortização dos primeiros meses é menor que um "
                                     "centavo: em centavos inteiros")
                    : QStringLiteral("Com essa taxa e esse prazo, as frações de centavo deixadas em cada mês crescem "
                                     "com os juros: em centavos inteiros");
    if (!c.extras.empty())
        t += QStringLiteral(", sem as amortizações extras,");
    t += antes ? QStringLiteral(" a tabela Price termina no mês %1.").arg(d.Mes_Final)
               : QStringLiteral(" a tabela Price termina com uma parcela final de %1.").arg(Ret_VLR(d.Ultima));
    return t;
}

} // namespace

int Comparacao::Meses() const { return static_cast<int>(std::max(price.size(), sac.size())); }

bool Comparacao::Custos_Financiados() const
{
    const qint64 pv = centavos(vPresente);
    return centavos(resumo_price.Valor_Financiado) != pv || centavos(resumo_sac.Valor_Financiado) != pv;
}

bool Comparacao::Linha_Zero() const { return datas && Dias_Carencia(*datas) != 0; }

QString Texto_Numero(int numero)
{
    return numero == 0 ? QStringLiteral("Juros até um mês antes do 1º vencimento") : QString::number(numero);
}

QString Texto_Resumo(const LinhaResumo& linha, bool price)
{
    const QString& proprio = price ? linha.texto_price : linha.texto_sac;
    if (!proprio.isEmpty())
        return proprio;
    const double v = price ? linha.price : linha.sac;
    switch (linha.tipo) {
    case LinhaResumo::Tipo::Dinheiro: return Ret_VLR(v);
    case LinhaResumo::Tipo::Percentual: return Ret_PER(v);
    case LinhaResumo::Tipo::Texto: return {};
    case LinhaResumo::Tipo::Inteiro: break;
    }
    return Formata_Numero(v, QStringLiteral("#,##0"));
}

Comparacao Compara_Price_SAC(const Pedido& pedido, std::span<const Amortizacao_Extra> extras, Modo_Extra modo)
{
    Custos_Contrato nenhum;
    nenhum.Com_IOF = false;
    return Compara_Price_SAC(pedido, nenhum, extras, modo);
}

Comparacao Compara_Price_SAC(const Pedido& pedido, const Custos_Contrato& custos,
                             std::span<const Amortizacao_Extra> extras, Modo_Extra modo,
                             std::optional<Datas_Contrato> datas)
{
    Comparacao c;
    const Emprestimo emprestimo{centavos(pedido.vPresente), pedido.vQtde, pedido.vJuros};
    const Datas_Contrato* d = datas ? &*datas : nullptr;
    Custo_Efetivo price = Calcula_Custo_Efetivo(Sistema::Price, emprestimo, custos, extras, modo, d);
    if (price.recusa.recusada()) {
        c.recusa = price.recusa;
        return c;
    }
    Custo_Efetivo sac = Calcula_Custo_Efetivo(Sistema::SAC, emprestimo, custos, extras, modo, d);
    if (sac.recusa.recusada()) {
        c.recusa = sac.recusa;
        return c;
    }

    c.vPresente = pedido.vPresente;
    c.vQtde = pedido.vQtde;
    c.vJuros = pedido.vJuros;
    c.vJuros_Anual = Juros_Anual(pedido.vJuros);
    c.extras.assign(extras.begin(), extras.end());
    c.modo = modo;
    c.custos = custos;
    c.datas = datas;

    // Each system's schedule is that of its own amount financed; without
    // costs both are PV in whole cents.
    const auto resume = [&](Sistema s, Custo_Efetivo& e, Cronograma& linhas, ResumoSistema& r, Economia& economia,
                            std::vector<bool>& aplicadas) {
        linhas = std::move(e.Linhas);
        r = Resume(linhas, e);
        Emprestimo financiado = emprestimo;
        financiado.Valor = e.Saldo_Inicial;
        // Without extra payments the schedule is its own reference.
        Cronograma outro;
        if (!extras.empty()) {
            outro = Monta_Cronograma(s, financiado);
            economia = Calcula_Economia(linhas, outro);
        }
        const Cronograma& sem_extras = extras.empty() ? linhas : outro;
        for (const Amortizacao_Extra& x : extras)
            aplicadas.push_back(Extra_Aplicada(linhas, x));
        if (s == Sistema::Price)
            c.desvio_price = Desvio(sem_extras, financiado.Valor, financiado.Parcelas, financiado.Juros);
    };
    resume(Sistema::Price, price, c.price, c.resumo_price, c.economia_price, c.aplicada_price);
    resume(Sistema::SAC, sac, c.sac, c.resumo_sac, c.economia_sac, c.aplicada_sac);
    return c;
}

MesComparado Mes_Comparado(const Comparacao& c, int numero)
{
    MesComparado m;
    m.Numero = numero;
    if (c.datas)
        m.Vencimento = Vencimento(*c.datas, numero);
    if (numero == 0) {
        if (!c.Linha_Zero())
            return m;
        const auto zero = [](const ResumoSistema& r) {
            MesComparado::Sistema s;
            s.Juros = r.Juros_Carencia;
            s.Saldo_Devedor = r.Saldo_Inicial;
            return s;
        };
        m.price = zero(c.resumo_price);
        m.sac = zero(c.resumo_sac);
        return m;
    }
    const auto k = static_cast<size_t>(numero - 1);
    const auto mes = [&](const Cronograma& t) -> std::optional<MesComparado::Sistema> {
        if (numero < 1 || k >= t.size())
            return std::nullopt;
        const Linha_Cronograma& r = t[k];
        return MesComparado::Sistema{r.Parcela, r.Juros, r.Amortizacao, r.Saldo, r.Extra,
                                     reais(c.custos.Seguro)};
    };
    m.price = mes(c.price);
    m.sac = mes(c.sac);
    return m;
}

std::vector<LinhaResumo> Linhas_Resumo(const Comparacao& c)
{
    const ResumoSistema& p = c.resumo_price;
    const ResumoSistema& s = c.resumo_sac;
    using T = LinhaResumo::Tipo;
    std::vector<LinhaResumo> linhas;
    if (c.datas) {
        const auto data = [](const QString& rotulo, const QDate& price, const QDate& sac) {
            return LinhaResumo{rotulo, T::Texto, 0, 0, Texto_Data(price), Texto_Data(sac)};
        };
        const Datas_Contrato& d = *c.datas;
        linhas.push_back(data(QStringLiteral("Data da contratação"), d.Contrato, d.Contrato));
        linhas.push_back(data(QStringLiteral("1º vencimento"), d.Primeiro, d.Primeiro));
        linhas.push_back(data(QStringLiteral("Último vencimento"), Vencimento(d, std::max(p.Parcelas, 1)),
                              Vencimento(d, std::max(s.Parcelas, 1))));
    }
    linhas.insert(linhas.end(), {
        {QStringLiteral("Valor financiado (com custos)"), T::Dinheiro, p.Valor_Financiado, s.Valor_Financiado},
        {QStringLiteral("IOF"), T::Dinheiro, p.IOF, s.IOF},
        {QStringLiteral("Tarifas"), T::Dinheiro, p.Tarifas, s.Tarifas},
        {QStringLiteral("Primeira parcela"), T::Dinheiro, p.Primeira, s.Primeira},
    });
    // Lowering the instalment, the last instalment goes with the other
    // instalments the extra payments bring, below.
    const bool reduz_parcela = !c.extras.empty() && c.modo == Modo_Extra::Reduzir_Parcela;
    if (!reduz_parcela)
        linhas.push_back({QStringLiteral("Última parcela"), T::Dinheiro, p.Ultima, s.Ultima});
    linhas.insert(linhas.end(), {
        {QStringLiteral("Maior parcela"), T::Dinheiro, p.Maior, s.Maior},
        {QStringLiteral("Total de juros"), T::Dinheiro, p.Total_Juros, s.Total_Juros},
        {QStringLiteral("Seguro (total)"), T::Dinheiro, p.Seguro_Total, s.Seguro_Total},
        {QStringLiteral("Total pago"), T::Dinheiro, p.Total_Pago, s.Total_Pago},
        {QStringLiteral("CET ao mês"), T::Percentual, p.CET_Mensal, s.CET_Mensal},
        {QStringLiteral("CET ao ano"), T::Percentual, p.CET_Anual, s.CET_Anual},
    });
    if (c.extras.empty())
        return linhas;
    const Economia& ep = c.economia_price;
    const Economia& es = c.economia_sac;
    linhas.push_back({QStringLiteral("Parcelas pagas"), T::Inteiro, double(ep.Parcelas_Pagas), double(es.Parcelas_Pagas)});
    linhas.push_back({QStringLiteral("Total de amortizações extras"), T::Dinheiro, ep.Total_Extras, es.Total_Extras});
    linhas.push_back({QStringLiteral("Juros economizados"), T::Dinheiro, ep.Juros_Economizados, es.Juros_Economizados});
    if (!reduz_parcela) {
        linhas.push_back({QStringLiteral("Meses a menos"), T::Inteiro, double(ep.Meses_a_Menos), double(es.Meses_a_Menos)});
        return linhas;
    }
    linhas.push_back({QStringLiteral("Parcela após a 1ª amortização extra"), T::Dinheiro, ep.Parcela_Apos_Primeira,
                      es.Parcela_Apos_Primeira, Sem_Parcela_Apos_Primeira(ep), Sem_Parcela_Apos_Primeira(es)});
    linhas.push_back({QStringLiteral("Última parcela"), T::Texto, p.Ultima, s.Ultima, Texto_Ultima_Parcela(c.price),
                      Texto_Ultima_Parcela(c.sac)});
    return linhas;
}

std::vector<LinhaCusto> Linhas_Custos(const Comparacao& c)
{
    const Custos_Contrato& k = c.custos;
    std::vector<LinhaCusto> linhas;
    if (k.Tarifas > 0)
        linhas.push_back({k.Tarifas_Financiadas ? QStringLiteral("Tarifas incluídas no financiamento")
                                                : QStringLiteral("Tarifas pagas na assinatura"),
                          Ret_VLR(reais(k.Tarifas))});
    if (k.Com_IOF)
        linhas.push_back({QStringLiteral("IOF (pessoa física)"),
                          QStringLiteral("%1% ao dia + %2%")
                              .arg(Formata_Numero(k.IOF_Diario, QStringLiteral("##0.0000")),
                                   Formata_Numero(k.IOF_Adicional, QStringLiteral("##0.00")))});
    if (k.Seguro > 0)
        linhas.push_back({QStringLiteral("Seguro e outras despesas mensais"), Ret_VLR(reais(k.Seguro))});
    return linhas;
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
    texto += QLatin1Char(' ') + Texto_CET(p, s);
    if (const QString porque = Texto_CET_Contra_Juros(p, s); !porque.isEmpty())
        texto += QLatin1Char(' ') + porque;
    if (!c.extras.empty())
        texto += QLatin1Char(' ') + Texto_Economia(c.economia_price, c.modo, QStringLiteral("Na Price")) +
                 QLatin1Char(' ') + Texto_Economia(c.economia_sac, c.modo, QStringLiteral("No SAC"));
    return texto;
}

QString Situacao_Extra(const Comparacao& c, size_t k)
{
    const bool price = k < c.aplicada_price.size() && !c.aplicada_price[k];
    const bool sac = k < c.aplicada_sac.size() && !c.aplicada_sac[k];
    if (!price && !sac)
        return {};
    return Texto_Nao_Aplicada() + (price && sac ? QStringLiteral(" na Price e no SAC")
                                   : price      ? QStringLiteral(" na Price")
                                                : QStringLiteral(" no SAC"));
}

QStringList Avisos_Comparacao(const Comparacao& c)
{
    QStringList avisos;
    if (const QString price = Aviso_Price(c); !price.isEmpty())
        avisos << price;
    for (size_t k = 0; k < c.extras.size(); ++k) {
        const QString situacao = Situacao_Extra(c, k);
        if (situacao.isEmpty())
            continue;
        const Amortizacao_Extra& e = c.extras[k];
        avisos << QStringLiteral("Amortização extra do mês %1 (%2): %3.")
                      .arg(e.Mes)
                      .arg(Ret_VLR(static_cast<double>(e.Valor) / 100), situacao);
    }
    return avisos;
}

QString Texto_Nao_Aplicada() { return QStringLiteral("não aplicada (o financiamento já terminou)"); }

QString Texto_Repeticao(int cada)
{
    if (cada == 0)
        return QStringLiteral("uma vez");
    return cada == 1 ? QStringLiteral("a cada mês") : QStringLiteral("a cada %1 meses").arg(cada);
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
