#include "report/relatorio_comparacao.h"
#include "report/titulo_faixa.h"

#include "calc/fabricante.h"
#include "calc/formatacao.h"
#include "calc/tabela_comparacao.h"
#include "relatorio_conteudo.h"
#include "resources/workbooks/embedded.h"
#include "resources/workbooks/grafico_comparacao.h"
#include "resources/workbooks/templates.h"
#include "sheet/formula/calculator.h"
#include "sheet/model/cell_ref.h"
#include "template_loader.h"

#include <memory>

namespace report {

namespace {

// The summary's lines as the report engine reads them.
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
        switch (field) {
        case 0: return l.rotulo;
        case 1: return valor(l, true);
        case 2: return valor(l, false);
        default: return {};
        }
    }

private:
    // Money as a number in the cell's currency format; a count (instalments,
    // months), a rate or a row's own text as the screen's text, which that
    // format would show as an amount.
    static sheet::Value valor(const calc::LinhaResumo& l, bool price)
    {
        const bool proprio = !(price ? l.texto_price : l.texto_sac).isEmpty();
        if (l.tipo == calc::LinhaResumo::Tipo::Dinheiro && !proprio)
            return price ? l.price : l.sac;
        return calc::Texto_Resumo(l, price);
    }
    std::vector<calc::LinhaResumo> linhas_;
};

// The extra payments as asked for: month (with its due date when the
// comparison is dated), amount and repetition, with the systems in which a
// payment was not made because the financing had ended.
class TabelaExtras : public sheet::ReportTable {
public:
    explicit TabelaExtras(const calc::Comparacao& c) : extras_(c.extras), datas_(c.datas)
    {
        for (size_t k = 0; k < extras_.size(); ++k)
            situacoes_.push_back(calc::Situacao_Extra(c, k));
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
        case 0: {
            const QString mes = QStringLiteral("Mês %1").arg(e.Mes);
            if (!datas_)
                return mes;
            return mes + QStringLiteral(" (") + calc::Texto_Data(calc::Vencimento(*datas_, e.Mes)) + QLatin1Char(')');
        }
        case 1: return static_cast<double>(e.Valor) / 100;
        case 2: {
            const QString& situacao = situacoes_.at(static_cast<size_t>(row));
            return calc::Texto_Repeticao(e.Cada) + (situacao.isEmpty() ? QString() : QStringLiteral(" — ") + situacao);
        }
        default: return {};
        }
    }

private:
    std::vector<calc::Amortizacao_Extra> extras_;
    std::optional<calc::Datas_Contrato> datas_;
    std::vector<QString> situacoes_;
};


// The contract's costs as asked for: caption and value, both texts.
class TabelaCustos : public sheet::ReportTable {
public:
    explicit TabelaCustos(std::vector<calc::LinhaCusto> linhas) : linhas_(std::move(linhas)) {}
    QStringList fields() const override { return {QStringLiteral("Rotulo"), QStringLiteral("Valor")}; }
    int rowCount() const override { return static_cast<int>(linhas_.size()); }
    sheet::Value value(int row, int field) const override
    {
        const calc::LinhaCusto& l = linhas_.at(static_cast<size_t>(row));
        return field == 0 ? l.rotulo : l.valor;
    }

private:
    std::vector<calc::LinhaCusto> linhas_;
};

// Both schedules month by month with their due dates, as the comparison's
// column list gives them (its fields are the columns' `campo`); a system
// that has ended leaves its cells empty. The template places the columns it
// has cells for. Row 0 has a band of its own (TabelaZero).
class TabelaMeses : public sheet::ReportTable {
public:
    explicit TabelaMeses(std::shared_ptr<const calc::Comparacao> c)
        : c_(std::move(c)), colunas_(calc::Colunas_Tabela(*c_)), meses_(calc::Meses_Tabela(*c_))
    {
        if (!meses_.empty() && meses_.front() == 0)
            meses_.erase(meses_.begin());
    }
    QStringList fields() const override
    {
        QStringList campos;
        for (const calc::Coluna_Tabela& k : colunas_)
            campos << k.campo;
        return campos;
    }
    int rowCount() const override { return static_cast<int>(meses_.size()); }
    sheet::Value value(int row, int field) const override
    {
        if (field < 0 || field >= static_cast<int>(colunas_.size()))
            return {};
        const calc::Celula_Tabela c =
            calc::Celula(*c_, colunas_[static_cast<size_t>(field)], meses_.at(static_cast<size_t>(row)));
        switch (c.tipo) {
        case calc::Celula_Tabela::Tipo::Numero:
        case calc::Celula_Tabela::Tipo::Dinheiro: return c.valor;
        case calc::Celula_Tabela::Tipo::Data:
        case calc::Celula_Tabela::Tipo::Texto: return c.texto;
        case calc::Celula_Tabela::Tipo::Vazia: break;
        }
        return {};
    }

private:
    std::shared_ptr<const calc::Comparacao> c_;
    std::vector<calc::Coluna_Tabela> colunas_;
    std::vector<int> meses_;
};

// Row 0, one record when the comparison has it: the caption, and each
// system's interest before the first due date and the balance it leaves.
class TabelaZero : public sheet::ReportTable {
public:
    explicit TabelaZero(const calc::Comparacao& c) : m_(calc::Mes_Comparado(c, 0)), mostra_(c.Linha_Zero()) {}
    QStringList fields() const override
    {
        return {QStringLiteral("Rotulo"), QStringLiteral("Price_Juros"), QStringLiteral("Price_Saldo"),
                QStringLiteral("SAC_Juros"), QStringLiteral("SAC_Saldo")};
    }
    int rowCount() const override { return mostra_ ? 1 : 0; }
    sheet::Value value(int, int field) const override
    {
        if (field == 0)
            return calc::Texto_Numero(0);
        const auto& s = field <= 2 ? m_.price : m_.sac;
        if (!s || field > 4)
            return {};
        return field % 2 == 1 ? s->Juros : s->Saldo_Devedor;
    }

private:
    calc::MesComparado m_;
    bool mostra_;
};

// The cells whose number format comes from the settings.
void Formata(sheet::Workbook& wb, const std::vector<QString>& celulas, const QString& formato)
{
    sheet::Worksheet& ws = wb.sheet(0);
    for (const QString& nome : celulas) {
        const sheet::CellRef ref = *sheet::parseCellName(nome);
        const sheet::Cell* cell = ws.find(ref.row, ref.col);
        sheet::CellFormat f = wb.format(cell ? cell->format : 0);
        f.numberFormat = formato;
        ws.setFormat(ref.row, ref.col, wb.addFormat(f));
    }
}

} // namespace

QString Nome_Modelo_Comparacao(bool extras, bool seguro)
{
    return QStringLiteral("Analise_Comparacao%1%2.xlsx")
        .arg(extras ? QStringLiteral("_Extras") : QString(), seguro ? QStringLiteral("_Seguro") : QString());
}

ResultadoRelatorio Gera_Relatorio_Comparacao(const calc::Comparacao& comparacao, const QString& formatoMoeda,
                                             const QString& formatoPercentual, sheet::Workbook& wBuffer_XLS,
                                             sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio)
{
    return Gera_Relatorio_Comparacao(embedded::Texto_Workbook(Nome_Modelo_Comparacao(!comparacao.extras.empty(), comparacao.Com_Seguro())),
                                     comparacao, formatoMoeda,
                                     formatoPercentual, wBuffer_XLS, wRelatorio_XLS, wRelatorio);
}

ResultadoRelatorio Gera_Relatorio_Comparacao(const QString& textoModelo, const calc::Comparacao& comparacao,
                                             const QString& formatoMoeda, const QString& formatoPercentual,
                                             sheet::Workbook& wBuffer_XLS, sheet::Workbook& wRelatorio_XLS,
                                             sheet::ReportEngine& wRelatorio)
{
    ResultadoRelatorio resultado;
    if (!Prepara_Template(textoModelo, wBuffer_XLS, &resultado.aviso)) {
        resultado.erro = Mensagem_Modelo_Indisponivel(calc::SAC);
        return resultado;
    }
    wRelatorio_XLS = wBuffer_XLS;
    Formata(wRelatorio_XLS, workbooks::Celulas_Moeda_Comparacao({!comparacao.extras.empty(), comparacao.Com_Seguro()}), formatoMoeda);
    Formata(wRelatorio_XLS, workbooks::Celulas_Percentual_Comparacao(), formatoPercentual);

    wRelatorio.clearValues();
    wRelatorio.clearTables();
    const auto texto = [&](const char* nome, const QString& t) { wRelatorio.setValue(QString::fromLatin1(nome), t); };
    texto("TITULO", QStringLiteral("Comparação Price × SAC"));
    // With fees or IOF financed the amount financed is more than PV, and the
    // summary has it per system: PV is then the amount asked for.
    texto("PV", comparacao.Custos_Financiados() ? QStringLiteral("Valor a financiar, antes dos custos (PV)")
                                                : QStringLiteral("Valor que será financiado (PV)"));
    texto("N", QStringLiteral("Quantidade de parcelas mensais (n)"));
    texto("I", QStringLiteral("Taxa mensal de juros (i)"));
    texto("IA", QStringLiteral("Taxa anual equivalente"));
    wRelatorio.setValue(QStringLiteral("VPV"), comparacao.vPresente);
    wRelatorio.setValue(QStringLiteral("VN"), static_cast<double>(comparacao.vQtde));
    wRelatorio.setValue(QStringLiteral("VI"), comparacao.vJuros / 100.0);
    wRelatorio.setValue(QStringLiteral("VIA"), comparacao.vJuros_Anual / 100.0);
    // The notes follow the sentence under the summary, as on the screen.
    QStringList comparacao_e_avisos = {calc::Texto_Comparacao(comparacao)};
    comparacao_e_avisos << calc::Avisos_Comparacao(comparacao);
    texto("COMPARACAO", comparacao_e_avisos.join(QLatin1Char(' ')));
    texto("NOTA", calc::Nota_Arredondamento());
    texto("OBS_H", kObsFinanciamento);
    texto("USUARIO", Linha_Usuario());
    texto("VERSAO", calc::fabricante::Versao);
    wRelatorio.setTable(QStringLiteral("RESUMO"), std::make_shared<TabelaResumo>(calc::Linhas_Resumo(comparacao)));
    wRelatorio.setTable(QStringLiteral("EXTRAS_TITULO"),
                        std::make_shared<Titulo_Faixa>(QStringLiteral("Amortizações extraordinárias"), !comparacao.extras.empty()));
    std::vector<calc::LinhaCusto> custos = calc::Linhas_Custos(comparacao);
    wRelatorio.setTable(QStringLiteral("CUSTOS_TITULO"),
                        std::make_shared<Titulo_Faixa>(QStringLiteral("Custos do contrato (CET)"), !custos.empty()));
    wRelatorio.setTable(QStringLiteral("CUSTOS"), std::make_shared<TabelaCustos>(std::move(custos)));
    wRelatorio.setTable(QStringLiteral("EXTRAS"), std::make_shared<TabelaExtras>(comparacao));
    wRelatorio.setTable(QStringLiteral("EXTRAS_MODO"),
                        std::make_shared<Titulo_Faixa>(comparacao.modo == calc::Modo_Extra::Reduzir_Parcela
                                                     ? QStringLiteral("As amortizações extras reduzem o valor da parcela.")
                                                     : QStringLiteral("As amortizações extras reduzem o prazo."),
                                                 !comparacao.extras.empty()));
    wRelatorio.setTable(QStringLiteral("ZERO"), std::make_shared<TabelaZero>(comparacao));
    wRelatorio.setTable(QStringLiteral("TABELA"),
                        std::make_shared<TabelaMeses>(std::make_shared<const calc::Comparacao>(comparacao)));

    const sheet::numfmt::Separators separadores = calc::Separadores_Regionais();
    wRelatorio.setSeparators(separadores);
    wRelatorio.run(wRelatorio_XLS);
    sheet::recalculate(wRelatorio_XLS, separadores);
    // The month numbers under the chart, every so many months.
    for (sheet::Chart& g : wRelatorio_XLS.sheet(0).charts)
        g.categoryAxis.labelInterval = workbooks::Intervalo_Meses(comparacao.Meses());

    Propriedades_Relatorio(wRelatorio_XLS);
    resultado.ok = true;
    return resultado;
}

} // namespace report
