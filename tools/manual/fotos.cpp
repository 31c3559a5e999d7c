#include "fotos.h"

#include "app/caixa_extras.h"
#include "app/painel_avista.h"
#include "app/painel_imovel.h"
#include "app/painel_rende.h"
#include "app/painel_comparar.h"
#include "app/tela.h"
#include "calc/definicoes.h"
#include "calc/tabela_sac.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"
#include "widgets/page_previewer.h"
#include "widgets/page_source.h"
#include "widgets/picture_container.h"

#include <QPushButton>
#include <QDateEdit>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <tuple>
#include <stdexcept>

namespace manual {

namespace {

// The size of the window in the pictures: room for the side menu with every
// entry, a calculator and the bottom bar, without the empty margins of a
// large screen.
constexpr QSize kJanela(1000, 780);
// The window at its first opening.
constexpr QSize kJanelaMenu = kJanela;
// The comparison fills the whole content area: the smallest screen it is
// laid out for.
constexpr QSize kJanelaComparar(1366, 768);

// Records the boxes the window shows; a worked example must show none.
class Dialogos : public widgets::DialogService {
public:
    QStringList mostrados;
    bool resposta = true;  // to questions
    QString arquivo;       // chosen in save dialogs; empty: cancelled
    void warning(const QString& t) override { mostrados << t; }
    void information(const QString& t) override { mostrados << t; }
    void error(const QString& t) override { mostrados << t; }
    bool question(const QString& t) override
    {
        mostrados << t;
        return resposta;
    }
    QString saveFileName(const widgets::SaveFileRequest&) override { return arquivo; }
    bool openWithSystemViewer(const QString&) override { return true; }
    bool print(const std::function<void(QPrinter&)>&) override { return false; }
};

void clica(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

void marca(QCheckBox* ck, bool marcado)
{
    if (ck->isChecked() != marcado)
        clica(ck);
}

// Replaces the edit's text by typing, as a user who clicked into it would.
void digita(widgets::MoneyEdit* ed, const QString& texto)
{
    clica(ed);
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    QTest::keyClicks(ed, texto);
}

// Replaces a date's text by typing its digits; the edit's mask puts the slashes.
void digita_data(QLineEdit* ed, const QString& digitos)
{
    clica(ed);
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    ed->home(false);
    QTest::keyClicks(ed, digitos);
}

// The picture of a widget as it shows, without a text cursor or a selection
// in the edit last typed in.
// Types any text, accents included, one key event per character, as a
// keyboard with those keys would (QTest's key helpers know only ASCII).
void escreve(QWidget* w, const QString& texto)
{
    for (const QChar ch : texto) {
        QKeyEvent aperta(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &aperta);
        QApplication::sendEvent(w, &solta);
    }
}

QImage foto(QWidget* w)
{
    if (QWidget* foco = QApplication::focusWidget())
        foco->clearFocus();
    QCoreApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class Roteiro {
public:
    Roteiro(app::TpTela& t, Dialogos& d, Capturas& c)
        : t_(t)
        , d_(d)
        , c_(c)
    {
    }

    // Presses the calculate button; the example must pass without a box.
    void calcula(const char* exemplo)
    {
        d_.mostrados.clear();
        clica(t_.btAnalisar);
        if (!d_.mostrados.isEmpty())
            throw std::runtime_error(std::string("the example \"") + exemplo
                                     + "\" was refused: " + d_.mostrados.join(' ').toStdString());
    }
    void janela(const QString& nome) { c_.fotos.insert(nome, foto(&t_)); }
    void painel(const QString& nome, QWidget* p) { c_.fotos.insert(nome, foto(p)); }
    void texto(const QString& nome, const QLabel* l) { c_.textos.insert(nome, l->text()); }

    // The financing of the first example, typed into its calculator: 10 000
    // in 24 instalments at 2 % a month, PV, n and i marked.
    void exemplo_financiamento()
    {
        clica(t_.imPrice);
        for (QCheckBox* ck : {t_.ckParcela, t_.ckFuturo})
            marca(ck, false);
        for (QCheckBox* ck : {t_.ckPresente, t_.ckQtde, t_.ckJuros})
            marca(ck, true);
        clica(t_.Mes_Price);
        digita(t_.edPresente, QStringLiteral("10000"));
        digita(t_.edQtde, QStringLiteral("24"));
        digita(t_.edJuros, QStringLiteral("2"));
    }

    void financiamento()
    {
        exemplo_financiamento();
        painel(QStringLiteral("financiamento_digitado"), t_.lay_Price);
        calcula("financing 10 000 in 24 at 2 %");
        janela(QStringLiteral("financiamento"));
        texto(QStringLiteral("fin.parcela"), t_.lRes_Parcela);
        texto(QStringLiteral("fin.futuro"), t_.lRes_Futuro);

        // The rate of a shop's offer: the price, the number and the amount of the instalments.
        marca(t_.ckJuros, false);
        marca(t_.ckParcela, true);
        digita(t_.edPresente, QStringLiteral("3000"));
        digita(t_.edQtde, QStringLiteral("12"));
        digita(t_.edParcela, QStringLiteral("299"));
        calcula("rate of 12 instalments of 299 for 3 000");
        painel(QStringLiteral("financiamento_taxa"), t_.lay_Price);
        texto(QStringLiteral("fin2.juros"), t_.lRes_Juros);
        texto(QStringLiteral("fin2.futuro"), t_.lRes_Futuro);

        // A balance left for the end: four marks, the instalment computed.
        marca(t_.ckParcela, false);
        marca(t_.ckJuros, true);
        marca(t_.ckFuturo, true);
        digita(t_.edPresente, QStringLiteral("10000"));
        digita(t_.edQtde, QStringLiteral("24"));
        digita(t_.edJuros, QStringLiteral("2"));
        digita(t_.edFuturo, QStringLiteral("3000"));
        calcula("financing with 3 000 left for the end");
        texto(QStringLiteral("fin3.parcela"), t_.lRes_Parcela);

        // Five marks: the banner asks for three or four.
        marca(t_.ckParcela, true);
        painel(QStringLiteral("financiamento_cinco"), t_.lay_Price);
        for (QCheckBox* ck : {t_.ckPresente, t_.ckQtde, t_.ckJuros, t_.ckParcela, t_.ckFuturo})
            marca(ck, false);
        painel(QStringLiteral("financiamento_vazio"), t_.lay_Price);

        // The first example again, ready to be calculated.
        exemplo_financiamento();
        painel(QStringLiteral("financiamento_pronto"), t_.lay_Price);
    }

    void sac()
    {
        clica(t_.imSAC);
        clica(t_.Mes_SAC);
        digita(t_.edPresente_SAC, QStringLiteral("10000"));
        digita(t_.edQtde_SAC, QStringLiteral("24"));
        digita(t_.edJuros_SAC, QStringLiteral("2"));
        calcula("SAC 10 000 in 24 at 2 %");
        janela(QStringLiteral("sac"));
        texto(QStringLiteral("sac.primeira.rotulo"), t_.lRes_Inicial_SACp);
        texto(QStringLiteral("sac.primeira"), t_.lRes_Inicial_SAC);
        texto(QStringLiteral("sac.ultima.rotulo"), t_.lRes_Final_SACp);
        texto(QStringLiteral("sac.ultima"), t_.lRes_Final_SAC);
        const calc::TabelaSAC& tabela = t_.Tabela_SAC();
        double juros = 0, amortizacao = 0;
        for (const calc::RegistroSAC& r : tabela.registros()) {
            juros += r.Juros_Parcela;
            amortizacao += r.Amortizacao;
        }
        c_.textos.insert(QStringLiteral("sac.juros_total"), t_.Ret_VLR(juros));
        c_.textos.insert(QStringLiteral("sac.amortizacao"), t_.Ret_VLR(tabela.empty() ? 0 : tabela.primeiro().Amortizacao));
        if (!tabela.empty()) {
            c_.textos.insert(QStringLiteral("sac.juros_primeira"), t_.Ret_VLR(tabela.primeiro().Juros_Parcela));
            c_.textos.insert(QStringLiteral("sac.saldo_primeira"), t_.Ret_VLR(tabela.primeiro().Saldo_Devedor));
        }
    }

    void investimento()
    {
        clica(t_.imInvestimento);
        for (QCheckBox* ck : {t_.ckPresente_Inv, t_.ckQtde_Inv, t_.ckJuros_Inv, t_.ckParcela_Inv})
            marca(ck, true);
        clica(t_.Mes_Invest);
        digita(t_.edPresente_Inv, QStringLiteral("1000"));
        digita(t_.edQtde_Inv, QStringLiteral("24"));
        digita(t_.edJuros_Inv, QStringLiteral("0,8"));
        digita(t_.edParcela_Inv, QStringLiteral("300"));
        calcula("investment of 1 000 and 300 a month for 24 months at 0.8 %");
        janela(QStringLiteral("investimento"));
        texto(QStringLiteral("inv.futuro"), t_.lRes_Futuro_Inv);
        c_.textos.insert(QStringLiteral("inv.depositado"), t_.Ret_VLR(1000 + 24 * 300));

        // How much a month to reach an amount.
        marca(t_.ckParcela_Inv, false);
        marca(t_.ckFuturo_Inv, true);
        digita(t_.edFuturo_Inv, QStringLiteral("15000"));
        calcula("monthly deposit to reach 15 000");
        painel(QStringLiteral("investimento_parcela"), t_.Lay_Investimento);
        texto(QStringLiteral("inv2.parcela"), t_.lRes_Parcela_Inv);
    }

    // The loan of the financing chapters, 10 000 in 24 instalments at 2 % a
    // month, in both systems side by side and without the contract's costs:
    // the screen, its summary and sentence, the first months of the table,
    // the report's first page and the CSV's first lines as written. Then the
    // same loan with fees, the IOF and an insurance: the costs' box and the
    // summary with the CET.
    void comparar(const QString& pasta_documentos)
    {
        t_.resize(kJanelaComparar);
        clica(t_.imComparar);
        app::PainelComparar* p = t_.Lay_Comparar;
        clica(p->Mes_Cmp);
        digita(p->edPresente_Cmp, QStringLiteral("10000"));
        digita(p->edQtde_Cmp, QStringLiteral("24"));
        digita(p->edJuros_Cmp, QStringLiteral("2"));
        // Signed on 10/01/2025, the first instalment a month later.
        digita_data(p->edDataContrato_Cmp, QStringLiteral("10012025"));
        digita_data(p->edPrimeiroVenc_Cmp, QStringLiteral("10022025"));
        marca(p->ckIOF_Cmp, false);
        calcula("comparison of 10 000 in 24 at 2 %");
        janela(QStringLiteral("comparar"));
        // The summary's rows: caption, Price and SAC under `prefixo`.N.
        const auto resumo = [&](const QString& prefixo) {
            const QTableWidget* t = p->tbResumo_Cmp;
            for (int r = 0; r < t->rowCount(); ++r) {
                const QString linha = QStringLiteral("%1.%2").arg(prefixo).arg(r);
                c_.textos.insert(linha + QStringLiteral(".rotulo"), t->verticalHeaderItem(r)->text());
                c_.textos.insert(linha + QStringLiteral(".price"), t->item(r, 0)->text());
                c_.textos.insert(linha + QStringLiteral(".sac"), t->item(r, 1)->text());
            }
        };
        resumo(QStringLiteral("cmp.resumo"));
        texto(QStringLiteral("cmp.frase"), p->lbComparacao_Cmp);
        texto(QStringLiteral("cmp.nota"), p->lbNota_Cmp);
        const QAbstractItemModel* tabela = p->tbTabela_Cmp->model();
        c_.textos.insert(QStringLiteral("cmp.linhas"), QString::number(tabela->rowCount()));
        for (int col = 0; col < tabela->columnCount(); ++col) {
            c_.textos.insert(QStringLiteral("cmp.coluna.%1").arg(col),
                             tabela->headerData(col, Qt::Horizontal).toString());
            c_.textos.insert(QStringLiteral("cmp.mes1.%1").arg(col), tabela->index(0, col).data().toString());
        }

        // The balances owed instead of the instalments.
        clica(p->rbSaldo_Cmp);
        // The chart as it shows on the panel's fill.
        QWidget* grafico = p->findChild<QWidget*>(QStringLiteral("lyGrafico_Cmp"));
        if (!grafico)
            throw std::runtime_error("the comparison shows no chart");
        QCoreApplication::processEvents();
        c_.fotos.insert(QStringLiteral("comparar_saldo"),
                        t_.grab(QRect(grafico->mapTo(&t_, QPoint(0, 0)), grafico->size()))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32));
        clica(p->rbParcelas_Cmp);

        d_.arquivo = QDir(pasta_documentos).filePath(QStringLiteral("Comparacao_Price_SAC.csv"));
        aviso(QStringLiteral("exportacao_csv"), t_.btCSV);
        d_.arquivo.clear();
        QFile csv(QDir(pasta_documentos).filePath(QStringLiteral("Comparacao_Price_SAC.csv")));
        if (!csv.open(QIODevice::ReadOnly))
            throw std::runtime_error("the CSV export wrote no file");
        const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
        if (linhas.size() < 3)
            throw std::runtime_error("the CSV export wrote less than two months");
        for (int k = 0; k < 3; ++k)
            c_.textos.insert(QStringLiteral("cmp.csv.%1").arg(k), linhas[k]);

        clica(t_.btAnalise);
        if (t_.Lay_Analise->isHidden())
            throw std::runtime_error("the report button did not open the comparison report");
        c_.fotos.insert(QStringLiteral("relatorio_comparacao"), pagina_relatorio(2.5));
        c_.textos.insert(QStringLiteral("cmp.relatorio.paginas"),
                         QString::number(t_.FlexCelPreviewer1->document()->pageCount()));
        clica(t_.btBack);

        // R$ 1 000 of fees financed, the IOF at its usual rates and R$ 15 of
        // insurance a month.
        digita(p->edTarifa_Cmp, QStringLiteral("1000"));
        marca(p->ckTarifaFinanciada_Cmp, true);
        marca(p->ckIOF_Cmp, true);
        digita(p->edSeguro_Cmp, QStringLiteral("15"));
        calcula("comparison with the contract's costs");
        janela(QStringLiteral("comparar_custos"));
        resumo(QStringLiteral("cmp.custos"));
        texto(QStringLiteral("cmp.custos.frase"), p->lbComparacao_Cmp);
        for (QWidget* w : std::initializer_list<QWidget*>{p->lbCustos_Cmp, p->lbTarifa_Cmp, p->ckTarifaFinanciada_Cmp,
                                                          p->ckIOF_Cmp, p->lbSeguro_Cmp})
            c_.textos.insert(QStringLiteral("cmp.custos.") + w->objectName(),
                             w->property("text").toString());

        // The same contract with its first instalment on 25/03/2025, 43 days
        // after 10/02/2025: row 0, the due dates and the CET.
        digita_data(p->edPrimeiroVenc_Cmp, QStringLiteral("25032025"));
        calcula("comparison with the first due date 43 days after a month");
        janela(QStringLiteral("comparar_datas"));
        resumo(QStringLiteral("cmp.datas"));
        c_.textos.insert(QStringLiteral("cmp.datas.zero"), tabela->index(0, 0).data().toString());
        // Columns by their heading: the insurance adds one per system.
        const auto coluna = [&](const char* titulo) {
            for (int k = 0; k < tabela->columnCount(); ++k)
                if (tabela->headerData(k, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' ')) ==
                    QString::fromUtf8(titulo))
                    return k;
            return -1;
        };
        for (const auto& [nome, linha, titulo] :
             {std::tuple{"juros.price", 0, "Juros Price"}, std::tuple{"saldo.price", 0, "Saldo devedor Price"},
              std::tuple{"juros.sac", 0, "Juros SAC"}, std::tuple{"venc.1", 1, "Vencimento"},
              std::tuple{"venc.2", 2, "Vencimento"}, std::tuple{"venc.24", 24, "Vencimento"}})
        {
            // The schedules' amounts come without the currency, which their caption names.
            const QString celula = tabela->index(linha, coluna(titulo)).data().toString();
            c_.textos.insert(QStringLiteral("cmp.datas.") + QString::fromLatin1(nome),
                             QString::fromLatin1(nome).startsWith(QLatin1String("venc"))
                                 ? celula
                                 : p->lbMoeda_Cmp->text() + QLatin1Char(' ') + celula);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{p->lbDataContrato_Cmp, p->lbPrimeiroVenc_Cmp})
            c_.textos.insert(QStringLiteral("cmp.datas.") + w->objectName(), w->property("text").toString());
        clica(t_.btLimpar);
        t_.resize(kJanela);
    }

    // A shop's offer: 2 700 cash, or 10 instalments of 300 with the first
    // paid at purchase, for a buyer whose money earns 0,8 % a month; then the
    // same 3 000 in 10 instalments with no discount for cash.
    void avista()
    {
        clica(t_.imAvista);
        app::PainelAvista* p = t_.Lay_Avista;
        clica(p->Mes_Avista);
        marca(p->ckEntrada_Avista, true);
        digita(p->edPreco_Avista, QStringLiteral("2700"));
        digita(p->edQtde_Avista, QStringLiteral("10"));
        digita(p->edParcela_Avista, QStringLiteral("300"));
        digita(p->edRendimento_Avista, QStringLiteral("0,8"));
        calcula("cash 2 700 or 10 instalments of 300");
        // Tall enough for the whole menu, as at the first opening.
        t_.resize(kJanelaMenu);
        janela(QStringLiteral("avista"));
        t_.resize(kJanela);
        texto(QStringLiteral("av.taxa.rotulo"), p->lRes_Taxa_Avistap);
        texto(QStringLiteral("av.taxa"), p->lRes_Taxa_Avista);
        texto(QStringLiteral("av.taxa_ano.rotulo"), p->lRes_TaxaAno_Avistap);
        texto(QStringLiteral("av.taxa_ano"), p->lRes_TaxaAno_Avista);
        texto(QStringLiteral("av.hoje.rotulo"), p->lRes_ValorHoje_Avistap);
        texto(QStringLiteral("av.hoje"), p->lRes_ValorHoje_Avista);
        texto(QStringLiteral("av.veredito"), p->lRes_Veredito_Avista);
        c_.textos.insert(QStringLiteral("av.entrada"), p->ckEntrada_Avista->text());

        digita(p->edPreco_Avista, QStringLiteral("3000"));
        calcula("cash 3 000 or 10 instalments of 300");
        texto(QStringLiteral("av2.taxa"), p->lRes_Taxa_Avista);
        texto(QStringLiteral("av2.veredito"), p->lRes_Veredito_Avista);
    }

    // A R$ 420 000 house with R$ 84 000 down and R$ 20 000 of FGTS over 240
    // months at 10,49 % a year, TR 0,05 %, the usual insurances and fee, a
    // family income of R$ 12 000; then the FGTS again every 24 months.
    void imovel()
    {
        clica(t_.findChild<QLabel*>(QStringLiteral("lbImovel")));
        auto* p = t_.findChild<app::PainelImovel*>(QStringLiteral("Lay_Imovel"));
        p->Limpa();
        const std::pair<widgets::MoneyEdit*, const char*> campos[] = {
            {p->edImovel_Imob, "420000"}, {p->edEntrada_Imob, "84000"}, {p->edFGTS_Imob, "20000"},
            {p->edQtde_Imob, "240"},      {p->edJuros_Imob, "10,49"},   {p->edTR_Imob, "0,05"},
            {p->edMIP_Imob, "0,025"},     {p->edDFI_Imob, "0,004"},     {p->edTaxaAdm_Imob, "25"},
            {p->edRenda_Imob, "12000"},   {p->edComprometimento_Imob, "30"}};
        for (const auto& [ed, texto] : campos)
            digita(ed, QString::fromLatin1(texto));
        escreve(p->edContrato_Imob, QStringLiteral("15/03/2025"));
        escreve(p->edVencimento_Imob, QStringLiteral("15/04/2025"));
        calcula("house loan");
        janela(QStringLiteral("imovel"));
        const auto resumo = [&](const QString& prefixo) {
            for (int linha = 0; linha < p->tbResumo_Imob->rowCount(); ++linha)
                for (int coluna = 0; coluna < 2; ++coluna)
                    c_.textos.insert(QStringLiteral("%1.%2.%3").arg(prefixo).arg(linha).arg(coluna),
                                     p->tbResumo_Imob->item(linha, coluna)->text());
        };
        resumo(QStringLiteral("imo"));
        texto(QStringLiteral("imo.renda"), p->lbRenda_Imob);

        app::CaixaExtras& caixa = p->Caixa_Extras();
        digita(caixa.edExtraMes, QStringLiteral("24"));
        digita(caixa.edExtraValor, QStringLiteral("20000"));
        digita(caixa.edExtraCada, QStringLiteral("24"));
        clica(caixa.btExtraIncluir);
        calcula("house loan with the FGTS every 24 months");
        resumo(QStringLiteral("imo.fgts"));
        c_.textos.insert(QStringLiteral("imo.fgts.meses.price"), QString::number(p->Financiamento()->price.size()));
        c_.textos.insert(QStringLiteral("imo.fgts.meses.sac"), QString::number(p->Financiamento()->sac.size()));
        clica(t_.btLimpar);
    }

    // R$ 20 000 applied on 31/03/2025 and R$ 1 000 a month for ten years, in
    // poupança, a CDB at 110 % of the CDI and an LCI at 92 %.
    void rende()
    {
        clica(t_.imRende);
        app::PainelRende* p = t_.Lay_Rende;
        p->Limpa_Entradas();
        digita(p->edInicial_Rende, QStringLiteral("20000"));
        digita(p->edAporte_Rende, QStringLiteral("1000"));
        p->edInicio_Rende->setDate(QDate(2025, 3, 31));
        digita(p->edMeses_Rende, QStringLiteral("120"));
        digita(p->edCDI_Rende, QStringLiteral("10,65"));
        digita(p->edSelic_Rende, QStringLiteral("10,75"));
        digita(p->edTR_Rende, QStringLiteral("0,08"));
        digita(p->edIPCA_Rende, QStringLiteral("4,5"));
        const std::pair<calc::Produto_Rende, const char*> produtos[] = {
            {calc::Produto_Rende::Poupanca, "0"}, {calc::Produto_Rende::CDB, "110"}, {calc::Produto_Rende::LCI, "92"}};
        for (int i = 0; i < 3; ++i) {
            p->Escolhe_Produto(i, produtos[i].first);
            digita(p->edTaxa_Rende[i], QString::fromLatin1(produtos[i].second));
        }
        calcula("savings over ten years in three products");
        janela(QStringLiteral("rende"));
        texto(QStringLiteral("ren.frase"), p->lRes_Frase_Rende);
        // By row (the summary's order, calc::Linhas_Resumo_Rende) and product.
        QTableWidget* resumo = p->tbResumo_Rende;
        for (int linha = 0; linha < resumo->rowCount(); ++linha)
            for (int coluna = 0; coluna < 3; ++coluna)
                if (const QTableWidgetItem* item = resumo->item(linha, coluna))
                    c_.textos.insert(QStringLiteral("ren.%1.%2").arg(linha).arg(coluna), item->text());
        clica(t_.btLimpar);
    }

    // What one click showed: exactly one box, kept under `situacao`.
    void aviso(const QString& situacao, QWidget* botao)
    {
        d_.mostrados.clear();
        clica(botao);
        if (d_.mostrados.size() != 1)
            throw std::runtime_error("saving and recovering (" + situacao.toStdString() + ") showed "
                                     + std::to_string(d_.mostrados.size()) + " boxes instead of one");
        c_.avisos.insert(situacao, d_.mostrados.first());
    }

    void salva(const QString& nome, const QString& comentarios, bool foto_tela)
    {
        clica(t_.btSalvar);
        if (t_.Lay_Salvar->isHidden())
            throw std::runtime_error("the save button did not open the save screen");
        clica(t_.sNome);
        t_.sNome->selectAll();
        escreve(t_.sNome, nome);
        clica(t_.sComentarios);
        t_.sComentarios->selectAll();
        escreve(t_.sComentarios, comentarios);
        if (foto_tela)
            janela(QStringLiteral("salvar"));
        aviso(QStringLiteral("memorizadas"), t_.btConfirmar);
    }

    void escolhe_linha(int linha)
    {
        const QModelIndex i = t_.wwDataGrid1->model()->index(linha, 0);
        QTest::mouseClick(t_.wwDataGrid1->viewport(), Qt::LeftButton, {}, t_.wwDataGrid1->visualRect(i).center());
    }

    void simulacoes()
    {
        // Two proposals for the same financing, saved under names.
        clica(t_.imPrice);
        salva(QStringLiteral("Proposta do banco A"), QStringLiteral("Taxa de 2% ao mês, sem entrada."), true);
        digita(t_.edJuros, QStringLiteral("1,8"));
        salva(QStringLiteral("Proposta do banco B"), QStringLiteral("Taxa menor, com seguro incluído."), false);

        clica(t_.btLer);
        if (t_.Lay_Recuperar->isHidden())
            throw std::runtime_error("the recover button did not open the list");
        janela(QStringLiteral("recuperar"));
        escolhe_linha(0);
        aviso(QStringLiteral("recuperadas"), t_.btConfirmar);

        clica(t_.btLer);
        escolhe_linha(t_.wwDataGrid1->model()->rowCount() - 1);
        aviso(QStringLiteral("eliminar"), t_.btApagar);
        clica(t_.btBack);

        // A calculator whose only save was deleted.
        clica(t_.imInvestimento);
        salva(QStringLiteral("Reserva"), QString(), false);
        clica(t_.btLer);
        escolhe_linha(0);
        aviso(QStringLiteral("eliminar"), t_.btApagar);
        aviso(QStringLiteral("sem_dados"), t_.btLer);

        // One save per calculator, and its file gone.
        const bool nomear = calc::Nomear;
        calc::Nomear = false;
        clica(t_.imSAC);
        aviso(QStringLiteral("memorizadas"), t_.btSalvar);
        QFile::remove(QDir(calc::Pasta_Dados).filePath(QStringLiteral("QUANTIVO_SAC.DAT")));
        aviso(QStringLiteral("sem_simulacao"), t_.btLer);
        calc::Nomear = nomear;
    }

    // The first page of the report shown in the preview, as the preview,
    // the PDF and the printer draw it, `escala` pixels to the point.
    QImage pagina_relatorio(double escala)
    {
        const widgets::PageSource* doc = t_.FlexCelPreviewer1->document();
        if (!doc || doc->pageCount() == 0)
            throw std::runtime_error("the preview shows no report");
        const QSizeF pontos = doc->pageSize(0);
        QImage imagem((pontos * escala).toSize(), QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(escala, escala);
        doc->paintPage(p, 0);
        return imagem;
    }

    void relatorio(const QString& pasta_documentos)
    {
        exemplo_financiamento();
        calcula("financing 10 000 in 24 at 2 %, for its report");
        clica(t_.btAnalise);
        if (t_.Lay_Analise->isHidden())
            throw std::runtime_error("the report button did not open the report");
        clica(t_.btToWidth);
        janela(QStringLiteral("analise"));
        c_.fotos.insert(QStringLiteral("relatorio_financiamento"), pagina_relatorio(2.5));

        d_.arquivo = QDir(pasta_documentos).filePath(QStringLiteral("Quantivo"));
        aviso(QStringLiteral("exportacao"), t_.btPDF);
        d_.arquivo.clear();
        d_.resposta = false;
        aviso(QStringLiteral("imprimir"), t_.btPrint);
        d_.resposta = true;
        clica(t_.btBack);

        clica(t_.imSAC);
        calcula("SAC 10 000 in 24 at 2 %, for its report");
        clica(t_.btAnalise);
        c_.fotos.insert(QStringLiteral("relatorio_sac"), pagina_relatorio(2.5));
        clica(t_.btBack);
    }

    void definicoes()
    {
        clica(t_.imDefinicoes);
        janela(QStringLiteral("definicoes"));
        const std::pair<const char*, QWidget*> rotulos[] = {
            {"def.moeda", t_.Label4}, {"def.valores", t_.Label3}, {"def.percentuais", t_.Label5},
            {"def.maximizada", t_.df_Maximizada}, {"def.ocultar", t_.df_Ocultar_Menu}, {"def.modo", t_.Label6},
            {"def.claro", t_.df_Claro}, {"def.escuro", t_.df_Escuro}, {"def.nomear", t_.df_Nomear},
        };
        for (const auto& [nome, w] : rotulos) {
            const QString texto = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                           : qobject_cast<QAbstractButton*>(w)->text();
            c_.textos.insert(QString::fromLatin1(nome), texto.trimmed());
        }
    }

    void informacoes()
    {
        clica(t_.imInformacoes);
        janela(QStringLiteral("informacoes"));
    }

    void escuro()
    {
        const int modo = calc::Modo_Tela;
        calc::Modo_Tela = 1;
        t_.Aplica_Tema(1, false);
        clica(t_.imPrice);
        janela(QStringLiteral("escuro"));
        calc::Modo_Tela = modo;
        t_.Aplica_Tema(modo, false);
    }

    void botoes()
    {
        widgets::PictureContainer* figuras = widgets::PictureContainer::menuPictures();
        const auto descreve = [&](widgets::ImageButton* b) {
            return BotaoDescrito{b->objectName(), figuras->pixmap(b->pictureName(), QSize(40, 40), 2.0).toImage(),
                                 b->accessibleName(), b->toolTip()};
        };
        for (widgets::ImageButton* b : t_.Lay_Botoes->findChildren<widgets::ImageButton*>())
            c_.botoes.push_back(descreve(b));
        // findChildren gives creation order, which is the bar's order from left to right.
        auto* imovel = t_.findChild<widgets::ImageButton*>(QStringLiteral("imImovel"));
        for (widgets::ImageButton* b : {t_.imPrice, t_.imSAC, t_.imInvestimento, t_.imComparar, t_.imAvista, imovel,
                                        t_.imRende, t_.imDefinicoes, t_.imManual, t_.imInformacoes})
            c_.menu.push_back(descreve(b));
        for (QCheckBox* ck : {t_.ckPresente, t_.ckQtde, t_.ckJuros, t_.ckParcela, t_.ckFuturo})
            c_.valores_financiamento << ck->text();
        for (QCheckBox* ck : {t_.ckPresente_Inv, t_.ckQtde_Inv, t_.ckJuros_Inv, t_.ckParcela_Inv, t_.ckFuturo_Inv})
            c_.valores_investimento << ck->text();
    }

private:
    app::TpTela& t_;
    Dialogos& d_;
    Capturas& c_;
};

} // namespace

Capturas Fotografa_Telas()
{
    Capturas c;
    calc::Restaura_Padroes();
    calc::Maximizada = false;
    calc::Modo_Tela = 0;

    // The program's folder holds a manual, so the menu shows its entry.
    QTemporaryDir programa;
    QFile marcador(QDir(programa.path()).filePath(QStringLiteral("Quantivo.pdf")));
    if (!marcador.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot create a file in a temporary folder");
    marcador.close();

    Dialogos dialogos;
    app::OpcoesTela opcoes;
    opcoes.tamanho_tela = QSize(1920, 1080);
    opcoes.pasta_programa = programa.path();
    {
        app::TpTela t(dialogos, opcoes);
        if (!dialogos.mostrados.isEmpty())
            throw std::runtime_error("the window warned at start-up: " + dialogos.mostrados.join(' ').toStdString());
        t.resize(kJanela);
        t.show();
        QApplication::setActiveWindow(&t);
        if (!QTest::qWaitForWindowExposed(&t))
            throw std::runtime_error("the window was not shown");

        Roteiro r(t, dialogos, c);
        t.resize(kJanelaMenu);
        r.janela(QStringLiteral("menu"));
        t.resize(kJanela);
        r.botoes();
        r.financiamento();
        r.sac();
        r.investimento();
        r.simulacoes();
        c.pasta_documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        r.relatorio(c.pasta_documentos);
        r.comparar(c.pasta_documentos);
        r.avista();
        r.imovel();
        r.rende();
        r.definicoes();
        r.informacoes();
        r.escuro();

        // A result for no calculator at all: the internal error the window reports.
        dialogos.mostrados.clear();
        t.Coloca_Valores(false, false, false, false, false, 0, 0, 0, 0, 0, 0);
        c.erros_internos = dialogos.mostrados;
    }

    // A damaged calculation workbook: what the start-up says.
    {
        Dialogos avisos;
        opcoes.texto_core = QStringLiteral("danificado");
        app::TpTela t(avisos, opcoes);
        c.avisos_inicio = avisos.mostrados;
    }
    calc::Restaura_Padroes();
    return c;
}

} // namespace manual
