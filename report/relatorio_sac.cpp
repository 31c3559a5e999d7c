// The SAC report: the three value rows, the schedule as the table "SAC" and
// three observations.
#include "relatorio_conteudo.h"

namespace report {

namespace {

// The schedule as the report engine reads it. It keeps its own copy of the
// records, so it stays valid however long the engine holds it.
class TabelaRelatorio : public sheet::ReportTable {
public:
    explicit TabelaRelatorio(const calc::TabelaSAC& tabela) : registros_(tabela.registros()) {}

    QStringList fields() const override
    {
        return {QStringLiteral("Numero"), QStringLiteral("Valor"), QStringLiteral("Juros_Parcela"),
                QStringLiteral("Amortizacao"), QStringLiteral("Saldo_Devedor")};
    }
    int rowCount() const override { return static_cast<int>(registros_.size()); }
    sheet::Value value(int row, int field) const override
    {
        const calc::RegistroSAC& r = registros_.at(static_cast<size_t>(row));
        switch (field) {
        case 0: return static_cast<double>(r.Numero);
        case 1: return r.Valor;
        case 2: return r.Juros_Parcela;
        case 3: return r.Amortizacao;
        case 4: return r.Saldo_Devedor;
        default: return {};
        }
    }

private:
    std::vector<calc::RegistroSAC> registros_;
};

} // namespace

void Relatorio_SAC(Contexto& c, const calc::TabelaSAC& tbSAC)
{
    const calc::Pedido& p = c.pedido;
    const Insercoes t(p);
    c.texto("TITULO", QStringLiteral("Cálculo financiamento (Tabela SAC)"));
    c.texto("PV", QStringLiteral("Valor que será financiado (PV)"));
    c.texto("N", QStringLiteral("Quantidade de parcelas mensais (n)"));
    c.texto("I", QStringLiteral("Taxa mensal de juros (i)"));
    c.valor("VPV", p.vPresente);
    c.valor("VN", static_cast<double>(p.vQtde));
    c.valor("VI", p.vJuros / 100.0);
    c.motor.setTable(QStringLiteral("SAC"), std::make_shared<TabelaRelatorio>(tbSAC));

    Observacoes& o = c.obs;
    o[A] = QStringLiteral("(PV) é o valor que será financiado.\r\nSe foi dado algum valor de entrada é o valor líquido "
                          "financiado, ou seja, o valor do  bem já descontando o valor da entrada (parcela inicial).");
    o[B] = "(n) é a quantidade de parcelas do financiamento.\r\nSeu financiamento estará quitado em " + t.N + " meses" +
           t.ANOS + ".";
    o[C] = "(i) é a taxa mensal de juros cobrada pela instituição financeira.\r\nA taxa de juros mensal equivale a uma "
           "taxa anual de " +
           t.IA + " (=" + t.I + " ao mês).";
    o[H] = kObsFinanciamento;
}

} // namespace report
