/*
 * Gathers the program's own messages for the manual's message chapter, each with where it appears,
 * what it means and what to do. Most texts come from calling the calculation checks directly with
 * requests built to fail, so the manual quotes them as the program words them; the texts for
 * saving, exporting, printing and internal errors come instead from the captures taken off the
 * window. A check that stops refusing, a new message without an explanation, or a capture that
 * came back empty throws std::runtime_error and stops the manual. Combinacoes separately lists
 * which sets of three or four marked values each calculator accepts.
 */
#include "mensagens.h"

#include "calc/avista.h"
#include "calc/calculo_core.h"
#include "calc/cronograma.h"
#include "calc/custo_efetivo.h"
#include "calc/pedido.h"
#include "calc/validacao.h"
#include "report/exportacao.h"
#include "report/relatorio.h"

#include <QDir>

#include <array>
#include <stdexcept>

namespace manual {

namespace {

using calc::Pedido;
using Marcas = std::array<bool, 5>;  // PV, n, i, PMT, FV

// Values that every check accepts; each case changes what it needs.
struct Valores {
    // These defaults are what `{}` gives; a designated initializer such as `{.pv = -1}` changes
    // one value and keeps the other four, so each case differs from an accepted request in one
    // place.
    double pv = 10000;
    int n = 24;
    double i = 2;
    double pmt = 600;
    double fv = 20000;
};

// Builds a request as the window would send it: the five marks, the code they form and the five
// values. `m` is taken by value so that the SAC override below does not reach the caller's marks.
Pedido pedido(uint8_t tipo, Marcas m, const Valores& v)
{
    Pedido p;
    p.Tipo_Calculo = tipo;
    // A SAC request is always built with PV, n and i marked, whatever marks were passed in.
    if (tipo == calc::SAC)
        m = {true, true, true, false, false};
    p.Sel_Presente = m[0];
    p.Sel_Qtde = m[1];
    p.Sel_Juros = m[2];
    p.Sel_Parcela = m[3];
    p.Sel_Futuro = m[4];
    // The code is computed from the same five marks, so it always agrees with the Sel_ fields set
    // just above.
    p.Codigo_Calculo = calc::Calcula_Codigo(m[0], m[1], m[2], m[3], m[4]);
    p.vPresente = v.pv;
    p.vQtde = v.n;
    p.vJuros = v.i;
    // The annual rate is derived from the monthly one, so the request carries both rates in step,
    // as the window's would.
    p.vJuros_Anual = calc::Juros_Anual(v.i);
    p.vParcela = v.pmt;
    p.vFuturo = v.fv;
    return p;
}

// Gives the calculator names that `onde` lists; any type other than Financiamento or SAC is named
// as the investment calculator.
QString nome_calculadora(uint8_t tipo)
{
    switch (tipo) {
    case calc::Financiamento: return QStringLiteral("financiamento");
    case calc::SAC: return QStringLiteral("tabela SAC");
    default: return QStringLiteral("investimento");
    }
}

// Joins "financiamento", "tabela SAC" and "investimento" as a sentence does.
QString junta(const QStringList& nomes)
{
    // With no names this returns an empty string, and with one name it returns that name
    // unchanged.
    if (nomes.size() <= 1)
        return nomes.value(0);
    // All but the last name are joined with commas and the last is added after " e ":
    // {"financiamento", "tabela SAC", "investimento"} gives "financiamento, tabela SAC e
    // investimento".
    return QStringList(nomes.mid(0, nomes.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" e ")
           + nomes.last();
}

// Collects the refusals of one group. The same text shown by several
// calculators (or differing only in a final full stop) becomes one entry.
class Grupo {
public:
    // The group must start with no messages: `onde_` starts empty and is kept index for index with
    // `g_.mensagens`.
    explicit Grupo(GrupoMensagens& g)
        : g_(g)
    {
    }

    // `recusa` must refuse: a check that no longer does stops the manual.
    void caso(const calc::Recusa& recusa, uint8_t tipo, const char* descricao, const QString& significado = {},
              const QString& fazer = {})
    {
        // A refusal that is not refused would put an accepted case into the manual, so the run
        // stops and `descricao` says which case to look at.
        if (!recusa.recusada())
            throw std::runtime_error(std::string("the program no longer refuses ") + descricao
                                     + "; the manual's list of messages needs a look");
        adiciona(recusa.mensagem, tipo, significado, fazer);
    }

    // Texts are compared with their final full stops removed, so "X" and "X." become one entry.
    // The entry keeps the longer spelling, adds the calculator to its list of places, and keeps
    // the first explanation it was given.
    void adiciona(const QString& texto, uint8_t tipo, const QString& significado, const QString& fazer)
    {
        // Example: "Digite o valor." from financing and "Digite o valor" from investment both give
        // the key "Digite o valor", so they share one entry.
        const QString chave = sem_ponto(texto);
        for (size_t k = 0; k < g_.mensagens.size(); ++k) {
            if (sem_ponto(g_.mensagens[k].texto) != chave)
                continue;
            // The same text refused twice by one calculator (for example, two financing cases) is
            // listed under that calculator only once.
            if (!onde_[k].contains(nome_calculadora(tipo)))
                onde_[k] << nome_calculadora(tipo);
            // `onde` is rebuilt from the full list each time, so three calculators read "a, b e c"
            // instead of a growing chain of joins.
            g_.mensagens[k].onde = junta(onde_[k]);
            if (texto.size() > g_.mensagens[k].texto.size())
                g_.mensagens[k].texto = texto;
            if (g_.mensagens[k].significado.isEmpty()) {
                g_.mensagens[k].significado = significado;
                g_.mensagens[k].fazer = fazer;
            }
            return;
        }
        // Only a text that is new to the group needs an explanation; a repeat may pass empty
        // strings and takes the explanation already stored.
        if (significado.isEmpty())
            throw std::runtime_error("a new message has no explanation in the manual: " + texto.toStdString());
        // Both vectors grow together here, which keeps `onde_[k]` describing `g_.mensagens[k]`.
        onde_.push_back({nome_calculadora(tipo)});
        g_.mensagens.push_back({texto, nome_calculadora(tipo), significado, fazer});
    }

private:
    // Removes every trailing full stop, so "..." is removed as well; stops inside the text are
    // kept.
    static QString sem_ponto(QString t)
    {
        while (t.endsWith(u'.'))
            t.chop(1);
        return t;
    }

    // Bound to the caller's group, so the Grupo must not outlive the GrupoMensagens it fills.
    GrupoMensagens& g_;
    // One list of calculator names for each message, in the order the calculators first showed it.
    std::vector<QStringList> onde_;
};

constexpr uint8_t F = calc::Financiamento, S = calc::SAC, I = calc::Investimento;

// Refusals of the set of marks alone, raised by the count and code checks before any value is
// read.
GrupoMensagens marcas()
{
    GrupoMensagens g{QStringLiteral("Valores marcados"),
                     QStringLiteral("Estas mensagens aparecem logo que você clica em calcular, quando a combinação de "
                                    "valores marcados não permite o cálculo."),
                     {}};
    Grupo c(g);
    // Two marks are passed straight to the count check; no request is built for this case.
    c.caso(calc::Verifica_Contagem(2), F, "two marks",
           QStringLiteral("Você marcou menos de três valores. Com menos de três valores conhecidos não há como "
                          "descobrir os outros."),
           QStringLiteral("Marque pelo menos três valores que você conhece e digite-os."));
    // Marks PV, PMT and FV; the description names this combination as code 19.
    c.caso(calc::Verifica_Codigo(pedido(F, {true, false, false, true, true}, {})), F, "code 19",
           QStringLiteral("Você marcou o valor presente, a parcela e o valor futuro. Com eles, muitas combinações de "
                          "prazo e de taxa de juros dão o mesmo resultado, e o programa não tem como escolher uma."),
           QStringLiteral("Marque e informe também o número de parcelas ou a taxa de juros."));
    c.caso(calc::Verifica_Codigo(pedido(F, {true, true, true, true, true}, {})), F, "code 31",
           QStringLiteral("Os cinco valores estão marcados: não sobra nada para calcular."),
           QStringLiteral("Desmarque o valor que você quer descobrir (marque apenas 3 ou 4 valores)."));
    // PV and FV are both 5000 here, so the future value is not above the present one; the
    // investment check needs this case to refuse.
    c.caso(calc::Verifica_Codigo(pedido(I, {true, false, true, false, true}, {.pv = 5000, .fv = 5000})), I,
           "an investment whose future value is not above the present one",
           QStringLiteral("No investimento, quando o depósito inicial e o valor de resgate são conhecidos, o resgate "
                          "tem de ser maior que o depósito: é a diferença entre os dois que rende."),
           QStringLiteral("Confira os dois valores: o valor futuro deve ser maior que o investimento inicial."));
    // Uses the default values; the marks alone (PV, n, PMT) make the investment check refuse.
    c.caso(calc::Verifica_Codigo(pedido(I, {true, true, false, true, false}, {})), I, "investment code 26",
           QStringLiteral("Com o depósito inicial, o período e as parcelas o programa não descobre o rendimento: "
                          "para isso ele precisa saber também o valor a resgatar."),
           QStringLiteral("Depois da mensagem a taxa de juros fica marcada: digite a taxa da aplicação e calcule "
                          "de novo (ou marque o valor futuro no lugar)."));
    c.caso(calc::Verifica_Codigo(pedido(I, {true, false, true, true, false}, {})), I, "investment code 22",
           QStringLiteral("Com o depósito inicial, a taxa e as parcelas falta dizer até quando o dinheiro fica "
                          "aplicado."),
           QStringLiteral("Depois da mensagem o período para resgate fica marcado: digite em quantos meses você "
                          "pretende resgatar e calcule de novo."));
    return g;
}

// Refusals for a marked value that is blank, zero or negative. Each case marks the field it
// breaks, so the field check reaches that field.
GrupoMensagens campos()
{
    GrupoMensagens g{QStringLiteral("Valores marcados em branco ou zerados"),
                     QStringLiteral("Um valor marcado é um valor que você conhece, por isso precisa ser informado. "
                                    "Depois da mensagem o cursor vai para o campo que precisa ser corrigido."),
                     {}};
    Grupo c(g);
    // PV, n and i marked: the marks that an SAC request always gets, so these cases read the same
    // across all three calculators.
    const Marcas pv_n_i{true, true, true, false, false};
    // One case per calculator, so a text shared by several becomes a single entry listing them
    // all, and a text that differs (investment here) gets its own entry.
    for (uint8_t tipo : {F, S, I}) {
        c.caso(calc::Verifica_Campos(pedido(tipo, pv_n_i, {.pv = -1})), tipo, "a negative present value",
               tipo == I ? QStringLiteral("O investimento inicial não pode ser negativo.")
                         : QStringLiteral("O valor a financiar está marcado, mas é zero."),
               tipo == I ? QStringLiteral("Digite o valor do depósito inicial. Se não houver depósito inicial, "
                                          "digite 0 (zero): o investimento pode começar do zero.")
                         : QStringLiteral("Digite o valor que será financiado: o preço menos a entrada, se houver."));
    }
    // The three calculators are expected to give one text, so the explanation passed for SAC and
    // investment matters only if their text differs.
    for (uint8_t tipo : {F, S, I})
        c.caso(calc::Verifica_Campos(pedido(tipo, pv_n_i, {.n = 0})), tipo, "no number of instalments",
               QStringLiteral("O número de parcelas (ou de meses) está marcado, mas é zero."),
               QStringLiteral("Digite o número de meses: 24 para dois anos, 36 para três anos."));
    for (uint8_t tipo : {F, S, I})
        c.caso(calc::Verifica_Campos(pedido(tipo, pv_n_i, {.i = 0})), tipo, "no rate",
               QStringLiteral("A taxa de juros está marcada, mas é zero."),
               QStringLiteral("Digite a taxa e escolha se ela é ao mês ou ao ano. Se a taxa é o que você quer "
                              "descobrir, desmarque-a."));
    // The instalment and future value cases leave out SAC, because its marks are always forced to
    // PV, n and i and a zero PMT or FV would not be read.
    for (uint8_t tipo : {F, I})
        c.caso(calc::Verifica_Campos(pedido(tipo, {false, true, true, true, false}, {.pmt = 0})), tipo,
               "no instalment", QStringLiteral("O valor da parcela está marcado, mas é zero."),
               QStringLiteral("Digite o valor de cada parcela, ou desmarque-o para que o programa o calcule."));
    for (uint8_t tipo : {F, I})
        c.caso(calc::Verifica_Campos(pedido(tipo, {false, true, true, false, true}, {.fv = 0})), tipo,
               "no future value",
               tipo == I ? QStringLiteral("O valor futuro (o valor que você quer resgatar) está marcado, mas é zero.")
                         : QStringLiteral("O valor futuro (o saldo a pagar no final) está marcado, mas é zero."),
               tipo == I ? QStringLiteral("Digite quanto você quer ter no final, ou desmarque o valor futuro para "
                                          "que o programa o calcule.")
                         : QStringLiteral("Se o financiamento não tem saldo final, desmarque o valor futuro; se "
                                          "tem, digite o valor."));
    return g;
}

// Refusals raised after the calculation, when a computed value is out of range. Each case passes
// the computed value as already set in the request, such as a negative rate where the rate is
// unmarked.
GrupoMensagens resultados()
{
    GrupoMensagens g{QStringLiteral("Resultados impossíveis"),
                     QStringLiteral("Estas mensagens aparecem depois do cálculo, quando o resultado não faz sentido "
                                    "(uma taxa negativa, um prazo negativo...). Nenhum valor calculado fica na tela e "
                                    "o relatório não é preparado. Quase sempre há um valor "
                                    "digitado errado: um zero a mais ou a menos, ou a taxa ao ano marcada como ao mês."),
                     {}};
    Grupo c(g);
    // The two financing rate cases differ only in whether FV is marked and share one explanation;
    // if the program gives them the same text they merge into one entry.
    const QString taxa_negativa_sig = QStringLiteral(
        "Com os valores digitados, a soma das parcelas não chega ao valor financiado: só uma taxa de juros negativa "
        "fecharia a conta.");
    const QString taxa_negativa_fazer
        = QStringLiteral("Confira o valor a financiar, o número de parcelas e o valor de cada parcela.");
    c.caso(calc::Verifica_Resultados(pedido(F, {true, true, false, true, false}, {.i = -1})), F,
           "a negative rate (financing 26)", taxa_negativa_sig, taxa_negativa_fazer);
    c.caso(calc::Verifica_Resultados(pedido(F, {true, true, false, true, true}, {.i = -1})), F,
           "a negative rate (financing 27)", taxa_negativa_sig, taxa_negativa_fazer);
    c.caso(calc::Verifica_Resultados(pedido(F, {true, true, true, true, false}, {.fv = -1})), F,
           "a negative future value",
           QStringLiteral("A parcela digitada é maior que a necessária para pagar o financiamento no prazo: sobraria "
                          "dinheiro em vez de dívida."),
           QStringLiteral("Diminua a parcela ou o número de parcelas, ou desmarque a parcela para que o programa a "
                          "calcule."));
    c.caso(calc::Verifica_Resultados(pedido(F, {true, true, true, false, true}, {.pmt = -1})), F,
           "a negative instalment",
           QStringLiteral("O valor futuro (o saldo a pagar no final) é tão alto que as parcelas teriam de ser "
                          "negativas."),
           QStringLiteral("Confira o valor futuro: ele deve ser menor que o valor financiado acrescido dos juros do "
                          "prazo inteiro."));
    c.caso(calc::Verifica_Resultados(pedido(I, {false, true, false, true, true}, {.i = -1})), I,
           "a negative rate (investment 11)",
           QStringLiteral("A soma das parcelas já passa do valor que você quer resgatar: a aplicação teria de perder "
                          "dinheiro."),
           QStringLiteral("Confira o valor futuro, o número e o valor das parcelas."));
    c.caso(calc::Verifica_Resultados(pedido(I, {false, true, true, true, true}, {.pv = -1})), I,
           "a negative initial deposit",
           QStringLiteral("Só com as parcelas e o rendimento você já passa do valor que quer resgatar: o depósito "
                          "inicial teria de ser negativo."),
           QStringLiteral("Diminua as parcelas ou aumente o valor futuro; ou desmarque as parcelas para saber quanto "
                          "depositar por mês."));
    // A zero rate with PV, n, PMT and FV marked stands for a return of nothing.
    c.caso(calc::Verifica_Resultados(pedido(I, {true, true, false, true, true}, {.i = 0})), I,
           "no return (investment 27)",
           QStringLiteral("O valor a resgatar não é maior que tudo o que você depositou: não houve rendimento."),
           QStringLiteral("Confira o valor futuro, o depósito inicial e as parcelas."));
    // Investment first, so when the two texts match, the entry's places read "investimento e
    // financiamento".
    for (uint8_t tipo : {I, F})
        c.caso(calc::Verifica_Resultados(pedido(tipo, {true, false, true, true, true}, {.n = 0})), tipo,
               "no term",
               QStringLiteral("O prazo calculado saiu zero ou negativo: com os valores digitados não há prazo que "
                              "feche a conta."),
               QStringLiteral("Confira o valor futuro e o valor das parcelas; por exemplo, um valor futuro menor que "
                              "o valor presente num investimento."));
    // PMT of 100 and FV of 0 with PV of 10000 over 24 months: the instalments and future value
    // together fall short of the amount financed.
    c.caso(calc::Verifica_Resultados(pedido(F, {true, true, true, false, false}, {.pmt = 100, .fv = 0})), F,
           "an inconsistent financing",
           QStringLiteral("As parcelas somadas ao valor futuro dão menos que o valor financiado. Nenhum financiamento "
                          "com juros funciona assim."),
           QStringLiteral("Confira os valores digitados, principalmente o valor a financiar e o valor da parcela."));
    c.caso(calc::Verifica_Resultados(pedido(I, {true, true, true, false, false}, {.pmt = 100, .fv = 0})), I,
           "an inconsistent investment",
           QStringLiteral("O resgate e as parcelas somados dão menos que o depósito inicial. Com rendimento positivo "
                          "isso não acontece."),
           QStringLiteral("Confira os valores digitados, principalmente o investimento inicial e o valor futuro."));
    // The general calculation warning is a fixed text rather than a refusal, so it goes in through
    // `adiciona` without a check; added for both calculators, its places read "financiamento e
    // investimento".
    for (uint8_t tipo : {F, I})
        c.adiciona(calc::Aviso_Calculo, tipo,
                   QStringLiteral("O cálculo não encontrou resposta para os valores informados. Acontece, por exemplo, "
                                  "num investimento que começa do zero e não tem parcelas: nada rende."),
                   QStringLiteral("Confira os valores; num investimento, informe um depósito inicial maior que zero "
                                  "ou parcelas mensais."));
    return g;
}

// A refusal of the two screens that are not calculators, named by the screen
// that shows it. `mensagem` must be a refusal: a check that no longer refuses
// stops the manual.
void recusa_da_tela(GrupoMensagens& g, const QString& mensagem, const QString& onde, const char* descricao,
                    const QString& significado, const QString& fazer)
{
    // An empty text means the check accepted the case; the run stops with `descricao` instead of
    // listing a blank message.
    if (mensagem.isEmpty())
        throw std::runtime_error(std::string("the program no longer refuses ") + descricao
                                 + "; the manual's list of messages needs a look");
    // Unlike Grupo, no merging is done: each call adds one entry, even if its text repeats an
    // earlier one.
    g.mensagens.push_back({mensagem, onde, significado, fazer});
}

// Refusals of the Price × SAC comparison screen (extra payments, contract costs, effective cost)
// and of the cash or instalments screen, each named after the screen that shows it.
GrupoMensagens comparar_e_avista()
{
    GrupoMensagens g{QStringLiteral("Comparação Price × SAC e à vista ou parcelado"),
                     QStringLiteral("Os valores do financiamento são conferidos como nas calculadoras, com as mesmas "
                                    "mensagens. Estas são as mensagens próprias das duas telas. Depois delas o cursor "
                                    "vai para o campo que precisa ser corrigido; uma amortização extraordinária "
                                    "recusada não entra na lista, e nos outros casos nenhum resultado aparece."),
                     {}};
    const QString cmp = QStringLiteral("comparação Price × SAC");
    const QString av = QStringLiteral("à vista ou parcelado");
    using calc::Amortizacao_Extra;

    // The second argument is the number of instalments; the explanation cites 23 as the last month
    // accepted for 24.
    recusa_da_tela(g, calc::Verifica_Extra(Amortizacao_Extra{0, 10000, 0}, 24).mensagem, cmp, "an extra in month 0",
                   QStringLiteral("Uma amortização extraordinária é paga logo depois da parcela do mês informado; "
                                  "depois da última parcela não sobra dívida. O número no fim da mensagem é o "
                                  "penúltimo mês do financiamento (23 num financiamento de 24 parcelas)."),
                   QStringLiteral("Digite um mês do 1º ao penúltimo."));
    // With a single instalment no month comes before the last, so even month 1 is refused.
    recusa_da_tela(g, calc::Verifica_Extra(Amortizacao_Extra{1, 10000, 0}, 1).mensagem, cmp,
                   "an extra with one instalment",
                   QStringLiteral("O financiamento tem uma parcela só: não há mês antes da última."),
                   QStringLiteral("Aumente o número de parcelas, ou deixe a lista de amortizações vazia."));
    recusa_da_tela(g, calc::Verifica_Extra(Amortizacao_Extra{1, 0, 0}, 24).mensagem, cmp, "an extra of zero",
                   QStringLiteral("O valor da amortização extraordinária está em branco ou é zero."),
                   QStringLiteral("Digite o valor que você pretende pagar a mais."));
    recusa_da_tela(g, calc::Verifica_Extra(Amortizacao_Extra{1, 10000, -1}, 24).mensagem, cmp,
                   "a negative repetition",
                   QStringLiteral("O campo \"A cada\" diz de quantos em quantos meses o pagamento se repete."),
                   QStringLiteral("Digite 0 para um pagamento só, ou 12 para um pagamento por ano."));

    // Default contract costs; each cost case below starts from a copy of these and breaks one
    // field.
    calc::Custos_Contrato custos;
    // Takes a change function, applies it to a copy and returns the copy, leaving `custos` the
    // same for every case.
    const auto com = [&](auto muda) {
        calc::Custos_Contrato k = custos;
        muda(k);
        return k;
    };
    // The four negative-cost cases share one explanation, since each only names a different field.
    const QString negativo = QStringLiteral("Um custo do contrato não pode ser menor que zero.");
    const QString confira = QStringLiteral("Confira o campo indicado; se não houver esse custo, digite 0.");
    recusa_da_tela(g, calc::Verifica_Custos(com([](auto& k) { k.Tarifas = -1; })).mensagem, cmp, "negative fees",
                   negativo, confira);
    recusa_da_tela(g, calc::Verifica_Custos(com([](auto& k) { k.IOF_Diario = -1; })).mensagem, cmp,
                   "a negative daily IOF", negativo,
                   QStringLiteral("Digite a alíquota em vigor (0,0082% ao dia para pessoa física) ou desmarque o "
                                  "IOF."));
    recusa_da_tela(g, calc::Verifica_Custos(com([](auto& k) { k.IOF_Adicional = -1; })).mensagem, cmp,
                   "a negative additional IOF", negativo,
                   QStringLiteral("Digite a alíquota em vigor (0,38%) ou desmarque o IOF."));
    recusa_da_tela(g, calc::Verifica_Custos(com([](auto& k) { k.Seguro = -1; })).mensagem, cmp,
                   "a negative insurance", negativo, confira);
    const calc::Emprestimo emprestimo{1000000, 24, 2};
    // These cases are refused by the effective-cost calculation rather than by the cost check, so
    // the message is read from the result's `recusa`.
    recusa_da_tela(g,
                   calc::Calcula_Custo_Efetivo(calc::Sistema::Price, emprestimo,
                                               com([](auto& k) { k.IOF_Adicional = 100; }))
                       .recusa.mensagem,
                   cmp, "an IOF of 100 %",
                   QStringLiteral("Como o IOF é cobrado sobre o próprio valor financiado, com alíquotas tão altas "
                                  "ele engoliria todo o empréstimo."),
                   QStringLiteral("Confira as alíquotas: as de pessoa física são 0,0082% ao dia e 0,38%."));
    recusa_da_tela(g,
                   calc::Calcula_Custo_Efetivo(calc::Sistema::Price, emprestimo, com([](auto& k) {
                       k.Tarifas = 1000000;
                       k.Tarifas_Financiadas = false;
                   })).recusa.mensagem,
                   cmp, "fees at signing above the loan",
                   QStringLiteral("As tarifas pagas na assinatura saem do dinheiro que você recebe; se passam do "
                                  "valor financiado, você não recebe nada."),
                   QStringLiteral("Confira o valor das tarifas, ou marque a opção de incluí-las no financiamento."));
    // Cost is computed with IOF turned off, so the refusal comes from the size of the loan and not
    // from the taxes.
    recusa_da_tela(g,
                   calc::Calcula_Custo_Efetivo(calc::Sistema::Price, {999999999999900, 999, 99999},
                                               com([](auto& k) { k.Com_IOF = false; }))
                       .recusa.mensagem,
                   cmp, "a loan beyond the range of the cents",
                   QStringLiteral("Com essa taxa e esse prazo, os juros somados passariam de R$ 10 trilhões, "
                                  "além do que o programa conta centavo por centavo."),
                   QStringLiteral("Confira o valor, a taxa (e se ela é ao mês ou ao ano) e o número de parcelas."));

    // A cash or instalments entry that the check accepts; each case below copies it and changes
    // one or two fields.
    calc::Entrada_Avista e{100000, 10, 10000, false, 1};
    // Copies the base entry, applies the change and returns the check's message, which is empty
    // when the entry is accepted.
    const auto avista = [&](auto muda) {
        calc::Entrada_Avista x = e;
        muda(x);
        return calc::Verifica_Avista(x).mensagem;
    };
    recusa_da_tela(g, avista([](auto& x) { x.Preco = 0; }), av, "no cash price",
                   QStringLiteral("O preço à vista está em branco ou é zero."),
                   QStringLiteral("Digite o preço com o desconto de pagamento à vista."));
    recusa_da_tela(g, avista([](auto& x) { x.Parcelas = 0; }), av, "no number of instalments",
                   QStringLiteral("O número de parcelas está em branco, é zero ou passa de 999."),
                   QStringLiteral("Digite em quantas parcelas a loja oferece o parcelamento."));
    recusa_da_tela(g, avista([](auto& x) { x.Parcela = 0; }), av, "no instalment",
                   QStringLiteral("O valor da parcela está em branco ou é zero."),
                   QStringLiteral("Digite o valor de cada parcela da oferta."));
    recusa_da_tela(g, avista([](auto& x) { x.Preco = 200'000'000'000; }), av, "a price too large",
                   QStringLiteral("Valores acima de um bilhão não cabem nas contas exatas, em centavos, da tela."),
                   QStringLiteral("Confira o número digitado."));
    // Two changes together: the first instalment paid at purchase with only one instalment in all.
    recusa_da_tela(g, avista([](auto& x) {
                       x.Entrada = true;
                       x.Parcelas = 1;
                   }),
                   av, "one instalment at purchase",
                   QStringLiteral("Uma parcela só, paga na compra, é o próprio pagamento à vista."),
                   QStringLiteral("Aumente o número de parcelas, ou desmarque a opção da primeira parcela no ato da compra."));
    recusa_da_tela(g, avista([](auto& x) {
                       x.Entrada = true;
                       x.Parcela = 100000;
                   }),
                   av, "a first instalment as large as the price",
                   QStringLiteral("Se a parcela paga na compra já chega ao preço à vista, as outras parcelas são "
                                  "só acréscimo: não há taxa que as explique."),
                   QStringLiteral("Confira o preço à vista e o valor da parcela."));
    recusa_da_tela(g, avista([](auto& x) { x.Rendimento = -1; }), av, "a negative yield",
                   QStringLiteral("O rendimento do seu dinheiro não pode ser menor que zero."),
                   QStringLiteral("Digite quanto o seu dinheiro rende ao mês (ou ao ano), ou 0 se ele fica parado."));
    return g;
}

// Texts for saving, recovering and deleting are read from the window by situation name; the
// meaning and advice here are matched to each name.
GrupoMensagens simulacoes(const QHash<QString, QString>& avisos)
{
    GrupoMensagens g{QStringLiteral("Salvar e recuperar"),
                     QStringLiteral("Mensagens dos botões de salvar, recuperar e excluir cálculos."),
                     {}};
    // The names must match the keys the captures use; an unknown name finds nothing and stops the
    // run.
    const struct {
        const char* situacao;
        QString significado, fazer;
    } casos[] = {
        {"memorizadas", QStringLiteral("O cálculo foi gravado."), QStringLiteral("Nada: clique em OK.")},
        {"recuperadas",
         QStringLiteral("Os valores e as marcações do cálculo salvo voltaram para a calculadora."),
         QStringLiteral("Confira a unidade da taxa (mês ou ano), que não é salva, e clique em calcular.")},
        {"eliminar", QStringLiteral("Você pediu para excluir o cálculo salvo com esse nome."),
         QStringLiteral("Responda Sim para excluí-lo de vez, ou Não para mantê-lo.")},
        {"sem_dados", QStringLiteral("Não há nenhum cálculo salvo desta calculadora."),
         QStringLiteral("Salve um cálculo primeiro com o botão de salvar.")},
        {"sem_simulacao",
         QStringLiteral("Com os salvamentos múltiplos desligados, o arquivo do último cálculo salvo desta "
                        "calculadora não existe mais (foi apagado ou movido)."),
         QStringLiteral("Salve o cálculo de novo. O botão de recuperar fica apagado até lá.")},
    };
    for (const auto& caso : casos) {
        const QString texto = avisos.value(QString::fromLatin1(caso.situacao));
        // A missing or empty text means the window showed no box in that situation, and the manual
        // stops rather than leave a gap.
        if (texto.isEmpty())
            throw std::runtime_error(std::string("saving and recovering showed nothing for ") + caso.situacao);
        g.mensagens.push_back({texto, QStringLiteral("todas as calculadoras"), caso.significado, caso.fazer});
    }
    return g;
}

// The export confirmation comes from the window; the export failure message is built from the
// report's own function, since the run never makes an export fail.
GrupoMensagens relatorio(const Capturas& c)
{
    GrupoMensagens g{QStringLiteral("Exportar e imprimir"),
                     QStringLiteral("Mensagens dos botões da tela do relatório."),
                     {}};
    // The exports went to a throwaway folder; the manual shows a user's.
    const QString exemplo = QStringLiteral("/home/maria/Documentos");
    QString exportacao = c.avisos.value(QStringLiteral("exportacao"));
    // The message must name the throwaway documents folder, in the system's separators, or it
    // cannot be rewritten and the run stops.
    if (exportacao.isEmpty() || !exportacao.contains(QDir::toNativeSeparators(c.pasta_documentos)))
        throw std::runtime_error("exporting the report did not say where the file went");
    // Swaps the throwaway folder for a sample documents folder, so the manual shows a path a user
    // would see.
    exportacao.replace(QDir::toNativeSeparators(c.pasta_documentos), exemplo);
    g.mensagens.push_back({exportacao, QStringLiteral("relatório"),
                           QStringLiteral("O arquivo foi gravado com o nome e na pasta mostrados."),
                           QStringLiteral("Nada: abra o arquivo quando quiser, com o leitor de PDF ou o programa de "
                                          "planilhas.")});
    // The reason the system would give is left as a placeholder text.
    g.mensagens.push_back({report::Mensagem_Falha_Exportacao(exemplo + QStringLiteral("/Quantivo.PDF"),
                                                             QStringLiteral("(o motivo dado pelo sistema)")),
                           QStringLiteral("relatório"),
                           QStringLiteral("O arquivo não pôde ser gravado: a pasta não permite gravação, o disco está "
                                          "cheio ou o arquivo está aberto em outro programa. Um arquivo anterior com o "
                                          "mesmo nome continua como estava."),
                           QStringLiteral("Feche o arquivo no outro programa ou escolha outra pasta, e exporte de novo.")});
    // The print question is read from the window's box; nothing is sent to a printer here.
    const QString imprimir = c.avisos.value(QStringLiteral("imprimir"));
    if (imprimir.isEmpty())
        throw std::runtime_error("the print button asked nothing");
    g.mensagens.push_back({imprimir, QStringLiteral("relatório"),
                           QStringLiteral("O relatório vai para a impressora padrão do sistema."),
                           QStringLiteral("Responda Sim para imprimir ou Não para desistir. Se a impressão falhar, uma "
                                          "mensagem diz o motivo (por exemplo, nenhuma impressora instalada).")});
    return g;
}

// Messages that no value typed by the user can cause: a damaged calculation workbook at start-up,
// a result the window cannot place, and a report template that cannot be prepared.
GrupoMensagens internos(const QStringList& avisos_inicio, const QStringList& erros_internos)
{
    GrupoMensagens g{QStringLiteral("Erros internos"),
                     QStringLiteral("Estas mensagens não dependem do que você digitou: indicam que uma parte do "
                                    "programa está danificada ou que ele encontrou uma situação que não previu. "
                                    "Mensagens que começam com \"Ocorreu o seguinte erro\" trazem em seguida a "
                                    "explicação do próprio sistema (um arquivo que não pôde ser gravado, um disco "
                                    "cheio...)."),
                     {}};
    // A start-up with a damaged workbook may show several boxes; only the last one is listed, and
    // none at all stops the run.
    if (avisos_inicio.isEmpty())
        throw std::runtime_error("a damaged calculation workbook no longer warns at start-up");
    g.mensagens.push_back(
        {avisos_inicio.last(), QStringLiteral("início do programa"),
         QStringLiteral("A planilha de cálculo que o programa carrega ao iniciar está danificada. A janela abre, mas "
                        "os cálculos de juros compostos não funcionam."),
         QStringLiteral("Instale o programa de novo. Se a mensagem continuar, escreva para o endereço de suporte que "
                        "aparece em Informações.")});
    // Each captured internal error becomes its own entry, with no merging of repeated texts.
    for (const QString& e : erros_internos)
        g.mensagens.push_back({e, QStringLiteral("financiamento e investimento"),
                               QStringLiteral("O programa não reconheceu a calculadora de um resultado."),
                               QStringLiteral("Escreva para o endereço indicado, contando o que você fazia.")});
    // The financing text is listed as shown by both financing and investment; the SAC text gets
    // its own entry.
    for (uint8_t tipo : {F, S})
        g.mensagens.push_back({report::Mensagem_Modelo_Indisponivel(tipo),
                               tipo == S ? QStringLiteral("tabela SAC") : QStringLiteral("financiamento e investimento"),
                               QStringLiteral("O modelo do relatório de análise não pôde ser preparado. O cálculo "
                                              "foi feito e aparece na tela, mas sem relatório."),
                               QStringLiteral("Instale o programa de novo; se continuar, escreva para o endereço "
                                              "indicado com os valores que você digitou.")});
    return g;
}

} // namespace

// Returns the seven groups in the order the chapter lists them. The first four need nothing from
// the window; the rest read texts from the captures and stop the run if any is missing.
std::vector<GrupoMensagens> Mensagens(const Capturas& c)
{
    return {marcas(),     campos(),           resultados(), comparar_e_avista(), simulacoes(c.avisos),
            relatorio(c), internos(c.avisos_inicio, c.erros_internos)};
}

// Lists each set of three or four marks with whether the financing and investment calculators
// accept it, both judged by the code check alone.
std::vector<Combinacao> Combinacoes()
{
    std::vector<Combinacao> out;
    // Three marks first, then four; within each, the order of the code from
    // PV downwards, which puts the usual cases (PV, n, i) first.
    for (int quantos : {3, 4}) {
        // Counts down from 31, the code with all five marks; each bit of `codigo` is one mark.
        for (int codigo = 31; codigo >= 0; --codigo) {
            // Bit 16 is PV, 8 is n, 4 is i, 2 is PMT and 1 is FV. Example: 28 is 11100, which
            // gives PV, n and i, the first set of three marks reached counting down.
            Marcas m{};
            int n = 0;
            for (int bit = 0; bit < 5; ++bit) {
                m[static_cast<size_t>(bit)] = codigo & (16 >> bit);
                n += m[static_cast<size_t>(bit)];
            }
            // Codes with the wrong number of marks are skipped, so sets of five, two or fewer
            // never appear.
            if (n != quantos)
                continue;
            Combinacao c{};
            std::copy(m.begin(), m.end(), c.marcados);
            // Financing is judged with the default values, where FV is above PV.
            c.financiamento = !calc::Verifica_Codigo(pedido(F, m, {})).recusada();
            // Investment is judged with FV of 2000 above PV of 1000, the case in which the check
            // accepts the most sets.
            c.investimento = !calc::Verifica_Codigo(pedido(I, m, {.pv = 1000, .fv = 2000})).recusada();
            // A set the investment check accepts with FV above PV and refuses with FV below PV
            // works only when the future value is the larger.
            c.investimento_condicional
                = c.investimento && calc::Verifica_Codigo(pedido(I, m, {.pv = 2000, .fv = 1000})).recusada();
            out.push_back(c);
        }
    }
    return out;
}

} // namespace manual
