/*
 * Builds the house-loan report on a template. Gera_Relatorio_Imovel loads the template into the
 * buffer workbook, assigns it to the report workbook and applies number formats. It then clears
 * the report engine and fills it with single values and five tables, runs the engine into the
 * workbook and recalculates. Last it adjusts charts, the page break, hidden columns and
 * properties. The table classes answer the engine row by row and field by field. TabelaMeses maps
 * each field past the first two to a schedule column through kColunas, whose order must match the
 * template's column list that names those fields.
 */
#include "report/relatorio_imovel.h"
#include "report/titulo_faixa.h"

#include "calc/fabricante.h"
#include "calc/formatacao.h"
#include "calc/imovel_datas.h"
#include "calc/imovel_resumo.h"
#include "calc/vencimentos.h"
#include "relatorio_conteudo.h"
#include "relatorio_formatos.h"
#include "resources/workbooks/embedded.h"
#include "resources/workbooks/grafico_comparacao.h"
#include "resources/workbooks/templates.h"
#include "sheet/formula/calculator.h"
#include "sheet/model/cell_ref.h"
#include "template_loader.h"

#include <algorithm>
#include <array>
#include <memory>

namespace report {

namespace {

using calc::Coluna_Imovel;

// A system's columns in the template's order (workbooks::Colunas_Modelo_Imovel).
constexpr std::array<Coluna_Imovel, 10> kColunas = {
    Coluna_Imovel::Correcao, Coluna_Imovel::Juros,    Coluna_Imovel::Amortizacao, Coluna_Imovel::Parcela,
    Coluna_Imovel::MIP,      Coluna_Imovel::DFI,      Coluna_Imovel::Taxa_Adm,    Coluna_Imovel::Encargo,
    Coluna_Imovel::Extra,    Coluna_Imovel::Saldo};
// Ten columns per system. TabelaMeses uses this count to split its fields between Price and SAC,
// and Celulas_Meses uses it to walk each system's band.
constexpr int kPorSistema = static_cast<int>(kColunas.size());
// The place of the extra payment among a system's columns.
constexpr int kExtra = 8;

// Amounts are kept in cents; 123456 becomes 1234.56.
double reais(qint64 centavos)
{
    return static_cast<double>(centavos) / 100;
}

// The summary's lines: the caption, then Price and SAC. Money as a number in
// the cell's currency format; a rate as the screen's text.
class TabelaResumo : public sheet::ReportTable {
public:
    explicit TabelaResumo(std::vector<calc::LinhaResumo> linhas) : linhas_(std::move(linhas)) {}
    QStringList fields() const override
    {
        return {QStringLiteral("Rotulo"), QStringLiteral("Price"), QStringLiteral("SAC")};
    }
    int rowCount() const override { return static_cast<int>(linhas_.size()); }
    sheet::Value value(int row, int field) const override
    {
        const calc::LinhaResumo& l = linhas_.at(static_cast<size_t>(row));
        if (field == 0)
            return l.rotulo;
        const bool price = field == 1;
        // Field 1 picks the Price value; any other non-zero field picks the SAC one.
        if (l.tipo == calc::LinhaResumo::Tipo::Dinheiro)
            return price ? l.price : l.sac;
        return calc::Texto_Resumo(l, price);
    }

private:
    std::vector<calc::LinhaResumo> linhas_;
};

// The extra payments as asked for: month with its due date, amount and
// repetition.
class TabelaExtras : public sheet::ReportTable {
public:
    // Copies the extras and the two dates, so the table holds no reference to d after
    // construction.
    explicit TabelaExtras(const calc::Dados_Imovel& d)
        : extras_(d.Extras), datas_{d.Contrato, d.Primeiro_Vencimento}
    {
    }
    QStringList fields() const override
    {
        return {QStringLiteral("Mes"), QStringLiteral("Valor"), QStringLiteral("Repeticao")};
    }
    int rowCount() const override { return static_cast<int>(extras_.size()); }
    sheet::Value value(int row, int field) const override
    {
        const calc::Amortizacao_Extra& e = extras_.at(static_cast<size_t>(row));
        switch (field) {
        case 0:
            // Month 3 shows as "Mês 3" followed by the due date that Vencimento computes for month
            // 3 from the contract and first due dates.
            return QStringLiteral("Mês %1 (%2)").arg(e.Mes).arg(
                calc::Texto_Data(calc::Vencimento(datas_, e.Mes)));
        case 1: return reais(e.Valor);
        case 2: return calc::Texto_Repeticao(e.Cada);
        default: return {};
        }
    }

private:
    std::vector<calc::Amortizacao_Extra> extras_;
    calc::Datas_Contrato datas_;
};


// Both schedules month by month: the number and due date, then each column
// of the Price's row and of the SAC's; a system that has ended leaves its
// cells empty.
class TabelaMeses : public sheet::ReportTable {
public:
    explicit TabelaMeses(std::shared_ptr<const calc::Financiamento_Imovel> f) : f_(std::move(f)) {}
    QStringList fields() const override
    {
        QStringList campos{QStringLiteral("Numero"), QStringLiteral("Vencimento")};
        // Field names are Price_<campo>, then SAC_<campo>, in the template list's order. With ten
        // listed columns this gives 2 + 20 fields, and value reads them by that same order.
        for (const char* sistema : {"Price", "SAC"})
            for (const workbooks::Coluna_Modelo_Imovel& k : workbooks::Colunas_Modelo_Imovel())
                campos << QStringLiteral("%1_%2").arg(QLatin1String(sistema), QLatin1String(k.campo));
        return campos;
    }
    // As many rows as the longer schedule.
    int rowCount() const override { return static_cast<int>(std::max(f_->price.size(), f_->sac.size())); }
    sheet::Value value(int row, int field) const override
    {
        const size_t k = static_cast<size_t>(row);
        // The number and due date come from Price while it has the row, else from SAC. rowCount
        // keeps k within the longer schedule.
        const calc::Linha_Imovel& mes = k < f_->price.size() ? f_->price[k] : f_->sac.at(k);
        if (field == 0)
            return static_cast<double>(mes.Numero);
        if (field == 1)
            return calc::Texto_Data(mes.Vencimento);
        // Field 2 gives j 0, Price's Correcao. Field 12 gives j 10, which selects SAC, and 10 % 10
        // = 0 is its Correcao. A j of 20 or more returns empty.
        const int j = field - 2;
        if (j < 0 || j >= 2 * kPorSistema)
            return {};
        const calc::Cronograma_Imovel& linhas = j < kPorSistema ? f_->price : f_->sac;
        if (k >= linhas.size())
            return {};
        // Valor_Coluna's value is read as cents and converted to reais.
        return reais(calc::Valor_Coluna(linhas[k], kColunas[static_cast<size_t>(j % kPorSistema)]).toLongLong());
    }

private:
    std::shared_ptr<const calc::Financiamento_Imovel> f_;
};

// The band's cells of both systems ("C44" … "W44"), the narrow column left out.
std::vector<QString> Celulas_Meses()
{
    // Row index 43 is sheet row 44. Each system's band runs kPorSistema columns from its start
    // column.
    std::vector<QString> celulas;
    for (int sistema : {workbooks::kColunaPrice_Imovel, workbooks::kColunaSAC_Imovel})
        for (int j = 0; j < kPorSistema; ++j)
            celulas.push_back(sheet::cellName(43, sistema + j));
    return celulas;
}

void Formata(sheet::Workbook& wb, const std::vector<QString>& celulas, const QString& formato)
{
    for (const QString& c : celulas) {
        // Formata_Celulas takes const char* names, so each QString is converted to Latin-1 and
        // kept in nome for the call.
        const QByteArray nome = c.toLatin1();
        Formata_Celulas(wb, {nome.constData()}, formato);
    }
}

} // namespace

QString Nome_Modelo_Imovel()
{
    return QStringLiteral("Analise_Imovel.xlsx");
}

QString Nota_Imovel()
{
    return QStringLiteral(
        "A TR, os seguros e a taxa de administração foram informados pelo usuário e são supostos constantes durante "
        "todo o prazo; os valores do banco podem ser diferentes. Todo mês a TR corrige o saldo, os juros incidem "
        "sobre o saldo corrigido, o MIP sobre o saldo corrigido e o DFI sobre o valor do imóvel; o encargo mensal é "
        "a parcela mais o MIP, o DFI e a taxa de administração, e a última parcela quita o saldo. O CET conta as "
        "parcelas, os seguros, as taxas e as amortizações extras pelas datas de cada pagamento.");
}

ResultadoRelatorio Gera_Relatorio_Imovel(const calc::Financiamento_Imovel& financiamento,
                                         const Formatos_Imovel& formatos, sheet::Workbook& wBuffer_XLS,
                                         sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio)
{
    // Uses the template text embedded under Nome_Modelo_Imovel.
    return Gera_Relatorio_Imovel(embedded::Texto_Workbook(Nome_Modelo_Imovel()), financiamento, formatos,
                                 wBuffer_XLS, wRelatorio_XLS, wRelatorio);
}

ResultadoRelatorio Gera_Relatorio_Imovel(const QString& textoModelo, const calc::Financiamento_Imovel& f,
                                         const Formatos_Imovel& formatos, sheet::Workbook& wBuffer_XLS,
                                         sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio)
{
    ResultadoRelatorio r;
    // A refused request has no schedules, and no report.
    if (f.recusa.recusada() || f.price.empty() || !Prepara_Template(textoModelo, wBuffer_XLS, &r.aviso)) {
        // A refused request, an empty Price schedule or a template that fails to prepare returns
        // the SAC template's unavailable message without setting ok. Prepara_Template may also
        // have left a warning in r.aviso.
        r.erro = Mensagem_Modelo_Indisponivel(calc::SAC);
        return r;
    }
    // The prepared template in the buffer is assigned into the report workbook, which every later
    // step works on.
    wRelatorio_XLS = wBuffer_XLS;
    // The settings' formats go on the inputs and summary (with the symbol), on the schedule band
    // (without it) and on the rate cell G10.
    Formata_Celulas(wRelatorio_XLS, {"G4", "G5", "G6", "G7", "S7", "S8", "G14", "G18", "K18"}, formatos.moeda);
    Formata(wRelatorio_XLS, Celulas_Meses(), formatos.valor);
    Formata_Celulas(wRelatorio_XLS, {"G10"}, formatos.percentual);

    // The engine may still hold values and tables from an earlier report, so both are cleared
    // first.
    wRelatorio.clearValues();
    wRelatorio.clearTables();
    const calc::Dados_Imovel& d = f.dados;
    const auto valor = [&](const char* n, const sheet::Value& v) { wRelatorio.setValue(QString::fromLatin1(n), v); };
    valor("TITULO", QStringLiteral("Financiamento imobiliário"));
    // reais turns the stored cents into units for the currency-formatted cells.
    valor("IMOVEL", reais(d.Imovel));
    valor("ENTRADA", reais(d.Entrada));
    valor("FGTS", reais(d.FGTS));
    valor("PV", reais(f.Valor_Financiado));
    valor("PRAZO", static_cast<double>(d.Prazo));
    // Rates arrive in percent and are divided by 100 for percent cells, so JUROS 12 becomes 0.12.
    valor("JUROS", d.Juros_Anual / 100);
    valor("JUROS_MES", f.Juros_Mensal / 100);
    valor("CONTRATO", calc::Texto_Data(d.Contrato));
    valor("TR", d.TR / 100);
    valor("MIP", d.MIP / 100);
    valor("DFI", d.DFI / 100);
    valor("TAXA_ADM", reais(d.Taxa_Adm));
    valor("RENDA", reais(d.Renda));
    valor("COMPROMETIMENTO", d.Comprometimento / 100);
    valor("VENCIMENTO", calc::Texto_Data(d.Primeiro_Vencimento));
    // Empty when no symbol is set; a symbol X gives " (X)" for the schedules' headings.
    valor("UNIDADE", formatos.simbolo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(formatos.simbolo));
    valor("RENDA_TEXTO", calc::Texto_Renda_Imovel(f));
    valor("NOTA", Nota_Imovel());
    valor("USUARIO", Linha_Usuario());
    valor("VERSAO", calc::fabricante::Versao);
    const bool extras = !d.Extras.empty();
    // The band title and the mode sentence both receive the extras flag, which is false when no
    // extra payment was asked for.
    wRelatorio.setTable(QStringLiteral("EXTRAS_TITULO"),
                        std::make_shared<Titulo_Faixa>(QStringLiteral("Amortizações extraordinárias"), extras));
    wRelatorio.setTable(QStringLiteral("EXTRAS"), std::make_shared<TabelaExtras>(d));
    wRelatorio.setTable(QStringLiteral("EXTRAS_MODO"),
                        std::make_shared<Titulo_Faixa>(d.Modo == calc::Modo_Extra::Reduzir_Parcela
                                                     ? QStringLiteral("As amortizações extras reduzem o valor da parcela.")
                                                     : QStringLiteral("As amortizações extras reduzem o prazo."),
                                                 extras));
    wRelatorio.setTable(QStringLiteral("RESUMO"), std::make_shared<TabelaResumo>(calc::Linhas_Resumo_Imovel(f)));
    // TabelaMeses gets its own object, copy-constructed from f by make_shared, so it does not
    // refer to the caller's financing.
    wRelatorio.setTable(QStringLiteral("TABELA"),
                        std::make_shared<TabelaMeses>(std::make_shared<const calc::Financiamento_Imovel>(f)));

    const sheet::numfmt::Separators separadores = calc::Separadores_Regionais();
    // The engine and the recalculation use the same regional separators.
    wRelatorio.setSeparators(separadores);
    wRelatorio.run(wRelatorio_XLS);
    // The recalculation follows the run, so the template's formulas are evaluated over the filled
    // values.
    sheet::recalculate(wRelatorio_XLS, separadores);

    sheet::Worksheet& ws = wRelatorio_XLS.sheet(0);
    // The month numbers under the chart, every so many months.
    const int meses = static_cast<int>(std::max(f.price.size(), f.sac.size()));
    // Label spacing follows the month count of the longer schedule.
    for (sheet::Chart& g : ws.charts)
        g.categoryAxis.labelInterval = workbooks::Intervalo_Meses(meses);
    // The schedules open a page of their own, under their headings.
    if (!ws.charts.empty())
        ws.rowBreaks = {ws.charts.front().anchor.to.row + 1};
    // Without a payment made the extra payments' columns go.
    if (!f.Com_Extras())
        for (int sistema : {workbooks::kColunaPrice_Imovel, workbooks::kColunaSAC_Imovel})
            ws.hiddenCols.insert(sistema + kExtra);

    Propriedades_Relatorio(wRelatorio_XLS);
    r.ok = true;
    return r;
}

} // namespace report
