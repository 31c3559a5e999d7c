// Showing results: the result labels over the calculators' rows, the hint
// banners under them, and the money and percentage texts.
#include "app/cores.h"
#include "app/retangulo.h"
#include "app/tela.h"

#include "calc/fabricante.h"
#include "calc/formatacao.h"
#include "widgets/dialog_service.h"
#include "widgets/html_banner.h"
#include "widgets/image_button.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

namespace app {

namespace {

const QString kOrientacao = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Marque os valores conhecidos com <IMG src=\"Checkbox\" "
    "width=\"20\" height=\"20\">.<BR>Deixe com <IMG src=\"Checkoff\" width=\"20\" height=\"20\"> os que devem ser "
    "calculados.</P>");
const QString kPronto = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Após digitar os dados clique em <A href=\"calcular\"><IMG "
    "src=\"Calcular\" width=\"40\" height=\"40\"></A></P>");
const QString kExcesso = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\"><IMG src=\"Alerta\" width=\"40\" height=\"40\">Marque apenas 3 ou 4 "
    "opções</A></P>");
const QString kConcluido = QStringLiteral(
    "<P align=\"center\"><FONT color=\"#FFFFFF\">Clique em <A href=\"relatorio\"><IMG src=\"Relatorio\" width=\"40\" "
    "height=\"40\"></A> para mais informações</P>");

} // namespace

QString TpTela::Ret_VLR(double wValor) const
{
    return calc::Ret_VLR(wValor);
}

QString TpTela::Ret_PER(double wValor) const
{
    return calc::Ret_PER(wValor);
}

void TpTela::Coloca_Valores(bool tRes_Presente, bool tRes_Qtde, bool tRes_Juros, bool tRes_Parcela, bool tRes_Futuro,
                            double vRes_Presente, int vRes_Qtde, double vRes_Juros, double vRes_Parcela,
                            double vRes_Futuro, int wModo)
{
    if (wModo == calc::SAC) {
        lRes_Inicial_SACp->setText(QStringLiteral("1ª parcela:"));
        lRes_Inicial_SAC->setText(Ret_VLR(vRes_Parcela));
        lRes_Final_SACp->setText(calc::Formata_Numero(vRes_Qtde, QStringLiteral("0")) + QStringLiteral("ª parcela:"));
        lRes_Final_SAC->setText(Ret_VLR(vRes_Futuro));
        for (QLabel* l : {lRes_Inicial_SACp, lRes_Inicial_SAC, lRes_Final_SACp, lRes_Final_SAC})
            l->show();
        return;
    }
    if (wModo != calc::Financiamento && wModo != calc::Investimento) {
        QCoreApplication::processEvents();
        dialogs_.error(QStringLiteral("A aplicação não conseguiu identificar o que deve ser calculado.\r\nEsse é um "
                                      "erro interno da aplicação (entre em contato com o desenvolvedor pelo e-mail ")
                       + calc::fabricante::EmailSuporte + QStringLiteral(" e informe o código E02)."));
        return;
    }

    const Controles_Calculadora& c = Calculadora(wModo);
    const bool calculados[] = {tRes_Presente, tRes_Qtde, tRes_Juros, tRes_Parcela, tRes_Futuro};
    const QString textos[] = {Ret_VLR(vRes_Presente), calc::Formata_Numero(vRes_Qtde, QStringLiteral("##,##0")),
                              Ret_PER(vRes_Juros), Ret_VLR(vRes_Parcela), Ret_VLR(vRes_Futuro)};
    // A value the user marked as known keeps its edit in view.
    for (std::size_t k = 0; k < c.resultados.size(); ++k) {
        c.resultados[k]->setVisible(calculados[k] && !c.marcas[k]->isChecked());
        c.resultados[k]->setText(textos[k]);
    }
}

void TpTela::Limpa_Labels()
{
    for (const Controles_Calculadora& c : calculadoras_) {
        if (!Visivel(c.painel))
            continue;
        for (QLabel* l : c.rotulos_resultado) {
            l->clear();
            l->hide();
        }
    }
    Colocar_Mensagem(0);
    btAnalise->hide();
}

void TpTela::Colocar_Mensagem(int wModo)
{
    const int marcados = Selecionou_3();
    for (const Controles_Calculadora& c : calculadoras_) {
        // The calculator in view, or whose saved calculations are listed.
        if (!(Visivel(c.painel) || Tag(Lay_Recuperar) == c.tipo))
            continue;
        // The SAC has no marks: ready or done.
        if (c.tipo == calc::SAC) {
            c.banner->setHtml(wModo == 0 ? kPronto : kConcluido);
            continue;
        }
        // The compound-interest banners: guidance, ready, too many or done.
        c.banner->setBold(false);
        if (c.faixa_banner->fill() != c.fundo->fill())
            c.faixa_banner->setFill(c.fundo->fill());
        if (wModo != 0) {
            c.banner->setHtml(kConcluido);
        } else if (marcados < 3) {
            c.banner->setHtml(kOrientacao);
        } else if (marcados <= 4) {
            c.banner->setHtml(kPronto);
        } else {
            c.banner->setBold(true);
            c.banner->setHtml(kExcesso);
            c.faixa_banner->setFill(QColor::fromRgba(cores::Vermelho));
        }
    }
}

} // namespace app
