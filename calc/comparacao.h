#pragma once
// The same loan under both systems, side by side: the Price schedule in whole
// cents and the SAC calculator's own schedule (cronograma.h), with the same
// extra payments made in both, their summaries, what the payments save, the
// contract's costs with the real cost (CET) of each system (custo_efetivo.h)
// and the sentence that compares them. The screen, the report, the chart and
// the CSV all read this one result.
//
// A dated comparison (vencimentos.h) puts a due date on every month, builds
// each schedule on the balance one month before the first due date (P',
// custo_efetivo.h) and, when the first due date is not one month after the
// signing, opens the schedules with a row 0: the interest of those days,
// P' − P (negative when the first due date comes earlier), which the summary
// adds to the total interest.
#include "vencimentos.h"
#include "cronograma.h"
#include "custo_efetivo.h"
#include "pedido.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace calc {

// What one system asks of the borrower. Money in currency units: the Price's
// are whole cents, the SAC's instalments keep the SAC calculator's precision.
struct ResumoSistema {
    int Parcelas = 0;           // instalments in the schedule
    double Primeira = 0;        // first instalment
    double Ultima = 0;          // last instalment
    double Maior = 0;           // the largest instalment
    double Total_Pago = 0;      // the instalments, the extra payments and the insurance
    double Total_Juros = 0;     // sum of the interest, with that before the first due date
    double Valor_Financiado = 0;  // PV, the fees financed and the IOF (P)
    double Saldo_Inicial = 0;     // the schedule's principal: P with the interest of row 0 (P')
    double Juros_Carencia = 0;    // P' − P; 0 without a row 0
    double IOF = 0;
    double Tarifas = 0;         // all fees, financed or paid at signing
    double Seguro_Total = 0;    // the monthly insurance times the instalments paid
    double CET_Mensal = 0;      // percent a month
    double CET_Anual = 0;       // percent a year
};

// Where whole cents bend the Price rule for a loan (its Price schedule
// without extra payments): where (1 + i)^n is large, the fractions of a cent
// that the instalment's rounding and the interest's cut leave behind grow
// with the interest, and no whole-cent schedule has n equal instalments.
struct Desvio_Price {
    int Mes_Final = 0;             // the schedule's last month
    double Ultima = 0;             // its last instalment
    double Parcela = 0;            // the instalment of the other months
    // The first month's exact amortisation, PMT − PV · i, is below a cent.
    bool Amortizacao_Abaixo_De_Centavo = false;
    bool Termina_Antes(int n) const { return Mes_Final > 0 && Mes_Final < n; }
    bool Parcela_Final_Maior() const { return Ultima > 2 * Parcela; }
};

struct Comparacao {
    // When the contract's costs are refused nothing below is filled.
    Recusa_Custo recusa;
    double vPresente = 0;       // the amount the borrower wants (PV)
    int vQtde = 0;              // number of instalments asked for
    double vJuros = 0;          // monthly rate in percent
    double vJuros_Anual = 0;    // its annual equivalent in percent
    std::vector<Amortizacao_Extra> extras;  // as asked for; those refused for vQtde are not made
    Modo_Extra modo = Modo_Extra::Reduzir_Prazo;
    Custos_Contrato custos;
    std::optional<Datas_Contrato> datas;  // none: months only, no due dates
    Cronograma price;
    Cronograma sac;
    ResumoSistema resumo_price;
    ResumoSistema resumo_sac;
    // Against the same loan without extra payments (only when there are any).
    Economia economia_price;
    Economia economia_sac;
    // For each of `extras`, whether it was made in that system: false when
    // its month came after the financing had ended (Extra_Aplicada).
    std::vector<bool> aplicada_price;
    std::vector<bool> aplicada_sac;
    Desvio_Price desvio_price;
    // The number of months the schedules cover: the longer of the two.
    int Meses() const;
    // A monthly insurance is added to every instalment.
    bool Com_Seguro() const { return custos.Seguro > 0; }
    // Fees or IOF financed make either system's amount financed more than PV.
    bool Custos_Financiados() const;
    // Dated with a first due date other than one month after the signing:
    // the schedules open with row 0.
    bool Linha_Zero() const;
    // The first row of the schedules: 0 with row 0, else 1.
    int Primeira_Linha() const { return Linha_Zero() ? 0 : 1; }
};

// Both schedules of the request's vPresente, vQtde and vJuros (monthly, in
// percent; validated before: PV > 0, n ≥ 1, rate > 0), with the extra
// payments `extras` made in both the way `modo` says, and no contract costs:
// the schedules are those of PV rounded to whole cents.
Comparacao Compara_Price_SAC(const Pedido& pedido, std::span<const Amortizacao_Extra> extras = {},
                             Modo_Extra modo = Modo_Extra::Reduzir_Prazo);

// The same with the contract's costs: each system's schedule is built on its
// own amount financed (PV, the fees financed and the IOF of that schedule),
// and each gets its CET. Costs the engine refuses leave only `recusa` filled.
Comparacao Compara_Price_SAC(const Pedido& pedido, const Custos_Contrato& custos,
                             std::span<const Amortizacao_Extra> extras = {},
                             Modo_Extra modo = Modo_Extra::Reduzir_Prazo,
                             std::optional<Datas_Contrato> datas = std::nullopt);

// One month of both schedules, in currency units; a system whose schedule has
// ended by then has no value.
struct MesComparado {
    struct Sistema {
        double Parcela = 0, Juros = 0, Amortizacao = 0, Saldo_Devedor = 0;
        double Extra = 0;  // extra payment after the instalment; 0 when none
        double Seguro = 0; // insurance paid with the instalment; 0 when none
    };
    int Numero = 0;
    QDate Vencimento;  // invalid when the comparison is not dated
    std::optional<Sistema> price;
    std::optional<Sistema> sac;
};
// Month `numero` (1 .. Meses()); 0 is row 0 (only with Linha_Zero()): no
// instalment, the interest P' − P and the balance P', dated one month before
// the first due date.

MesComparado Mes_Comparado(const Comparacao& c, int numero);

// What the "Nº" field of a row says: its number, or for row 0 "Juros até um
// mês antes do 1º vencimento".
QString Texto_Numero(int numero);

// A row of the summary table: its caption and the value of each system.
struct LinhaResumo {
    enum class Tipo { Dinheiro, Inteiro, Percentual, Texto };
    QString rotulo;
    Tipo tipo = Tipo::Dinheiro;
    double price = 0;
    double sac = 0;
    // Shown instead of the value when not empty: a row that has no amount
    // for a system ("nenhuma (quitado)"), or an amount with more to say
    // ("R$ 405,28 (mês 360)").
    QString texto_price;
    QString texto_sac;
};
// Dated, first "Data da contratação", "1º vencimento" and "Último
// vencimento" (texts, dd/mm/aaaa); then "Valor financiado (com custos)",
// "IOF", "Tarifas", "Primeira parcela", "Última parcela", "Maior parcela",
// "Total de juros", "Seguro (total)", "Total pago", "CET ao mês", "CET ao
// ano", in that order; with extra payments then "Parcelas pagas", "Total de
// amortizações extras", "Juros economizados" and, shortening the term,
// "Meses a menos". Lowering the instalment, "Última parcela" leaves its
// place above and the rows end with "Parcela após a 1ª amortização extra"
// (the instalment of the month after the first payment; "nenhuma (quitado)"
// where that payment paid the loan off, "—" where that system had none) and
// "Última parcela" with its month ("R$ 405,28 (mês 360)").
std::vector<LinhaResumo> Linhas_Resumo(const Comparacao& c);

// What a summary row shows for Price (`price` true) or SAC: its own text
// when it has one, else the value as money, a rate or a whole number.
QString Texto_Resumo(const LinhaResumo& linha, bool price);

// The contract's costs as asked for, caption and value, for the report:
// "Tarifas incluídas no financiamento" (or "Tarifas pagas na assinatura"),
// "IOF (pessoa física)" with its rates ("0,0082% ao dia + 0,38%") and "Seguro
// e outras despesas mensais"; only the costs there are, none without costs.
struct LinhaCusto {
    QString rotulo;
    QString valor;
};
std::vector<LinhaCusto> Linhas_Custos(const Comparacao& c);

// Which system pays less interest and by how much, how much lower the
// Price's first instalment is, and which system has the lower CET, with the
// texts of Ret_VLR and Ret_PER; when the lower CET belongs to the system
// that pays more interest and fees or IOF explain it, why; with extra
// payments, what they save in each system (lowering the instalment, the
// instalment after the last payment, or the month in which a payment paid
// the loan off).
QString Texto_Comparacao(const Comparacao& c);

// The notes under the summary, in plain words, where a result is not what
// the request would lead one to expect: the Price schedule ending before
// month n or with a last instalment more than twice the others ("Com essa
// taxa e esse prazo, … em centavos inteiros a tabela Price termina no mês
// 335."), and each extra payment that was not made in a system because the
// financing had ended by its month ("… não aplicada (o financiamento já
// terminou) na Price."). Empty when there is nothing to say.
QStringList Avisos_Comparacao(const Comparacao& c);

// Of extra payment `k` of `c.extras`: "não aplicada (o financiamento já
// terminou) na Price" (or "no SAC", or "na Price e no SAC") where it was not
// made; empty where it was made in both.
QString Situacao_Extra(const Comparacao& c, size_t k);

// What an extra payment that was not made shows in its system's place:
// "não aplicada (o financiamento já terminou)".
QString Texto_Nao_Aplicada();

// How an extra payment repeats: "uma vez" (0), "a cada mês" (1), "a cada N
// meses".
QString Texto_Repeticao(int cada);

// How the values were rounded, for the note under the schedules.
QString Nota_Arredondamento();

} // namespace calc
