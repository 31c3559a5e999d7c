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
        lRes_Final_SACp->setText(QString::number(vRes_Qtde) + QStringLiteral("ª parcela:"));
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

    const bool inv = wModo == calc::Investimento;
    const struct {
        QLabel* rotulo;
        const QCheckBox* marca;
        bool calculado;
        QString texto;
    } valores[] = {
        {inv ? lRes_Presente_Inv : lRes_Presente, inv ? ckPresente_Inv : ckPresente, tRes_Presente,
         Ret_VLR(vRes_Presente)},
        {inv ? lRes_Qtde_Inv : lRes_Qtde, inv ? ckQtde_Inv : ckQtde, tRes_Qtde,
         calc::Formata_Numero(vRes_Qtde, QStringLiteral("##,##0"))},
        {inv ? lRes_Juros_Inv : lRes_Juros, inv ? ckJuros_Inv : ckJuros, tRes_Juros, Ret_PER(vRes_Juros)},
        {inv ? lRes_Parcela_Inv : lRes_Parcela, inv ? ckParcela_Inv : ckParcela, tRes_Parcela, Ret_VLR(vRes_Parcela)},
        {inv ? lRes_Futuro_Inv : lRes_Futuro, inv ? ckFuturo_Inv : ckFuturo, tRes_Futuro, Ret_VLR(vRes_Futuro)},
    };
    // A value the user marked as known keeps its edit in view.
    for (const auto& v : valores) {
        v.rotulo->setVisible(v.calculado && !v.marca->isChecked());
        v.rotulo->setText(v.texto);
    }
}

void TpTela::Limpa_Labels()
{
    const auto limpa = [](std::initializer_list<QLabel*> rotulos) {
        for (QLabel* l : rotulos) {
            l->clear();
            l->hide();
        }
    };
    if (Visivel(lay_Price))
        limpa({lRes_Presente, lRes_Qtde, lRes_Juros, lRes_Parcela, lRes_Futuro});
    if (Visivel(Lay_SAC))
        limpa({lRes_Inicial_SACp, lRes_Inicial_SAC, lRes_Final_SACp, lRes_Final_SAC});
    if (Visivel(Lay_Investimento))
        limpa({lRes_Presente_Inv, lRes_Qtde_Inv, lRes_Juros_Inv, lRes_Parcela_Inv, lRes_Futuro_Inv});
    Colocar_Mensagem(0);
    btAnalise->hide();
}

void TpTela::Colocar_Mensagem(int wModo)
{
    const int marcados = Selecionou_3();
    // The compound-interest banners: guidance, ready, too many or done.
    const auto compostos = [&](widgets::HtmlBanner* banner, Retangulo* faixa, const Retangulo* painel) {
        banner->setBold(false);
        if (faixa->fill() != painel->fill())
            faixa->setFill(painel->fill());
        if (wModo != 0) {
            banner->setHtml(kConcluido);
        } else if (marcados < 3) {
            banner->setHtml(kOrientacao);
        } else if (marcados <= 4) {
            banner->setHtml(kPronto);
        } else {
            banner->setBold(true);
            banner->setHtml(kExcesso);
            faixa->setFill(QColor::fromRgba(cores::Vermelho));
        }
    };
    if (Visivel(lay_Price) || Tag(Lay_Recuperar) == calc::Financiamento)
        compostos(msg_Price, rt_Price_msg, rt_Price);
    if (Visivel(Lay_SAC) || Tag(Lay_Recuperar) == calc::SAC)
        msg_SAC->setHtml(wModo == 0 ? kPronto : kConcluido);
    if (Visivel(Lay_Investimento) || Tag(Lay_Recuperar) == calc::Investimento)
        compostos(msg_Investimento, rt_Investimento_msg, Rt_Investimento);
}

} // namespace app
