#include "report/relatorio_rende.h"

#include "calc/fabricante.h"
#include "calc/formatacao.h"
#include "relatorio_conteudo.h"
#include "relatorio_formatos.h"
#include "resources/workbooks/embedded.h"
#include "resources/workbooks/grafico_comparacao.h"
#include "sheet/formula/calculator.h"
#include "sheet/numfmt/numfmt.h"
#include "template_loader.h"

#include <algorithm>
#include <memory>

namespace report {

namespace {

// The template's column groups: product p (0..3) in columns 3p + 3 .. 3p + 5.
constexpr int kPrimeiraColunaProduto = 3;
constexpr int kColunasProduto = 3;
// The rows of the summary that are money (the rest are rates, as text).
constexpr int kLinhasDinheiro = 6;

double reais(qint64 centavos)
{
    return static_cast<double>(centavos) / 100;
}

QString data(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The product as the headings name it: as the sentence does, with its
// custody fee when it has one.
QString nome(const calc::Resultado_Produto& p)
{
    QString n = calc::Descricao_Produto(p.Produto);
    if (p.Produto.Tipo != calc::Produto_Rende::Poupanca && p.Produto.Custodia > 0)
        n += QStringLiteral(", custódia de %1 ao ano").arg(calc::Ret_PER(p.Produto.Custodia));
    return n;
}

// "12 meses (366 dias)" when the redemption falls on a monthly date of the
// plan, else the calendar days alone.
QString prazo(const calc::Entrada_Rende& e)
{
    const qint64 dias = e.Inicio.daysTo(e.Fim);
    const QString texto_dias =
        sheet::numfmt::text(QStringLiteral("#,##0"), static_cast<double>(dias), calc::Separadores_Regionais()) +
        (dias == 1 ? QStringLiteral(" dia") : QStringLiteral(" dias"));
    const int meses = calc::Meses_Prazo(e.Inicio, e.Fim);
    if (meses == 0 || calc::Data_Resgate(e.Inicio, meses) != e.Fim)
        return texto_dias;
    return QStringLiteral("%1 %2 (%3)").arg(meses).arg(meses == 1 ? QStringLiteral("mês") : QStringLiteral("meses"),
                                                       texto_dias);
}

// The summary's lines as the report engine reads them: the caption, then a
// column per product. Money as a number in the cell's currency format; a
// rate as the screen's text.
class TabelaResumo : public sheet::ReportTable {
public:
    explicit TabelaResumo(std::shared_ptr<const calc::Resultado_Rende> r)
        : r_(std::move(r)), rotulos_(calc::Linhas_Resumo_Rende())
    {
    }
    QStringList fields() const override
    {
        QStringList campos{QStringLiteral("Rotulo")};
        for (int p = 1; p <= calc::kProdutos_Rende; ++p)
            campos << QStringLiteral("Produto%1").arg(p);
        return campos;
    }
    int rowCount() const override { return static_cast<int>(rotulos_.size()); }
    sheet::Value value(int row, int field) const override
    {
        if (field == 0)
            return rotulos_.at(row);
        const size_t p = static_cast<size_t>(field - 1);
        if (p >= r_->Produtos.size())
            return {};
        const calc::Resultado_Produto& r = r_->Produtos[p];
        if (row >= kLinhasDinheiro)
            return calc::Texto_Resumo_Rende(r, row);
        const calc::Mes_Rende& m = r.Resgate();
        const qint64 valores[kLinhasDinheiro] = {m.Depositado, m.Bruto, m.IOF, m.IR, m.Liquido, r.Ganho()};
        return reais(valores[row]);
    }

private:
    std::shared_ptr<const calc::Resultado_Rende> r_;
    QStringList rotulos_;
};

// The months: number, date and amount deposited, then each product's gross
// amount, tax if redeemed that day and net amount. Every product has its
// rows on the same dates.
class TabelaMeses : public sheet::ReportTable {
public:
    explicit TabelaMeses(std::shared_ptr<const calc::Resultado_Rende> r) : r_(std::move(r)) {}
    QStringList fields() const override
    {
        QStringList campos{QStringLiteral("Numero"), QStringLiteral("Data"), QStringLiteral("Depositado")};
        for (int p = 1; p <= calc::kProdutos_Rende; ++p)
            for (const char* c : {"Bruto", "Imposto", "Liquido"})
                campos << QStringLiteral("Produto%1_%2").arg(p).arg(QLatin1String(c));
        return campos;
    }
    int rowCount() const override
    {
        return r_->Produtos.empty() ? 0 : static_cast<int>(r_->Produtos.front().Meses.size());
    }
    sheet::Value value(int row, int field) const override
    {
        const size_t k = static_cast<size_t>(row);
        const calc::Mes_Rende& primeiro = r_->Produtos.front().Meses.at(k);
        switch (field) {
        case 0: return static_cast<double>(row + 1);
        case 1: return data(primeiro.Data);
        case 2: return reais(primeiro.Depositado);
        default: break;
        }
        const size_t p = static_cast<size_t>((field - kPrimeiraColunaProduto) / kColunasProduto);
        if (p >= r_->Produtos.size())
            return {};
        const calc::Mes_Rende& m = r_->Produtos[p].Meses.at(k);
        switch ((field - kPrimeiraColunaProduto) % kColunasProduto) {
        case 0: return reais(m.Bruto);
        case 1: return reais(m.Imposto());
        default: return reais(m.Liquido);
        }
    }

private:
    std::shared_ptr<const calc::Resultado_Rende> r_;
};

} // namespace

QString Nome_Modelo_Rende()
{
    return QStringLiteral("Analise_Rende.xlsx");
}

QString Nota_Rende()
{
    return QStringLiteral(
        "Os índices (CDI, Selic, TR e IPCA) foram informados pelo usuário e são supostos constantes durante todo o "
        "prazo; os valores reais dependem dos índices de cada dia e podem ser diferentes. Cada depósito rende pelos "
        "dias úteis em que ficou aplicado e paga o seu próprio IOF e imposto de renda, pelos dias corridos até o "
        "resgate. O imposto de cada mês é o que seria pago num resgate naquela data.");
}

ResultadoRelatorio Gera_Relatorio_Rende(const calc::Entrada_Rende& entrada, const calc::Resultado_Rende& resultado,
                                        const Formatos_Rende& formatos, sheet::Workbook& wBuffer_XLS,
                                        sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio)
{
    return Gera_Relatorio_Rende(embedded::Texto_Workbook(Nome_Modelo_Rende()), entrada, resultado, formatos,
                                wBuffer_XLS, wRelatorio_XLS, wRelatorio);
}

ResultadoRelatorio Gera_Relatorio_Rende(const QString& textoModelo, const calc::Entrada_Rende& entrada,
                                        const calc::Resultado_Rende& resultado, const Formatos_Rende& formatos,
                                        sheet::Workbook& wBuffer_XLS, sheet::Workbook& wRelatorio_XLS,
                                        sheet::ReportEngine& wRelatorio)
{
    ResultadoRelatorio r;
    // A refused plan has no products, and no report.
    if (resultado.Produtos.empty() || !Prepara_Template(textoModelo, wBuffer_XLS, &r.aviso)) {
        r.erro = Mensagem_Modelo_Indisponivel(calc::SAC);
        return r;
    }
    wRelatorio_XLS = wBuffer_XLS;
    Formata_Celulas(wRelatorio_XLS, {"E4", "E5", "D17", "G17", "J17", "M17"}, formatos.moeda);
    Formata_Celulas(wRelatorio_XLS,
                    {"C43", "D43", "E43", "F43", "G43", "H43", "I43", "J43", "K43", "L43", "M43", "N43", "O43"},
                    formatos.valor);
    Formata_Celulas(wRelatorio_XLS, {"E11", "E12", "E13", "E14"}, formatos.percentual);

    wRelatorio.clearValues();
    wRelatorio.clearTables();
    const auto valor = [&](const char* n, const sheet::Value& v) { wRelatorio.setValue(QString::fromLatin1(n), v); };
    valor("TITULO", QStringLiteral("Quanto rende de verdade?"));
    valor("INICIAL", reais(entrada.Inicial));
    valor("APORTE", reais(entrada.Aporte));
    valor("INICIO", data(entrada.Inicio));
    valor("FIM", data(entrada.Fim));
    valor("PRAZO", prazo(entrada));
    valor("CDI", entrada.Indices.CDI / 100);
    valor("SELIC", entrada.Indices.Selic / 100);
    valor("TR", entrada.Indices.TR / 100);
    valor("IPCA", entrada.Indices.IPCA / 100);
    for (int p = 0; p < calc::kProdutos_Rende; ++p) {
        const QString n = static_cast<size_t>(p) < resultado.Produtos.size()
                              ? nome(resultado.Produtos[static_cast<size_t>(p)])
                              : QString();
        wRelatorio.setValue(QStringLiteral("NOME%1").arg(p + 1), n);
    }
    valor("UNIDADE", formatos.simbolo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(formatos.simbolo));
    valor("FRASE", resultado.Frase);
    valor("NOTA", Nota_Rende());
    valor("USUARIO", Linha_Usuario());
    valor("VERSAO", calc::fabricante::Versao);
    // Both tables read one copy of the result, which outlives the caller's.
    const auto dados = std::make_shared<const calc::Resultado_Rende>(resultado);
    wRelatorio.setTable(QStringLiteral("RESUMO"), std::make_shared<TabelaResumo>(dados));
    wRelatorio.setTable(QStringLiteral("TABELA"), std::make_shared<TabelaMeses>(dados));

    const sheet::numfmt::Separators separadores = calc::Separadores_Regionais();
    wRelatorio.setSeparators(separadores);
    wRelatorio.run(wRelatorio_XLS);
    sheet::recalculate(wRelatorio_XLS, separadores);

    sheet::Worksheet& ws = wRelatorio_XLS.sheet(0);
    const int produtos = static_cast<int>(resultado.Produtos.size());
    // A line per product chosen, named as its headings; the month numbers
    // under the chart every so many months.
    for (sheet::Chart& g : ws.charts) {
        g.series.resize(std::min(g.series.size(), resultado.Produtos.size()));
        for (int p = 0; p < static_cast<int>(g.series.size()); ++p)
            g.series[static_cast<size_t>(p)].name = nome(resultado.Produtos[static_cast<size_t>(p)]);
        g.categoryAxis.labelInterval =
            workbooks::Intervalo_Meses(static_cast<int>(resultado.Produtos.front().Meses.size()));
    }
    // The column groups of the products not chosen go; three or four
    // products are laid out across the page, so their months print at a
    // readable size, and the chart, which no longer fits under the summary,
    // opens the second page whole.
    for (int c = kPrimeiraColunaProduto + kColunasProduto * produtos;
         c < kPrimeiraColunaProduto + kColunasProduto * calc::kProdutos_Rende; ++c)
        ws.hiddenCols.insert(c);
    ws.pageSetup.landscape = produtos > 2;
    if (ws.pageSetup.landscape && !ws.charts.empty())
        ws.rowBreaks = {ws.charts.front().anchor.from.row};

    Propriedades_Relatorio(wRelatorio_XLS);
    r.ok = true;
    return r;
}

} // namespace report
