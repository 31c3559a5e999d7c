/*
 * Writes the whole user manual as HTML into a QTextDocument, quoting the texts and screenshots
 * captured from the running window (Capturas) and the message catalogue (GrupoMensagens).
 * Monta_Manual resets and styles the document, then calls one writer per chapter in a fixed order.
 * Every writer appends to one shared Texto, which collects the HTML and adds each picture to the
 * document as a numbered image resource, so figure numbers and resource names follow the call
 * order. The lookup helpers throw std::runtime_error when a capture is missing, so the build stops
 * instead of printing a manual with holes.
 */
#include "conteudo.h"

#include "calc/definicoes.h"
#include "calc/fabricante.h"
#include "calc/formatacao.h"
#include "calc/rende.h"
#include "calc/validacao.h"

#include <QFont>
#include <QLocale>
#include <QTextDocument>
#include <QUrl>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace manual {

namespace {

// Default style sheet of the document, set by Monta_Manual; the classes legenda, mensagem, nota
// and pequeno are the ones figura, figuras_lado_a_lado, caixa and the small notes refer to, and
// the body's 14px matches the pixel size of the default font.
const char* const kEstilo = R"(
body { font-size: 14px; color: #1A1A1A; }
h1 { font-size: 26px; color: #000080; font-weight: bold; margin-top: 0px; margin-bottom: 14px; }
h2 { font-size: 18px; color: #2F5597; font-weight: bold; margin-top: 18px; margin-bottom: 6px; }
h3 { font-size: 15px; font-weight: bold; margin-top: 12px; margin-bottom: 4px; }
p { margin-top: 0px; margin-bottom: 8px; }
li { margin-bottom: 4px; }
th { background-color: #E8EEF5; color: #000080; font-weight: bold; text-align: left; }
.legenda { font-size: 12px; color: #555555; }
.mensagem { background-color: #FFF4D6; }
.nota { background-color: #EEF4FB; }
.pequeno { font-size: 12px; }
)";

// Escapes the HTML specials so a text taken from the window or the catalogue appears as written
// and cannot open a tag; the manual's own literals carry markup and are passed through untouched.
QString e(const QString& s)
{
    return s.toHtmlEscaped();
}

// A text the window showed, which the manual quotes.
QString lido(const Capturas& c, const char* nome)
{
    // A missing key and a key captured with an empty text both come back empty here, and both
    // throw, so an unfilled label on screen also stops the build.
    const QString t = c.textos.value(QString::fromLatin1(nome));
    if (t.isEmpty())
        throw std::runtime_error(std::string("the window showed nothing for ") + nome);
    return t;
}

// The number in a money or percentage text of the window ("R$ 528,71", "2,000%").
double numero(QString texto)
{
    // Strips the currency symbol and the percent sign first: "R$ 528,71" becomes " 528,71", which
    // is trimmed and read with the process's default QLocale, so that locale's separators decide
    // how the comma is taken.
    texto.remove(calc::Moeda).remove(u'%');
    bool ok = false;
    const double v = QLocale().toDouble(texto.trimmed(), &ok);
    // Text the locale cannot read throws instead of yielding zero, which would otherwise flow into
    // the sums quoted in the manual.
    if (!ok)
        throw std::runtime_error("not a number shown by the window: " + texto.toStdString());
    return v;
}

// A sum worked out here from the rounded instalment the window shows: in
// whole units of money, since the report's own sum (of the unrounded
// instalment) may differ in the cents.
QString reais_inteiros(double v)
{
    // Rounds to whole units before formatting with the pattern ###,###,##0: an instalment of
    // 528,71 gives 528,71 × 24 = 12689,04, shown as 12689, and its interest 12689,04 − 10000 =
    // 2689,04, shown as 2689.
    return calc::Moeda + QStringLiteral(" ") + calc::Formata_Numero(std::round(v), QStringLiteral("###,###,##0"));
}

// A caption without the line break some of them carry ("Financiamento\n(juros compostos)").
QString uma_linha(QString s)
{
    // The two-character break is replaced first, so that a CRLF pair becomes one space and not
    // two.
    return s.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
}

// Accumulates the manual's HTML in call order and owns the numbering: each figure takes the next
// figure number, and each picture given to icone, imagem or figura is added to the document as a
// new image resource. It keeps a reference to the document, which must outlive it; the text from
// html() must be set on that same document for the resource names in its tags to resolve.
class Texto {
public:
    explicit Texto(QTextDocument& doc)
        : doc_(doc)
    {
    }

    void capitulo(const QString& titulo)
    {
        ++capitulos_;
        // Every chapter heading forces a page break before it, so each chapter starts on a page of
        // its own and the cover runs until the first chapter.
        html_ += QStringLiteral("<h1 style=\"page-break-before: always\">%1</h1>").arg(e(titulo));
    }
    // Ordinary sections carry no page break and may begin anywhere on a page.
    void secao(const QString& titulo) { html_ += QStringLiteral("<h2>%1</h2>").arg(e(titulo)); }
    // A section that starts a page, where a framed box would otherwise be cut
    // by the page's end (a box is not split cleanly).
    void secao_nova_pagina(const QString& titulo)
    {
        html_ += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>").arg(e(titulo));
    }
    void sub(const QString& titulo) { html_ += QStringLiteral("<h3>%1</h3>").arg(e(titulo)); }
    // `html` is already marked up; texts of the program go through e().
    void p(const QString& html) { html_ += QStringLiteral("<p>") + html + QStringLiteral("</p>"); }
    // Items are already HTML, as in p(); numerados picks an ordered list, used for step-by-step
    // instructions.
    void itens(const QStringList& html, bool numerados = false)
    {
        html_ += numerados ? QStringLiteral("<ol>") : QStringLiteral("<ul>");
        for (const QString& i : html)
            html_ += QStringLiteral("<li>") + i + QStringLiteral("</li>");
        html_ += numerados ? QStringLiteral("</ol>") : QStringLiteral("</ul>");
    }
    // Appends markup untouched, for tables and paragraphs that carry their own style or are built
    // piece by piece.
    void bruto(const QString& html) { html_ += html; }

    // A picture inline, `altura` pixels of text high (icons in a sentence).
    QString icone(const QImage& imagem, int altura = 22)
    {
        // The resource is added before the width is worked out, so a null picture throws inside
        // recurso before its zero height could divide. The width keeps the picture's proportions:
        // a 100 × 50 picture at the default height of 22 gives a width of 44.
        const QString nome = recurso(imagem);
        const int largura = qRound(altura * double(imagem.width()) / imagem.height());
        return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" style=\"vertical-align: middle\">")
            .arg(nome)
            .arg(largura)
            .arg(altura);
    }

    // An image `largura_mm` wide, as an <img> tag.
    QString imagem(const QImage& imagem, double largura_mm)
    {
        // Registers the picture first, for the same reason as in icone; the height then follows
        // the picture's proportions from the width mm() gives, and both are rounded only when
        // written into the tag.
        const QString nome = recurso(imagem);
        const double largura = mm(largura_mm);
        const double altura = largura * imagem.height() / imagem.width();
        return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
            .arg(nome)
            .arg(qRound(largura))
            .arg(qRound(altura));
    }

    // A numbered figure, centred, with its caption.
    void figura(const QImage& img, double largura_mm, const QString& legenda)
    {
        // Figure numbers are shared with figuras_lado_a_lado and run through the whole manual in
        // call order; the caption is inserted as HTML, without escaping.
        ++figuras_;
        // Picture and caption are two centred paragraphs with small margins, the caption in the
        // smaller grey legenda style.
        html_ += QStringLiteral("<p align=\"center\" style=\"margin-top: 6px; margin-bottom: 2px\">%1</p>")
                     .arg(imagem(img, largura_mm));
        html_ += QStringLiteral("<p align=\"center\" class=\"legenda\" style=\"margin-bottom: 12px\">Figura %1 — %2</p>")
                     .arg(figuras_)
                     .arg(legenda);
    }

    // Pictures side by side, each with its caption under it.
    void figuras_lado_a_lado(const std::vector<std::pair<QImage, QString>>& lista, double largura_mm)
    {
        // A single row with one cell per picture, so the pictures share the page width; the cells
        // take consecutive figure numbers from left to right.
        html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
        for (const auto& [img, legenda] : lista) {
            ++figuras_;
            html_ += QStringLiteral("<td align=\"center\" valign=\"top\">%1<br><span class=\"legenda\">Figura %2 — "
                                    "%3</span></td>")
                         .arg(imagem(img, largura_mm))
                         .arg(figuras_)
                         .arg(legenda);
        }
        html_ += QStringLiteral("</tr></table>");
    }

    // A framed box of text (a note, or a message as the program shows it).
    void caixa(const QString& html, const char* classe = "nota")
    {
        // A one-cell table with a thin border frames the text; the cell's class picks its
        // background from the style sheet, nota by default and mensagem for the catalogue's
        // messages.
        html_ += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"8\" border=\"0.5\" "
                                "style=\"border-color: #B0B8C0; border-style: solid; margin-bottom: 10px\">"
                                "<tr><td class=\"%1\">%2</td></tr></table>")
                     .arg(QString::fromLatin1(classe), html);
    }

    // Returns the text built so far; it is complete only after every chapter writer has run.
    QString html() const { return html_; }

private:
    QString recurso(const QImage& imagem)
    {
        if (imagem.isNull())
            throw std::runtime_error("a picture of the manual is empty");
        // Names run imagem:1, imagem:2 and on, since the counter is incremented before use; a new
        // name is made on every call, so a picture used twice, such as a button icon quoted in
        // several chapters, is stored twice.
        const QString nome = QStringLiteral("imagem:%1").arg(++imagens_);
        // The document keeps the image under that name, and the img tags written into the HTML
        // refer to it by the same name.
        doc_.addResource(QTextDocument::ImageResource, QUrl(nome), imagem);
        return nome;
    }

    // The document the resources go into; it must outlive this Texto.
    QTextDocument& doc_;
    QString html_;
    int capitulos_ = 0;
    // Counts the figures across the whole manual, shared by figura and figuras_lado_a_lado.
    int figuras_ = 0;
    // Counts the resources added, one per call of recurso.
    int imagens_ = 0;
};

const QImage& foto(const Capturas& c, const char* nome)
{
    // Returns a reference into c.fotos, valid as long as the captures live; an unknown name throws
    // instead of giving an empty image.
    const auto it = c.fotos.constFind(QString::fromLatin1(nome));
    if (it == c.fotos.constEnd())
        throw std::runtime_error(std::string("no picture of the screen ") + nome);
    return *it;
}

// A menu entry, by the objectName of its picture.
const BotaoDescrito& entrada(const Capturas& c, const char* objeto)
{
    // Linear search in the menu's order: the first entry with that objectName wins, and no match
    // throws.
    for (const BotaoDescrito& m : c.menu)
        if (m.objeto == QLatin1String(objeto))
            return m;
    throw std::runtime_error(std::string("no menu entry ") + objeto);
}

const BotaoDescrito& botao(const Capturas& c, const char* objeto)
{
    // Same search over the bottom bar's buttons, whose captured icon, name and tooltip the
    // chapters quote.
    for (const BotaoDescrito& b : c.botoes)
        if (b.objeto == QLatin1String(objeto))
            return b;
    throw std::runtime_error(std::string("no button ") + objeto + " in the bottom bar");
}

// When each button of the bottom bar shows, by its objectName.
QString quando_aparece(const QString& objeto)
{
    // Built once, on the first call. Every button in c.botoes needs a line here, because
    // referencia asks for each one and an unknown name throws; a button added to the bar therefore
    // needs its line before the manual can be built.
    static const QHash<QString, QString> quando{
        {QStringLiteral("btBack"), QStringLiteral("Em todas as telas, menos no menu.")},
        {QStringLiteral("btSalvar"), QStringLiteral("Nas calculadoras.")},
        {QStringLiteral("btLer"), QStringLiteral("Nas calculadoras; fica apagado enquanto não há cálculo salvo.")},
        {QStringLiteral("btLimpar"),
         QStringLiteral("Nas calculadoras e nas telas Comparar (Price × SAC), À vista ou parcelado e Quanto rende "
                        "de verdade. Zera os valores digitados; as marcas ficam.")},
        {QStringLiteral("btAnalisar"),
         QStringLiteral("Nas calculadoras e nas telas Comparar (Price × SAC), À vista ou parcelado e Quanto rende "
                        "de verdade.")},
        {QStringLiteral("btToFit"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("btToWidth"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("bt100"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("btZoomIn"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("btZoomOut"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("btPDF"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("btXLS"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("btPrint"), QStringLiteral("Na tela do relatório.")},
        {QStringLiteral("btApagar"), QStringLiteral("Na lista de cálculos salvos.")},
        {QStringLiteral("btUndo"), QStringLiteral("Nas definições, depois de uma alteração.")},
        {QStringLiteral("btConfirmar"),
         QStringLiteral("Nas definições depois de uma alteração, na tela de salvar e na lista de cálculos salvos.")},
        {QStringLiteral("btAnalise"),
         QStringLiteral("Nas calculadoras, na comparação Price × SAC, em Casa própria e em Quanto rende de "
                        "verdade?, depois de um cálculo bem-sucedido.")},
        {QStringLiteral("btCSV"), QStringLiteral("Na comparação Price × SAC; fica apagado até o primeiro cálculo.")},
        {QStringLiteral("btCSV_Imob"),
         QStringLiteral("No financiamento imobiliário; fica apagado até o primeiro cálculo.")},
        {QStringLiteral("btCSV_Rende"),
         QStringLiteral("Em Quanto rende de verdade?; fica apagado até o primeiro cálculo.")},
    };
    const auto it = quando.constFind(objeto);
    if (it == quando.constEnd())
        throw std::runtime_error("the manual does not say when the button " + objeto.toStdString() + " shows");
    return *it;
}

// ---------------------------------------------------------------------------

void capa(Texto& t, const Capturas& c, const std::vector<Capitulo>& capitulos)
{
    // The cover has no chapter heading, so no page break comes before it; the program's name and
    // version come from calc::fabricante.
    t.bruto(QStringLiteral("<p style=\"margin-top: 40px; font-size: 40px; color: #000080\"><b>%1</b></p>"
                           "<p style=\"font-size: 22px; color: #2F5597\">Manual de uso</p>"
                           "<p class=\"legenda\">Versão %2</p>")
                .arg(calc::fabricante::Programa, calc::fabricante::Versao));
    t.p(QStringLiteral("O Quantivo calcula financiamentos e investimentos a juros compostos: quanto você vai pagar "
                       "por mês, qual é a taxa de juros de uma oferta, quanto vai ter no fim de uma aplicação. Depois "
                       "de cada cálculo ele prepara uma análise de uma página, com gráfico e explicações, que você "
                       "pode guardar em PDF, abrir como planilha ou imprimir."));
    t.p(QStringLiteral("Este manual foi escrito para quem nunca fez uma conta de financiamento. Os exemplos usam "
                       "números redondos; as figuras são da própria janela do programa."));
    // Being written first, this picture is always Figura 1.
    t.figura(foto(c, "menu"), 110, QStringLiteral("A janela do Quantivo ao ser aberta"));

    t.bruto(QStringLiteral("<h2>Conteúdo</h2><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">"));
    // The contents list numbers the chapters from 1 in the order capitulos gives; the page numbers
    // are printed as capitulos carries them and are not worked out here.
    int n = 0;
    for (const Capitulo& cap : capitulos)
        t.bruto(QStringLiteral("<tr><td>%1. %2</td><td align=\"right\">%3</td></tr>")
                    .arg(++n)
                    .arg(e(cap.titulo))
                    .arg(cap.pagina));
    // The contents table closes here, before the first chapter heading forces the next page.
    t.bruto(QStringLiteral("</table>"));
}

void primeiros_passos(Texto& t, const Capturas& c)
{
    // The menu paragraphs below draw each entry's captured picture 28 high, next to its name and
    // tooltip, so this chapter always lists every entry of c.menu.
    t.capitulo(QStringLiteral("Primeiros passos"));
    t.p(QStringLiteral("À esquerda da janela fica o menu. Clique numa das opções para abri-la:"));
    // One paragraph per entry, so a page break never parts a picture from its text.
    for (const BotaoDescrito& m : c.menu)
        t.bruto(QStringLiteral("<p style=\"margin-left: 10px; margin-bottom: 4px\">%1&nbsp;&nbsp;<b>%2</b>: %3</p>")
                    .arg(t.icone(m.figura, 28), e(m.nome), e(m.dica)));
    // The back button's icon is taken from the bar's capture, so the picture in the text matches
    // the screen; botao throws if that button is missing.
    t.p(QStringLiteral("A opção escolhida fica destacada em amarelo. Embaixo aparece uma faixa de botões com "
                       "desenhos, que mudam conforme a tela; deixe o ponteiro do mouse parado sobre um botão para ver "
                       "o que ele faz. O botão %1 volta para a tela anterior e, dali, para o menu. O capítulo "
                       "<i>Referência rápida</i> mostra todos os botões.")
            .arg(t.icone(botao(c, "btBack").figura)));

    t.secao(QStringLiteral("Como digitar os números"));
    // The examples in bold are literal text describing how the fields read numbers; none of them
    // is computed here, so they must be kept in step with the input rules by hand.
    t.itens({QStringLiteral("Digite os valores como de costume: <b>45.000,00</b>, <b>45000</b> e <b>45.000</b> são "
                            "quarenta e cinco mil reais. O ponto separa os milhares quando vem seguido de grupos de "
                            "três algarismos; fora disso, um ponto sozinho é a vírgula decimal: <b>1000.50</b> é mil "
                            "reais e cinquenta centavos, e <b>1.5</b> é um real e cinquenta centavos. Quando há ponto e "
                            "vírgula, o último dos dois separa os centavos, e <b>1,234,567.89</b> também é entendido."),
             QStringLiteral("Ao sair do campo, ao teclar <b>Enter</b> e antes de calcular, o campo mostra o número "
                            "como foi lido (<b>45.000,00</b>): confira-o antes de olhar o resultado. Um número "
                            "incompleto, como <b>1.234.5</b>, fica como está, com um aviso logo abaixo do campo, e o "
                            "cálculo espera até você corrigi-lo."),
             QStringLiteral("Na taxa de juros, o ponto e a vírgula são a vírgula decimal: <b>1.89</b> e <b>1,89</b> são "
                            "a mesma taxa. Taxas não têm separador de milhar."),
             QStringLiteral("Você também pode colar um valor copiado de outro programa, mesmo com o símbolo da moeda "
                            "(<b>R$&nbsp;45.000,00</b>). Um texto que não possa ser lido como um único número não é "
                            "colado: o campo fica como estava e um aviso logo abaixo dele diz o motivo."),
             QStringLiteral("O número de parcelas (ou de meses) é um número inteiro de até três algarismos: até 999."),
             QStringLiteral("Ao entrar num campo, todo o seu conteúdo fica selecionado: o que você digitar substitui o "
                            "valor anterior.")});

    t.secao(QStringLiteral("Usando o teclado"));
    // The keyboard paragraph and its list are literal text; the Esc item below quotes the back
    // button's captured icon.
    t.p(QStringLiteral("Tudo o que se faz com o mouse pode ser feito pelo teclado. Um contorno azul mostra onde o "
                       "teclado está."));
    t.itens({QStringLiteral("<b>Tab</b> passa do menu para os campos da tela e deles para a faixa de botões; "
                            "<b>Shift+Tab</b> volta. Dentro do menu e da faixa de botões, as <b>setas</b> passam de "
                            "uma opção ou de um botão para o vizinho."),
             QStringLiteral("<b>Enter</b> ou a <b>barra de espaço</b> escolhem a opção do menu ou apertam o botão "
                            "em que o teclado está."),
             QStringLiteral("Nos campos da calculadora, o Tab desce de um campo para o seguinte. Depois da taxa de "
                            "juros ele para na unidade da taxa: as setas trocam entre mês e ano."),
             QStringLiteral("As caixas de marcação não entram no caminho do Tab: <b>Alt+1</b> a <b>Alt+5</b> marcam "
                            "ou desmarcam os cinco valores, de cima para baixo."),
             QStringLiteral("<b>Enter</b>, num campo da calculadora, calcula, como o botão calcular."),
             QStringLiteral("<b>Esc</b> volta para a tela anterior, como o botão %1.")
                 .arg(t.icone(botao(c, "btBack").figura)),
             QStringLiteral("As outras teclas de atalho estão no capítulo <i>Referência rápida</i>.")});

    t.secao(QStringLiteral("Os resultados são estimativas"));
    t.p(QStringLiteral("Os valores calculados seguem a matemática dos juros compostos. Num contrato de verdade podem "
                       "entrar tarifas bancárias, impostos, seguros e correção monetária, que as três calculadoras não "
                       "conhecem; por isso os valores reais podem ser diferentes. A comparação Price × SAC aceita as "
                       "tarifas, o IOF e o seguro de uma proposta e calcula o CET. Use o Quantivo para entender e "
                       "comparar propostas, e confira sempre o contrato."));
    // The 309-digit limit in the text is that of a double, whose largest finite value is about 1,8
    // × 10^308.
    t.p(QStringLiteral("Com taxas muito altas e prazos longos, um valor futuro pode passar do maior número que o "
                       "computador consegue guardar (um número de 309 algarismos). O cálculo é feito assim "
                       "mesmo, e esse valor aparece como <b>%1</b>.")
            .arg(calc::Ret_VLR(std::numeric_limits<double>::infinity())));

    t.secao(QStringLiteral("Informações"));
    t.p(QStringLiteral("A opção <b>Informações</b> do menu mostra um resumo das instruções, a versão do programa e o "
                       "endereço do fabricante."));
    // The information screen is figure 2, as it is the second picture the manual adds.
    t.figura(foto(c, "informacoes"), 120, QStringLiteral("A tela de informações"));
}

void conceitos(Texto& t, const Capturas& c)
{
    // Introduces the five values, the monthly or annual rate and the accepted combinations of
    // marks, all with the captions the calculators show.
    t.capitulo(QStringLiteral("Os cinco valores de um cálculo"));
    t.secao(QStringLiteral("Juros compostos"));
    // Worked values for the compound example: 1000 × 1,02 = 1020 after one month and 1000 × 1,02²
    // = 1040,40 after two, against the simple-interest 1040, passed as a literal.
    const double mes1 = 1000 * 1.02, mes2 = 1000 * std::pow(1.02, 2);
    t.p(QStringLiteral("Nos juros compostos os juros de cada mês são calculados sobre o valor do mês anterior, já "
                       "com os juros que ele ganhou: são juros sobre juros. %1 a 2% ao mês viram %2 depois de um "
                       "mês e %3 depois de dois meses, e não %4, porque no segundo mês os 2% incidem sobre %2. Quase "
                       "todos os financiamentos e aplicações do dia a dia funcionam assim.")
            .arg(calc::Ret_VLR(1000), calc::Ret_VLR(mes1), calc::Ret_VLR(mes2), calc::Ret_VLR(1040)));

    t.secao(QStringLiteral("Os valores"));
    t.p(QStringLiteral("Todo cálculo do Quantivo envolve os mesmos cinco valores. Os nomes mudam um pouco entre o "
                       "financiamento e o investimento; as siglas entre parênteses são as que aparecem no relatório."));
    const QStringList& f = c.valores_financiamento;
    const QStringList& i = c.valores_investimento;
    // Both calculators must show exactly five captions, because the table below indexes them 0 to
    // 4 alongside siglas; any other count throws.
    if (f.size() != 5 || i.size() != 5)
        throw std::runtime_error("the calculators do not show five values");
    // Order matters: index k pairs the k-th caption of each calculator with this abbreviation and
    // with the k-th explanation below, and the combination table reuses the same order.
    const QString siglas[5] = {QStringLiteral("PV"), QStringLiteral("n"), QStringLiteral("i"), QStringLiteral("PMT"),
                               QStringLiteral("FV")};
    const QString no_financiamento[5] = {
        QStringLiteral("Quanto você pega emprestado: o preço menos a entrada, se houver."),
        QStringLiteral("Quantos pagamentos mensais você fará."),
        QStringLiteral("Quanto a dívida cresce por mês (ou por ano)."),
        QStringLiteral("Quanto você paga por mês; todas as parcelas são iguais."),
        QStringLiteral("O saldo que fica para pagar no fim do contrato (o \"residual\"). Quando é calculado junto "
                       "com a parcela, mostra quanto a dívida valeria se fosse paga de uma vez só, no fim."),
    };
    const QString no_investimento[5] = {
        QStringLiteral("Quanto você aplica no começo. Pode ser zero."),
        QStringLiteral("Por quantos meses o dinheiro fica aplicado."),
        QStringLiteral("Quanto a aplicação rende por mês (ou por ano)."),
        QStringLiteral("Quanto você deposita todo mês. Pode ser zero."),
        QStringLiteral("Quanto você terá para resgatar no fim."),
    };
    // Header row of the values table; the three widths add up to 100%.
    QString tabela = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\" border=\"0.5\" style=\"border-color: #B0B8C0; "
        "border-style: solid; margin-bottom: 8px\"><tr><th width=\"8%\">Sigla</th><th width=\"46%\">No financiamento</th>"
        "<th width=\"46%\">No investimento</th></tr>");
    // One row per value: the abbreviation, then each calculator's escaped caption in bold above
    // the manual's own explanation.
    for (int k = 0; k < 5; ++k)
        tabela += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td valign=\"top\"><b>%2</b><br>%3</td>"
                                 "<td valign=\"top\"><b>%4</b><br>%5</td></tr>")
                      .arg(siglas[k], e(f[k]), no_financiamento[k], e(i[k]), no_investimento[k]);
    // The table string is closed only here, after all five rows, and appended in one piece.
    t.bruto(tabela + QStringLiteral("</table>"));

    t.secao(QStringLiteral("Taxa ao mês ou ao ano"));
    // The equivalent rates are computed by calc::Juros_Anual and calc::Juros_Mensal and formatted
    // by calc::Ret_PER, so the text follows those functions instead of fixed figures.
    t.p(QStringLiteral("Ao lado da taxa de juros você escolhe se ela é <b>ao mês</b> ou <b>ao ano</b>. As contas são "
                       "sempre feitas com a taxa mensal: uma taxa ao ano é convertida na taxa mensal que, acumulada "
                       "por doze meses com juros compostos, dá a mesma taxa anual. Por isso 1% ao mês equivale a %1 "
                       "ao ano, e não a 12%; e 12% ao ano equivalem a %2 ao mês, e não a 1%.")
            .arg(calc::Ret_PER(calc::Juros_Anual(1)), calc::Ret_PER(calc::Juros_Mensal(12))));
    t.p(QStringLiteral("Nas propostas de bancos e lojas, procure o <b>CET</b> (custo efetivo total), a taxa que já "
                       "inclui tarifas e seguros: é ela que mostra quanto o financiamento custa de verdade."));

    t.secao(QStringLiteral("Marque o que você sabe, deixe em branco o que quer descobrir"));
    t.p(QStringLiteral("Nas calculadoras de juros compostos, cada valor tem uma caixa de marcação à esquerda. "
                       "<b>Marque os valores que você conhece</b> e digite-os; <b>deixe desmarcados os que quer "
                       "descobrir</b>. O campo para digitar aparece quando o valor é marcado. Marque três ou quatro "
                       "valores: com menos não há como calcular, e com os cinco não sobra nada para descobrir."));
    t.p(QStringLiteral("A faixa colorida no pé da calculadora acompanha as marcações: pede que você marque os valores "
                       "conhecidos, avisa quando já pode calcular e fica vermelha se houver marcas demais."));
    // Three screenshots side by side, 52 wide each, taking the next three figure numbers.
    t.figuras_lado_a_lado({{foto(c, "financiamento_vazio"), QStringLiteral("Nada marcado")},
                           {foto(c, "financiamento_pronto"), QStringLiteral("Pronto para calcular")},
                           {foto(c, "financiamento_cinco"), QStringLiteral("Marcas demais")}},
                          52);

    t.p(QStringLiteral("Nem toda combinação tem resposta. A tabela mostra, para cada combinação de valores marcados, "
                       "o que o programa calcula e em qual calculadora:"));
    // Header of the combinations table; its rows come from Combinacoes() and not from literals.
    QString comb = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" border=\"0.5\" style=\"border-color: #B0B8C0; "
        "border-style: solid; margin-bottom: 8px\"><tr><th>Valores marcados</th><th>Valores calculados</th><th>Financiamento</th>"
        "<th>Investimento</th></tr>");
    // One row per entry of Combinacoes(): each abbreviation goes to the marked column or to the
    // computed one according to k.marcados, so the two columns together always list all five.
    for (const Combinacao& k : Combinacoes()) {
        QStringList marcados, calculados;
        for (int v = 0; v < 5; ++v)
            (k.marcados[v] ? marcados : calculados) << siglas[v];
        const QString sim = QStringLiteral("sim"), nao = QStringLiteral("<font color=\"#B00000\">não</font>");
        // investimento_condicional is tested first and overrides investimento, giving the
        // conditional yes; otherwise investimento chooses between yes and a red no.
        comb += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(marcados.join(QStringLiteral(", ")),
                         calculados.join(QStringLiteral(", ")),
                         k.financiamento ? sim : nao,
                         k.investimento_condicional ? QStringLiteral("sim, se FV for maior que PV")
                                                    : (k.investimento ? sim : nao));
    }
    t.bruto(comb + QStringLiteral("</table>"));
    // The note is wrapped in the pequeno class, so it prints smaller than the paragraphs around
    // it.
    t.p(QStringLiteral("<span class=\"pequeno\">Quando uma combinação não é aceita, o programa explica o motivo numa "
                       "mensagem (veja o capítulo <i>Mensagens e o que fazer</i>).</span>"));
}

void financiamento(Texto& t, const Capturas& c)
{
    const QString titulo = QStringLiteral("Financiamento com parcelas fixas");
    t.capitulo(titulo);
    // The first menu entry is taken as the fixed-instalment calculator; its caption is quoted as
    // shown.
    t.p(QStringLiteral("A opção <b>%1</b> do menu calcula o financiamento mais comum no comércio, nos empréstimos "
                       "pessoais e no financiamento de veículos: todas as parcelas têm o mesmo valor (é a chamada "
                       "tabela Price). Com ela você responde perguntas como:")
            .arg(e(c.menu.at(0).nome)));
    t.itens({QStringLiteral("Quanto vou pagar por mês se financiar este valor?"),
             QStringLiteral("Qual é a taxa de juros desta oferta de parcelas?"),
             QStringLiteral("Em quantas parcelas consigo pagar, com a parcela que cabe no meu orçamento?"),
             QStringLiteral("Quanto posso financiar pagando no máximo tanto por mês?")});

    t.secao(QStringLiteral("Exemplo: quanto vou pagar por mês?"));
    t.p(QStringLiteral("Você quer pegar %1 emprestados para pagar em 24 parcelas mensais, e o banco cobra 2% de juros "
                       "ao mês. Você conhece o valor a financiar, o número de parcelas e a taxa; quer descobrir a "
                       "parcela.")
            .arg(calc::Ret_VLR(10000)));
    // The numbered steps name the first three captions, which the values table pairs with PV, n
    // and i; the typed literals 10000, 24 and 2 must match the scenario the captures were taken
    // with.
    t.itens({QStringLiteral("Clique em <b>%1</b> no menu.").arg(e(c.menu.at(0).nome)),
             QStringLiteral("Marque <b>%1</b>, <b>%2</b> e <b>%3</b>.")
                 .arg(e(c.valores_financiamento[0]), e(c.valores_financiamento[1]), e(c.valores_financiamento[2])),
             QStringLiteral("Digite 10000, 24 e 2, e deixe a taxa em <b>mês</b>."),
             QStringLiteral("Clique no botão calcular %1, na faixa de botões ou na faixa da calculadora.")
                 .arg(t.icone(botao(c, "btAnalisar").figura))},
            true);
    // Screenshot of the filled fields, taken before calculating, 70 wide.
    t.figura(foto(c, "financiamento_digitado"), 70, QStringLiteral("Os valores conhecidos marcados e digitados"));

    // The instalment is read back from the window's text, so the sums below use the rounded figure
    // on screen and not the exact one.
    const double parcela = numero(lido(c, "fin.parcela"));
    // 24 is the example's number of instalments, the same literal the steps ask the reader to
    // type.
    const double total = parcela * 24;
    // Both the instalment and the future value are quoted as the window printed them, escaped.
    t.p(QStringLiteral("O resultado aparece no lugar dos valores desmarcados: a parcela é de <b>%1</b> e o valor "
                       "futuro é de <b>%2</b>.")
            .arg(e(lido(c, "fin.parcela")), e(lido(c, "fin.futuro"))));
    t.figura(foto(c, "financiamento"), 150, QStringLiteral("O financiamento calculado"));
    // The borrowed 10000 splits the total into principal and interest, and both sums go through
    // reais_inteiros so no false cents appear.
    t.p(QStringLiteral("Como ler esse resultado: você pagará 24 parcelas de %1, ao todo cerca de %2. Desse total, %3 "
                       "devolvem o que você pegou emprestado e cerca de %4 são os juros.")
            .arg(e(lido(c, "fin.parcela")), reais_inteiros(total), calc::Ret_VLR(10000),
                 reais_inteiros(total - 10000)));
    // The future value is quoted as shown on screen; 10000 is the example's principal, formatted
    // with calc::Ret_VLR.
    t.p(QStringLiteral("O valor futuro, %1, é quanto a dívida valeria se nada fosse pago até o fim: %2 crescendo 2% "
                       "ao mês por 24 meses. Ele serve de comparação: pagando todo mês você devolve o dinheiro aos "
                       "poucos e paga menos juros do que num pagamento único no final.")
            .arg(e(lido(c, "fin.futuro")), calc::Ret_VLR(10000)));
    // The analysis button's captured icon makes the reader find the same picture on screen.
    t.p(QStringLiteral("Depois do cálculo aparece à direita o botão %1, que abre a análise detalhada (capítulo "
                       "<i>O relatório de análise</i>).")
            .arg(t.icone(botao(c, "btAnalise").figura)));

    t.secao(QStringLiteral("Exemplo: qual é a taxa de juros desta oferta?"));
    // The offer's plain sum is computed here, 12 × 299 = 3588; the rate itself is the window's
    // fin2.juros.
    t.p(QStringLiteral("Uma loja vende um produto de %1 em 12 parcelas de %2. Doze parcelas somam %3: há juros nessa "
                       "conta. Para saber quanto, marque <b>%4</b>, <b>%5</b> e <b>%6</b>, digite 3000, 12 e 299, "
                       "deixe a taxa desmarcada e calcule.")
            .arg(calc::Ret_VLR(3000), calc::Ret_VLR(299), calc::Ret_VLR(12 * 299.0), e(c.valores_financiamento[0]),
                 e(c.valores_financiamento[1]), e(c.valores_financiamento[3])));
    t.figura(foto(c, "financiamento_taxa"), 70, QStringLiteral("A taxa de juros de uma oferta"));
    t.p(QStringLiteral("A taxa é de <b>%1 ao mês</b>. Compare-a com a de outras ofertas, ou com o rendimento do seu "
                       "dinheiro aplicado: às vezes vale mais a pena juntar e comprar à vista. O relatório mostra "
                       "também a taxa anual equivalente.")
            .arg(e(lido(c, "fin2.juros"))));

    t.secao(QStringLiteral("Financiamento com saldo no final"));
    // The balloon example reads fin3.parcela, captured with the fifth value, index 4, also marked
    // and 3000 typed in it.
    t.p(QStringLiteral("Alguns financiamentos, principalmente de veículos, deixam uma parte da dívida para ser paga "
                       "no fim junto com a última parcela (o \"residual\" ou parcela balão). Nesse caso marque quatro "
                       "valores. Por exemplo: %1 em 24 parcelas a 2% ao mês, deixando %2 para o fim: marque também "
                       "<b>%3</b>, digite 3000 e deixe só a parcela desmarcada. A parcela mensal cai para <b>%4</b>.")
            .arg(calc::Ret_VLR(10000), calc::Ret_VLR(3000), e(c.valores_financiamento[4]),
                 e(lido(c, "fin3.parcela"))));
    t.p(QStringLiteral("Com quatro valores marcados o programa calcula o único que ficou desmarcado: pode ser o valor "
                       "financiado, o número de parcelas, a taxa, a parcela ou o saldo final."));

    t.secao(QStringLiteral("Bom saber"));
    // Literal reminders; the clear button's icon again comes from the bar's capture.
    t.itens({QStringLiteral("Mudou um valor, uma marca ou a unidade da taxa? Os resultados somem até você calcular de "
                            "novo, para que nunca fiquem na tela resultados de outros números."),
             QStringLiteral("Quando o número de parcelas é calculado, ele é arredondado para cima: se a conta der "
                            "23,7 parcelas, são precisas 24. O relatório mostra o número exato."),
             QStringLiteral("O botão %1 zera os valores digitados na calculadora; as marcações continuam.")
                 .arg(t.icone(botao(c, "btLimpar").figura)),
             QStringLiteral("Cada calculadora guarda os seus valores enquanto o programa está aberto: você pode ir a "
                            "outra tela e voltar.")});
}

void sac(Texto& t, const Capturas& c)
{
    t.capitulo(QStringLiteral("Financiamento pela tabela SAC"));
    t.p(QStringLiteral("No <b>Sistema de Amortização Constante</b> (SAC), comum no financiamento de imóveis, a dívida "
                       "diminui sempre o mesmo valor a cada mês. A parte de cada parcela que paga a dívida (a "
                       "<b>amortização</b>) é sempre a mesma: o valor financiado dividido pelo número de parcelas. Os "
                       "juros de cada mês são cobrados sobre o saldo que ainda se deve; como o saldo cai, os juros "
                       "caem, e as parcelas diminuem mês a mês."));
    // uma_linha removes the break the second menu caption may carry, so it fits inside the
    // sentence.
    t.p(QStringLiteral("A calculadora <b>%1</b> não tem marcações: você informa sempre o valor a financiar, o número "
                       "de parcelas e a taxa, e ela calcula a tabela inteira, mostrando a primeira e a última "
                       "parcela.")
            .arg(e(uma_linha(c.menu.at(1).nome))));

    t.secao(QStringLiteral("Exemplo"));
    // The same 10000, 24 and 2 as the previous chapter, so the two systems can be compared on one
    // example.
    t.p(QStringLiteral("Os mesmos %1 em 24 parcelas a 2% ao mês do capítulo anterior, agora pela tabela SAC: abra a "
                       "calculadora, digite 10000, 24 e 2, deixe a taxa em <b>mês</b> e calcule.")
            .arg(calc::Ret_VLR(10000)));
    t.figura(foto(c, "sac"), 150, QStringLiteral("Um financiamento pela tabela SAC"));
    // All amounts come from the SAC screen's labels; the last-instalment caption loses its final
    // character, is trimmed and is lowercased, so it reads inside the sentence.
    t.p(QStringLiteral("A amortização é de %1 por mês. Na primeira parcela os juros são 2% de %2, ou seja %3, e a "
                       "parcela é de <b>%4</b>; depois dela a dívida cai para %5. A %6 é de <b>%7</b>.")
            .arg(e(lido(c, "sac.amortizacao")), calc::Ret_VLR(10000), e(lido(c, "sac.juros_primeira")),
                 e(lido(c, "sac.primeira")), e(lido(c, "sac.saldo_primeira")),
                 e(lido(c, "sac.ultima.rotulo").chopped(1).trimmed().toLower()), e(lido(c, "sac.ultima"))));
    // The Price interest is recomputed from the same fin.parcela as in the previous chapter, so
    // both chapters quote one rounded figure: for 528,71 it is 2689,04, shown as 2689.
    const double juros_price = numero(lido(c, "fin.parcela")) * 24 - 10000;
    // The SAC total interest is quoted as the screen shows it, with its cents, while the Price one
    // is rounded to whole units.
    t.caixa(QStringLiteral("<b>SAC ou parcelas fixas?</b> No exemplo, a soma dos juros na tabela SAC é de %1, contra "
                           "cerca de %2 nas parcelas fixas. Na SAC as primeiras parcelas são maiores, mas a dívida cai mais "
                           "depressa e o total de juros é menor.")
                .arg(e(lido(c, "sac.juros_total")), reais_inteiros(juros_price)));
    t.p(QStringLiteral("O relatório de análise de um cálculo SAC traz a tabela completa, parcela por parcela."));
}

void investimento(Texto& t, const Capturas& c)
{
    t.capitulo(QStringLiteral("Investimento"));
    // The third menu entry is taken as the investment calculator, its caption on one line.
    t.p(QStringLiteral("A opção <b>%1</b> planeja uma aplicação com rendimento mensal: uma poupança, um CDB, um "
                       "fundo. Ela responde perguntas como:")
            .arg(e(uma_linha(c.menu.at(2).nome))));
    t.itens({QStringLiteral("Quanto terei no fim, aplicando tanto hoje e tanto por mês?"),
             QStringLiteral("Quanto preciso depositar por mês para chegar a um valor?"),
             QStringLiteral("Em quantos meses chego lá?"),
             QStringLiteral("Qual foi o rendimento da minha aplicação?")});
    // Quotes all five investment captions in the order the values table uses.
    t.p(QStringLiteral("Os cinco valores são os do financiamento, lidos do lado de quem aplica: <b>%1</b> é o "
                       "depósito do começo, <b>%2</b> o tempo até o resgate, <b>%3</b> o rendimento, <b>%4</b> o "
                       "depósito mensal e <b>%5</b> quanto haverá para resgatar.")
            .arg(e(c.valores_investimento[0]), e(c.valores_investimento[1]), e(c.valores_investimento[2]),
                 e(c.valores_investimento[3]), e(c.valores_investimento[4])));

    t.secao(QStringLiteral("Exemplo: quanto terei no fim?"));
    t.p(QStringLiteral("Você aplica %1 hoje e mais %2 todo mês, durante 24 meses, numa aplicação que rende 0,8% ao "
                       "mês. Marque <b>%3</b>, <b>%4</b>, <b>%5</b> e <b>%6</b>, digite 1000, 24, 0,8 e 300, e "
                       "calcule.")
            .arg(calc::Ret_VLR(1000), calc::Ret_VLR(300), e(c.valores_investimento[0]), e(c.valores_investimento[1]),
                 e(c.valores_investimento[2]), e(c.valores_investimento[3])));
    t.figura(foto(c, "investimento"), 150, QStringLiteral("Um investimento calculado"));
    // The yield is the difference of two screen values, each parsed by numero; a result of 10000
    // after depositing 8200 would give 1800, formatted with calc::Ret_VLR.
    const double futuro = numero(lido(c, "inv.futuro"));
    const double depositado = numero(lido(c, "inv.depositado"));
    t.p(QStringLiteral("No fim dos 24 meses você terá <b>%1</b>. Você terá depositado %2; a diferença, %3, é o "
                       "rendimento.")
            .arg(e(lido(c, "inv.futuro")), e(lido(c, "inv.depositado")), calc::Ret_VLR(futuro - depositado)));

    t.secao(QStringLiteral("Exemplo: quanto depositar por mês?"));
    // The monthly deposit is inv2.parcela, captured after the fourth value was unmarked and the
    // fifth marked with 15000.
    t.p(QStringLiteral("Para ter %1 no fim dos mesmos 24 meses, começando com os mesmos %2: desmarque <b>%3</b>, "
                       "marque <b>%4</b>, digite 15000 e calcule. O depósito mensal necessário é de <b>%5</b>.")
            .arg(calc::Ret_VLR(15000), calc::Ret_VLR(1000), e(c.valores_investimento[3]), e(c.valores_investimento[4]),
                 e(lido(c, "inv2.parcela"))));
    t.figura(foto(c, "investimento_parcela"), 70, QStringLiteral("O depósito mensal para chegar a um valor"));

    t.secao(QStringLiteral("Bom saber"));
    // The captions for the fifth and third values fill %1 and %2, naming what must be given to
    // compute the yield and the term.
    t.itens({QStringLiteral("O investimento pode começar do zero: um depósito inicial de 0 é aceito."),
             QStringLiteral("Para calcular o rendimento, informe o valor de resgate (%1); para calcular o prazo, "
                            "informe o rendimento (%2). Se faltar um deles o programa avisa e marca o valor que "
                            "falta.")
                 .arg(e(c.valores_investimento[4]), e(c.valores_investimento[2])),
             QStringLiteral("Quando o prazo é calculado, ele é arredondado para baixo, para um número inteiro de "
                            "meses."),
             QStringLiteral("Impostos e taxas de administração reduzem o rendimento real: informe, se puder, o "
                            "rendimento líquido da aplicação.")});
}

// The row of the comparison's summary whose caption is `rotulo`, for one
// system ("price" or "sac"), as the screen showed it: without costs
// ("cmp.resumo") or with them ("cmp.custos").
QString resumo(const Capturas& c, const QString& rotulo, const char* sistema,
               const QString& prefixo = QStringLiteral("cmp.resumo"))
{
    // Walks the rows prefixo.0, prefixo.1 and on until one has no caption, which throws; the first
    // row whose caption equals rotulo gives the text of the column named by sistema. With the
    // default prefix and a match at row 2, Price reads "cmp.resumo.2.price".
    for (int r = 0;; ++r) {
        const QString linha = QStringLiteral("%1.%2").arg(prefixo).arg(r);
        const QString lido_aqui = c.textos.value(linha + QStringLiteral(".rotulo"));
        if (lido_aqui.isEmpty())
            throw std::runtime_error("the comparison's summary has no row " + rotulo.toStdString());
        // The comparison is exact, accents and case included, so a caption changed on screen must
        // be changed in the callers too.
        if (lido_aqui == rotulo)
            return c.textos.value(linha + QLatin1Char('.') + QString::fromLatin1(sistema));
    }
}

// The section on the contract's dates: the due dates, the interest before
// the first one (row 0), the IOF by calendar days and the CET's formula, with
// the example of the costs signed on 10/01/2025 and first due on 25/03/2025,
// read off the window.
void datas_do_contrato(Texto& t, const Capturas& c)
{
    // Reads the summary rows captured under cmp.datas, escaped for the HTML.
    const auto dado = [&](const QString& rotulo, const char* sistema) {
        return e(resumo(c, rotulo, sistema, QStringLiteral("cmp.datas")));
    };
    // The two date captions are the labels of the contract and first due-date fields, quoted so
    // the text names them as the screen does.
    const QString contrato = e(lido(c, "cmp.datas.lbDataContrato_Cmp"));
    const QString primeiro = e(lido(c, "cmp.datas.lbPrimeiroVenc_Cmp"));
    t.secao(QStringLiteral("Datas do contrato, juros até o 1º vencimento e CET"));
    t.p(QStringLiteral("Um contrato de banco tem datas: a da assinatura, a do 1º vencimento e a de cada parcela. "
                       "Informe-as em <b>%1</b> (vem com a data de hoje) e <b>%2</b> (vem com um mês depois da "
                       "contratação e acompanha a data da contratação enquanto você não o mudar), no formato "
                       "dd/mm/aaaa. Cada parcela vence no mesmo dia do mês do 1º vencimento; num mês que não tem esse "
                       "dia, no último dia do mês (31/01, 28/02 ou 29/02, 31/03). O 1º vencimento precisa ficar "
                       "depois da contratação e no máximo 12 meses depois dela.")
            .arg(contrato, primeiro));
    // The P' formula and the 365-day cap are literal text describing the calculation; row 0's
    // caption is the only value read here.
    t.p(QStringLiteral("Quando o 1º vencimento não cai exatamente um mês depois da contratação (a carência de um "
                       "carro, de um imóvel na planta), os dias a mais, ou a menos, rendem juros antes de a tabela "
                       "começar: chamando de <i>e</i> os dias entre \"contratação + 1 mês\" e o 1º vencimento "
                       "(negativo se o vencimento vem antes), o saldo um mês antes do 1º vencimento é "
                       "<b>P' = P × (1 + i)<sup>e/30</sup></b>, arredondado ao centavo, sendo P o valor financiado. As "
                       "duas tabelas são feitas sobre P', e uma linha 0, <b>%1</b>, mostra P' − P; o resumo soma esses "
                       "juros ao total de juros. Com o IOF, a parte diária conta os dias corridos da contratação até "
                       "cada vencimento, no máximo 365.")
            .arg(e(lido(c, "cmp.datas.zero"))));
    t.p(QStringLiteral("O CET segue a fórmula do Banco Central: é a taxa anual que faz a soma de cada pagamento "
                       "(parcela, seguro e amortização extra) dividido por (1 + CET)<sup>dias/365</sup>, contados os "
                       "dias da contratação até o seu vencimento, igual ao que você recebe na assinatura (o valor a "
                       "financiar menos as tarifas pagas nela). O CET ao mês mostrado é (1 + CET)<sup>1/12</sup> − 1. "
                       "Sem tarifas, IOF e seguro, o CET é a própria taxa do contrato."));
    // The first arg call fills %1 to %11, replacing every occurrence of each number (%3, %4 and
    // %10 appear twice), which leaves %12 and %13 as the lowest placeholders for the second call.
    // The 43 days and the factor 1,02 are fixed text that must match the scenario the captures
    // were taken with.
    t.p(QStringLiteral("No exemplo dos custos, assinado em %1, mude o 1º vencimento de %2 para <b>%3</b>: são 43 dias "
                       "além de um mês. Na Price, P = %4 e P' = %4 × 1,02<sup>43/30</sup> = <b>%5</b>; a linha 0 "
                       "mostra <b>%6</b> de juros (%7 na SAC). As parcelas vencem em %3, %8 e assim por diante, até "
                       "%9. O CET ao ano da Price é de <b>%10</b>, e (1 + %10)<sup>1/12</sup> − 1 = <b>%11</b> ao "
                       "mês; o da SAC, %12 ao ano e %13 ao mês.")
            .arg(dado(QStringLiteral("Data da contratação"), "price"), QStringLiteral("10/02/2025"),
                 dado(QStringLiteral("1º vencimento"), "price"), dado(QStringLiteral("Valor financiado (com custos)"), "price"),
                 e(lido(c, "cmp.datas.saldo.price")), e(lido(c, "cmp.datas.juros.price")),
                 e(lido(c, "cmp.datas.juros.sac")), e(lido(c, "cmp.datas.venc.2")),
                 dado(QStringLiteral("Último vencimento"), "price"), dado(QStringLiteral("CET ao ano"), "price"),
                 dado(QStringLiteral("CET ao mês"), "price"))
            .arg(dado(QStringLiteral("CET ao ano"), "sac"), dado(QStringLiteral("CET ao mês"), "sac")));
    // The screenshot of the dates scenario, 160 wide like the other comparison figures.
    t.figura(foto(c, "comparar_datas"), 160, QStringLiteral("O 1º vencimento 43 dias além de um mês: a linha 0"));
    t.p(QStringLiteral("As amortizações extraordinárias são pagas no vencimento do mês informado, e a lista mostra essa "
                       "data ao lado do mês. O CSV e o relatório trazem a coluna <b>Vencimento</b> e a linha 0."));
}

// The section on the contract's costs: what the box takes, what the CET is,
// the example with fees, the IOF and an insurance, read off the window.
void custos_do_contrato(Texto& t, const Capturas& c)
{
    // Reads the summary rows captured with the costs under cmp.custos, escaped for the HTML.
    const auto custo = [&](const QString& rotulo, const char* sistema) {
        return e(resumo(c, rotulo, sistema, QStringLiteral("cmp.custos")));
    };
    // The section's title is the caption of the costs box on screen, so the heading and the screen
    // agree.
    const QString caixa = e(lido(c, "cmp.custos.lbCustos_Cmp"));
    t.secao(caixa);
    // Quotes the captions of the fee, the financed-fee and IOF checkboxes and the insurance, the
    // last one lowercased to read inside the sentence.
    t.p(QStringLiteral("Os juros não são tudo o que um empréstimo custa. O quadro <b>%1</b>, acima do gráfico, recebe "
                       "o resto: as <b>%2</b>, incluídas no financiamento (caixa <b>%3</b> marcada) ou pagas na "
                       "assinatura (desmarcada); o IOF (caixa <b>%4</b>), com as suas duas alíquotas, a diária e a "
                       "adicional, que vêm com as de hoje e que você pode mudar; e o <b>%5</b>, somado a cada "
                       "parcela. O IOF é cobrado sobre o valor financiado e também é financiado, como fazem os "
                       "bancos: cada sistema tem o seu, porque a SAC devolve o dinheiro mais cedo.")
            .arg(caixa, e(lido(c, "cmp.custos.lbTarifa_Cmp")), e(lido(c, "cmp.custos.ckTarifaFinanciada_Cmp")),
                 e(lido(c, "cmp.custos.ckIOF_Cmp")), e(lido(c, "cmp.custos.lbSeguro_Cmp")).toLower()));
    t.p(QStringLiteral("Com eles o programa calcula o <b>CET</b>, o custo efetivo total de cada sistema: a taxa que "
                       "iguala o que você recebe (o valor a financiar menos as tarifas pagas na assinatura) a tudo o "
                       "que você paga mês a mês, parcelas, amortizações extras e seguro. É o número que os bancos "
                       "precisam informar e o melhor para comparar ofertas. Sem tarifas, sem IOF e sem seguro, o CET "
                       "é a própria taxa de juros."));
    // Twelve values from the costs summary, each located by its row caption; the 1000 of fees and
    // the 15 of insurance are literals of the captured scenario.
    t.p(QStringLiteral("No exemplo, com %1 de tarifas incluídas no financiamento, o IOF e %2 de seguro por mês, o "
                       "valor financiado passa a <b>%3</b> na Price e <b>%4</b> na SAC, dos quais %5 e %6 de IOF; o "
                       "total pago, com o seguro, é de %7 e %8. O CET é de <b>%9</b> ao mês (%10 ao ano) na Price e de "
                       "<b>%11</b> ao mês (%12 ao ano) na SAC, e a frase embaixo do resumo diz qual custa menos:")
            .arg(calc::Ret_VLR(1000), calc::Ret_VLR(15), custo(QStringLiteral("Valor financiado (com custos)"), "price"),
                 custo(QStringLiteral("Valor financiado (com custos)"), "sac"), custo(QStringLiteral("IOF"), "price"),
                 custo(QStringLiteral("IOF"), "sac"), custo(QStringLiteral("Total pago"), "price"),
                 custo(QStringLiteral("Total pago"), "sac"), custo(QStringLiteral("CET ao mês"), "price"),
                 custo(QStringLiteral("CET ao ano"), "price"), custo(QStringLiteral("CET ao mês"), "sac"),
                 custo(QStringLiteral("CET ao ano"), "sac")));
    // Only the part from "O CET" onward goes into the box, since the earlier part of the sentence
    // is quoted in comparar; when the phrase is absent, indexOf gives −1 and the whole sentence is
    // kept.
    const QString frase = lido(c, "cmp.custos.frase");
    const qsizetype cet = frase.indexOf(QStringLiteral("O CET"));
    t.caixa(e(cet >= 0 ? frase.mid(cet) : frase));
    t.p(QStringLiteral("O sistema que paga menos juros nem sempre tem o menor CET. Na SAC o saldo devedor cai mais "
                       "depressa, e por isso ela paga menos juros; mas as tarifas e o IOF, cobrados sobre o valor "
                       "financiado, pesam sobre menos dinheiro emprestado por menos tempo, e o CET dela sobe mais. "
                       "Quando isso acontece, a frase explica. O resumo chama de <b>Valor financiado (com custos)</b> o "
                       "valor a financiar somado às tarifas incluídas e ao IOF, para não confundi-lo com o valor "
                       "digitado."));
    // The screenshot of the comparison with the costs, taking the next figure number.
    t.figura(foto(c, "comparar_custos"), 160, QStringLiteral("A comparação com os custos do contrato"));
    t.p(QStringLiteral("As tabelas passam a ser as do valor financiado de cada sistema. O relatório lista os custos "
                       "informados depois das tabelas, e a tabela da tela e o CSV ganham uma coluna <b>Seguro</b> "
                       "para cada sistema quando há seguro."));
}

void comparar(Texto& t, const Capturas& c)
{
    // The chapter's title is the menu caption of the imComparar entry, on one line; entrada throws
    // if that entry is missing.
    const QString nome = uma_linha(entrada(c, "imComparar").nome);
    t.capitulo(nome);
    t.p(QStringLiteral("A opção <b>%1</b> do menu põe lado a lado os dois sistemas dos capítulos anteriores, as "
                       "parcelas fixas (tabela Price) e a tabela SAC, para o mesmo valor, o mesmo número de parcelas "
                       "e a mesma taxa. Ela responde perguntas como:")
            .arg(e(nome)));
    t.itens({QStringLiteral("Como fica, mês a mês, cada parcela do meu financiamento com parcelas fixas?"),
             QStringLiteral("Pago menos juros pela tabela Price ou pela SAC? Quanto menos?"),
             QStringLiteral("Quanto a primeira parcela da SAC é maior que a da Price?")});

    t.secao(QStringLiteral("Como preencher"));
    // The calculate button's captured icon is reused from the bottom bar.
    t.p(QStringLiteral("Não há marcações: informe sempre o valor a financiar, o número de parcelas (até 999) e a taxa "
                       "de juros, ao mês ou ao ano, e clique no botão calcular %1 ou tecle <b>Enter</b>. Se os campos "
                       "estiverem vazios quando você abre a tela, o programa os preenche com os valores da última "
                       "calculadora de financiamento usada (parcelas fixas ou SAC).")
            .arg(t.icone(botao(c, "btAnalisar").figura)));

    t.secao(QStringLiteral("Exemplo"));
    // The IOF checkbox caption is read from the costs capture, so the example tells the reader to
    // unmark it by its on-screen name.
    t.p(QStringLiteral("Os mesmos %1 em 24 parcelas a 2% ao mês dos capítulos anteriores: digite 10000, 24 e 2, deixe "
                       "a taxa em <b>mês</b>, desmarque <b>%2</b> (os custos ficam para adiante) e calcule.")
            .arg(calc::Ret_VLR(10000), e(lido(c, "cmp.custos.ckIOF_Cmp"))));
    t.figura(foto(c, "comparar"), 160, QStringLiteral("A tabela Price e a tabela SAC lado a lado"));

    t.secao_nova_pagina(QStringLiteral("Como ler o resultado"));
    // Captions of the summary rows as the screen spells them; resumo matches them exactly.
    const QString primeira = QStringLiteral("Primeira parcela"), ultima = QStringLiteral("Última parcela"),
                  pago = QStringLiteral("Total pago"), juros = QStringLiteral("Total de juros");
    // Eight summary values, four per system, each found by its row caption and column.
    t.p(QStringLiteral("No alto, o resumo tem uma coluna para cada sistema. Pela tabela Price as parcelas são de "
                       "<b>%1</b>, menos a última, de %2, que acerta os centavos; ao todo você paga %3, dos quais "
                       "<b>%4</b> de juros. Pela SAC a primeira parcela é de <b>%5</b> e a última de %6; o total pago "
                       "é de %7, dos quais <b>%8</b> de juros. Embaixo do resumo, uma frase tira a conclusão:")
            .arg(e(resumo(c, primeira, "price")), e(resumo(c, ultima, "price")), e(resumo(c, pago, "price")),
                 e(resumo(c, juros, "price")), e(resumo(c, primeira, "sac")), e(resumo(c, ultima, "sac")),
                 e(resumo(c, pago, "sac")), e(resumo(c, juros, "sac"))));
    // The sentence on the CET comes with the costs, further on.
    const QString frase = lido(c, "cmp.frase");
    // Keeps the text before the CET sentence. The test is greater than zero, so a phrase that
    // begins with it (index 0), or lacks it (−1), is kept whole.
    const qsizetype cet = frase.indexOf(QStringLiteral(" Os dois sistemas têm o mesmo CET"));
    t.caixa(e(cet > 0 ? frase.left(cet) : frase));
    t.p(QStringLiteral("É a escolha de sempre entre os dois sistemas: a SAC cobra menos juros, mas começa com parcelas "
                       "maiores; a Price tem parcelas menores no começo e iguais até o fim."));
    t.p(QStringLiteral("À direita, o gráfico mostra a parcela de cada mês nos dois sistemas: a linha da Price é reta, "
                       "a da SAC desce. Marque <b>Saldo devedor</b>, acima do gráfico, para ver quanto ainda se deve "
                       "em cada mês: na SAC a dívida cai mais depressa, e por isso os juros somam menos."));
    // A narrower figure, 90 wide, for the balance chart alone.
    t.figura(foto(c, "comparar_saldo"), 90, QStringLiteral("O saldo devedor dos dois sistemas, mês a mês"));
    // Columns of the first month's row as the sentence uses them: 3 the interest, 4 and 5 the
    // Price amortisation and balance, 8 and 9 the SAC ones; cmp.linhas is the number of rows in
    // the table.
    t.p(QStringLiteral("Embaixo fica a tabela completa, uma linha por mês (%1 no exemplo): o número da parcela e o seu "
                       "<b>Vencimento</b> e, para cada sistema, a parcela, os juros, a amortização e o saldo devedor. Role-a "
                       "para ver os outros meses. No 1º mês os juros são de %2 nos dois sistemas (2% de %3); a Price "
                       "amortiza %4 e a SAC, %5, e o saldo cai para %6 e %7.")
            .arg(e(lido(c, "cmp.linhas")), e(lido(c, "cmp.mes1.3")), calc::Ret_VLR(10000), e(lido(c, "cmp.mes1.4")),
                 e(lido(c, "cmp.mes1.8")), e(lido(c, "cmp.mes1.5")), e(lido(c, "cmp.mes1.9"))));
    t.p(QStringLiteral("A nota no pé da tela diz como os valores foram arredondados: os juros de cada mês são "
                       "arredondados para baixo, em centavos inteiros, e a última parcela da Price é o que resta do "
                       "saldo mais os seus juros, de modo que a dívida termina exatamente em zero. É por isso que a "
                       "última parcela da Price difere das outras em alguns centavos."));

    t.secao(QStringLiteral("Exportar as tabelas em CSV"));
    // The CSV button's icon and caption come from the bar's capture; botao throws if it is absent.
    const BotaoDescrito& csv = botao(c, "btCSV");
    t.p(QStringLiteral("O botão %1 (<b>%2</b>) grava as duas tabelas num arquivo CSV, que qualquer programa de "
                       "planilhas abre; ele fica apagado até o primeiro cálculo. O programa propõe o nome "
                       "<b>Comparacao_Price_SAC.csv</b> na sua pasta de documentos; mude o nome ou a pasta se quiser. "
                       "Ao terminar, uma mensagem mostra onde o arquivo foi gravado.")
            .arg(t.icone(csv.figura), e(csv.nome)));
    t.p(QStringLiteral("O arquivo tem uma linha de títulos e uma linha por mês. Os campos são separados por ponto e "
                       "vírgula, e os valores têm vírgula decimal, sem o símbolo da moeda e sem separador de milhar, "
                       "como uma planilha brasileira espera. As primeiras linhas do exemplo:"));
    // The three CSV lines captured under cmp.csv.0 to cmp.csv.2, in a small monospaced span so the
    // separators line up.
    t.caixa(QStringLiteral("<span style=\"font-family: 'DejaVu Sans Mono', monospace; font-size: 11px\">%1<br>%2<br>"
                           "%3</span>")
                .arg(e(lido(c, "cmp.csv.0")), e(lido(c, "cmp.csv.1")), e(lido(c, "cmp.csv.2"))));

    t.secao(QStringLiteral("O relatório da comparação"));
    // The page count of the comparison report is read from the capture, not fixed in the text.
    t.p(QStringLiteral("Depois do cálculo aparece à direita o botão %1. Ele abre o relatório da comparação: os valores "
                       "digitados, o resumo e a frase, o gráfico das parcelas e as duas tabelas lado a lado, com os "
                       "títulos das colunas repetidos em cada página (no exemplo, %2 páginas). Na tela do relatório "
                       "você amplia, exporta em PDF ou em planilha e imprime como nos outros relatórios (capítulo "
                       "<i>O relatório de análise</i>).")
            .arg(t.icone(botao(c, "btAnalise").figura), e(lido(c, "cmp.relatorio.paginas"))));
    // The first page of the comparison report, 125 wide.
    t.figura(foto(c, "relatorio_comparacao"), 125, QStringLiteral("A primeira página do relatório da comparação"));

    t.secao(QStringLiteral("Amortizações extraordinárias"));
    t.p(QStringLiteral("Na caixa <b>Amortizações extraordinárias</b> você informa pagamentos além das parcelas, como "
                       "o FGTS ou um bônus: o <b>Mês</b> (o pagamento é feito logo depois da parcela desse mês, do 1º "
                       "ao penúltimo), o <b>Valor</b> e, em <b>A cada</b>, de quantos em quantos meses ele se repete "
                       "(0 para uma vez só). Clique em <b>Incluir</b>, ou tecle <b>Enter</b> num desses campos, e o "
                       "pagamento entra na lista; o resultado é refeito na hora. Para tirar um pagamento, "
                       "selecione-o na lista e clique em <b>Excluir</b> (ou tecle <b>Delete</b>). Os dois sistemas recebem os "
                       "mesmos "
                       "pagamentos."));
    t.p(QStringLiteral("Escolha o que os pagamentos reduzem. <b>Reduzir o prazo</b> mantém a parcela (na SAC, a "
                       "amortização) e termina a dívida antes; <b>Reduzir a parcela</b> mantém o número de parcelas "
                       "e recalcula a parcela dos meses seguintes. O resumo ganha as linhas <b>Parcelas pagas</b>, "
                       "<b>Total de amortizações extras</b>, <b>Juros economizados</b> e <b>Meses a menos</b>; ao "
                       "reduzir a parcela, em vez de <b>Meses a menos</b>, <b>Parcela após a 1ª amortização "
                       "extra</b> (a parcela do mês seguinte ao primeiro pagamento) e <b>Última parcela</b>, com o "
                       "mês em que ela é paga. A frase diz quanto cada sistema economiza, e a tabela, o CSV e o "
                       "relatório ganham uma coluna <b>Extra</b> para cada sistema; o relatório diz, embaixo da "
                       "lista dos pagamentos, se eles reduzem o prazo ou o valor da parcela. Um pagamento maior que o "
                       "saldo quita a dívida naquele mês: só o saldo é pago, e a frase diz em que mês o financiamento "
                       "termina, quitado por uma amortização extra."));

    // The cost and date sections are written inside this chapter, after the extra payments and
    // before the list of tips; costs come first because the dates section reuses that example.
    custos_do_contrato(t, c);
    datas_do_contrato(t, c);

    t.secao(QStringLiteral("Bom saber"));
    t.itens({QStringLiteral("O valor a financiar e a taxa precisam ser maiores que zero, e o número de parcelas, pelo "
                            "menos 1; senão aparece a mesma mensagem das calculadoras."),
             QStringLiteral("Tarifas, seguro ou alíquotas negativas, ou alíquotas que levariam o IOF a 100% do valor "
                            "financiado, são recusadas com uma mensagem que aponta o campo, e nenhum resultado "
                            "aparece."),
             QStringLiteral("Uma data da contratação ou do 1º vencimento que não é uma data, um 1º vencimento na data "
                            "da contratação ou antes dela, ou mais de 12 meses depois, são recusados com uma mensagem "
                            "que aponta o campo."),
             QStringLiteral("Uma amortização extraordinária num mês fora do 1º ao penúltimo, ou de valor zero, é "
                            "recusada com uma mensagem e não entra na lista. Se depois você diminuir o número de "
                            "parcelas, os pagamentos que ficarem depois do novo penúltimo mês continuam na lista, mas "
                            "não são feitos. Um pagamento cujo mês chega depois que um sistema já terminou aparece "
                            "como <b>não aplicada (o financiamento já terminou)</b>, embaixo da frase, na coluna "
                            "<b>Extra</b> daquele sistema, no relatório e no CSV."),
             QStringLiteral("Com taxas altas e prazos longos, os centavos inteiros não deixam a Price ter todas as "
                            "parcelas iguais: ela termina antes do último mês, ou a última parcela fica muito maior "
                            "que as outras. Uma nota embaixo da frase (e no relatório) avisa quando isso acontece."),
             QStringLiteral("Valores, taxa e prazo que levariam os juros somados além de R$ 10 trilhões são "
                            "recusados, com o cursor no valor a financiar."),
             QStringLiteral("Se já existe um arquivo com o nome do CSV, o programa pergunta antes de substituí-lo, "
                            "como no PDF e na planilha."),
             QStringLiteral("Mudou um valor ou a unidade da taxa? Os resultados somem até você calcular de novo; "
                            "marcar ou desmarcar uma das caixas dos custos recalcula na hora. O botão %1 zera os três "
                            "campos e volta os custos do contrato aos valores iniciais.")
                 .arg(t.icone(botao(c, "btLimpar").figura)),
             QStringLiteral("O CSV também sai pelo teclado: <b>Ctrl+E</b>, depois do cálculo.")});

    t.secao(QStringLiteral("Salvar e recuperar uma comparação"));
    // Three captured icons, save, confirm and load, fill the placeholders in that order.
    t.p(QStringLiteral("Para guardar uma proposta do banco, clique em %1: como nas calculadoras, dê um nome e, se "
                       "quiser, um comentário, e confirme com %2. Tudo o que está na tela é salvo: o valor, o número "
                       "de parcelas, a taxa e a sua unidade (mês ou ano), as amortizações extraordinárias e o que "
                       "elas reduzem, as tarifas, o IOF e o seguro. Para trazer a comparação de volta, clique em %3, "
                       "escolha-a na lista e confirme; os resultados somem até você calcular de novo.")
            .arg(t.icone(botao(c, "btSalvar").figura), t.icone(botao(c, "btConfirmar").figura),
                 t.icone(botao(c, "btLer").figura)));
    t.p(QStringLiteral("Os arquivos terminam em _CMP.DAT. Se um arquivo trouxer uma amortização extraordinária que "
                       "a comparação não aceita (um mês fora do prazo, um valor zero), ela fica de fora, e a "
                       "mensagem de sucesso diz quantas ficaram."));
}

void avista(Texto& t, const Capturas& c)
{
    // The chapter's title is the menu caption of imAvista, on one line.
    const QString nome = uma_linha(entrada(c, "imAvista").nome);
    t.capitulo(nome);
    t.p(QStringLiteral("Nas lojas, o mesmo produto costuma ser oferecido à vista com desconto ou em várias parcelas "
                       "\"sem juros\". Quando o preço à vista é menor que a soma das parcelas, o parcelamento tem "
                       "juros escondidos. A opção <b>%1</b> do menu descobre essa taxa e diz o que vale mais a pena, "
                       "levando em conta quanto o seu dinheiro rende enquanto as parcelas vencem.")
            .arg(e(nome)));

    t.secao(QStringLiteral("Como preencher"));
    // The first-instalment checkbox caption is read from av.entrada, so the instruction names it
    // as the screen does.
    t.itens({QStringLiteral("<b>Preço à vista</b>: o preço com o desconto de quem paga à vista."),
             QStringLiteral("<b>Nº de parcelas</b> e <b>Valor de cada parcela</b>: a oferta parcelada."),
             QStringLiteral("<b>%1</b>: marque quando a primeira parcela é paga na compra, como em \"1 + 9\"; "
                            "desmarcada, a primeira parcela vence um mês depois da compra.")
                 .arg(e(lido(c, "av.entrada"))),
             QStringLiteral("<b>Quanto o seu dinheiro rende</b>: o rendimento da aplicação em que o dinheiro ficaria "
                            "(uma poupança, um CDB), de preferência já descontado o imposto, ao mês ou ao ano. Pode "
                            "ser zero.")});
    t.p(QStringLiteral("Depois clique no botão calcular %1 ou tecle <b>Enter</b>.")
            .arg(t.icone(botao(c, "btAnalisar").figura)));

    t.secao(QStringLiteral("Exemplo"));
    // The example's literals, 2700, 10 and 300 with a total of 3000, must match the scenario the
    // captures were taken with.
    t.p(QStringLiteral("Uma loja vende uma televisão por %1 à vista ou em 10 parcelas de %2, a primeira paga na "
                       "compra: ao todo %3. O seu dinheiro está numa aplicação que rende 0,8% ao mês. Digite 2700, 10 "
                       "e 300, marque a primeira parcela no ato da compra, digite 0,8 no rendimento, deixe-o em "
                       "<b>mês</b> e calcule.")
            .arg(calc::Ret_VLR(2700), calc::Ret_VLR(300), calc::Ret_VLR(3000)));
    t.figura(foto(c, "avista"), 150, QStringLiteral("Uma oferta à vista ou em dez parcelas"));

    t.secao(QStringLiteral("Como ler o resultado"));
    // The present value of the instalments, parsed from the screen, to work out the saving below.
    const double hoje = numero(lido(c, "av.hoje"));
    // Each item pairs a result's caption with its value, both read from the screen.
    t.itens({QStringLiteral("<b>%1</b> %2. É a taxa que o parcelamento cobra de fato: com ela, as dez parcelas "
                            "trazidas para o dia da compra valem exatamente o preço à vista. Compare-a com as taxas "
                            "de um financiamento.")
                 .arg(e(lido(c, "av.taxa.rotulo")), e(lido(c, "av.taxa"))),
             QStringLiteral("<b>%1</b> %2: a mesma taxa, acumulada por doze meses.")
                 .arg(e(lido(c, "av.taxa_ano.rotulo")), e(lido(c, "av.taxa_ano"))),
             QStringLiteral("<b>%1</b> %2. É quanto as parcelas valem hoje para quem deixa o dinheiro rendendo 0,8% "
                            "ao mês: aplicando esse valor hoje, você pagaria todas as parcelas com a aplicação.")
                 .arg(e(lido(c, "av.hoje.rotulo")), e(lido(c, "av.hoje")))});
    // The saving is hoje − 2700, the screen's present value minus the example's cash price: a
    // present value of 2850 would give 150.
    t.p(QStringLiteral("Como as parcelas valem hoje %1, mais que o preço à vista de %2, pagar à vista sai mais "
                       "barato, e a diferença, %3, é o que você economiza. A frase embaixo dos resultados diz isso:")
            .arg(e(lido(c, "av.hoje")), calc::Ret_VLR(2700), calc::Ret_VLR(hoje - 2700)));
    // The verdict sentence is quoted in a box, escaped, exactly as the window printed it.
    t.caixa(e(lido(c, "av.veredito")));
    t.p(QStringLiteral("Quando a taxa do parcelamento é menor que o rendimento do seu dinheiro, a conclusão se "
                       "inverte: parcele e deixe o dinheiro aplicado."));

    t.secao(QStringLiteral("Parcelado sem juros de verdade"));
    // The interest-free variant reads its own rate, av2.taxa, captured with a cash price of 3000.
    t.p(QStringLiteral("Se a loja não dá desconto à vista, as parcelas somam o preço e não há juros. Com preço à vista "
                       "de %1 e as mesmas 10 parcelas de %2, a taxa do parcelamento é de %3, e o programa conclui:")
            .arg(calc::Ret_VLR(3000), calc::Ret_VLR(300), e(lido(c, "av2.taxa"))));
    t.caixa(e(lido(c, "av2.veredito")));

    t.secao(QStringLiteral("Bom saber"));
    // Literal rules; the clear button's icon comes from the bar's capture.
    t.itens({QStringLiteral("O preço, o número de parcelas e o valor da parcela precisam ser maiores que zero; uma "
                            "única parcela paga na compra não é um parcelamento. Nesses casos o programa explica o "
                            "problema numa mensagem e não mostra resultado."),
             QStringLiteral("Mudou um valor, a marcação ou a unidade do rendimento? Os resultados somem até você "
                            "calcular de novo. O botão %1 zera os valores digitados.")
                 .arg(t.icone(botao(c, "btLimpar").figura)),
             QStringLiteral("Esta tela não tem relatório.")});

    t.secao(QStringLiteral("Salvar e recuperar"));
    t.p(QStringLiteral("Como nas calculadoras, %1 guarda a oferta com um nome (o preço, as parcelas, a marcação da "
                       "primeira parcela e o rendimento com a sua unidade), e %2 a traz de volta a partir da lista. "
                       "Os arquivos terminam em _AVS.DAT.")
            .arg(t.icone(botao(c, "btSalvar").figura), t.icone(botao(c, "btLer").figura)));
}

void imovel(Texto& t, const Capturas& c)
{
    // The chapter's title is the menu caption of imImovel, on one line.
    const QString nome = uma_linha(entrada(c, "imImovel").nome);
    t.capitulo(nome);
    t.p(QStringLiteral("O financiamento da casa própria não é um empréstimo qualquer: não tem IOF, tem dois seguros "
                       "obrigatórios (MIP, sobre a vida de quem paga, cobrado sobre o saldo; DFI, sobre o imóvel, "
                       "cobrado sobre o seu valor) e uma taxa de administração por mês, o saldo é corrigido todo mês "
                       "pela TR, a entrada e o FGTS saem do preço, e o banco só empresta enquanto o primeiro encargo "
                       "cabe em 30% da renda da família. A opção <b>%1</b> do menu faz essa conta pela tabela Price e "
                       "pelo SAC, lado a lado.")
            .arg(e(nome)));

    t.secao(QStringLiteral("Como preencher"));
    // Field names and ranges here are literal text and must follow the screen by hand.
    t.itens({QStringLiteral("<b>Valor do imóvel</b>, <b>Entrada</b> e <b>FGTS na entrada</b>: o valor financiado é "
                            "o preço menos a entrada e o FGTS."),
             QStringLiteral("<b>Prazo (meses)</b>, de 1 a 420, e a <b>Taxa efetiva de juros ao ano</b>, como os "
                            "bancos anunciam; a taxa ao mês é (1 + taxa)<sup>1/12</sup> − 1."),
             QStringLiteral("<b>TR estimada ao mês</b> (zero se você não quiser prever a correção), os seguros "
                            "<b>MIP</b> e <b>DFI</b> em % ao mês e a <b>Taxa de administração mensal</b>. Os valores "
                            "destes exemplos são só exemplos: use os do seu banco; nada é buscado na internet."),
             QStringLiteral("<b>Renda familiar mensal</b> e o <b>Comprometimento máximo da renda</b> (30%, como na "
                            "maioria dos bancos)."),
             QStringLiteral("<b>Data do contrato</b> e <b>Primeiro vencimento</b>, no formato dd/mm/aaaa."),
             QStringLiteral("<b>Amortizações extraordinárias</b>: o FGTS usado a cada 24 meses é o caso mais comum. "
                            "Digite o mês, o valor e de quantos em quantos meses ele se repete (0 para uma vez só) "
                            "e clique em <b>Incluir</b> (ou tecle <b>Enter</b>); a lista mostra a data de cada uma. "
                            "Escolha se elas reduzem o prazo ou a parcela.")});
    t.p(QStringLiteral("Depois clique no botão calcular %1 ou tecle <b>Enter</b>.")
            .arg(t.icone(botao(c, "btAnalisar").figura)));

    t.secao(QStringLiteral("As regras da conta"));
    // Literal description of the monthly rules of the calculation, in the order they are applied.
    t.itens({QStringLiteral("Todo mês, do saldo S: a correção C = S × TR, arredondada ao centavo mais próximo, "
                            "e o saldo corrigido S' = S + C;"),
             QStringLiteral("os juros J = S' × taxa ao mês, cortados no centavo;"),
             QStringLiteral("no SAC, a amortização é S' dividido pelos meses que faltam (arredondada) e a parcela é "
                            "amortização mais juros; na Price, a parcela é recalculada sobre S' para os meses que "
                            "faltam (por isso ela cresce com a TR);"),
             QStringLiteral("o MIP = S' × MIP e o DFI = valor do imóvel × DFI, cada um arredondado; o "
                            "<b>encargo mensal</b> é parcela + MIP + DFI + taxa de administração;"),
             QStringLiteral("a última parcela quita o saldo. O CET conta parcelas, seguros, taxas e amortizações "
                            "extras pelas datas de cada pagamento.")});

    t.secao(QStringLiteral("Um exemplo"));
    // Builds the capture key prefixo.linha.coluna, so ("imo", 3, 1) reads "imo.3.1"; this local
    // lambda hides the file's resumo. The rows used are 0 financed value, 1 first charge, 3
    // interest, 8 annual CET and 9 minimum income; column 0 is Price and 1 is SAC.
    const auto resumo = [&](const char* prefixo, int linha, int coluna) {
        return e(lido(c, QStringLiteral("%1.%2.%3").arg(QLatin1String(prefixo)).arg(linha).arg(coluna)
                             .toLatin1()
                             .constData()));
    };
    // The literals describe the captured scenario; only the %-numbered values come from the
    // screen.
    t.p(QStringLiteral("Um imóvel de R$ 420.000,00, com R$ 84.000,00 de entrada e R$ 20.000,00 de FGTS, em 240 "
                       "meses a 10,49% ao ano, TR de 0,05% ao mês, MIP de 0,025%, DFI de 0,004%, taxa de "
                       "administração de R$ 25,00 e renda de R$ 12.000,00. O valor financiado é %1. O primeiro "
                       "encargo é de <b>%2</b> na Price e de <b>%3</b> no SAC; ao todo a Price paga %4 de juros e o "
                       "SAC %5. O CET ao ano é de %6 na Price e de %7 no SAC. A renda mínima para o primeiro "
                       "encargo é de %8 na Price e de %9 no SAC.")
            .arg(resumo("imo", 0, 0), resumo("imo", 1, 0), resumo("imo", 1, 1), resumo("imo", 3, 0),
                 resumo("imo", 3, 1), resumo("imo", 8, 0), resumo("imo", 8, 1), resumo("imo", 9, 0),
                 resumo("imo", 9, 1)));
    // The income sentence is quoted between typographic quotes, escaped.
    t.p(QStringLiteral("A frase sob a tabela diz: “%1”").arg(e(lido(c, "imo.renda"))));
    t.figura(foto(c, "imovel"), 150, QStringLiteral("Um financiamento imobiliário pela Price e pelo SAC"));
    // The imo.fgts keys are the same summary captured again after the FGTS extra payment was
    // added, with the months read separately for each system.
    t.p(QStringLiteral("Inclua agora R$ 20.000,00 de FGTS no mês 24, a cada 24 meses, reduzindo o prazo: a Price "
                       "termina em %1 meses e paga %2 de juros; o SAC termina em %3 meses e paga %4.")
            .arg(e(lido(c, "imo.fgts.meses.price")), resumo("imo.fgts", 3, 0), e(lido(c, "imo.fgts.meses.sac")),
                 resumo("imo.fgts", 3, 1)));

    t.secao(QStringLiteral("Como ler o resultado"));
    t.p(QStringLiteral("A tabela do alto mostra, para a Price e para o SAC: o valor financiado, o primeiro e o último "
                       "encargo, o total de juros, de correção e de seguros e taxas, o total pago, o CET ao mês e ao "
                       "ano, a renda mínima (o primeiro encargo dividido pelo comprometimento) e o valor máximo "
                       "financiável com a sua renda. O gráfico traça o encargo mensal dos dois sistemas. Embaixo, "
                       "o cronograma do sistema escolhido mês a mês: vencimento, correção, juros, amortização, "
                       "parcela, MIP, DFI, taxa de administração, encargo e saldo devedor."));

    t.secao(QStringLiteral("Bom saber"));
    // Literal tips; the analysis, save and load icons come from the bar's capture.
    t.itens({QStringLiteral("Mudou um valor, uma data ou a lista de amortizações? Os resultados somem até você "
                            "calcular de novo."),
             QStringLiteral("Na lista de amortizações, <b>Delete</b> exclui a selecionada, como o botão "
                            "<b>Excluir</b>."),
             QStringLiteral("O botão CSV, ou <b>Ctrl+E</b>, exporta os dois cronogramas para uma planilha."),
             QStringLiteral("O botão %1 abre o relatório do financiamento, com a página deitada: os valores "
                            "digitados, as amortizações extraordinárias, o resumo da Price e do SAC, a frase sobre a "
                            "renda, o gráfico do encargo mensal e os dois cronogramas lado a lado, com os títulos das "
                            "colunas repetidos em cada página. Como nas calculadoras, ele pode ser guardado em PDF, "
                            "aberto como planilha ou impresso.")
                 .arg(t.icone(botao(c, "btAnalise").figura)),
             QStringLiteral("Como nas calculadoras, %1 guarda o financiamento com um nome e %2 o traz de volta a "
                            "partir da lista. Os arquivos terminam em _IMO.DAT.")
                 .arg(t.icone(botao(c, "btSalvar").figura), t.icone(botao(c, "btLer").figura))});
}

void rende(Texto& t, const Capturas& c)
{
    // The chapter's title is the menu caption of imRende, on one line.
    const QString nome = uma_linha(entrada(c, "imRende").nome);
    t.capitulo(nome);
    t.p(QStringLiteral("Poupança, CDB a 110% do CDI, LCI a 92%, um prefixado ou um título atrelado à inflação: qual "
                       "deixa mais dinheiro na sua mão? A opção <b>%1</b> do menu compara até quatro aplicações lado "
                       "a lado, já descontados o imposto de renda, o IOF e a taxa de custódia, e mostra quanto cada "
                       "uma rende acima da inflação.")
            .arg(e(nome)));

    t.secao(QStringLiteral("Como preencher"));
    // Literal description of the fields, to be kept in step with the screen by hand.
    t.itens({QStringLiteral("<b>Aplicação inicial</b>: o valor aplicado na data da aplicação (pode ser zero se "
                            "houver depósito mensal)."),
             QStringLiteral("<b>Depósito mensal</b>: o valor depositado todo mês, no mesmo dia da aplicação (no "
                            "último dia dos meses mais curtos); o último depósito é feito pelo menos um dia antes do "
                            "resgate."),
             QStringLiteral("<b>Data da aplicação</b> e <b>Data do resgate</b>, ou o <b>Prazo em meses</b>: mudar o "
                            "prazo muda a data do resgate, e mudar a data do resgate muda o prazo. Nas datas, "
                            "<b>Tab</b> passa do dia ao mês e ao ano; as setas para cima e para baixo mudam a parte "
                            "escolhida."),
             QStringLiteral("<b>CDI</b>, <b>Selic</b> e <b>IPCA esperado</b> em % ao ano, e a <b>TR</b> em % ao mês. "
                            "O programa não busca esses números na internet: digite-os; eles ficam guardados para a "
                            "próxima vez."),
             QStringLiteral("Para cada aplicação, escolha o <b>Produto</b> na lista, digite a <b>Taxa</b> (a "
                            "porcentagem do CDI no CDB e na LCI, a taxa ao ano no prefixado, a taxa acima do IPCA "
                            "no IPCA + e a taxa acima da Selic no Tesouro Selic) e, se houver, a <b>Custódia</b> em % "
                            "ao ano. A poupança não tem taxa nem custódia: ela rende pela regra da poupança.")});
    t.p(QStringLiteral("Depois clique no botão calcular %1 ou tecle <b>Enter</b>.")
            .arg(t.icone(botao(c, "btAnalisar").figura)));

    t.secao(QStringLiteral("Onde encontrar os índices"));
    t.itens({QStringLiteral("<b>CDI</b>: a taxa DI divulgada diariamente pela B3, em % ao ano, no site da B3 e nos "
                            "sites de bancos e corretoras."),
             QStringLiteral("<b>Selic</b>: a meta da taxa Selic definida pelo Copom, no site do Banco Central do "
                            "Brasil (a taxa Selic efetiva, um pouco menor, também serve)."),
             QStringLiteral("<b>TR</b>: a Taxa Referencial do mês, em % ao mês, no site do Banco Central do Brasil "
                            "(Sistema Gerenciador de Séries Temporais)."),
             QStringLiteral("<b>IPCA esperado</b>: a expectativa de inflação para os próximos doze meses do "
                            "Boletim Focus, publicado toda segunda-feira pelo Banco Central do Brasil.")});

    t.secao(QStringLiteral("As regras da conta"));
    // The tax brackets and rules are literal text and are not computed from the calculation code.
    t.itens({QStringLiteral("Cada depósito é acompanhado sozinho: ele rende pelos dias úteis em que ficou aplicado "
                            "(segunda a sexta, fora os feriados nacionais) e paga o seu próprio imposto."),
             QStringLiteral("<b>IOF</b>: sobre o rendimento de um depósito resgatado antes de 30 dias corridos, pela "
                            "tabela regressiva (96% no 1º dia até 3% no 29º); não há IOF na poupança."),
             QStringLiteral("<b>Imposto de renda</b>: sobre o rendimento depois do IOF, pelos dias corridos de cada "
                            "depósito: até 180 dias 22,5%; de 181 a 360, 20%; de 361 a 720, 17,5%; acima de 720, 15%. "
                            "Doze meses têm 365 ou 366 dias e pagam 17,5%. A LCI, a LCA e a poupança são isentas."),
             QStringLiteral("<b>Poupança</b>: cada depósito rende no seu aniversário mensal, só por meses completos "
                            "(os depósitos dos dias 29, 30 e 31 fazem aniversário no dia 1º do mês seguinte): 0,5% ao "
                            "mês mais a TR quando a Selic passa de 8,5% ao ano; senão, 70% da Selic mais a TR.")});

    t.secao(QStringLiteral("Como ler o resultado"));
    t.p(QStringLiteral("A tabela mostra uma coluna por aplicação: o total depositado, o valor bruto, o IOF, o imposto "
                       "de renda, o valor líquido (o que fica na sua mão), o ganho líquido, a rentabilidade líquida ao "
                       "ano, a rentabilidade real ao ano (descontado o IPCA esperado) e a quantos por cento do CDI "
                       "a aplicação equivale, como se não pagasse imposto. Uma frase diz qual aplicação deixa mais "
                       "dinheiro e por quanto."));
    t.p(QStringLiteral("Embaixo, a tabela mês a mês mostra a aplicação escolhida na lista acima dela: em cada data, "
                       "quanto já foi depositado, o valor bruto, o imposto se você resgatasse naquele dia e o valor "
                       "líquido. O gráfico ao lado traça o valor líquido de todas as aplicações mês a mês."));

    t.secao(QStringLiteral("Um exemplo"));
    // A value of the summary: its row's caption, the product's column.
    const QStringList linhas = calc::Linhas_Resumo_Rende();
    // Finds the row by its caption in calc::Linhas_Resumo_Rende(), so the key follows the
    // summary's order: a caption at index 4 with product 1 reads "ren.4.1". A caption absent from
    // the list gives index −1.
    const auto valor = [&](const char* linha, int produto) {
        const qsizetype k = linhas.indexOf(QString::fromUtf8(linha));
        return e(lido(c, QStringLiteral("ren.%1.%2").arg(k).arg(produto).toLatin1().constData()));
    };
    // Products are columns 0 savings, 1 CDB and 2 LCI, in the order the example chooses them on
    // screen.
    t.p(QStringLiteral("Você aplica R$ 20.000,00 em 31/03/2025 e mais R$ 1.000,00 todo mês durante 120 meses, com o "
                       "CDI a 10,65% ao ano, a Selic a 10,75%, a TR a 0,08% ao mês e o IPCA esperado a 4,5% ao ano. "
                       "Escolha <b>Poupança</b>, <b>CDB/RDB/LC (% do CDI)</b> com a taxa 110 e <b>LCI/LCA (% do "
                       "CDI)</b> com a taxa 92, sem custódia, e calcule. Foram depositados %1. O CDB rende %2 "
                       "brutos e paga %3 de imposto de renda: ficam <b>%4</b> na sua mão. A LCI, isenta, deixa "
                       "<b>%5</b>, e a poupança, <b>%6</b>. Descontada a inflação, o CDB rende %7 ao ano, a LCI %8 e a "
                       "poupança %9.")
            .arg(valor("Total depositado", 0), valor("Valor bruto", 1), valor("Imposto de renda", 1),
                 valor("Valor líquido", 1), valor("Valor líquido", 2), valor("Valor líquido", 0),
                 valor("Rentabilidade real ao ano", 1), valor("Rentabilidade real ao ano", 2),
                 valor("Rentabilidade real ao ano", 0)));
    // The summary sentence is quoted as the screen printed it, escaped.
    t.p(QStringLiteral("A frase sob a tabela resume: “%1”").arg(e(lido(c, "ren.frase"))));
    t.figura(foto(c, "rende"), 150, QStringLiteral("Três aplicações ao longo de dez anos"));

    t.secao(QStringLiteral("Bom saber"));
    // Literal tips; the clear, analysis, save and load icons come from the bar's capture.
    t.itens({QStringLiteral("Um valor que o programa não consegue usar (uma data de resgate antes da aplicação, um "
                            "índice fora da faixa, nenhuma aplicação escolhida) é explicado numa mensagem, e o "
                            "cursor vai para o campo a corrigir."),
             QStringLiteral("Mudou um valor, uma data ou um produto? Os resultados somem até você calcular de novo. O "
                            "botão %1 zera os valores e as aplicações; os índices ficam.")
                 .arg(t.icone(botao(c, "btLimpar").figura)),
             QStringLiteral("O botão CSV, ou <b>Ctrl+E</b>, exporta a tabela mês a mês de todas as aplicações para "
                            "uma planilha."),
             QStringLiteral("O botão %1 abre o relatório do cálculo: os valores digitados, o resumo de cada aplicação, "
                            "a frase, o gráfico e a tabela mês a mês com o valor bruto, o imposto e o valor líquido de "
                            "todas as aplicações lado a lado. Como nas calculadoras, ele pode ser guardado em PDF, "
                            "aberto como planilha ou impresso; com três ou quatro aplicações a página fica deitada.")
                 .arg(t.icone(botao(c, "btAnalise").figura)),
             QStringLiteral("Como nas calculadoras, %1 guarda o plano com um nome e %2 o traz de volta a partir da "
                            "lista. Os arquivos terminam em _REN.DAT.")
                 .arg(t.icone(botao(c, "btSalvar").figura), t.icone(botao(c, "btLer").figura))});
}

void relatorio(Texto& t, const Capturas& c)
{
    t.capitulo(QStringLiteral("O relatório de análise"));
    // The analysis button's captured icon is shown inline in the sentence.
    t.p(QStringLiteral("Depois de um cálculo bem-sucedido a faixa da calculadora convida a ver a análise, e o botão "
                       "%1 aparece à direita da faixa de botões. Clique nele (ou no desenho da faixa) para abrir o "
                       "relatório: uma página com os valores do cálculo, um gráfico e explicações em palavras.")
            .arg(t.icone(botao(c, "btAnalise").figura)));
    t.figura(foto(c, "analise"), 150, QStringLiteral("A tela do relatório"));

    t.secao(QStringLiteral("Como ler o relatório"));
    // The parts first, then the whole report: its picture fills a page of its own.
    t.itens({QStringLiteral("<b>Os valores.</b> No alto, uma linha colorida para cada valor, identificada por uma "
                            "letra: A o valor financiado, B o número de parcelas, C a taxa mensal, D o "
                            "<b>coeficiente de financiamento</b> (multiplicado pelo valor financiado, dá a parcela), "
                            "E a parcela, F o valor futuro e G a soma das parcelas."),
             QStringLiteral("<b>O gráfico.</b> Barras que comparam, lado a lado, o valor financiado, a parcela, o valor "
                            "futuro e a soma das parcelas. A diferença entre a soma das parcelas e o valor financiado é "
                            "o que você paga de juros."),
             QStringLiteral("<b>As observações.</b> Para cada letra, uma ou duas frases explicam o valor com os números "
                            "do seu cálculo, por exemplo a taxa anual equivalente à taxa mensal. À direita de cada "
                            "observação está escrito <b>Digitado</b> (o valor foi informado por você) ou "
                            "<b>Calculado</b> (o programa o descobriu). No fim vem um lembrete de que os valores são "
                            "estimativas."),
             QStringLiteral("<b>O investimento</b> tem o mesmo desenho, com o depósito inicial, o prazo, o rendimento, "
                            "o depósito mensal, o valor de resgate e a soma dos depósitos; a diferença entre o valor de "
                            "resgate e os depósitos é o que você ganha.")});
    // Names the example the report figure was captured from; 10000 is formatted like the window's
    // money.
    t.p(QStringLiteral("A figura a seguir é o relatório do primeiro exemplo do capítulo <i>Financiamento com parcelas "
                       "fixas</i>: %1 em 24 parcelas a 2% ao mês.")
            .arg(calc::Ret_VLR(10000)));
    t.figura(foto(c, "relatorio_financiamento"), 130, QStringLiteral("O relatório de um financiamento"));
    t.p(QStringLiteral("No cálculo pela tabela SAC o gráfico dá lugar à tabela completa: para cada parcela, a "
                       "amortização, os juros, o valor da parcela e o saldo que ainda se deve, com as parcelas pares "
                       "sombreadas e os totais no fim. Uma tabela longa continua nas páginas seguintes, com o título "
                       "repetido em cada uma."));
    // The SAC report figure is narrower, 110 wide, than the financing one.
    t.figura(foto(c, "relatorio_sac"), 110, QStringLiteral("O relatório de um financiamento pela tabela SAC"));

    t.secao(QStringLiteral("Ver, exportar e imprimir"));
    t.p(QStringLiteral("Na tela do relatório a faixa de botões oferece:"));
    // Eight buttons of the report screen, each drawn 26 high next to its escaped tooltip; a button
    // missing from the bar throws.
    for (const char* b : {"btToFit", "btToWidth", "bt100", "btZoomIn", "btZoomOut", "btPDF", "btXLS", "btPrint"}) {
        const BotaoDescrito& d = botao(c, b);
        t.bruto(QStringLiteral("<p style=\"margin-left: 10px; margin-bottom: 4px\">%1&nbsp;&nbsp;%2</p>")
                    .arg(t.icone(d.figura, 26), e(d.dica)));
    }
    // The back button's icon closes the paragraph.
    t.p(QStringLiteral("Também é possível ampliar e reduzir com a roda do mouse segurando a tecla Ctrl. Ao exportar, o "
                       "programa pergunta onde gravar o arquivo. O PDF fica igual ao relatório da tela; a planilha "
                       "(XLSX) abre em qualquer programa de planilhas, com os valores, as fórmulas e o gráfico. Ao "
                       "imprimir, o programa pergunta antes e usa a impressora padrão do sistema. O botão %1 volta para "
                       "a calculadora com os valores que você digitou.")
            .arg(t.icone(botao(c, "btBack").figura)));
}

void simulacoes(Texto& t, const Capturas& c)
{
    t.capitulo(QStringLiteral("Salvar e recuperar cálculos"));
    t.p(QStringLiteral("Os valores e as marcações de uma calculadora podem ser guardados para depois: para comparar "
                       "propostas, ou para retomar um cálculo outro dia. Cada calculadora tem os seus cálculos "
                       "salvos. A comparação Price × SAC e a tela À vista ou parcelado? salvam e recuperam da mesma "
                       "maneira."));

    t.secao(QStringLiteral("Salvar"));
    // The default name and the overwrite prompt are literal text, kept in step with the save
    // screen by hand.
    t.p(QStringLiteral("Na calculadora, clique em %1. Abre-se a tela de salvar: dê um nome ao cálculo e, se quiser, "
                       "escreva um comentário; depois clique em %2. Sem nome, o cálculo é salvo como QUANTIVO. Se "
                       "já existir um cálculo salvo com o mesmo nome, o programa pergunta se deve substituí-lo.")
            .arg(t.icone(botao(c, "btSalvar").figura), t.icone(botao(c, "btConfirmar").figura)));
    t.figura(foto(c, "salvar"), 120, QStringLiteral("Salvando um cálculo com nome e comentário"));

    t.secao(QStringLiteral("Recuperar e excluir"));
    t.p(QStringLiteral("Na calculadora, clique em %1. A lista mostra os cálculos salvos dessa calculadora, com a "
                       "data, a hora e o comentário. Clique no cálculo desejado e em %2: os valores e as marcações "
                       "voltam para a calculadora, prontos para um novo cálculo. A unidade da taxa (mês ou ano) não "
                       "é salva: confira-a antes de calcular.")
            .arg(t.icone(botao(c, "btLer").figura), t.icone(botao(c, "btConfirmar").figura)));
    t.figura(foto(c, "recuperar"), 120, QStringLiteral("A lista de cálculos salvos"));
    // The delete and back icons come from the bar's capture.
    t.p(QStringLiteral("Para excluir um cálculo salvo, escolha-o na lista e clique em %1; o programa pede "
                       "confirmação. O botão %2 fecha a lista sem recuperar nada. Enquanto não houver cálculo salvo, "
                       "o botão de recuperar fica apagado.")
            .arg(t.icone(botao(c, "btApagar").figura), t.icone(botao(c, "btBack").figura)));

    t.secao(QStringLiteral("Um cálculo por calculadora"));
    // The caption of the naming option is quoted from the settings screen.
    t.p(QStringLiteral("Se você desmarcar <b>%1</b> nas definições, cada calculadora guarda um único cálculo: o botão "
                       "de salvar grava na hora, substituindo o anterior, e o de recuperar traz de volta esse "
                       "cálculo, sem lista.")
            .arg(e(lido(c, "def.nomear"))));

    t.secao(QStringLiteral("Onde ficam os arquivos"));
    // The file endings are literal and must match what each screen writes.
    t.p(QStringLiteral("Os cálculos salvos são pequenos arquivos de texto na pasta <b>QUANTIVO</b> da sua pasta de "
                       "documentos, com o nome que você deu seguido de _PRC.DAT (financiamento), _SAC.DAT (tabela SAC), "
                       "_INV.DAT (investimento), _CMP.DAT (comparação Price × SAC) ou _AVS.DAT (à vista ou "
                       "parcelado). Para levar seus cálculos para outro computador, copie esses "
                       "arquivos para a mesma pasta do outro computador."));
}

void definicoes(Texto& t, const Capturas& c)
{
    t.capitulo(QStringLiteral("Definições e aparência"));
    // The chapter names the settings entry by its menu caption.
    t.p(QStringLiteral("A opção <b>%1</b> do menu reúne as preferências do programa.").arg(e(entrada(c, "imDefinicoes").nome)));
    t.figura(foto(c, "definicoes"), 150, QStringLiteral("As definições"));
    // Each option's caption is read from the settings screen, so the items name them as shown.
    t.itens({QStringLiteral("<b>%1</b>: o símbolo mostrado antes dos valores em dinheiro, até três letras (R$, US$, "
                            "€).")
                 .arg(e(lido(c, "def.moeda"))),
             QStringLiteral("<b>%1</b> e <b>%2</b>: quantas casas decimais mostrar nos valores e nas taxas, de 0 a "
                            "5. Mudam o que aparece na tela e no relatório; as contas são sempre feitas com todos os "
                            "decimais.")
                 .arg(e(lido(c, "def.valores")), e(lido(c, "def.percentuais"))),
             QStringLiteral("<b>%1</b>: vale a partir da próxima vez que o programa for aberto. Em telas pequenas a "
                            "janela sempre abre maximizada.")
                 .arg(e(lido(c, "def.maximizada"))),
             QStringLiteral("<b>%1</b>: dá mais espaço às telas; para voltar ao menu use o botão %2.")
                 .arg(e(lido(c, "def.ocultar")), t.icone(botao(c, "btBack").figura)),
             QStringLiteral("<b>%1</b> %2 ou %3: a aparência da janela, clara ou escura.")
                 .arg(e(lido(c, "def.modo")), e(lido(c, "def.claro")), e(lido(c, "def.escuro"))),
             QStringLiteral("<b>%1</b>: permite guardar vários cálculos de cada calculadora, cada um com um nome. "
                            "Desmarcado, cada calculadora guarda só o último cálculo salvo.")
                 .arg(e(lido(c, "def.nomear")))});
    // The confirm and undo icons come from the bar's capture.
    t.p(QStringLiteral("Ao mudar qualquer opção aparecem, embaixo, o botão %1, que grava as opções e as aplica na "
                       "hora, e o botão %2, que desfaz as mudanças. Sair sem confirmar também descarta as mudanças.")
            .arg(t.icone(botao(c, "btConfirmar").figura), t.icone(botao(c, "btUndo").figura)));
    // The screenshot of the dark look, 120 wide.
    t.figura(foto(c, "escuro"), 120, QStringLiteral("A aparência escura"));
    t.p(QStringLiteral("As definições ficam no arquivo <b>QUANTIVO.CFG</b>, na pasta <b>QUANTIVO</b> dentro da sua "
                       "pasta de documentos. Se esse arquivo for apagado, o programa volta às opções de fábrica."));
}

void mensagens(Texto& t, const std::vector<GrupoMensagens>& grupos)
{
    t.capitulo(QStringLiteral("Mensagens e o que fazer"));
    t.p(QStringLiteral("Quando algo impede o cálculo, o programa mostra uma mensagem e espera você clicar em OK; nada "
                       "do que você digitou se perde. Aqui estão as mensagens, como aparecem na tela, com o que "
                       "significam e o que fazer."));
    // One section per group with its introduction, then one framed box per message, in the
    // catalogue's order.
    for (const GrupoMensagens& g : grupos) {
        t.secao(g.titulo);
        t.p(g.introducao);
        for (const Mensagem& m : g.mensagens) {
            // The text is escaped first and its CRLF breaks turned into br tags afterwards, so the
            // tags survive; the meaning and the advice are inserted as HTML.
            QString texto = e(m.texto);
            texto.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
            // Each message box uses the mensagem class for its background.
            t.caixa(QStringLiteral("<b>%1</b><br><span class=\"pequeno\"><i>Aparece em: %2.</i></span>"
                                   "<p style=\"margin-top: 4px; margin-bottom: 2px\">%3</p><b>O que fazer:</b> %4")
                        .arg(texto, e(m.onde), m.significado, m.fazer),
                    "mensagem");
        }
    }
}

void referencia(Texto& t, const Capturas& c)
{
    t.capitulo(QStringLiteral("Referência rápida"));
    t.secao(QStringLiteral("Os botões"));
    QString tabela = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"0.5\" style=\"border-color: #B0B8C0; "
        "border-style: solid\"><tr><th></th><th>Botão</th><th>O que faz</th><th>Onde aparece</th></tr>");
    // One row per captured bar button; quando_aparece throws for a button it does not know.
    for (const BotaoDescrito& b : c.botoes)
        tabela += QStringLiteral("<tr><td width=\"36\">%1</td><td><b>%2</b></td><td>%3</td><td>%4</td></tr>")
                      .arg(t.icone(b.figura, 26), e(b.nome), e(b.dica), quando_aparece(b.objeto));
    t.bruto(tabela + QStringLiteral("</table>"));

    t.secao(QStringLiteral("Teclas de atalho"));
    QString teclas = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" border=\"0.5\" style=\"border-color: #B0B8C0; "
        "border-style: solid\"><tr><th>Tecla</th><th>O que faz</th><th>Onde vale</th></tr>");
    // Each row holds key, effect and where it works; Ctrl+E appears twice because what it exports
    // differs by screen.
    const char* const atalhos[][3] = {
        {"Tab / Shift+Tab", "Passa para o próximo grupo: o menu, os campos da tela, a faixa de botões (ou volta). "
         "Numa tabela, as setas andam pelas linhas e Tab sai dela.",
         "Em todas as telas."},
        {"Setas", "Passam para a opção do menu ou o botão vizinho.", "No menu e na faixa de botões."},
        {"Enter ou espaço", "Escolhe a opção do menu ou aperta o botão.", "No menu e na faixa de botões."},
        {"Enter", "Calcula.", "Num campo da calculadora."},
        {"Alt+1 a Alt+5", "Marca ou desmarca o 1º ao 5º valor.", "Nas calculadoras de juros compostos."},
        {"Esc", "Volta para a tela anterior.", "Em todas as telas, menos no menu."},
        {"Ctrl+S", "Salva o cálculo.",
         "Nas calculadoras, na comparação, em À vista ou parcelado?, em Casa própria e em Quanto rende de verdade?"},
        {"Ctrl+O", "Recupera um cálculo salvo.",
         "Nas calculadoras, na comparação, em À vista ou parcelado?, em Casa própria e em Quanto rende de verdade?"},
        {"Ctrl+E", "Exportar CSV: grava as duas tabelas num arquivo CSV.",
         "Na comparação Price × SAC e em Casa própria, depois do cálculo."},
        {"Ctrl+E", "Exportar CSV: grava os meses de cada aplicação num arquivo CSV.",
         "Em Quanto rende de verdade?, depois do cálculo."},
        {"Delete", "Exclui a amortização extraordinária selecionada.",
         "Na lista de amortizações da comparação e de Casa própria."},
        {"Ctrl+P", "Imprime o relatório.", "Na tela do relatório."},
        {"Ctrl++ / Ctrl+-", "Aumenta / diminui o zoom.", "Na tela do relatório."},
        {"Ctrl+0", "Mostra o relatório em tamanho real (100 %).", "Na tela do relatório."},
        {"F1", "Abre este manual.", "Em todas as telas."},
    };
    // The literals are UTF-8 source text, read with fromUtf8 and escaped like window text, so
    // "Ctrl++" and the accents print as written.
    for (const auto& a : atalhos)
        teclas += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                      .arg(e(QString::fromUtf8(a[0])), e(QString::fromUtf8(a[1])), e(QString::fromUtf8(a[2])));
    t.bruto(teclas + QStringLiteral("</table>"));
}

} // namespace

// Needs c to hold every capture the chapters read; the first missing one throws, and doc is then
// left without the manual's text.
void Monta_Manual(QTextDocument& doc, const Capturas& c, const std::vector<GrupoMensagens>& grupos,
                  const std::vector<Capitulo>& capitulos)
{
    // Clears the document before the chapters add their images to it.
    doc.clear();
    QFont fonte;
    // Two font families in order of preference, at 14 pixels, matching the style sheet's body.
    fonte.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    fonte.setPixelSize(14);
    // No hinting and design metrics lay text out with the font's design widths instead of hinted
    // ones.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    doc.setDefaultFont(fonte);
    doc.setDefaultStyleSheet(QString::fromLatin1(kEstilo));
    // A zero margin leaves the page margins to whoever prints or paints the document.
    doc.setDocumentMargin(0);
    doc.setUseDesignMetrics(true);

    // The calls below fix the manual's chapter order and with it the figure numbers and resource
    // names.
    Texto t(doc);
    capa(t, c, capitulos);
    primeiros_passos(t, c);
    conceitos(t, c);
    financiamento(t, c);
    sac(t, c);
    investimento(t, c);
    comparar(t, c);
    avista(t, c);
    imovel(t, c);
    rende(t, c);
    relatorio(t, c);
    simulacoes(t, c);
    definicoes(t, c);
    mensagens(t, grupos);
    referencia(t, c);
    // A currency symbol never ends a line apart from its number.
    QString html = t.html();
    // Matched in escaped form, since that is how e() put the symbol into the text.
    html.replace(e(calc::Moeda) + QLatin1Char(' '), e(calc::Moeda) + QStringLiteral("&nbsp;"));
    // Set once, after all chapters, when every image resource is already in the document.
    doc.setHtml(html);
}

} // namespace manual
