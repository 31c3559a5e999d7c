// The Price × SAC comparison screen: its menu entry, calculating both
// schedules, the comparison report, the CSV export and the screen's look.
// The panel itself is PainelComparar.
#include "app/painel_comparar.h"
#include "app/retangulo.h"
#include "app/tela.h"

#include "calc/comparacao.h"
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "report/csv_comparacao.h"
#include "report/exportacao.h"
#include "report/relatorio_comparacao.h"
#include "widgets/dialog_service.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>

namespace app {

namespace {

QColor cor(uint32_t argb) { return QColor::fromRgba(argb); }

// The look's colours of the comparison panel and its chart.
PainelComparar::Tema Tema_Comparar(int Modo, QRgb linha_impar, QRgb linha_par, QRgb legenda)
{
    if (Modo == 0)
        return {0xFF2E8B57, linha_impar, linha_par, 0xFFF0F8FF, legenda, 0xFFFFFFFF, 0xFF000000,
                {sheet::Color::fromRgb(0x4169E1), sheet::Color::fromRgb(0xFF8C00), sheet::Color::fromRgb(0xFFFFFF),
                 sheet::Color::fromRgb(0x404040), sheet::Color::fromRgb(0xBFBFBF)}};
    return {0xFF2F4F4F, linha_impar, linha_par, 0xFFDCDCDC, legenda, 0xFF000000, 0xFFFFFFFF,
            {sheet::Color::fromRgb(0x87CEFA), sheet::Color::fromRgb(0xFFB366), sheet::Color::fromRgb(0x1E1E1E),
             sheet::Color::fromRgb(0xE0E0E0), sheet::Color::fromRgb(0x808080)}};
}

} // namespace

void TpTela::Monta_Comparar()
{
    Lay_Comparar = new PainelComparar(this);
    Lay_Comparar->hide();
    Lay_Comparar->Observa(lay_Price, calc::Financiamento);
    Lay_Comparar->Observa(Lay_SAC, calc::SAC);
    connect(Lay_Comparar, &PainelComparar::calcular, this, &TpTela::Calcula_Comparar);
    // An extra payment joins the list only when it fits the loan typed; the
    // results shown follow the list and the choice of what it lowers.
    connect(Lay_Comparar->btExtraIncluir_Cmp, &QPushButton::clicked, this, [this] {
        PainelComparar* p = Lay_Comparar;
        for (widgets::MoneyEdit* ed : {p->edQtde_Cmp, p->edExtraMes_Cmp, p->edExtraValor_Cmp, p->edExtraCada_Cmp}) {
            if (!ed->readText()) {
                ed->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        const calc::Amortizacao_Extra extra = p->Le_Extra();
        if (const calc::Recusa_Extra r = calc::Verifica_Extra(extra, p->edQtde_Cmp->intValue()); r.recusada()) {
            dialogs_.warning(r.mensagem);
            widgets::MoneyEdit* const edits[] = {p->edExtraMes_Cmp, p->edExtraValor_Cmp, p->edExtraCada_Cmp};
            const int k = static_cast<int>(r.foco) - static_cast<int>(calc::Campo_Extra::Mes);
            if (k >= 0 && k < 3 && Pode_Focar(edits[k]))
                edits[k]->setFocus();
            return;
        }
        p->Inclui_Extra(extra);
    });
    connect(Lay_Comparar, &PainelComparar::extrasMudaram, this, [this] {
        if (Lay_Comparar->Comparacao())
            Calcula_Comparar();
    });
    connect(btCSV, &widgets::ImageButton::clicked, this, &TpTela::btCSVClick);
    btCSV->hide();
}

void TpTela::lbCompararClick()
{
    Ocultar_Menu();
    Lay_Comparar->show();
    rtComparar->setFill(cor(calc::Cor_Destaque));
    for (QWidget* w : std::initializer_list<QWidget*>{ly_Botoes_Analise, btAnalise, ly_Botoes_Config, btSalvar, btLer})
        w->hide();
    ly_Salvar->show();
    btCSV->show();
    setTag(Lay_Comparar, 1);

    // Empty edits start from the last financing or SAC calculator used
    // that has values.
    if (Lay_Comparar->Vazio()) {
        const int ultima = Lay_Comparar->Ultima_Calculadora();
        for (int tipo : {ultima == calc::Financiamento ? calc::Financiamento : calc::SAC,
                         ultima == calc::Financiamento ? calc::SAC : calc::Financiamento}) {
            const Controles_Calculadora& c = Calculadora(tipo);
            if (c.edits[0]->floatValue() == 0 && c.edits[1]->intValue() == 0 && c.edits[2]->floatValue() == 0)
                continue;
            Lay_Comparar->edPresente_Cmp->setFloatValue(c.edits[0]->floatValue());
            Lay_Comparar->edQtde_Cmp->setIntValue(c.edits[1]->intValue());
            Lay_Comparar->edJuros_Cmp->setFloatValue(c.edits[2]->floatValue());
            (c.ano->isChecked() ? Lay_Comparar->Ano_Cmp : Lay_Comparar->Mes_Cmp)->setChecked(true);
            break;
        }
    }
    Lay_Comparar->Limpa_Resultados();
    btCSV->setEnabled(false);
}

void TpTela::Fecha_Comparar()
{
    Lay_Comparar->hide();
    setTag(Lay_Comparar, 0);
    btCSV->hide();
    btSalvar->show();
    btLer->show();
}

void TpTela::Calcula_Comparar()
{
    if (!Visivel(Lay_Comparar))
        return;
    // What was typed is read, and shown as read, before anything is computed.
    PainelComparar* painel = Lay_Comparar;
    const auto custos = painel->Edits_Custos();
    for (widgets::MoneyEdit* ed : {painel->edPresente_Cmp, painel->edQtde_Cmp, painel->edJuros_Cmp, custos[0],
                                   custos[1], custos[2], custos[3]}) {
        // The IOF's rates are left alone while the IOF is left out.
        if (ed->isEnabled() && !ed->readText()) {
            painel->Limpa_Resultados();
            ed->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const calc::Pedido p = Lay_Comparar->Le_Entradas();
    if (const calc::Recusa r = calc::Verifica_Campos(p); r.recusada()) {
        dialogs_.warning(r.mensagem);
        widgets::MoneyEdit* const edits[] = {Lay_Comparar->edPresente_Cmp, Lay_Comparar->edQtde_Cmp,
                                             Lay_Comparar->edJuros_Cmp};
        const int k = static_cast<int>(r.foco) - static_cast<int>(calc::Campo::Presente);
        if (k >= 0 && k < 3 && Pode_Focar(edits[k]))
            edits[k]->setFocus();
        return;
    }
    calc::Comparacao comparacao;
    try {
        comparacao = calc::Compara_Price_SAC(p, painel->Le_Custos(), painel->Extras(), painel->Modo());
    } catch (const std::exception& e) {
        QCoreApplication::processEvents();
        dialogs_.error(QStringLiteral("Ocorreu o seguinte erro durante o cálculo:\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    // Costs that cannot be used: the reason, the field, and no result.
    if (comparacao.recusa.recusada()) {
        painel->Limpa_Resultados();
        btAnalise->hide();
        btCSV->setEnabled(false);
        dialogs_.warning(comparacao.recusa.mensagem);
        if (widgets::MoneyEdit* ed = painel->Edit_Custo(comparacao.recusa.foco); ed && Pode_Focar(ed))
            ed->setFocus();
        return;
    }
    painel->Mostra(std::move(comparacao));
    // The report is made when it is asked for (the report button).
    relatorio_comparar_pronto_ = false;
    btAnalise->show();
    btCSV->setEnabled(true);
}

bool TpTela::Prepara_Relatorio_Comparar()
{
    const calc::Comparacao* c = Lay_Comparar->Comparacao();
    if (!c)
        return false;
    if (relatorio_comparar_pronto_)
        return true;
    Ret_VLR(0);
    Ret_PER(0);
    const report::ResultadoRelatorio r = report::Gera_Relatorio_Comparacao(
        *c, calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache),
        calc::Formato_Percentual(calc::Formato_Percentual_Cache), wBuffer_XLS, wRelatorio_XLS, wRelatorio);
    if (!r.ok) {
        Mostra_Falha_Relatorio(r.aviso, r.erro);
        return false;
    }
    Mostra_Relatorio();
    relatorio_comparar_pronto_ = true;
    return true;
}

void TpTela::btCSVClick()
{
    const calc::Comparacao* c = Lay_Comparar->Comparacao();
    if (!c)
        return;
    widgets::SaveFileRequest pedido;
    pedido.title = QStringLiteral("Exportar CSV");
    pedido.filter = QStringLiteral("Arquivos CSV (*.csv)|*.csv|Todos os arquivos (*.*)|*.*");
    pedido.defaultSuffix = QStringLiteral("csv");
    pedido.proposedName = report::Nome_Csv_Comparacao();
    pedido.folder
        = opcoes_.pasta_documentos.value_or(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString arquivo = Arquivo_Exportacao(pedido, QStringLiteral(".csv"));
    if (arquivo.isEmpty())
        return;
    QString erro;
    Mostra_Exportacao(arquivo, report::Exporta_Csv(report::Csv_Comparacao(*c), arquivo, &erro), erro);
}

void TpTela::Aplica_Tema_Comparar(int Modo)
{
    const QString sufixo = Modo == 0 ? QString() : QStringLiteral("_B");
    imComparar->setPictureName(QStringLiteral("Comparar") + sufixo);
    btCSV->setPictureName(QStringLiteral("btCSV") + sufixo);
    // The menu entry copies the first one.
    rtComparar->setStroke(rtPrice->stroke());
    rtComparar->setFill(cor(Tag(Lay_Comparar) > 0 ? calc::Cor_Destaque : calc::Cor_Menu));
    QPalette p = lbComparar->palette();
    p.setColor(QPalette::WindowText, lbPrice->palette().color(QPalette::WindowText));
    lbComparar->setPalette(p);
    Lay_Comparar->Aplica_Tema(Tema_Comparar(Modo, Rectangle1->fill().rgba(), Rectangle2->fill().rgba(),
                                            Label4->palette().color(QPalette::WindowText).rgba()));
}

} // namespace app
