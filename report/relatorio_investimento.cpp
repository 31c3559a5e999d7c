// The investment report: labels, observations, entry marks, cell writes and
// the panel's result labels by known-value code.
#include "calc/formatacao.h"
#include "relatorio_conteudo.h"
#include <cmath>
#include <initializer_list>

namespace report {

namespace {

// Sentences several codes share.
struct Frases {
    // Builds every shared sentence up front from the inserted texts, whether or not the code uses
    // it. observacoes then picks among them by code.
    explicit Frases(const Insercoes& t)
        : prazo("(n) é o prazo para resgate da aplicação.\r\nO prazo previsto para resgate da aplicação é de " + t.N +
                 " meses" + t.ANOS + "."),
          taxa1("(i) é a taxa mensal de juros (ou rendimento) paga pela instituição financeira como remuneração do "
                "capital investido.\r\nUma taxa mensal de " +
                t.I + " (a.m.) equivale a uma taxa anual de " + t.IA + " (a.a.)."),
          resgate1("(FV) é o valor previsto de resgate do investimento.\r\nO valor que será resgatado após " + t.N +
                   " meses" + t.ANOS + " será de " + t.FV + "."),
          inicial1("(PV) é o valor do investimento inicial (depósito inicial).\r\nEsse depósito será remunerado "
                   "mensalmente até o resgate do seu investimento após " +
                   t.N + " meses" + t.ANOS + "."),
          inicial2("(PV) Indica o depósito inicial que deve ser efetuado ao contratar o investimento para que, após " +
                   t.N + " meses" + t.ANOS + " depositando mensalmente valores adicionais de " + t.PMT +
                   ", remunerados com uma taxa de juros de " + t.I + " (a.m.), seja possível resgatar um valor total de " +
                   t.FV + "."),
          inicial3(QStringLiteral("(PV) Indica o depósito inicial efetuado ao contratar o investimento e que será "
                                  "remunerado juntamente com os depósitos mensais até ocorrer o resgate da aplicação.")),
          deposito1("(PMT) seria o valor de cada depósito mensal porém foi informado que essa aplicação não possui "
                    "depósitos mensais, ou seja, é uma aplicação de depósito único para resgate em " +
                    t.N + " meses" + t.ANOS + "."),
          deposito2("(PMT) representa o valor do depósito mensal necessário para que, ao final do investimento, "
                    "conseguir resgatar " +
                    t.FV + ".\r\n" + "Você precisará iniciar com um depósito de " + t.PV +
                    " (PV) e também terá que fazer " + "depósitos mensais no valor de " + t.PMT + " (cada)."),
          soma1(QStringLiteral("(ΣPMT) representa a soma dos depósitos mensais.\r\nEsse valor é menor que o valor "
                               "previsto para resgate (FV) pois na \"soma simples\" não são considerados os juros "
                               "pagos como remuneração do capital investido (depósitos efetuados).")),
          soma2(QStringLiteral("(ΣPMT) representa a soma dos depósitos mensais.\r\nEsse valor é menor que o valor "
                               "previsto para resgate (FV) pois na \"soma simples\" não são considerados os juros "
                               "pagos como remuneração do capital investido (depósitos efetuados) e também não "
                               "considera o valor do investimento inicial (PV).")),
          soma3(QStringLiteral("(ΣPMT) representaria a soma das parcelas mensais porém foi informado que essa "
                               "aplicação não possui depósitos mensais."))
    {
    }
    QString prazo, taxa1, resgate1, inicial1, inicial2, inicial3, deposito1, deposito2, soma1, soma2, soma3;
};

// The rate sentence of the codes that compute the rate for a redemption.
QString taxaPara(const QString& objetivo, const Insercoes& t)
{
    // objetivo is spliced in after "para". Code 21 passes "obter o valor de " plus FV, and code 25
    // passes "resgatar " plus FV.
    return "(i) é a taxa mensal de juros (ou rendimento) que deverá ser paga pela instituição financeira para " +
           objetivo + " após " + t.N + " meses" + t.ANOS + ".\r\n" + "Uma taxa mensal de " + t.I +
           " (a.m.) equivale a uma taxa anual de " + t.IA + " (a.a.).";
}

// Sets C and E for every code. The switch then fills A, B, D and F and may replace C or E. A code
// outside the switch leaves A, B, D and F as they were in c.obs, and G is never set here. H is set
// after the switch, and B may get the real-prazo note.
void observacoes(Contexto& c, const Insercoes& t)
{
    const calc::Pedido& p = c.pedido;
    const Frases f(t);
    Observacoes& o = c.obs;
    // taxa1 is the default; codes 21 and 25 replace it with a sentence about the rate needed.
    o[C] = f.taxa1;
    o[E] = f.resgate1;
    switch (p.Codigo_Calculo) {
    // Codes 7 and 11 have no initial deposit, so A says so and D describes the monthly deposit.
    case 7:
        o[A] = QStringLiteral("(PV) Foi solicitado apenas o cálculo do número de parcelas tomando como base a taxa de "
                              "juros, valor dos depósitos mensais e valor futuro e, por isso, não existe investimento "
                              "único (depósito inicial).");
        // Every code in the switch uses the prazo sentence for B, except code 29 with withdrawals.
        o[B] = f.prazo;
        o[D] = "(PMT) representa o valor de cada depósito mensal (" + t.PMT + " cada).";
        o[F] = f.soma1;
        break;
    case 11:
        o[A] = QStringLiteral("(PV) Foi solicitado apenas o cálculo da taxa de juros tomando como base o número de "
                              "meses, valor dos depósitos mensais e valor futuro e, por isso, não existe investimento "
                              "único (depósito inicial).");
        o[B] = f.prazo;
        o[D] = "(PMT) representa o valor do depósito mensal (" + t.PMT + " cada).";
        o[F] = f.soma1;
        break;
    // Code 13 computes PV and PMT as alternatives, and A, D and E each say that only one of them
    // applies.
    case 13:
        o[A] = "(PV) É o investimento único que deve ser efetuado para obter o valor de " + t.FV + " após " + t.N +
               " meses" + t.ANOS + ".\r\n" +
               "Se você optar por fazer um investimento único (PV) não deve fazer o investimento mensal (PMT).";
        o[B] = f.prazo;
        o[D] = "(PMT) representa o valor do depósito mensal (" + t.PMT + " cada).\r\n" +
               "Se você optar por fazer investimentos mensais (PMT) não deverá fazer o investimento único (PV).";
        // E keeps the redemption sentence and adds that the value holds only for one of the two
        // choices.
        o[E] = f.resgate1 + "\r\n" +
               "Esse valor só é válido se você optar pelo investimento único (PV) ou pelo investimento mensal (PMT).";
        o[F] = f.soma1;
        break;
    // Code 14 has monthly deposits only.
    case 14:
        o[A] = QStringLiteral("(PV) seria a aplicação inicial do investimento (ou depósito inicial).\r\nEsse "
                              "investimento não possui aplicação inicial.");
        o[B] = f.prazo;
        o[D] = "(PMT) representa o valor do depósito mensal.\r\nVocê informou que depositará, mensalmente, o valor de " +
               t.PMT + ".";
        o[F] = f.soma1;
        break;
    // Codes 15, 23 and 27 combine an initial deposit with monthly deposits and share inicial2,
    // deposito2 and soma2.
    case 15:
    case 23:
    case 27:
        o[A] = f.inicial2;
        o[B] = f.prazo;
        o[D] = f.deposito2;
        o[F] = f.soma2;
        break;
    // Codes 21, 25 and 28 have no monthly deposits. C varies by code: 21 and 25 use taxaPara, and
    // 28 uses a fixed form.
    case 21:
    case 25:
    case 28:
        o[A] = f.inicial1;
        o[B] = f.prazo;
        o[C] = p.Codigo_Calculo == 21 ? taxaPara("obter o valor de " + t.FV, t)
               : p.Codigo_Calculo == 25
                   ? taxaPara("resgatar " + t.FV, t)
                   : "(i) é a taxa mensal de juros (ou rendimento) utilizada na aplicação.\r\nUma taxa mensal de " +
                         t.I + " (a.m.) equivale a uma taxa anual de " + t.IA + " (a.a.).";
        o[D] = f.deposito1;
        // Only code 28 rewrites E, leaving out the years text after the month count.
        if (p.Codigo_Calculo == 28)
            o[E] = "(FV) é o valor previsto de resgate do investimento.\r\nO valor que será resgatado após " + t.N +
                   " meses, será de " + t.FV + ".";
        o[F] = f.soma3;
        break;
    case 29: {
        // A negative vParcela marks monthly withdrawals instead of deposits, the same test as the
        // resgates flag in Relatorio_Investimento.
        const bool resgates = p.vParcela < 0;
        o[A] = resgates ? QStringLiteral("(PV) Indica o investimento realizado e que será remunerado pela instituição "
                                         "financeira para pagamentos dos resgates mensais.")
                        : f.inicial3;
        o[B] = resgates ? "(n) é o número de resgates que serão efetuados na aplicação.\r\nVocê poderá fazer resgates "
                          "mensais na aplicação durante " +
                              t.N + " meses" + t.ANOS + "."
                        : f.prazo;
        // There are three D texts: withdrawals that leave a balance (vFuturo not 0), withdrawals
        // that use up the investment (vFuturo 0), and deposits.
        if (resgates && p.vFuturo != 0)
            o[D] = "(RST) é o valor do resgate mensal da aplicação que, após " + t.N + " meses" + t.ANOS +
                   ", fará com que sua aplicação tenha um saldo de " + t.FV + ".\r\n" +
                   "Você iniciará com um depósito de " + t.PV + " (PV) mas fará " + "resgates mensais no valor de " +
                   t.PMTabs + " (cada).";
        else if (resgates)
            o[D] = "(RST) é o valor do resgate mensal da aplicação que, após " + t.N + " meses" + t.ANOS +
                   ", consumirá todo o investimento inicial efetuado (corrigido pela taxa de juros informada).\r\n" +
                   "Lembre que você iniciará com um depósito de " + t.PV + " (PV) e fará " +
                   "resgates mensais no valor de " + t.PMTabs + " (cada).";
        else
            o[D] = "(PMT) representa o valor do depósito mensal necessário para que, ao final do investimento, "
                   "conseguir resgatar " +
                   t.FV + ".\r\n" + "Você iniciará com um depósito de " + t.PV + " (PV) e também terá que fazer " +
                   "depósitos mensais no valor de " + t.PMT + " (cada).";
        // A vFuturo of 0 replaces E whether or not the monthly amount is a withdrawal.
        if (p.vFuturo == 0)
            o[E] = "(FV) é o valor previsto de resgate do investimento.\r\nApós " + t.N + " meses" + t.ANOS +
                   " sua aplicação estará encerrada (isto é, todo o investimento inicial terá sido resgatado através "
                   "dos resgates mensais).";
        // F speaks of withdrawals when the amount is negative; otherwise it gives the deposit sum
        // that leaves out PV.
        o[F] = resgates ? QStringLiteral("(ΣPMT) representa a soma dos resgates mensais.") : f.soma2;
        break;
    }
    case 30:
        o[A] = f.inicial3;
        o[B] = f.prazo;
        o[D] = "(PMT) representa o valor de cada depósito mensal.\r\nLembre que você iniciará com um depósito de " +
               t.PV + " (PV) e também fará depósitos mensais no " + "valor de " + t.PMT + " (cada).";
        o[F] = f.soma2;
        break;
    default:
        break;
    }

    // Set after the switch, so no case keeps a different closing text. Code 13 gets its warning
    // placed in front.
    o[H] = QStringLiteral("Os dados apresentados são uma estimativa obtida com base nas informações fornecidas.\r\n"
                          "Os valores reais do investimento podem ser diferentes devido a taxas de administração, "
                          "impostos, tarifas bancárias, correções monetárias, etc.");
    if (p.Codigo_Calculo == 13)
        o[H].prepend(QStringLiteral("IMPORTANTE: você deve optar pelo investimento único (PV) OU pelo investimento "
                                    "mensal (PMT). Ou um, ou outro. NUNCA OS DOIS!\r\n"));

    // The solver rounded a computed number of months down; tell the real one.
    struct Nota {
        // Each entry pairs a code with the core row holding its unrounded prazo and with the mask
        // that prints it.
        int codigo, linha;
        const char* mascara;
    };
    // The codes differ between entries, so at most one entry applies. For code 21, with row 46
    // reading 119.25 and vQtde 119, the note is appended. A value at or below vQtde, or an
    // unreadable cell, adds nothing.
    for (const Nota& n : {Nota{7, 84, "###,###,##0.000000"}, Nota{21, 46, "#,##0.000000"}, Nota{23, 143, "#,##0.00"}}) {
        if (n.codigo != p.Codigo_Calculo)
            continue;
        if (const auto real = Le_Core(c.core, n.linha); real && std::abs(*real) > p.vQtde)
            o[B] += "\r\nO prazo real é " + calc::Formata_Numero(std::abs(*real), QString::fromLatin1(n.mascara)) +
                    " mas ele foi ajustado para " + t.N + ".";
    }
}

// Row labels by code.
struct Rotulos {
    // Each entry is chosen by its code, and its five texts go to the PV, N, I, PMT and FV fields.
    int codigo;
    const char* pv;
    const char* n;
    const char* i;
    const char* pmt;
    const char* fv;
};

constexpr const char* kPrazo = "Prazo para resgate (n)";
constexpr const char* kTaxa = "Taxa mensal de juros ou rendimento mensal (i)";
constexpr const char* kUnico = "Investimento único (PV)";
constexpr const char* kInicial = "Investimento inicial (PV)";
constexpr const char* kMensal = "Investimento mensal (PMT)";
constexpr const char* kDeposito = "Valor de cada depósito (PMT)";
constexpr const char* kFuturo = "Valor futuro (FV)";
constexpr const char* kPrevisto = "Valor previsto para resgate (FV)";

// Codes absent from this table get none of the five labels set by Relatorio_Investimento.
constexpr Rotulos kRotulos[] = {
    {7, "Investimento único (PV) - Leia as observações", kPrazo, kTaxa, kMensal, kFuturo},
    {11, kUnico, kPrazo, kTaxa, kMensal, kFuturo},
    {13, kUnico, kPrazo, kTaxa, kMensal, kFuturo},
    {14, kInicial, kPrazo, kTaxa, kDeposito, kFuturo},
    {15, kInicial, kPrazo, kTaxa, kMensal, kPrevisto},
    {21, kInicial, kPrazo, kTaxa, kDeposito, kFuturo},
    {23, kInicial, kPrazo, "Taxa de juros ou rendimento mensal (i):", "Valor de cada depósito (PMT):", kPrevisto},
    {25, kInicial, kPrazo, kTaxa, kDeposito, kFuturo},
    {27, kInicial, "Quantidade de depósitos mensais (n)", "Taxa de juros ou rendimento mensal (i)",
     "Valor de cada depósito (PMT):", kPrevisto},
    {28, kUnico, kPrazo, kTaxa, kDeposito, kFuturo},
    {29, kInicial, kPrazo, kTaxa, kMensal, kPrevisto},
    {30, kInicial, kPrazo, kTaxa, kMensal, kPrevisto},
};
// Code 29 when the monthly amount is a withdrawal.
constexpr Rotulos kRotulosResgate = {29, kInicial, "Quantidade de resgates (n)", kTaxa, "Resgate mensal (RST)", kPrevisto};

// Entry marks, cleared marks and value cells that the code treats as absent.
enum class Painel { Nada, PresenteVazio, ParcelaVazia, ParcelaNaoPossui };
// One entry per code. painel selects the change to the result labels: PresenteVazio empties
// lRes_Presente_Inv, ParcelaVazia empties lRes_Parcela_Inv, and ParcelaNaoPossui sets
// lRes_Parcela_Inv to "<não possui>".
struct Marcas {
    int codigo;
    std::initializer_list<const char*> calculado;
    std::initializer_list<const char*> limpo;
    const char* verObservacoes;  // the value cell that shows "<ver observações>", or null
    Painel painel;
};

// For the matching code, the calculado cells get Calculado, the limpo cells are emptied,
// verObservacoes gets the see-observations text and painel adjusts the labels. Code 21, for
// instance, marks Y36, clears Y42 and Y48, writes the text into S14 and empties the parcel label.
const Marcas kMarcas[] = {
    {7, {"Y36"}, {"Y33"}, "S4", Painel::PresenteVazio},
    {11, {"Y39"}, {"Y33"}, "S4", Painel::PresenteVazio},
    {13, {"Y33", "Y42"}, {}, nullptr, Painel::Nada},
    {14, {"Y45"}, {"Y33", "Y48"}, "S4", Painel::PresenteVazio},
    {15, {"Y33"}, {}, nullptr, Painel::Nada},
    {21, {"Y36"}, {"Y42", "Y48"}, "S14", Painel::ParcelaVazia},
    {23, {"Y36"}, {}, nullptr, Painel::Nada},
    {25, {"Y39"}, {"Y42", "Y48"}, "S14", Painel::ParcelaVazia},
    {27, {"Y39"}, {}, nullptr, Painel::Nada},
    {28, {"Y45"}, {"Y42", "Y48"}, "S14", Painel::ParcelaNaoPossui},
    {29, {"Y42"}, {}, nullptr, Painel::Nada},
    {30, {"Y45"}, {}, nullptr, Painel::Nada},
};

} // namespace

// Sets the labels, builds the observations, writes the marks and panel changes, then writes the
// values. Unlike the financing report, it writes no coefficient value and empties the FATOR label.
void Relatorio_Investimento(Contexto& c)
{
    const calc::Pedido& p = c.pedido;
    const int codigo = p.Codigo_Calculo;
    const Insercoes t(p);
    // Withdrawals are recognised only for code 29; other codes with a negative vParcela keep their
    // usual labels.
    const bool resgates = codigo == 29 && p.vParcela < 0;

    c.texto("TITULO", QStringLiteral("Cálculo investimento (juros compostos)"));
    // With withdrawals, r already points at the withdrawal labels, so the loop never replaces it.
    // Otherwise the first entry with the code is taken.
    const Rotulos* r = resgates ? &kRotulosResgate : nullptr;
    for (const Rotulos& x : kRotulos)
        if (!r && x.codigo == codigo)
            r = &x;
    // With no entry for the code, this call sets none of PV, N, I, PMT and FV.
    if (r) {
        c.texto("PV", QString::fromUtf8(r->pv));
        c.texto("N", QString::fromUtf8(r->n));
        c.texto("I", QString::fromUtf8(r->i));
        c.texto("PMT", QString::fromUtf8(r->pmt));
        c.texto("FV", QString::fromUtf8(r->fv));
    }
    // SPMT follows the same withdrawal test as the labels.
    c.texto("SPMT", resgates ? QStringLiteral("Soma resgates mensais (ΣPMT)") : QStringLiteral("Soma depósitos mensais (ΣPMT)"));
    c.texto("FATOR", QString());

    observacoes(c, t);

    // Each entry is checked, and only the one with this code acts.
    for (const Marcas& m : kMarcas) {
        if (m.codigo != codigo)
            continue;
        for (const char* cel : m.calculado)
            c.escreve(cel, kCalculado);
        for (const char* cel : m.limpo)
            c.escreve(cel, {});
        if (m.verObservacoes)
            c.escreve(m.verObservacoes, kVerObservacoes);
        if (m.painel == Painel::PresenteVazio)
            c.resultado.lRes_Presente_Inv = QString();
        else if (m.painel == Painel::ParcelaVazia)
            c.resultado.lRes_Parcela_Inv = QString();
        else if (m.painel == Painel::ParcelaNaoPossui)
            c.resultado.lRes_Parcela_Inv = QStringLiteral("<não possui>");
    }

    // The rate goes in as a fraction, so 0.8 becomes 0.008.
    c.valor("VPV", p.vPresente);
    c.valor("VN", static_cast<double>(p.vQtde));
    c.valor("VI", p.vJuros / 100.0);
    // FV goes through dinheiro, so a value beyond the largest double is written as text.
    c.dinheiro("VFV", p.vFuturo);
    // Codes 21, 25 and 28 have no monthly deposits and show the see-observations text. Codes 15,
    // 23, 27 and 29 show the absolute amount, so a code-29 withdrawal of -500 shows 500 under
    // "Resgate mensal (RST)". Any other code writes vParcela with its sign.
    switch (codigo) {
    case 21:
    case 25:
    case 28:
        c.valor("VPMT", kVerObservacoes);
        break;
    case 15:
    case 23:
    case 27:
    case 29:
        c.valor("VPMT", std::abs(p.vParcela));
        break;
    default:
        c.valor("VPMT", p.vParcela);
        break;
    }
}

} // namespace report
